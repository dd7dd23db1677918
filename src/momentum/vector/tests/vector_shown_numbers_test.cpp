// What the vector window shows for what a user types: each case is typed into a fresh
// window with real keys, and the components view of each vehicle (values, tips and
// formula lines), the starred view Esc shows and the formulae page must read as the
// case's row gives them. The views take their numbers from the typed case (the tips
// quote a typed number in its shortest form: "20.5" for "20.50"), and no view shows a
// case not typed or not possible (a delta-V below 0 or grown beyond any case).
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <string>
#include <vector>

#include "core/current_settings.h"
#include "momentum/vector/tests/vector_test_support.h"
#include "momentum/vector/vector_window.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::vec {
namespace {

// Checks the texts of the vector window from a table of cases, each a row of settings, typed
// inputs and one long expected string. For each row the test replaces the global settings, opens a
// new window, types the inputs and then has ShownTexts walk the window through its four views.
// PanelTexts reads the component labels, which the two vehicle views and the starred view share,
// so a view has to be closed before the next is opened. The texts are joined with "|" inside a
// view and "#" between views, and the result must equal the row character for character, blanks
// included.
struct ShownCase {
    // Matched by text in SettingsNamed. A name that matches none of its branches gets the same
    // settings as "f/s", so a new kind of settings needs a branch there as well as a row here.
    const char* settings;  // "f/s", "M/H", "metric" or "2 decimals"
    // Input index and text, typed in the order listed. The text is kept as a string, not a number,
    // because the way it is written matters: "20.50" must come back as 20.5, and "abc" must be
    // possible. An input left out of the list stays untouched, which is not the same as typing "0"
    // into it.
    std::vector<std::pair<int, const char*>> typed;
    // A panel view has 16 fields and so 15 bars even when it is blank: ten values, two tips, four
    // formula lines. The formulae page has 22 fields and 21 bars. An empty label still takes its
    // place, so a run of bars is counted, not skipped: "M/H||||Lateral DeltaV" means that values 9
    // and 10 and the first tip are empty and the second tip is set.
    const char* shown;  // V1 view | V2 view | starred view | formulae page, each "#"-separated
};

// Builds a full Settings value for a row's name, starting from the f/s preset unless the name is
// "M/H". Returning a whole value rather than changing the current one means that nothing set for
// one row can carry over into the next.
Settings SettingsNamed(const std::string& name) {
    // This preset uses M/H for both speeds, so those rows show the same figure twice, as in "DV1 =
    // 16.5506  M/H|DV1 = 16.5506  M/H".
    if (name == "M/H") return test::MphWithMphSecondary();
    Settings s = test::FpsWithMphSecondary();
    if (name == "metric") {
        // The flags are separate options, so the imperial ones of the f/s base are cleared by hand
        // as the metric ones are set: first speed, second speed, then the unit system. The metric
        // rows then read K/H first and m/s second, for example 36.6232 K/H and 36.6232 / 3.6 =
        // 10.1731 m/s.
        s.set(opt::SpeedFps, 0);
        s.set(opt::SpeedKph);
        s.set(opt::Speed2Mph, 0);
        s.set(opt::Speed2Mps);
        s.set(opt::Imperial, 0);
        s.set(opt::Metric);
    } else if (name == "2 decimals") {
        // The number of decimals is held in two places, a field and an entry of CfgOpt. Both get
        // 2, so the row does not depend on which of them a piece of code reads. The units stay f/s
        // and M/H. Results are cut to two places while the tips still quote the typed 21.3333 and
        // 1.111 in full.
        s.DecimalPlaces = 2;
        s.CfgOpt[opt::DecimalPlacesInForce] = 2;
    }
    return s;
}

// The component panel: values 1..10, the tips of 1 and 3, formula lines 1..4.
QString PanelTexts(frmVector& w) {
    // Empty texts are added like any other, which keeps each label at a fixed position in the
    // joined string. Leaving them out would let a text that moved from one label to its neighbour
    // go unnoticed.
    QStringList t;
    // The labels are used without a null check, so 1 to 10 must all exist in the window. Vehicle 1
    // and the starred view fill 7 and 8 with the resultant in both units, while vehicle 2 fills 9
    // and 10 and leaves 7 and 8 empty.
    for (int i = 1; i <= 10; ++i) t << w.Label1(i)->text();
    // In the rows here the vehicle 1 view sets only the tip of label 3, the starred view sets both
    // tips unless the typed delta-V is 0, and the vehicle 2 view sets neither. Reading both every
    // time also shows a tip left over from the view before.
    t << w.Label1(1)->toolTip() << w.Label1(3)->toolTip();
    // Label0 is a set of labels apart from Label1, with its own numbering from 1. The vehicle
    // views use all four lines; the starred view uses only the third, so its panel ends in an
    // empty field just before the "#".
    for (int i = 1; i <= 4; ++i) t << w.Label0(i)->text();
    return t.join(u'|');
}

// Drives the window through its views by clicks and keys, as a user would, and returns their texts
// in the order of ShownCase::shown. It expects a window with no view open yet and undoes each step
// before the next. The order of the steps is the order of the "#" parts, so changing it means
// reordering every expected string.
QString ShownTexts(frmVector& w) {
    QStringList views;
    // Vehicle 1 first, then vehicle 2. With no weights typed the second pass still adds its part,
    // as 15 bars, so the number of "#" parts is the same for every row.
    for (int k : {1, 2}) {
        // The first click checks the box and the panel is read while it is checked; the second
        // click unchecks it again. Without the second click vehicle 2, and later the starred view,
        // would be read with another box still checked.
        w.Check1(k)->click();
        views << PanelTexts(w);
        w.Check1(k)->click();
    }
    // The starred view is written into the same labels, so PanelTexts serves for it too. It works
    // without the slip angle: for 20.5 at 30 with a slip of 5 the vehicle 1 view gives 20.5 /
    // Cos(35) = 25.0258, and this one 20.5 / Cos(30) = 23.6713.
    test::PressKey(w.TextS, Qt::Key_Escape);
    views << PanelTexts(w);
    // The second Esc pairs with the first, so that the formulae page is opened from the same state
    // in which the check boxes were used.
    test::PressKey(w.TextS, Qt::Key_Escape);
    // The formulae page is read only after the button has been clicked, and the second click below
    // pairs with this one.
    w.Command(2)->click();
    QStringList page;
    // Not every index from 19 to 42 has a label: the range covers 24 numbers and the expected
    // pages hold 22 fields. A missing label adds no field at all, unlike an empty one, so adding
    // or removing a label in this range shifts the fields after it in every row.
    for (int i = 19; i <= 42; ++i)
        if (QLabel* l = w.Label1(i)) page << l->text();
    // The page is joined on its own first and added as a single part, so its "|" fields cannot mix
    // with the list of views.
    views << page.join(u'|');
    w.Command(2)->click();
    // Gives four parts and three "#" for any case, blank ones included. The separators can be told
    // from the content because none of the expected texts contains "#" or "|" itself.
    return views.join(u'#');
}

// Adds nothing to the base class, so set-up and tear-down are those of test::MolvaneTest; the
// class gives the suite its name.
class VectorShownNumbersTest : public test::MolvaneTest {};

// Runs the whole table as one test. The richest f/s row shows how the figures hang together: 25 /
// Cos(20 + 3) = 27.159 for DV1, times 3000 / 3500 = 23.2791 for DV2, AngleC = 180 - (20 + 20) =
// 140, and V1 = 27.159 * Sin(140) / Sin(20) = 51.0422. PDOF2 is ALPHA2 with its sign turned: 180 -
// (20 + 140) = 20 gives -20.
TEST_F(VectorShownNumbersTest, TypedInputsShowTheseViews) {
    // Untyped angles count as 0 in the sums, and a formula that cannot be worked out keeps its
    // heading with an empty line below. Without Angle3 the lines for V1 and V3 stay empty, as they
    // divide by Sin(A3); without weights those for DV2, V2 and V4 do. The first two rows differ
    // only in the slip angle, typed as 0 or left empty, and only the tip shows it: "of 0 degrees"
    // against "of  degrees". With both components typed PDOF1 is derived: 20 and 12 give 30.9637.
    // In the value labels a minus sign takes the place of the leading blank: " 20" but "-20".
    const ShownCase cases[] = {
        {"f/s",
         {{Pdof1, "30"}, {DV1Lng, "20"}, {SlipAngle, "0"}},
         "DeltaV1 (Lng) = 20  f/s|Resultant DeltaV1 = 23.094  f/s|DeltaV1 (Lat)| 11.547  f/s|PDOF1 Angle (Deg)| 30  "
         "degrees|DV1 = 23.094  f/s|DV1 = 15.7459  M/H||||Lateral DeltaV required for Longitudinal DeltaV of 20 with a "
         "Slip Angle of 0 degrees|DV1 (Lng) = DV1 * Cos(PDOF1+ SlipAngle)|DV1 (Lng) = 23.094 * Cos(30)|DV1 (Lat) = "
         "Sqr(DV1^2 - DV1 (Lng)^2)|DV1 (Lat) = Sqr(533.3333 - 400)#|||||||||||||||#DeltaV (Lng*) = 20  f/s|Resultant "
         "DeltaV =  23.094  f/s|DeltaV (Lat*)| 11.547  f/s|PDOF Angle (Deg)| 30  degrees|DV1 = 23.094  f/s|DV1 = "
         "15.7459  M/H|||Longitudinal DeltaV required to maintain Lateral DeltaV of 11.547 with no Slip Angle|Lateral "
         "DeltaV required to maintain Longitudinal DeltaV of 20 with no Slip Angle|||DV1 (Lat) = Sqr(DV1^2 - DV1 "
         "(Lng)^2)|#DV1 = DV1X / Cos(PDOF1 + SlipAngle)|23.094 = 20 / Cos(30 + 0)|DV2 = DV1 * (W1 / W2)||AngleC = 180 "
         "- (A3 + PDOF1)|150 = 180 - (0 + 30)|AngleA = A2 - A4|0 = 0 - 0|ALPHA2 = 180 - (PDOF1 + A2)|150 = 180 - (30 + "
         "0)|AngleB = 180 - (ALPHA2 + AngleA)|30 = 180 - (150 + 0)|V1 = DV1 * Sin(AngleC) / Sin(A3)||V2 = DV2 * "
         "Sin(AngleB) / Sin(AngleA)||V3 = DV1 * Sin((PDOF1)) / Sin(A3)||V4 = DV2 * Sin((180 - (AngleA + AngleB)) / "
         "Sin(AngleA)||PDOF1 (LM) = 30|PDOF2 (LM) = -150"},
        {"f/s",
         {{Pdof1, "30"}, {DV1Lng, "20"}},
         "DeltaV1 (Lng) = 20  f/s|Resultant DeltaV1 = 23.094  f/s|DeltaV1 (Lat)| 11.547  f/s|PDOF1 Angle (Deg)| 30  "
         "degrees|DV1 = 23.094  f/s|DV1 = 15.7459  M/H||||Lateral DeltaV required for Longitudinal DeltaV of 20 with a "
         "Slip Angle of  degrees|DV1 (Lng) = DV1 * Cos(PDOF1+ SlipAngle)|DV1 (Lng) = 23.094 * Cos(30)|DV1 (Lat) = "
         "Sqr(DV1^2 - DV1 (Lng)^2)|DV1 (Lat) = Sqr(533.3333 - 400)#|||||||||||||||#DeltaV (Lng*) = 20  f/s|Resultant "
         "DeltaV =  23.094  f/s|DeltaV (Lat*)| 11.547  f/s|PDOF Angle (Deg)| 30  degrees|DV1 = 23.094  f/s|DV1 = "
         "15.7459  M/H|||Longitudinal DeltaV required to maintain Lateral DeltaV of 11.547 with no Slip Angle|Lateral "
         "DeltaV required to maintain Longitudinal DeltaV of 20 with no Slip Angle|||DV1 (Lat) = Sqr(DV1^2 - DV1 "
         "(Lng)^2)|#DV1 = DV1X / Cos(PDOF1 + SlipAngle)|23.094 = 20 / Cos(30 + 0)|DV2 = DV1 * (W1 / W2)||AngleC = 180 "
         "- (A3 + PDOF1)|150 = 180 - (0 + 30)|AngleA = A2 - A4|0 = 0 - 0|ALPHA2 = 180 - (PDOF1 + A2)|150 = 180 - (30 + "
         "0)|AngleB = 180 - (ALPHA2 + AngleA)|30 = 180 - (150 + 0)|V1 = DV1 * Sin(AngleC) / Sin(A3)||V2 = DV2 * "
         "Sin(AngleB) / Sin(AngleA)||V3 = DV1 * Sin((PDOF1)) / Sin(A3)||V4 = DV2 * Sin((180 - (AngleA + AngleB)) / "
         "Sin(AngleA)||PDOF1 (LM) = 30|PDOF2 (LM) = -150"},
        {"f/s",
         {{Pdof1, "30"}, {DV1Lng, "20.50"}, {SlipAngle, "5"}},
         "DeltaV1 (Lng) = 20.5  f/s|Resultant DeltaV1 = 25.0258  f/s|DeltaV1 (Lat)| 14.3542  f/s|PDOF1 Angle (Deg)| 30 "
         " degrees|DV1 = 25.0258  f/s|DV1 = 17.063  M/H||||Lateral DeltaV required for Longitudinal DeltaV of 20.5 "
         "with a Slip Angle of 5 degrees|DV1 (Lng) = DV1 * Cos(PDOF1+ SlipAngle)|DV1 (Lng) = 25.0258 * Cos(35)|DV1 "
         "(Lat) = Sqr(DV1^2 - DV1 (Lng)^2)|DV1 (Lat) = Sqr(626.2946 - 420.25)#|||||||||||||||#DeltaV (Lng*) = 20.5  "
         "f/s|Resultant DeltaV =  23.6713  f/s|DeltaV (Lat*)| 11.8356  f/s|PDOF Angle (Deg)| 30  degrees|DV1 = 23.6713 "
         " f/s|DV1 = 16.1395  M/H|||Longitudinal DeltaV required to maintain Lateral DeltaV of 14.3542 with no Slip "
         "Angle|Lateral DeltaV required to maintain Longitudinal DeltaV of 20.5 with no Slip Angle|||DV1 (Lat) = "
         "Sqr(DV1^2 - DV1 (Lng)^2)|#DV1 = DV1X / Cos(PDOF1 + SlipAngle)|25.0258 = 20.5 / Cos(30 + 5)|DV2 = DV1 * (W1 / "
         "W2)||AngleC = 180 - (A3 + PDOF1)|150 = 180 - (0 + 30)|AngleA = A2 - A4|0 = 0 - 0|ALPHA2 = 180 - (PDOF1 + "
         "A2)|150 = 180 - (30 + 0)|AngleB = 180 - (ALPHA2 + AngleA)|30 = 180 - (150 + 0)|V1 = DV1 * Sin(AngleC) / "
         "Sin(A3)||V2 = DV2 * Sin(AngleB) / Sin(AngleA)||V3 = DV1 * Sin((PDOF1)) / Sin(A3)||V4 = DV2 * Sin((180 - "
         "(AngleA + AngleB)) / Sin(AngleA)||PDOF1 (LM) = 30|PDOF2 (LM) = -150"},
        {"f/s",
         {{DV1Lng, "20"}, {DV1Lat, "12"}},
         "DeltaV1 (Lng) = 20  f/s|Resultant DeltaV1 = 23.3238  f/s|DeltaV1 (Lat)| 12  f/s|PDOF1 Angle (Deg)| 30.9637  "
         "degrees|DV1 = 23.3238  f/s|DV1 = 15.9025  M/H||||Lateral DeltaV required for Longitudinal DeltaV of 20 with "
         "a Slip Angle of  degrees|DV1 (Lng) = DV1 * Cos(PDOF1+ SlipAngle)|DV1 (Lng) = 23.3238 * Cos(30.9637)|DV1 "
         "(Lat) = Sqr(DV1^2 - DV1 (Lng)^2)|DV1 (Lat) = Sqr(544 - 400)#|||||||||||||||#DeltaV (Lng*) = 20  "
         "f/s|Resultant DeltaV =  23.3238  f/s|DeltaV (Lat*)| 12  f/s|PDOF Angle (Deg)| 30.9637  degrees|DV1 = 23.3238 "
         " f/s|DV1 = 15.9025  M/H|||Longitudinal DeltaV required to maintain Lateral DeltaV of 12 with no Slip "
         "Angle|Lateral DeltaV required to maintain Longitudinal DeltaV of 20 with no Slip Angle|||DV1 (Lat) = "
         "Sqr(DV1^2 - DV1 (Lng)^2)|#DV1 = DV1X / Cos(PDOF1 + SlipAngle)|23.3238 = 20 / Cos(30.9637 + 0)|DV2 = DV1 * "
         "(W1 / W2)||AngleC = 180 - (A3 + PDOF1)|149.0362 = 180 - (0 + 30.9637)|AngleA = A2 - A4|0 = 0 - 0|ALPHA2 = "
         "180 - (PDOF1 + A2)|149.0362 = 180 - (30.9637 + 0)|AngleB = 180 - (ALPHA2 + AngleA)|30.9637 = 180 - (149.0362 "
         "+ 0)|V1 = DV1 * Sin(AngleC) / Sin(A3)||V2 = DV2 * Sin(AngleB) / Sin(AngleA)||V3 = DV1 * Sin((PDOF1)) / "
         "Sin(A3)||V4 = DV2 * Sin((180 - (AngleA + AngleB)) / Sin(AngleA)||PDOF1 (LM) = 30.9637|PDOF2 (LM) = "
         "-149.0362"},
        {"f/s",
         {{DV1Lng, "25"},
          {Pdof1, "20"},
          {Angle2, "140"},
          {Angle3, "20"},
          {Angle4, "60"},
          {SlipAngle, "3"},
          {Weight1, "3000"},
          {Weight2, "3500"}},
         "DeltaV1 (Lng) = 25  f/s|Resultant DeltaV1 = 27.1589  f/s|DeltaV1 (Lat)| 10.6118  f/s|PDOF1 Angle (Deg)| 20  "
         "degrees|DV1 = 27.159  f/s|DV1 = 18.5175  M/H||||Lateral DeltaV required for Longitudinal DeltaV of 25 with a "
         "Slip Angle of 3 degrees|DV1 (Lng) = DV1 * Cos(PDOF1+ SlipAngle)|DV1 (Lng) = 27.159 * Cos(23)|DV1 (Lat) = "
         "Sqr(DV1^2 - DV1 (Lng)^2)|DV1 (Lat) = Sqr(737.6117 - 625)#DeltaV2 (Lng) = 21.8752  f/s|Resultant DeltaV2 = "
         "23.2791  f/s|DeltaV2 (Lat)| 7.9619  f/s|PDOF2 Angle (Deg)|-20  degrees|||DV2 = 23.2791  f/s|DV2 = 15.8721  "
         "M/H|||DV2 (Lng) = DV2 * Cos(PDOF2)|DV2 (Lng) = 23.2791 * Cos(-20)|DV2 (Lat) = Sqr(DV2^2 - DV2 (Lng)^2)|DV2 "
         "(Lat) = Sqr(541.9188 - 478.5264)#DeltaV (Lng*) = 25  f/s|Resultant DeltaV =  26.6044  f/s|DeltaV (Lat*)| "
         "9.0992  f/s|PDOF Angle (Deg)| 20  degrees|DV1 = 26.6044  f/s|DV1 = 18.1393  M/H|||Longitudinal DeltaV "
         "required to maintain Lateral DeltaV of 10.6118 with no Slip Angle|Lateral DeltaV required to maintain "
         "Longitudinal DeltaV of 25 with no Slip Angle|||DV1 (Lat) = Sqr(DV1^2 - DV1 (Lng)^2)|#DV1 = DV1X / Cos(PDOF1 "
         "+ SlipAngle)|27.159 = 25 / Cos(20 + 3)|DV2 = DV1 * (W1 / W2)|23.2791 = 27.159 * (3000 / 3500)|AngleC = 180 - "
         "(A3 + PDOF1)|140 = 180 - (20 + 20)|AngleA = A2 - A4|80 = 140 - 60|ALPHA2 = 180 - (PDOF1 + A2)|20 = 180 - (20 "
         "+ 140)|AngleB = 180 - (ALPHA2 + AngleA)|80 = 180 - (20 + 80)|V1 = DV1 * Sin(AngleC) / Sin(A3)|51.0422 = "
         "27.159 * Sin(140) / Sin(20)|V2 = DV2 * Sin(AngleB) / Sin(AngleA)|23.2791 = 23.2791 * Sin(80) / Sin(80)|V3 = "
         "DV1 * Sin((PDOF1)) / Sin(A3)|27.159 = 27.159 * Sin(20) / Sin(20)|V4 = DV2 * Sin((180 - (AngleA + AngleB)) / "
         "Sin(AngleA)|8.0847 = 23.2791 * Sin(180 - (80 + 80)) / Sin(80)|PDOF1 (LM) = 20|PDOF2 (LM) = -20"},
        {"f/s",
         {{DV1Lng, "25"}, {Pdof1, "20"}, {Angle2, "90"}, {Weight1, "3000"}, {Weight2, "4000"}},
         "DeltaV1 (Lng) = 25  f/s|Resultant DeltaV1 = 26.6044  f/s|DeltaV1 (Lat)| 9.0992  f/s|PDOF1 Angle (Deg)| 20  "
         "degrees|DV1 = 26.6044  f/s|DV1 = 18.1393  M/H||||Lateral DeltaV required for Longitudinal DeltaV of 25 with "
         "a Slip Angle of  degrees|DV1 (Lng) = DV1 * Cos(PDOF1+ SlipAngle)|DV1 (Lng) = 26.6044 * Cos(20)|DV1 (Lat) = "
         "Sqr(DV1^2 - DV1 (Lng)^2)|DV1 (Lat) = Sqr(707.7964 - 625)#DeltaV2 (Lng) = 6.8244  f/s|Resultant DeltaV2 = "
         "19.9533  f/s|DeltaV2 (Lat)| 18.75  f/s|PDOF2 Angle (Deg)|-70  degrees|||DV2 = 19.9533  f/s|DV2 = 13.6045  "
         "M/H|||DV2 (Lng) = DV2 * Cos(PDOF2)|DV2 (Lng) = 19.9533 * Cos(-70)|DV2 (Lat) = Sqr(DV2^2 - DV2 (Lng)^2)|DV2 "
         "(Lat) = Sqr(398.1355 - 46.573)#DeltaV (Lng*) = 25  f/s|Resultant DeltaV =  26.6044  f/s|DeltaV (Lat*)| "
         "9.0992  f/s|PDOF Angle (Deg)| 20  degrees|DV1 = 26.6044  f/s|DV1 = 18.1393  M/H|||Longitudinal DeltaV "
         "required to maintain Lateral DeltaV of 9.0992 with no Slip Angle|Lateral DeltaV required to maintain "
         "Longitudinal DeltaV of 25 with no Slip Angle|||DV1 (Lat) = Sqr(DV1^2 - DV1 (Lng)^2)|#DV1 = DV1X / Cos(PDOF1 "
         "+ SlipAngle)|26.6044 = 25 / Cos(20 + 0)|DV2 = DV1 * (W1 / W2)|19.9533 = 26.6044 * (3000 / 4000)|AngleC = 180 "
         "- (A3 + PDOF1)|160 = 180 - (0 + 20)|AngleA = A2 - A4|90 = 90 - 0|ALPHA2 = 180 - (PDOF1 + A2)|70 = 180 - (20 "
         "+ 90)|AngleB = 180 - (ALPHA2 + AngleA)|20 = 180 - (70 + 90)|V1 = DV1 * Sin(AngleC) / Sin(A3)||V2 = DV2 * "
         "Sin(AngleB) / Sin(AngleA)|6.8244 = 19.9533 * Sin(20) / Sin(90)|V3 = DV1 * Sin((PDOF1)) / Sin(A3)||V4 = DV2 * "
         "Sin((180 - (AngleA + AngleB)) / Sin(AngleA)|18.75 = 19.9533 * Sin(180 - (90 + 20)) / Sin(90)|PDOF1 (LM) = "
         "20|PDOF2 (LM) = -70"},
        // While an input holds text that is no number, no view shows a case.
        {"f/s",
         {{DV1Lng, "20"}, {Pdof1, "30"}, {Weight1, "abc"}},
         "|||||||||||||||#|||||||||||||||#|||||||||||||||#|||||||||||||||||||||"},
        // PDOF1 of 90: a delta-V grown beyond any case (3.27E+17 f/s) is none.
        {"f/s",
         {{DV1Lng, "20"}, {Pdof1, "90"}},
         "|||||||||||||||#|||||||||||||||#|||||||||||||||#|||||||||||||||||||||"},
        // A longitudinal delta-V below 0 counts by its size, PDOF1 gives the direction.
        {"f/s",
         {{DV1Lng, "-15"}, {Pdof1, "-25"}, {SlipAngle, "-4"}},
         "DeltaV1 (Lng) =-15  f/s|Resultant DeltaV1 = 17.1502  f/s|DeltaV1 (Lat)|-8.3146  f/s|PDOF1 Angle (Deg"
         ")|-25  degrees|DV1 = 17.1503  f/s|DV1 = 11.6933  M/H||||Lateral DeltaV required for Longitudinal Del"
         "taV of -15 with a Slip Angle of -4 degrees|DV1 (Lng) = DV1 * Cos(PDOF1+ SlipAngle)|DV1 (Lng) = 17.15"
         "03 * Cos(-21)|DV1 (Lat) = Sqr(DV1^2 - DV1 (Lng)^2)|DV1 (Lat) = Sqr(294.1331 - 225)#|||||||||||||||#D"
         "eltaV (Lng*) =-15  f/s|Resultant DeltaV =  16.5506  f/s|DeltaV (Lat*)| 6.9946  f/s|PDOF Angle (Deg)|"
         "-25  degrees|DV1 = 16.5506  f/s|DV1 = 11.2845  M/H|||Longitudinal DeltaV required to maintain Latera"
         "l DeltaV of -8.3146 with no Slip Angle|Lateral DeltaV required to maintain Longitudinal DeltaV of -1"
         "5 with no Slip Angle|||DV1 (Lat) = Sqr(DV1^2 - DV1 (Lng)^2)|#DV1 = DV1X / Cos(PDOF1 + SlipAngle)|17."
         "1503 = -15 / Cos(-25 + -4)|DV2 = DV1 * (W1 / W2)||AngleC = 180 - (A3 + PDOF1)|205 = 180 - (0 + -25)|"
         "AngleA = A2 - A4|0 = 0 - 0|ALPHA2 = 180 - (PDOF1 + A2)|205 = 180 - (-25 + 0)|AngleB = 180 - (ALPHA2 "
         "+ AngleA)|-25 = 180 - (205 + 0)|V1 = DV1 * Sin(AngleC) / Sin(A3)||V2 = DV2 * Sin(AngleB) / Sin(Angle"
         "A)||V3 = DV1 * Sin((PDOF1)) / Sin(A3)||V4 = DV2 * Sin((180 - (AngleA + AngleB)) / Sin(AngleA)||PDOF1"
         " (LM) = -25|PDOF2 (LM) = -205"},
        {"f/s",
         {{DV1Lng, "0"}, {Pdof1, "30"}},
         "DeltaV1 (Lng) = 0  f/s|Resultant DeltaV1 = 0  f/s|DeltaV1 (Lat)| 0  f/s|PDOF1 Angle (Deg)|0|DV1 = 0  f/s|DV1 "
         "= 0  M/H||||Lateral DeltaV required for Longitudinal DeltaV of 0 with a Slip Angle of  degrees|DV1 (Lng) = "
         "DV1 * Cos(PDOF1+ SlipAngle)|DV1 (Lng) = 0 * Cos(30)|DV1 (Lat) = Sqr(DV1^2 - DV1 (Lng)^2)|DV1 (Lat) = Sqr(0 - "
         "0)#|||||||||||||||#||||||DV1 = 0  f/s|DV1 = 0  M/H||||||||#DV1 = DV1X / Cos(PDOF1 + SlipAngle)|0 = 0 / "
         "Cos(30 + 0)|DV2 = DV1 * (W1 / W2)||AngleC = 180 - (A3 + PDOF1)|150 = 180 - (0 + 30)|AngleA = A2 - A4|0 = 0 - "
         "0|ALPHA2 = 180 - (PDOF1 + A2)|150 = 180 - (30 + 0)|AngleB = 180 - (ALPHA2 + AngleA)|30 = 180 - (150 + 0)|V1 "
         "= DV1 * Sin(AngleC) / Sin(A3)||V2 = DV2 * Sin(AngleB) / Sin(AngleA)||V3 = DV1 * Sin((PDOF1)) / Sin(A3)||V4 = "
         "DV2 * Sin((180 - (AngleA + AngleB)) / Sin(AngleA)||PDOF1 (LM) = 30|PDOF2 (LM) = -150"},
        {"M/H",
         {{DV1Lng, "15"},
          {Pdof1, "25"},
          {Angle2, "120"},
          {Angle3, "15"},
          {Angle4, "50"},
          {Weight1, "3200"},
          {Weight2, "2800"}},
         "DeltaV1 (Lng) = 15  M/H|Resultant DeltaV1 = 16.5506  M/H|DeltaV1 (Lat)| 6.9946  M/H|PDOF1 Angle (Deg)| 25  "
         "degrees|DV1 = 16.5506  M/H|DV1 = 16.5506  M/H||||Lateral DeltaV required for Longitudinal DeltaV of 15 with "
         "a Slip Angle of  degrees|DV1 (Lng) = DV1 * Cos(PDOF1+ SlipAngle)|DV1 (Lng) = 16.5506 * Cos(25)|DV1 (Lat) = "
         "Sqr(DV1^2 - DV1 (Lng)^2)|DV1 (Lat) = Sqr(273.9246 - 225)#DeltaV2 (Lng) = 15.4943  M/H|Resultant DeltaV2 = "
         "18.915  M/H|DeltaV2 (Lat)| 10.8492  M/H|PDOF2 Angle (Deg)|-35  degrees|||DV2 = 18.915  M/H|DV2 = 18.915  "
         "M/H|||DV2 (Lng) = DV2 * Cos(PDOF2)|DV2 (Lng) = 18.915 * Cos(-35)|DV2 (Lat) = Sqr(DV2^2 - DV2 (Lng)^2)|DV2 "
         "(Lat) = Sqr(357.7791 - 240.0733)#DeltaV (Lng*) = 15  M/H|Resultant DeltaV =  16.5506  M/H|DeltaV (Lat*)| "
         "6.9946  M/H|PDOF Angle (Deg)| 25  degrees|DV1 = 16.5506  M/H|DV1 = 16.5506  M/H|||Longitudinal DeltaV "
         "required to maintain Lateral DeltaV of 6.9946 with no Slip Angle|Lateral DeltaV required to maintain "
         "Longitudinal DeltaV of 15 with no Slip Angle|||DV1 (Lat) = Sqr(DV1^2 - DV1 (Lng)^2)|#DV1 = DV1X / Cos(PDOF1 "
         "+ SlipAngle)|16.5506 = 15 / Cos(25 + 0)|DV2 = DV1 * (W1 / W2)|18.915 = 16.5506 * (3200 / 2800)|AngleC = 180 "
         "- (A3 + PDOF1)|140 = 180 - (15 + 25)|AngleA = A2 - A4|70 = 120 - 50|ALPHA2 = 180 - (PDOF1 + A2)|35 = 180 - "
         "(25 + 120)|AngleB = 180 - (ALPHA2 + AngleA)|75 = 180 - (35 + 70)|V1 = DV1 * Sin(AngleC) / Sin(A3)|41.1042 = "
         "16.5506 * Sin(140) / Sin(15)|V2 = DV2 * Sin(AngleB) / Sin(AngleA)|19.443 = 18.915 * Sin(75) / Sin(70)|V3 = "
         "DV1 * Sin((PDOF1)) / Sin(A3)|27.0251 = 16.5506 * Sin(25) / Sin(15)|V4 = DV2 * Sin((180 - (AngleA + AngleB)) "
         "/ Sin(AngleA)|11.5455 = 18.915 * Sin(180 - (70 + 75)) / Sin(70)|PDOF1 (LM) = 25|PDOF2 (LM) = -35"},
        {"M/H",
         {{DV1Lng, "15.25"}, {Pdof1, "25"}, {SlipAngle, "2.5"}},
         "DeltaV1 (Lng) = 15.25  M/H|Resultant DeltaV1 = 17.1925  M/H|DeltaV1 (Lat)| 7.9386  M/H|PDOF1 Angle (Deg)| 25 "
         " degrees|DV1 = 17.1925  M/H|DV1 = 17.1925  M/H||||Lateral DeltaV required for Longitudinal DeltaV of 15.25 "
         "with a Slip Angle of 2.5 degrees|DV1 (Lng) = DV1 * Cos(PDOF1+ SlipAngle)|DV1 (Lng) = 17.1925 * Cos(27.5)|DV1 "
         "(Lat) = Sqr(DV1^2 - DV1 (Lng)^2)|DV1 (Lat) = Sqr(295.5846 - 232.5625)#|||||||||||||||#DeltaV (Lng*) = 15.25  "
         "M/H|Resultant DeltaV =  16.8265  M/H|DeltaV (Lat*)| 7.1111  M/H|PDOF Angle (Deg)| 25  degrees|DV1 = 16.8265  "
         "M/H|DV1 = 16.8265  M/H|||Longitudinal DeltaV required to maintain Lateral DeltaV of 7.9386 with no Slip "
         "Angle|Lateral DeltaV required to maintain Longitudinal DeltaV of 15.25 with no Slip Angle|||DV1 (Lat) = "
         "Sqr(DV1^2 - DV1 (Lng)^2)|#DV1 = DV1X / Cos(PDOF1 + SlipAngle)|17.1925 = 15.25 / Cos(25 + 2.5)|DV2 = DV1 * "
         "(W1 / W2)||AngleC = 180 - (A3 + PDOF1)|155 = 180 - (0 + 25)|AngleA = A2 - A4|0 = 0 - 0|ALPHA2 = 180 - (PDOF1 "
         "+ A2)|155 = 180 - (25 + 0)|AngleB = 180 - (ALPHA2 + AngleA)|25 = 180 - (155 + 0)|V1 = DV1 * Sin(AngleC) / "
         "Sin(A3)||V2 = DV2 * Sin(AngleB) / Sin(AngleA)||V3 = DV1 * Sin((PDOF1)) / Sin(A3)||V4 = DV2 * Sin((180 - "
         "(AngleA + AngleB)) / Sin(AngleA)||PDOF1 (LM) = 25|PDOF2 (LM) = -155"},
        {"metric",
         {{DV1Lng, "30"},
          {Pdof1, "35"},
          {Angle2, "130"},
          {Angle3, "25"},
          {Angle4, "70"},
          {Weight1, "1500"},
          {Weight2, "1700"}},
         "DeltaV1 (Lng) = 30  K/H|Resultant DeltaV1 = 36.6232  K/H|DeltaV1 (Lat)| 21.0062  K/H|PDOF1 Angle (Deg)| 35  "
         "degrees|DV1 = 36.6232  K/H|DV1 = 10.1731  m/s||||Lateral DeltaV required for Longitudinal DeltaV of 30 with "
         "a Slip Angle of  degrees|DV1 (Lng) = DV1 * Cos(PDOF1+ SlipAngle)|DV1 (Lng) = 36.6232 * Cos(35)|DV1 (Lat) = "
         "Sqr(DV1^2 - DV1 (Lng)^2)|DV1 (Lat) = Sqr(1341.2615 - 900)#DeltaV2 (Lng) = 31.2135  K/H|Resultant DeltaV2 = "
         "32.3146  K/H|DeltaV2 (Lat)| 8.3636  K/H|PDOF2 Angle (Deg)|-15  degrees|||DV2 = 32.3146  K/H|DV2 = 8.9762  "
         "m/s|||DV2 (Lng) = DV2 * Cos(PDOF2)|DV2 (Lng) = 32.3146 * Cos(-15)|DV2 (Lat) = Sqr(DV2^2 - DV2 (Lng)^2)|DV2 "
         "(Lat) = Sqr(1044.2347 - 974.2842)#DeltaV (Lng*) = 30  K/H|Resultant DeltaV =  36.6232  K/H|DeltaV (Lat*)| "
         "21.0062  K/H|PDOF Angle (Deg)| 35  degrees|DV1 = 36.6232  K/H|DV1 = 10.1731  m/s|||Longitudinal DeltaV "
         "required to maintain Lateral DeltaV of 21.0062 with no Slip Angle|Lateral DeltaV required to maintain "
         "Longitudinal DeltaV of 30 with no Slip Angle|||DV1 (Lat) = Sqr(DV1^2 - DV1 (Lng)^2)|#DV1 = DV1X / Cos(PDOF1 "
         "+ SlipAngle)|36.6232 = 30 / Cos(35 + 0)|DV2 = DV1 * (W1 / W2)|32.3146 = 36.6232 * (1500 / 1700)|AngleC = 180 "
         "- (A3 + PDOF1)|120 = 180 - (25 + 35)|AngleA = A2 - A4|60 = 130 - 70|ALPHA2 = 180 - (PDOF1 + A2)|15 = 180 - "
         "(35 + 130)|AngleB = 180 - (ALPHA2 + AngleA)|105 = 180 - (15 + 60)|V1 = DV1 * Sin(AngleC) / Sin(A3)|75.0479 = "
         "36.6232 * Sin(120) / Sin(25)|V2 = DV2 * Sin(AngleB) / Sin(AngleA)|36.0422 = 32.3146 * Sin(105) / Sin(60)|V3 "
         "= DV1 * Sin((PDOF1)) / Sin(A3)|49.7049 = 36.6232 * Sin(35) / Sin(25)|V4 = DV2 * Sin((180 - (AngleA + "
         "AngleB)) / Sin(AngleA)|9.6574 = 32.3146 * Sin(180 - (60 + 105)) / Sin(60)|PDOF1 (LM) = 35|PDOF2 (LM) = -15"},
        {"metric",
         {{DV1Lng, "30"}, {Pdof1, "35"}, {SlipAngle, "1"}},
         "DeltaV1 (Lng) = 30  K/H|Resultant DeltaV1 = 37.0819  K/H|DeltaV1 (Lat)| 21.7962  K/H|PDOF1 Angle (Deg)| 35  "
         "degrees|DV1 = 37.082  K/H|DV1 = 10.3005  m/s||||Lateral DeltaV required for Longitudinal DeltaV of 30 with a "
         "Slip Angle of 1 degrees|DV1 (Lng) = DV1 * Cos(PDOF1+ SlipAngle)|DV1 (Lng) = 37.082 * Cos(36)|DV1 (Lat) = "
         "Sqr(DV1^2 - DV1 (Lng)^2)|DV1 (Lat) = Sqr(1375.0776 - 900)#|||||||||||||||#DeltaV (Lng*) = 30  K/H|Resultant "
         "DeltaV =  36.6232  K/H|DeltaV (Lat*)| 21.0062  K/H|PDOF Angle (Deg)| 35  degrees|DV1 = 36.6232  K/H|DV1 = "
         "10.1731  m/s|||Longitudinal DeltaV required to maintain Lateral DeltaV of 21.7962 with no Slip Angle|Lateral "
         "DeltaV required to maintain Longitudinal DeltaV of 30 with no Slip Angle|||DV1 (Lat) = Sqr(DV1^2 - DV1 "
         "(Lng)^2)|#DV1 = DV1X / Cos(PDOF1 + SlipAngle)|37.082 = 30 / Cos(35 + 1)|DV2 = DV1 * (W1 / W2)||AngleC = 180 "
         "- (A3 + PDOF1)|145 = 180 - (0 + 35)|AngleA = A2 - A4|0 = 0 - 0|ALPHA2 = 180 - (PDOF1 + A2)|145 = 180 - (35 + "
         "0)|AngleB = 180 - (ALPHA2 + AngleA)|35 = 180 - (145 + 0)|V1 = DV1 * Sin(AngleC) / Sin(A3)||V2 = DV2 * "
         "Sin(AngleB) / Sin(AngleA)||V3 = DV1 * Sin((PDOF1)) / Sin(A3)||V4 = DV2 * Sin((180 - (AngleA + AngleB)) / "
         "Sin(AngleA)||PDOF1 (LM) = 35|PDOF2 (LM) = -145"},
        {"2 decimals",
         {{DV1Lng, "21.3333"}, {Pdof1, "33.333"}, {SlipAngle, "1.111"}},
         "DeltaV1 (Lng) = 21.33  f/s|Resultant DeltaV1 = 25.86  f/s|DeltaV1 (Lat)| 14.63  f/s|PDOF1 Angle (Deg)| 33.33 "
         " degrees|DV1 = 25.86  f/s|DV1 = 17.63  M/H||||Lateral DeltaV required for Longitudinal DeltaV of 21.3333 "
         "with a Slip Angle of 1.111 degrees|DV1 (Lng) = DV1 * Cos(PDOF1+ SlipAngle)|DV1 (Lng) = 25.86 * "
         "Cos(34.44)|DV1 (Lat) = Sqr(DV1^2 - DV1 (Lng)^2)|DV1 (Lat) = Sqr(669.18 - 455.1)#|||||||||||||||#DeltaV "
         "(Lng*) = 21.33  f/s|Resultant DeltaV =  25.53  f/s|DeltaV (Lat*)| 14.03  f/s|PDOF Angle (Deg)| 33.33  "
         "degrees|DV1 = 25.53  f/s|DV1 = 17.4  M/H|||Longitudinal DeltaV required to maintain Lateral DeltaV of 14.63 "
         "with no Slip Angle|Lateral DeltaV required to maintain Longitudinal DeltaV of 21.3333 with no Slip "
         "Angle|||DV1 (Lat) = Sqr(DV1^2 - DV1 (Lng)^2)|#DV1 = DV1X / Cos(PDOF1 + SlipAngle)|25.86 = 21.33 / Cos(33.33 "
         "+ 1.11)|DV2 = DV1 * (W1 / W2)||AngleC = 180 - (A3 + PDOF1)|146.66 = 180 - (0 + 33.33)|AngleA = A2 - A4|0 = 0 "
         "- 0|ALPHA2 = 180 - (PDOF1 + A2)|146.66 = 180 - (33.33 + 0)|AngleB = 180 - (ALPHA2 + AngleA)|33.33 = 180 - "
         "(146.66 + 0)|V1 = DV1 * Sin(AngleC) / Sin(A3)||V2 = DV2 * Sin(AngleB) / Sin(AngleA)||V3 = DV1 * Sin((PDOF1)) "
         "/ Sin(A3)||V4 = DV2 * Sin((180 - (AngleA + AngleB)) / Sin(AngleA)||PDOF1 (LM) = 33.33|PDOF2 (LM) = -146.66"},
    };
    // Rows do not depend on each other or on their order, since the settings and the window are
    // both new on each pass. A row can be added, moved or run alone without touching the others.
    for (const ShownCase& k : cases) {
        // Assigned before the window is opened, so that anything the window reads from the
        // settings while opening already belongs to this row. The assignment replaces the whole
        // global object, which is why the "2 decimals" row is back in f/s although a metric row
        // ran just before it.
        currentSettings() = SettingsNamed(k.settings);
        // A new window for each row, because inputs stay filled once typed. With a shared window
        // the weights 1500 and 1700 of the first metric row would still be there for the second,
        // whose vehicle 2 view must be blank.
        auto w = test::OpenWindow<frmVector>(1300, 850);
        // Collects what was typed for the failure message only; it plays no part in the
        // comparison.
        QString typed;
        // Follows the order of the row, so a row can also fix the order in which a user fills the
        // inputs: some begin with Pdof1, others with DV1Lng. The views are read only after the
        // last input, so the states in between are not checked.
        for (const auto& [index, text] : k.typed) {
            test::TypeIntoInput(*w, index, QString::fromLatin1(text));
            // Each entry starts with a blank, which also parts the first one from the settings
            // name in the message. The number is the input's index, not its name.
            typed += QStringLiteral(" %1:%2").arg(index).arg(QString::fromLatin1(text));
        }
        // An EXPECT, so a row that differs is reported and the remaining rows still run. Both
        // sides are std::string, which makes the comparison one of content and lets the test
        // library print them in full. To find a difference, count the "#" to get the view and then
        // the "|" to get the label.
        EXPECT_EQ(ShownTexts(*w).toStdString(), std::string(k.shown)) << k.settings << typed.toStdString();
    }
}

}  // namespace
}  // namespace molvane::vec
