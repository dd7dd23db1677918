// What the crossing-path window shows for what a user types and runs: each case is
// typed into a fresh window with real clicks and keys, and the inputs as shown (after
// typing and after a re-display), the collision-zone results of a finished run and
// the two hand-over files it writes must read as the case's row gives them.
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <vector>

#include "avoidance/common/tests/shown_numbers.h"
#include "avoidance/crossing/crossing_window.h"
#include "core/module_registry.h"
#include "core/program_paths.h"
#include "forms/value_label.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"

namespace molvane::caa {
namespace {

// Steps below 0: the window's own clicks.
enum Click {
    // Goes through refresh() and not a click. Afterwards typed speeds, times, distances and sizes
    // read in the settings' number format, so 40 becomes 40.0000, or 40.12 for a typed 40.123 with
    // two decimals, while the angle and the factor keep their typed form.
    Redisplay = -1,
    RunToEnd = -2,        // "Animation", waiting for the run to end
    // Constant velocity hides the unit's factor and final speed, which is why the Crossing steps
    // type nothing into inputs 1, 3, 8 and 10.
    ConstantU1 = -3,      // unit 1 at constant velocity
    // Must come before any typing into inputs 8 and 10, since the Crossing steps have hidden them.
    // The click also re-displays what was typed earlier: those rows expect 40.0000 for the old
    // texts but a plain 60 for one typed after it.
    AccelerationU2 = -4,  // unit 2 accelerating
    ConstantU2 = -5,
    // Gives the results a fourth decimal of time: the 45 degree row leaves the zone at 2.8811
    // seconds, where the coarser runs stop at three decimals.
    FinerIncrement = -6,  // 0.0001
    HandOver = -7,        // "> TDMV" and "> Z-STRIDE"
};

// Plays one step of a row. A negative index picks a control and ignores the text, so those steps
// carry an empty string; an index from 0 to 15 is an input and the text is typed into it.
void Step(frmTDCAA& w, int index, const char* text) {
    switch (index) {
        case Redisplay:
            w.refresh();
            return;
        case RunToEnd: {
            w.Command(1)->click();
            // The run needs the event loop to get on, so events are pumped here in slices of at
            // most 50 ms. The 20 second limit keeps a run that does not finish from hanging the
            // test; nothing is reported at this point, and the comparison of the texts has to show
            // it.
            QElapsedTimer t;
            t.start();
            while (w.runInProgress() && t.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 50);
            return;
        }
        case ConstantU1:
            w.Option3(1)->click();
            return;
        case AccelerationU2:
            w.Option2(2)->click();
            return;
        case ConstantU2:
            w.Option3(2)->click();
            return;
        case FinerIncrement:
            w.Option6(2)->click();
            return;
        // Only of use after RunToEnd, because Command(4) is not enabled until a run has been made.
        case HandOver:
            w.Command(4)->click();
            w.Command(5)->click();
            return;
        default:
            // A text of "\b" leaves the input blank, which is not the same as typing 0: the rows
            // with a blank distance expect an empty field there.
            test::TypeOver(w, index, QString::fromLatin1(text));
    }
}

// The inputs as shown ("~" for a hidden one) | the zone results | the panel and the
// hand-over buttons | the run's time.
QString ShownTexts(frmTDCAA& w) {
    QStringList t;
    // The mark is put in front of the caption and does not replace it, so a hidden final speed
    // reads "~.0000" and a change to text the user cannot see still fails the row.
    for (int i = AngleInput; i <= StopTimeInput; ++i)
        t << (w.Label(i)->isHidden() ? QStringLiteral("~") : QString()) + w.Label(i)->caption();
    // Five texts for entering the zone, then five for leaving it: the time, then distance and
    // speed of unit 1, then those of unit 2. They stay N/A when the run never has both units in
    // the zone.
    for (int i = 1; i <= 10; ++i) t << w.Label20(i)->text();
    // Panel and buttons are read separately because they can differ: with a blank angle, a
    // re-display after the run leaves the panel hidden and the hand-overs enabled. Seventeen
    // significant digits tell any two doubles apart, so the run time must match to the last bit
    // and 5.011 is written 5.0110000000000001.
    t << (w.Frame(4)->isHidden() ? QString() : QStringLiteral("zones"))
      << (w.Command(4)->isEnabled() ? QStringLiteral("handovers") : QString()) << QString::number(w.RunTime, 'g', 17);
    return t.join(u'|');
}

// The two hand-over files, their lines joined.
QString HandedTexts(frmTDCAA&) {
    // The window is not read, but the parameter stays so that this function can stand in for
    // ShownTexts in the call that compares the rows.
    QStringList t;
    for (const char* name : {"CAA2TDMxfer.tdm", "CAA2ZSTRIDExfer.zsd"}) {
        QFile f(programPaths().ProgramFolder + QLatin1Char('/') + QString::fromLatin1(name));
        if (!f.open(QIODevice::ReadOnly)) {
            // Holds the missing file's place, so the other file's text stays on its own side of
            // the bar and the failure says which one was not written.
            t << QStringLiteral("(none)");
            continue;
        }
        // Each line end becomes a slash, the last one included, so a row's file text ends in "/"
        // and "//" means an empty line.
        t << QString::fromLatin1(f.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("/"));
    }
    return t.join(u'|');
}

class CrossingShownNumbersTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        // Receivers that take the hand-overs without opening a window.
        for (const char* tag : {"ZSTRIDE", "TDM"}) {
            ModuleInfo m;
            m.tag = QString::fromLatin1(tag);
            m.formName = QStringLiteral("frm") + m.tag;
            // Hands out a bare pointer while the fixture keeps ownership, and the lambda captures
            // the fixture itself, so this entry may be used only while the test object lives. Both
            // tags share the one receiver.
            m.create = [this](const CaseOpening&) { return receiver.get(); };
            // Taking the case does nothing, as the tests look at the files the hand-over writes
            // and not at what a receiver makes of them.
            m.receive = [](QObject*, const CaseOpening&) {};
            currentModules()->add(m);
        }
    }
    std::unique_ptr<QObject> receiver = std::make_unique<QObject>();
};

// Both units at constant velocity, 40 ft/s, 100 ft out, at right angles.
const std::vector<std::pair<int, const char*>> Crossing = {
    {ConstantU1, ""}, {ConstantU2, ""}, {0, "90"}, {2, "40"},   {4, "0"},   {5, "100"}, {6, "16"},
    {7, "6"},         {9, "40"},        {11, "0"}, {12, "100"}, {13, "16"}, {14, "6"}};

// The extra steps go after the Crossing ones, so a row can type over a base value: {5, "0"}
// replaces the 100 typed just before.
std::vector<std::pair<int, const char*>> With(std::vector<std::pair<int, const char*>> more) {
    std::vector<std::pair<int, const char*>> steps(Crossing.begin(), Crossing.end());
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

// The base row can be worked by hand. Half a length and half a width, 8 and 3 ft, open the zone 11
// ft before the crossing, at 89 ft, and close it at 111 ft. At 40 ft/s in steps of 0.001 s that
// gives 2.226 s with 89.04 ft, and 2.775 s with 111 ft. With "Run to:" at .5 the run ends at
// 0.501, long before the zone, so its results stay N/A.
TEST_F(CrossingShownNumbersTest, TypedInputsAndRunsShowTheseTexts) {
    // Inputs: 0 angle; unit u: 7u-6 factor, 7u-5 initial and 7u-4 final speed, 7u-3
    // reaction time, 7u-2 distance, 7u-1 length, 7u width; 15 "Run to:".
    const std::vector<test::ShownCase> cases = {
        {"f/s",
         {},
         "0||.0000|.0000|.0000|.0000|.0000|.0000||.0000|.0000|.0000|.0000|.0000|.0000||N/A|N/A|N/A|N/A|N/A|N/A|N/A|N/"
         "A|N/A|N/A|||0"},
        {"f/s",
         {{Redisplay, ""}},
         "0||.0000|.0000|.0000|.0000|.0000|.0000||.0000|.0000|.0000|.0000|.0000|.0000||N/A|N/A|N/A|N/A|N/A|N/A|N/A|N/"
         "A|N/A|N/A|||0"},
        {"f/s", With({{RunToEnd, ""}}),
         "90|~|40|~.0000|0|100|16|6|~|40|~.0000|0|100|16|6|| 2.226  seconds| 89.04  ft| 40  f/s| 89.04  ft| 40  f/s| "
         "2.775  seconds| 111  ft| 40  f/s| 111  ft| 40  f/s|zones|handovers|5.0110000000000001"},
        {"f/s", With({{Redisplay, ""}}),
         "90|~|40.0000|~.0000|.0000|100.0000|16.0000|6.0000|~|40.0000|~.0000|.0000|100.0000|16.0000|6.0000||N/A|N/A|N/"
         "A|N/A|N/A|N/A|N/A|N/A|N/A|N/A|||0"},
        {"M/H", With({{RunToEnd, ""}}),
         "90|~|40|~.0000|0|100|16|6|~|40|~.0000|0|100|16|6|| 1.518  seconds| 89.056  ft| 40  M/H| 89.056  ft| 40  M/H| "
         "1.893  seconds| 111.056  ft| 40  M/H| 111.056  ft| 40  M/H|zones|handovers|3.4169999999999998"},
        {"metric", With({{Redisplay, ""}, {RunToEnd, ""}}),
         "90|~|40.0000|~.0000|.0000|100.0000|16.0000|6.0000|~|40.0000|~.0000|.0000|100.0000|16.0000|6.0000|| 8.01  "
         "seconds| 89  m| 40  K/H| 89  m| 40  K/H| 9.99  seconds| 111  m| 40  K/H| 111  m| 40  "
         "K/H|zones|handovers|18.038"},
        // The speed re-displayed in two decimals is still run as typed, 40.123 (before
        // the move the edit box laid over the cut text put 40.12 back into the value,
        // and unit 1 entered at 89.3 ft and left at 111.33 ft).
        {"2 decimals", With({{2, "40.123"}, {Redisplay, ""}, {RunToEnd, ""}}),
         "90|~|40.12|~.00|.00|100.00|16.00|6.00|~|40.00|~.00|.00|100.00|16.00|6.00|| 2.22  seconds| 89.31  ft| 40.12  "
         "f/s| 89.04  ft| 40  f/s| 2.77  seconds| 111.34  ft| 40.12  f/s| 111  ft| 40  "
         "f/s|zones|handovers|4.9900000000000002"},
        {"f/s", With({{AccelerationU2, ""}, {8, ".3"}, {10, "60"}, {11, "1"}, {RunToEnd, ""}}),
         "90|~|40.0000|~.0000|.0000|100.0000|16.0000|6.0000|.3|40.0000|60|1|100.0000|16.0000|6.0000|| 2.101  seconds| "
         "84.04  ft| 40  f/s| 89.9055  ft| 50.6356  f/s| 2.503  seconds| 100.12  ft| 40  f/s| 111.0455  ft| 54.5189  "
         "f/s|zones|handovers|5.0110000000000001"},
        {"f/s", With({{AccelerationU2, ""}, {8, ".123456"}, {10, "60"}, {Redisplay, ""}}),
         "90|~|40.0000|~.0000|.0000|100.0000|16.0000|6.0000|.123456|40.0000|60.0000|.0000|100.0000|16.0000|6.0000||N/"
         "A|N/A|N/A|N/A|N/A|N/A|N/A|N/A|N/A|N/A|||0"},
        {"f/s", With({{0, "45"}, {FinerIncrement, ""}, {RunToEnd, ""}}),
         "45|~|40|~.0000|0|100|16|6|~|40|~.0000|0|100|16|6|| 2.119  seconds| 84.76  ft| 40  f/s| 84.76  ft| 40  f/s| "
         "2.8811  seconds| 115.244  ft| 40  f/s| 115.244  ft| 40  f/s|zones|handovers|5.0105000000000004"},
        {"f/s", With({{15, ".5"}, {RunToEnd, ""}}),
         "90|~|40|~.0000|0|100|16|6|~|40|~.0000|0|100|16|6|.5|N/A|N/A|N/A|N/A|N/A|N/A|N/A|N/A|N/A|N/"
         "A|zones|handovers|0.501"},
        {"f/s", With({{5, "0"}, {RunToEnd, ""}}),
         "90|~|40|~.0000|0|0|16|6|~|40|~.0000|0|100|16|6||N/A|N/A|N/A|N/A|N/A|N/A|N/A|N/A|N/A|N/A|||0"},
        {"f/s", With({{12, "\b"}, {RunToEnd, ""}}),
         "90|~|40|~.0000|0|100|16|6|~|40|~.0000|0||16|6||N/A|N/A|N/A|N/A|N/A|N/A|N/A|N/A|N/A|N/A|||0"},
        {"f/s", With({{6, "\b"}, {RunToEnd, ""}}),
         "90|~|40|~.0000|0|100||6|~|40|~.0000|0|100|16|6|| 2.301  seconds| 92.04  ft| 40  f/s| 92.04  ft| 40  f/s| 2.7 "
         " seconds| 108  ft| 40  f/s| 108  ft| 40  f/s|zones|handovers|5.0110000000000001"},
        {"f/s", With({{2, "abc"}, {RunToEnd, ""}}),
         "90|~|abc|~.0000|0|100|16|6|~|40|~.0000|0|100|16|6||N/A|N/A|N/A|N/A|N/A|N/A|N/A|N/A|N/A|N/"
         "A|zones|handovers|3.1829999999999998"},
        {"f/s", With({{0, "\b"}, {RunToEnd, ""}, {Redisplay, ""}}),
         "|~|40.0000|~.0000|.0000|100.0000|16.0000|6.0000|~|40.0000|~.0000|.0000|100.0000|16.0000|6.0000|| .001  "
         "seconds| .04  ft| 40  f/s| .04  ft| 40  f/s| 3.041  seconds| 121.64  ft| 40  f/s| 121.64  ft| 40  "
         "f/s||handovers|5.0110000000000001"},
    };
    test::ExpectShownTexts<frmTDCAA>(cases, ShownTexts, Step);
}

// Speeds are handed over in feet per second whatever the window shows: in the M/H row 40 becomes
// 58.6666666666667 and 60 becomes 88. A blank length arrives as 0 in the second file, as the last
// row checks for unit 2.
TEST_F(CrossingShownNumbersTest, HandOversOfFinishedRuns) {
    const std::vector<test::ShownCase> cases = {
        {"f/s", With({{RunToEnd, ""}, {HandOver, ""}}),
         " 2018 /False/False/True/ 0 -99.9999 -99.9999  100 -99.9999 -99.9999  40  0 /False/False/True/ 0 -99.9999 "
         "-99.9999  100 -99.9999 -99.9999  40  0 "
         "/False/True/False/False/False/True/True/False/False/True/False/False/False/True/False/True/False/False/False/"
         "False/True/False/False/False/False/True/False/False/False/False/False/False/False/False/False/False/False/"
         "False/False/ 1 / 1 / 0 / 0 / 0 / 4 / 4 / 0 / 0 / 0 / 0 / 0 / 0 / 0 / 0 /0/ 5.011 / 1 "
         "/False/True/False/False/| 2 / 3  0  100  0  0  6  16  0  0  0 / 0  0  0  0  0  0  40  0  0 / 3  0  100  0  0 "
         " 6  16  270  0  0 / 0  0  0  0  0  0  40  0  0 / 0  0  50  50  0  1  5.011  0  0  0  0  0  0  1  0  0  0 "
         "////// 0 // 0 / 0 / 0 / 90 / 0 / 0 / 0 / 0 / 0 /False/"},
        {"M/H", With({{AccelerationU2, ""}, {8, ".3"}, {10, "60"}, {11, "1"}, {RunToEnd, ""}, {HandOver, ""}}),
         " 2018 /False/False/True/ 0 -99.9999 -99.9999  100 -99.9999 -99.9999  58.6666666666667  0 /True/False/False/ "
         ".3 -99.9999 -99.9999  100 -99.9999 -99.9999  58.6666666666667  88 "
         "/False/True/False/False/False/True/True/False/False/True/False/False/False/True/False/True/False/False/False/"
         "False/True/False/False/False/False/True/False/False/False/False/False/False/False/False/False/False/False/"
         "False/False/ 1 / 1 / 0 / 0 / 0 / 4 / 4 / 0 / 0 / 0 / 0 / 0 / 0 / 0 / 0 /0/ 3.417 / 1 "
         "/False/True/False/False/| 2 / 3  0  100  0  0  6  16  0  0  0 / 0  0  0  0  0  0  58.6666666666667  0  0 / 2 "
         " 0  100  88  0  6  16  270  0  0 / 0  0  0  0  1  0  58.6666666666667  88  .3 / 0  0  50  50  0  1  3.417  0 "
         " 0  0  0  0  0  1  0  0  0 ////// 0 // 0 / 0 / 0 / 90 / 0 / 0 / 0 / 0 / 0 /False/"},
        {"f/s", With({{13, "\b"}, {RunToEnd, ""}, {HandOver, ""}}),
         " 2018 /False/False/True/ 0 -99.9999 -99.9999  100 -99.9999 -99.9999  40  0 /False/False/True/ 0 -99.9999 "
         "-99.9999  100 -99.9999 -99.9999  40  0 "
         "/False/True/False/False/False/True/True/False/False/True/False/False/False/True/False/True/False/False/False/"
         "False/True/False/False/False/False/True/False/False/False/False/False/False/False/False/False/False/False/"
         "False/False/ 1 / 1 / 0 / 0 / 0 / 4 / 4 / 0 / 0 / 0 / 0 / 0 / 0 / 0 / 0 /0/ 5.011 / 1 "
         "/False/True/False/False/| 2 / 3  0  100  0  0  6  16  0  0  0 / 0  0  0  0  0  0  40  0  0 / 3  0  100  0  0 "
         " 6  0  270  0  0 / 0  0  0  0  0  0  40  0  0 / 0  0  50  50  0  1  5.011  0  0  0  0  0  0  1  0  0  0 "
         "////// 0 // 0 / 0 / 0 / 90 / 0 / 0 / 0 / 0 / 0 /False/"},
    };
    // Same steps and driver as the test above, but the rows are compared with the files' contents,
    // so the labels play no part here.
    test::ExpectShownTexts<frmTDCAA>(cases, HandedTexts, Step);
}

}  // namespace
}  // namespace molvane::caa
