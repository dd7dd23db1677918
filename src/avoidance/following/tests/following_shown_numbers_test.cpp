// What the following-manoeuvre window shows for what a user types: each case is typed
// into a fresh window with real clicks and keys, and every text the window then shows
// (the output column, the result panels with their heads and titles, the error panel,
// the inputs as shown, and the time table's first page) must read as the case's row
// gives it.
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <vector>

#include "avoidance/common/tests/shown_numbers.h"
#include "avoidance/following/following_window.h"
#include "forms/label_grid.h"
#include "forms/value_label.h"
#include "support/molvane_test.h"
#include "support/typing_steps.h"

namespace molvane::caf {
namespace {

// "r" after a text shown in dark red.
QString Inked(const QLabel* l) {
    // The comparison is exact: only red 192, 0, 0 in the palette's text colour counts, and a label
    // in another shade of red reads as plain. If the window's warning ink changes, this colour has
    // to change with it, or the rows that expect an "r" fail.
    const bool red = l->palette().color(QPalette::WindowText) == QColor(192, 0, 0);
    // The mark is joined straight to the text, so 5.2517 in red reads "5.2517r". Ink says
    // something the digits can't: the table rows hold both a plain ".0000" and a red ".0000r". No
    // output or panel text in the typed-input rows expects the mark, so a number that turned red
    // there would fail its case too.
    return l->text() + (red ? QStringLiteral("r") : QString());
}

// The outputs | the panels | heads and titles | error, commands | the inputs as shown.
QString ShownTexts(frmTDcaF& w) {
    // The order of the appends below is the format of the expected rows. Adding, dropping or
    // moving one shifts the fields after it, and each row of the typed-input test then has to be
    // rewritten to match.
    QStringList t;
    // The outputs count from 1. Numbers 1 to 12 and 15 to 22 come in pairs, the same value in the
    // primary and the secondary unit, such as 60 M/H and 88 f/s. Number 13 is the reaction time
    // and 14 the safe distance, one text each. A blank output still adds its empty field.
    for (int i = 1; i <= 22; ++i) t << Inked(w.Dataout(i));
    // The panel labels have gaps in their numbering, so an index without a label adds nothing, not
    // even an empty field. The expected rows hold 34 panel texts for these 41 indexes. A label
    // that exists but is blank does keep its place.
    for (int i = 0; i <= 40; ++i)
        if (w.Labela(i)) t << Inked(w.Labela(i));
    // The tilde parts a head from its tool tip, so both are checked in one field. Before a run the
    // tip is empty and the field ends at the tilde, as in "V1 Dist@Contact:~". With a safe
    // distance typed, heads 0 and 11 read "SpdM" instead of "Contact", and their tips change too.
    for (int i : {0, 11, 12}) t << w.Labelsnr(i)->text() + u'~' + w.Labelsnr(i)->toolTip();
    // These texts outlive the numbers they belong to. In the row that types .7 and then empties
    // the input, the panels go blank and the error panel shows, yet the heads still read "Critical
    // Turnaway (.7)". A text that can't be taken, such as "abc", leaves them as the empty form had
    // them.
    t << w.Labelsnr2->text() << w.Labelsar2->text() << w.Frame2->title() << w.Frame(4)->title() << w.Frame(5)->title();
    // Three fields tell three outcomes apart: a solved case enables both commands, a case without
    // a speed match shows only "Error", and an empty or unusable form gives three empty fields.
    // isVisible() is true only while the window itself is shown, so a hidden window would read as
    // having no error. The brackets are needed because << binds tighter than the conditional
    // operator.
    t << (w.Frame3->isVisible() ? QStringLiteral("Error") : QString())
      << (w.Command(0)->isEnabled() ? QStringLiteral("Animation") : QString())
      << (w.Command(3)->isEnabled() ? QStringLiteral("Tables") : QString());
    // Input 0, the table interval, comes first and is empty in each typed-input row, hence the
    // double bar before the first speed. The inputs keep the text as typed, sign included: with
    // -.7 typed for the maximum deceleration this field reads "-.7", while the output shows 22.54
    // f/s/s, from the factor's size times 32.2.
    for (int i = 0; i <= LastInput; ++i) t << w.Label(i)->caption();
    // Joining keeps empty texts as empty fields, so a value that wrongly goes blank, or appears,
    // shows up at its own place in the comparison.
    return t.join(u'|');
}

// The time table's range line and first page, after the steps asked for it.
QString TableTexts(frmTDcaF& w) {
    // Unlike the outputs above, this list leaves out blank cells, so the string gives the cells in
    // reading order and not their column numbers. The first case has ten texts in each row, while
    // the M/H case has twelve in the rows after its first.
    QStringList t;
    // These two give the event time and the interval, "3.452" and ".5" in the first case, ahead of
    // the first table row.
    for (int i : {4, 6}) t << w.TDA0(i)->text();
    // The loops cover one full page whatever the table's length, because rows past its end have no
    // text to add. Both a position without a label and a label without text are skipped, and the
    // null test has to come first.
    for (int row = 0; row < TableRowsPerPage; ++row)
        for (int col = 0; col < TableColumns; ++col)
            if (QLabel* l = w.TableGrid->label(row, col); l && !l->text().isEmpty()) t << Inked(l);
    // No mark separates one table row from the next. To find where a row starts in an expected
    // string, look for the time, which steps by the interval: 0, .5, 1 and so on.
    return t.join(u'|');
}

// It adds nothing to its base; it gives both tests a suite name of their own and the base's set-up
// for each.
class FollowingShownNumbersTest : public test::MolvaneTest {};

TEST_F(FollowingShownNumbersTest, TypedInputsShowTheseOutputs) {
    // Inputs: 1 V1 speed, 2 V2 speed, 3 RSAVT, 4 V2 dimension, 5 minimum lateral
    // distance, 6 reaction time, 7 safe distance, 8 V1 acceleration, 9 V1 lateral
    // factor, 10 V2 acceleration, 11 V1 maximum deceleration; "\b" empties.
    const std::vector<test::ShownCase> cases = {
        {"f/s",
         {{1, "88"}, {2, "44"}, {6, "1.5"}, {11, ".7"}},
         " 88  f/s| 88  f/s| 44  f/s| 44  f/s| 44  f/s| 44  f/s| 44  f/s| 44  f/s| 44  f/s| 44  f/s| 44  f/s| 44  f/s| "
         "1.5  seconds|||||||| 22.54  f/s/s| 22.54  f/s/s| 260.8376  ft| 151.8917  ft| 3.452  sec| 171.7834  ft| "
         "3.9041  sec| 128.8376  ft| 1.952  sec| 88  f/s| 44  f/s| .7| 260.8376  ft| 3.452  sec||| 0  ft| 0  ft|.0000  "
         "degrees| 0  ft| 0  ft| 0  seconds| 0  ft| 0  seconds| 0  f/s| 0  f/s| 0  ft| 0  ft|.0000  degrees| 0  ft| 0  "
         "ft| 0  seconds| 0  ft| 0  seconds| 0  f/s| 0  f/s|V1 Dist@Contact:~V1 Distance to Contact fromm Time Zero|V2 "
         "Acc (\xC2\xB1) Time:~|V2 Dist@Contact:~V2 Distance to Contact from Time Zero|Critical Turnaway (.7)|Critical "
         "Turnaway (.7)|V1(Initial) from Stop Distance (Dss @ .7)|Turn: (V1(I) - 0  ft @ 0)|Lane Cng: (V1(I) - 0  ft @ "
         "0)||Animation|Tables||88|44||||1.5|||||.7"},
        {"f/s",
         {{1, "88"},
          {2, "44"},
          {3, ".005"},
          {4, "6"},
          {5, "12"},
          {6, "1.5"},
          {7, "10"},
          {8, ".1"},
          {9, ".5"},
          {10, "-.1"},
          {11, ".7"}},
         " 88  f/s| 88  f/s| 44  f/s| 44  f/s| 30.2266  f/s| 30.2266  f/s| 30.2266  f/s| 30.2266  f/s| 44  f/s| 44  "
         "f/s| 53.66  f/s| 53.66  f/s| 1.5  seconds| 10  ft| 3.22  f/s/s| 3.22  f/s/s| 16.1  f/s/s| 16.1  f/s/s|-3.22  "
         "f/s/s|-3.22  f/s/s| 22.54  f/s/s| 22.54  f/s/s| 306.5133  ft| 158.7497  ft| 4.2774  sec| 171.7834  ft| "
         "3.9041  sec| 170.8908  ft| 2.7774  sec| 92.83  f/s| 39.17  f/s| .7| 316.5133  ft| 4.2774  sec| 46.0292  ft| "
         "21.8193  ft| 106.77  ft| 107.4423  ft|12.8252  degrees| 480.9937  ft| 107.6669  ft| 1.2234  seconds| 44.7846 "
         " ft| 1.9934  seconds| 44.932  f/s| 44.932  f/s| 151.4717  ft| 151.5905  ft|18.1329  degrees| 480.9937  ft| "
         "152.225  ft| 1.7298  seconds| 94.4757  ft| 2.8953  seconds| 65.2607  f/s| 65.2607  f/s|V1 Dist@SpdM:~V1 "
         "Distance to Speed Match from Time Zero|V2 Acc (\xC2\xB1) Time:~|V2 Dist@SpdM:~V2 Distance to Speed Match "
         "from Time Zero|Critical Turnaway (.7)|Critical Turnaway (.7)|V1(Initial) from Stop Distance (Dss @ .7)|Turn: "
         "(V1(I) - 12  ft @ .5)|Lane Cng: (V1(I) - 12  ft @ "
         ".5)||Animation|Tables||88|44|.005|6|12|1.5|10|.1|.5|-.1|.7"},
        {"M/H",
         {{1, "60"}, {2, "30"}, {5, "12"}, {7, "10"}, {9, ".6"}, {11, ".7"}},
         " 60  M/H| 88  f/s| 30  M/H| 44  f/s| 30  M/H| 44  f/s| 30  M/H| 44  f/s| 30  M/H| 44  f/s| 30  M/H| 44  "
         "f/s|| 10  ft||| 13.1727  M/H/s| 19.32  f/s/s||| 15.3681  M/H/s| 22.54  f/s/s| 128.8376  ft| 85.8917  ft| "
         "1.952  sec| 171.7834  ft| 3.9041  sec| 128.8376  ft| 1.952  sec| 60  M/H| 30  M/H| .7| 138.8376  ft| 1.952  "
         "sec| 46.0292  ft| 21.8193  ft| 97.3441  ft| 98.0809  ft|14.0552  degrees| 400.8281  ft| 98.3273  ft| 1.1173  "
         "seconds| 44.7846  ft| 1.9934  seconds| 30.6354  M/H| 44.932  f/s| 138.1873  ft| 138.3175  ft|19.8710  "
         "degrees| 400.8281  ft| 139.0132  ft| 1.5796  seconds| 94.4757  ft| 2.8953  seconds| 44.4959  M/H| 65.2607  "
         "f/s|V1 Dist@SpdM:~V1 Distance to Speed Match from Time Zero|V2 Acc (\xC2\xB1) Time:~|V2 Dist@SpdM:~V2 "
         "Distance to "
         "Speed Match from Time Zero|Critical Turnaway (.7)|Critical Turnaway (.7)|V1(Initial) from Stop Distance (Dss "
         "@ .7)|Turn: (V1(I) - 12  ft @ .6)|Lane Cng: (V1(I) - 12  ft @ .6)||Animation|Tables||60|30|||12||10||.6||.7"},
        {"metric",
         {{1, "100"}, {2, "50"}, {5, "3"}, {6, "1"}, {9, ".6"}, {11, ".8"}},
         " 100  K/H| 27.7777  m/s| 50  K/H| 13.8888  m/s| 50  K/H| 13.8888  m/s| 50  K/H| 13.8888  m/s| 50  K/H| "
         "13.8888  m/s| 50  K/H| 13.8888  m/s| 1  seconds|||| 21.1896  K/H/s| 5.886  m/s/s||| 28.2528  K/H/s| 7.848  "
         "m/s/s| 64.6472  m| 38.4685  m| 2.7697  sec| 49.1593  m| 3.5394  sec| 36.8695  m| 1.7697  sec| 100  K/H| 50  "
         "K/H| .8| 64.6472  m| 2.7697  sec| 13.1722  m| 6.244  m| 27.8845  m| 28.0454  m|12.2812  degrees| 131.0915  "
         "m| 28.0992  m| 1.0115  seconds| 11.1961  m| 1.6891  seconds| 47.7234  K/H| 13.2565  m/s| 39.5486  m| 39.5771 "
         " m|17.3642  degrees| 131.0915  m| 39.7289  m| 1.4302  seconds| 23.6189  m| 2.4533  seconds| 69.315  K/H| "
         "19.2541  m/s|V1 Dist@Contact:~V1 Distance to Contact fromm Time Zero|V2 Acc (\xC2\xB1) Time:~|V2 "
         "Dist@Contact:~V2 "
         "Distance to Contact from Time Zero|Critical Turnaway (.8)|Critical Turnaway (.8)|V1(Initial) from Stop "
         "Distance (Dss @ .8)|Turn: (V1(I) - 3  m @ .6)|Lane Cng: (V1(I) - 3  m @ "
         ".6)||Animation|Tables||100|50|||3|1|||.6||.8"},
        {"rate",
         {{1, "88"}, {2, "44"}, {6, "1.5"}, {9, ".5"}, {5, "12"}, {11, ".7"}},
         " 88  f/s| 88  f/s| 44  f/s| 44  f/s| 44  f/s| 44  f/s| 44  f/s| 44  f/s| 44  f/s| 44  f/s| 44  f/s| 44  f/s| "
         "1.5  seconds|||| 16.1  f/s/s| 16.1  f/s/s||| 22.54  f/s/s| 22.54  f/s/s| 260.8376  ft| 151.8917  ft| 3.452  "
         "sec| 171.7834  ft| 3.9041  sec| 128.8376  ft| 1.952  sec| 88  f/s| 44  f/s| .7| 260.8376  ft| 3.452  sec| "
         "46.0292  ft| 21.8193  ft| 106.77  ft| 107.4423  ft|12.8252  degrees| 480.9937  ft| 107.6669  ft| 1.2234  "
         "seconds| 44.7846  ft| 1.9934  seconds| 44.932  f/s| 44.932  f/s| 151.4717  ft| 151.5905  ft|18.1329  "
         "degrees| 480.9937  ft| 152.225  ft| 1.7298  seconds| 94.4757  ft| 2.8953  seconds| 65.2607  f/s| 65.2607  "
         "f/s|V1 Dist@Contact:~V1 Distance to Contact fromm Time Zero|V2 Acc (\xC2\xB1) Time:~|V2 Dist@Contact:~V2 "
         "Distance "
         "to Contact from Time Zero|Critical Turnaway (.7)|Critical Turnaway (.7)|V1(Initial) from Stop Distance (Dss "
         "@ .7)|Turn: (V1(I) - 12  ft @ .5)|Lane Cng: (V1(I) - 12  ft @ "
         ".5)||Animation|Tables||88|44|||12|1.5|||.5||.7"},
        {"2 decimals",
         {{1, "88.123"}, {2, "44"}, {5, "12"}, {6, "1.25"}, {9, ".5"}, {11, ".7"}},
         " 88.12  f/s| 88.12  f/s| 44  f/s| 44  f/s| 44  f/s| 44  f/s| 44  f/s| 44  f/s| 44.12  f/s| 44.12  f/s| 44.12 "
         " f/s| 44.12  f/s| 1.25  seconds|||| 16.1  f/s/s| 16.1  f/s/s||| 22.54  f/s/s| 22.54  f/s/s| 239.47  ft| "
         "141.13  ft| 3.2  sec| 172.26  ft| 3.9  sec| 129.31  ft| 1.95  sec| 88.12  f/s| 44  f/s| .7| 239.47  ft| 3.2  "
         "sec| 46.15  ft| 21.88  ft| 106.92  ft| 107.59  ft|12.80  degrees| 482.33  ft| 107.81  ft| 1.22  seconds| "
         "44.78  ft| 1.99  seconds| 44.93  f/s| 44.93  f/s| 151.68  ft| 151.8  ft|18.10  degrees| 482.33  ft| 152.43  "
         "ft| 1.72  seconds| 94.47  ft| 2.89  seconds| 65.26  f/s| 65.26  f/s|V1 Dist@Contact:~V1 Distance to Contact "
         "fromm Time Zero|V2 Acc (\xC2\xB1) Time:~|V2 Dist@Contact:~V2 Distance to Contact from Time Zero|Critical "
         "Turnaway "
         "(.7)|Critical Turnaway (.7)|V1(Initial) from Stop Distance (Dss @ .7)|Turn: (V1(I) - 12  ft @ .5)|Lane Cng: "
         "(V1(I) - 12  ft @ .5)||Animation|Tables||88.123|44|||12|1.25|||.5||.7"},
        {"f/s",
         {{1, "88"}, {2, "0"}, {6, "1"}, {10, "-.3"}, {11, "-.7"}, {9, "-.5"}, {5, "10"}},
         " 88  f/s| 88  f/s| 0  f/s| 0  f/s||||| 88  f/s| 88  f/s||| 1  seconds|||| 16.1  f/s/s| 16.1  f/s/s|-9.66  "
         "f/s/s|-9.66  f/s/s| 22.54  f/s/s| 22.54  f/s/s|||| 171.7834  ft| 3.9041  sec||| 88  f/s|-9.66  f/s| .7||| "
         "46.0292  ft| 21.8193  ft| 97.5698  ft| 98.0809  ft|11.7037  degrees| 480.9937  ft| 98.2516  ft| 1.1164  "
         "seconds| 37.3205  ft| 1.8197  seconds| 41.0171  f/s| 41.0171  f/s| 138.3464  ft| 138.4368  ft|16.5479  "
         "degrees| 480.9937  ft| 138.9191  ft| 1.5786  seconds| 78.7298  ft| 2.643  seconds| 59.5746  f/s| 59.5746  "
         "f/s|V1 Dist@Contact:~V1 Distance to Contact fromm Time Zero|V2 Acc (\xC2\xB1) Time:~|V2 Dist@Contact:~V2 "
         "Distance "
         "to Contact from Time Zero|Critical Turnaway (.7)|Critical Turnaway (.7)|V1(Initial) from Stop Distance (Dss "
         "@ .7)|Turn: (V1(I) - 10  ft @ .5)|Lane Cng: (V1(I) - 10  ft @ .5)|Error||||88|0|||10|1|||-.5|-.3|-.7"},
        {"f/s",
         {{1, "88"}, {2, "100"}, {6, "1.5"}, {11, ".7"}},
         " 88  f/s| 88  f/s| 100  f/s| 100  f/s|||||-12  f/s|-12  f/s||| 1.5  seconds|||||||| 22.54  f/s/s| 22.54  "
         "f/s/s|||| 171.7834  ft| 3.9041  sec||| 88  f/s| 100  f/s| .7||||| 0  ft| 0  ft|.0000  degrees| 0  ft| 0  ft| "
         "0  seconds| 0  ft| 0  seconds| 0  f/s| 0  f/s| 0  ft| 0  ft|.0000  degrees| 0  ft| 0  ft| 0  seconds| 0  ft| "
         "0  seconds| 0  f/s| 0  f/s|V1 Dist@Contact:~V1 Distance to Contact fromm Time Zero|V2 Acc (\xC2\xB1) "
         "Time:~|V2 "
         "Dist@Contact:~V2 Distance to Contact from Time Zero|Critical Turnaway (.7)|Critical Turnaway "
         "(.7)|V1(Initial) from Stop Distance (Dss @ .7)|Turn: (V1(I) - 0  ft @ 0)|Lane Cng: (V1(I) - 0  ft @ "
         "0)|Error||||88|100||||1.5|||||.7"},
        {"f/s",
         {{1, "88"}, {2, "44"}, {6, "1.5"}, {11, "abc"}},
         "||||||||||||||||||||||||||||||||||||||||||||||||||||||||V1 Dist@Contact:~|V2 Acc Time:~|V2 "
         "Dist@Contact:~|||From Stop Distance (Dss)|Turn: (V1(I) - 0  ft @ 0)|Lane Cng: (V1(I) - 0  ft @ "
         "0)|||||88|44||||1.5|||||abc"},
        {"f/s",
         {{1, "88"}, {2, "44"}, {6, "1.5"}, {11, ".7"}, {11, "\b"}},
         " 88  f/s| 88  f/s| 44  f/s| 44  f/s||||| 44  f/s| 44  f/s||| 1.5  "
         "seconds||||||||||||||||||||||||||||||||||||||||||||V1 Dist@Contact:~V1 Distance to Contact fromm Time "
         "Zero|V2 Acc (\xC2\xB1) Time:~|V2 Dist@Contact:~V2 Distance to Contact from Time Zero|Critical Turnaway "
         "(.7)|Critical Turnaway (.7)|V1(Initial) from Stop Distance (Dss @ .7)|Turn: (V1(I) - 0  ft @ 0)|Lane Cng: "
         "(V1(I) - 0  ft @ 0)|Error||||88|44||||1.5|||||"},
        {"f/s",
         {{1, "1e308"}, {2, "44"}, {6, "1.5"}, {11, ".7"}},
         "||||||||||||||||||||||||||||||||||||||||||||||||||||||||V1 Dist@Contact:~|V2 Acc Time:~|V2 "
         "Dist@Contact:~|||From Stop Distance (Dss)|Turn: (V1(I) - 0  ft @ 0)|Lane Cng: (V1(I) - 0  ft @ "
         "0)|||||1e308|44||||1.5|||||.7"},
        {"f/s",
         {{1, "88"}, {2, "44"}, {5, "1e300"}, {9, ".5"}, {11, ".7"}},
         // A lateral distance beyond any result: none, and the titles keep what they showed.
         "||||||||||||||||||||||||||||||||||||||||||||||||||||||||V1 Dist@Contact:~|V2 Acc Time:~|V2 "
         "Dist@Contact:~|||From Stop Distance (Dss)|Turn: (V1(I) - 1000  ft @ 0)|Lane Cng: (V1(I) - 1000  ft @ "
         "0)|||||88|44|||1e300||||.5||.7"},
        {"f/s",
         {{1, "88"}, {2, "88"}, {11, ".7"}},
         " 88  f/s| 88  f/s| 88  f/s| 88  f/s| 88  f/s| 88  f/s| 88  f/s| 88  f/s| 0  f/s| 0  f/s| 0  f/s| 0  "
         "f/s||||||||| 22.54  f/s/s| 22.54  f/s/s| 0  ft| 0  ft| 0  sec| 171.7834  ft| 3.9041  sec| 0  ft| 0  sec| 88  "
         "f/s| 88  f/s| .7| 0  ft| 0  sec||| 0  ft| 0  ft|.0000  degrees| 0  ft| 0  ft| 0  seconds| 0  ft| 0  seconds| "
         "0  f/s| 0  f/s| 0  ft| 0  ft|.0000  degrees| 0  ft| 0  ft| 0  seconds| 0  ft| 0  seconds| 0  f/s| 0  f/s|V1 "
         "Dist@Contact:~V1 Distance to Contact fromm Time Zero|V2 Acc (\xC2\xB1) Time:~|V2 Dist@Contact:~V2 Distance "
         "to "
         "Contact from Time Zero|Critical Turnaway (.7)|Critical Turnaway (.7)|V1(Initial) from Stop Distance (Dss @ "
         ".7)|Turn: (V1(I) - 0  ft @ 0)|Lane Cng: (V1(I) - 0  ft @ 0)||Animation|Tables||88|88|||||||||.7"},
        // Nothing typed: the echoes of the empty form, and no "Error" panel.
        {"f/s",
         {},
         "||||||||||||||||||||||||||||||||||||||||||||||||||||||||V1 Dist@Contact:~|V2 Acc Time:~|V2 "
         "Dist@Contact:~|||From Stop Distance (Dss)|Turn: (V1(I) - 0  ft @ 0)|Lane Cng: (V1(I) - 0  ft @ "
         "0)|||||||||||||||"},
    };
    // Only real inputs are typed in these cases, so no step handler is passed. The order of the
    // steps within a case matters: the row that types input 11 twice depends on the emptying
    // coming second.
    test::ExpectShownTexts<frmTDcaF>(cases, ShownTexts);
}

TEST_F(FollowingShownNumbersTest, TimeTableFirstPages) {
    // Steps: -1 "Tables", then the interval typed into input 0, -2 "Visual", -3 "Execute".
    const std::vector<test::ShownCase> cases = {
        {"f/s",
         {{1, "88"}, {2, "44"}, {6, "1.5"}, {11, ".7"}, {-1, ""}, {0, ".5"}, {-3, ""}},
         "3.452|.5|0|88.0000|44.0000|44.0000|108.9458|3.4520|.8278|5.2517r|260.8376|151.8917|.5|88.0000|44.0000|44."
         "0000|86.9458|2.9520|1.0372|11.4786r|216.8376|129.8917|1|88.0000|44.0000|44.0000|64.9458|2.4520|1.3886|18."
         "2593r|172.8376|107.8917|1.5|88.0000|44.0000|44.0000|42.9458|1.9520|2.1000|25.7746r|128.8376|85.8917|2|76."
         "7300|44.0000|32.7300|23.7633|1.4520|2.5820|21.8915r|87.6551|63.8917|2.5|65.4600|44.0000|21.4600|10.2158|."
         "9520|3.5704|16.5056r|52.1076|41.8917|3|54.1900|44.0000|10.1900|2.3033|.4520|6.7451|9.0254r|22.1951|19.8917|3."
         "452|44.0000|44.0000|.0000|.0000|.0000|.0000r|.0000|.0000"},
        {"M/H",
         {{1, "60"},
          {2, "30"},
          {4, "6"},
          {3, ".005"},
          {5, "12"},
          {7, "10"},
          {9, ".6"},
          {11, ".7"},
          {-1, ""},
          {0, ".25"},
          {-2, ""},
          {-3, ""}},
         "1.952|.25|0|60.0000|30.0000|30.0000|97.3441|138.1873|52.9458|1.9520|138.8376|85.8917|.25|56.1579|30.0000|26."
         "1579|91.0127|129.2696|42.6502|1.7020|.1397|.0000|117.5420|74.8917|.5|52.3159|30.0000|22.3159|84.6738|120."
         "3466|33.7633|1.4520|.1758|-1.4071|97.6551|63.8917|.75|48.4738|30.0000|18.4738|78.3254|111.4170|26.2852|1."
         "2020|.2244|-.3148|79.1770|52.8917|1|44.6318|30.0000|14.6318|71.9652|102.4792|20.2158|.9520|.2885|.2686r|62."
         "1076|41.8917|1.25|40.7897|30.0000|10.7897|65.5896|93.5307|15.5552|.7020|.3681|.7473r|46.4470|30.8917|1.5|36."
         "9477|30.0000|6.9477|59.1937|84.5682|12.3033|.4520|.4537|1.1784r|32.1951|19.8917|1.75|33.1056|30.0000|3.1056|"
         "52.7700|75.5867|10.4602|.2020|.5207|1.4968r|19.3520|8.8917|1.952|30.0000|30.0000|.0000|47.5496|68.3076|10."
         "0000|.0000|.5404|1.5972r|10.0000|.0000"},
        {"metric",
         {{1, "100"}, {2, "50"}, {6, "1"}, {10, ".1"}, {11, ".8"}, {-1, ""}, {0, ".5"}, {-3, ""}},
         "2.4619|.5|0|100.0000|50.0000|50.0000|22.8339|2.4619|1.1289|13.3434r|60.0013|37.1673|.5|100.0000|51.7658|48."
         "2342|16.0121|1.9619|1.6099|20.6582r|46.1124|30.1003|1|100.0000|53.5316|46.4684|9.4355|1.4619|2.7320|28.4141r|"
         "32.2235|22.7879|1.5|85.8736|55.2974|30.5762|4.0852|.9619|3.7825|21.2808r|19.3156|15.2304|2|71.7472|57.0632|"
         "14.6840|.9421|.4619|7.1066|11.6408r|8.3698|7.4276|2.4619|58.6947|58.6947|.0000|.0000|.0000|.0000r|.0000|."
         "0000"},
    };
    // The table cases mix typed texts with button presses, so they bring their own handler for a
    // step. It gets one step at a time, in the order listed, and the table is read after the last
    // one.
    test::ExpectShownTexts<frmTDcaF>(cases, TableTexts, [](frmTDcaF& w, int index, const char* text) {
        // The single step is wrapped in a list of its own. The inner function turns the negative
        // numbers into clicks, and a number it doesn't know does nothing.
        test::TypeSteps(w, {{index, text}}, [&w](int click) {
            // Qt ignores click() on a disabled button, and this one is enabled only when the case
            // is solved. The inputs therefore have to be typed before step -1, or the table is
            // never asked for.
            if (click == -1) w.Command(3)->click();
            // Only the M/H case takes this step, after its interval and before "Execute"; the
            // other two leave Option1 alone.
            if (click == -2) w.Option1(1)->click();
            // It comes last in each case, so that the interval and any choice of mode are in place
            // when the table is run.
            if (click == -3) w.Command(7)->click();
        });
    });
}

}  // namespace
}  // namespace molvane::caf
