// What the turning-manoeuvre window shows for what a user types: each case is typed
// into a fresh window with real clicks and keys, and the output table, the result
// panels, the message line and the inputs as shown, the formula comparison and the
// finite-difference report must read as the case's row gives them.
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <vector>

#include "avoidance/common/tests/shown_numbers.h"
#include "avoidance/turning/turning_window.h"
#include "core/prompter.h"
#include "forms/value_label.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"

namespace molvane::cam {
namespace {

// Steps below 0: the window's own clicks.
enum Click {
    // Codes stay below 0 because a step of 0 or more is an input's index, beginning with Distance
    // (X) at 0. This one refreshes the window on the inputs as they stand; with the worked inputs
    // the texts must come out the same as without it.
    Redisplay = -1,
    Compare = -2,  // "Compare Formulae*"
    // A check box, so a second step of this kind would clear it again. The case clicks it with the
    // comparison already made, and the author lane rows must change in place, Daily's from
    // 179.2699 to 126.7629 ft.
    MiddleOrdinate = -3,
    // Leads to the report's limit cells; the cases that fill or type those cells click it first.
    Menu = -4,  // "Finite Difference Analysis" (the menu)
    // Fills the low and high limits around the nominal inputs by the percentage in input 17. Left
    // alone that is 100, so .5 gives 0 and 1, and 73.3333 gives 0 and 146.6666; a typed 10 gives
    // .45 and .55.
    AutoFillCells = -5,
    // Shares its caption with the menu button but is a different one, Command(7) rather than
    // Command(5). In the cases the limits, the manoeuvre and the method are chosen before it.
    Report = -6,      // the menu's "Finite Difference Analysis"
    // With a typed speed, the report's second line reads Turn when this step is left out and Lane
    // Change with it.
    LaneChange = -7,  // the report's manoeuvre
    // Without it the report is headed by Velbrin (True Arc); with it and the lane change the
    // nominal is Daily's 0.499 * 73.3333 * Sqr (12 / .5) = 179.2699 ft.
    Author3 = -8,     // the report's third method
    Return = -9,      // from the comparison
};

// Carries out one step of a case. A negative code works a control and ignores the text, which is
// why the cases pass an empty string there; an index that matches no code is taken as an input and
// gets the text typed over it. A new code therefore needs its own branch here, or it would reach
// the typing branch as if it were an input index.
void Step(frmTDCam& w, int index, const char* text) {
    switch (index) {
        case Redisplay:
            w.refresh();
            return;
        case Compare:
            // Qt's click() does nothing on a disabled button, so a step given in the wrong order
            // would show up as wrong texts at the end of the case, not as an error here.
            w.Command(1)->click();
            return;
        case MiddleOrdinate:
            w.Check1->click();
            return;
        case Menu:
            w.Command(5)->click();
            return;
        case AutoFillCells:
            w.Command(11)->click();
            return;
        case Report:
            w.Command(7)->click();
            return;
        case LaneChange:
            // A click rather than setChecked(), which would emit toggled() but not clicked() and
            // so could pass by a handler that a user's click runs.
            w.Option1(1)->click();
            return;
        case Author3:
            w.Option2(3)->click();
            return;
        case Return:
            w.Command(0)->click();
            return;
        default:
            // The text goes through fromLatin1, so it must be Latin-1. An empty text leaves the
            // field blank even after Example has filled it, as the case without Mu shows, and a
            // backspace leaves the high speed limit blank in the last report case.
            molvane::test::TypeOver(w, index, QString::fromLatin1(text));
    }
}

// Flattens a control array into one line, in the order of indices(). A label with no text still
// adds its empty field, so two bars in a row in an expected string mean a blank label and later
// fields keep their place. Adding or removing a label shifts the fields after it in the expected
// strings.
QString Texts(const ControlArray<QLabel>& labels) {
    QStringList t;
    for (int i : labels.indices()) t << labels(i)->text();
    return t.join(u'|');
}

// The outputs | the panels | their titles and visibility | the message line | the
// inputs and cells as shown ("~" before a disabled one).
QString ShownTexts(frmTDCam& w) {
    // Fields are added in the order of the expected strings, so inserting one here means changing
    // the rows of the whole table. The nested joins use the same bar, so the result is one flat
    // row of fields.
    QStringList t;
    t << Texts(w.Dataout) << Texts(w.Labela);
    // Titles are read whether or not the panels are visible, because a hidden panel must not keep
    // the lateral distance of an earlier computation: without Mu they read Turn: () and Lane
    // Change: ().
    t << w.Frame2(2)->title() << w.Frame2(3)->title();
    // isHidden() gives the frame's own state, while isVisible() would also be false when a parent
    // is not on screen. A hidden frame still adds an empty field, so the message line stays the
    // third field after the titles.
    t << (w.Frame(3)->isHidden() ? QString() : QStringLiteral("results"))
      << (w.Frame2(4)->isHidden() ? QString() : QStringLiteral("braked")) << w.MessageLine->text();
    // The enabled state is checked because it depends on whether Distance (X) or speed was typed.
    // With 73.3333 typed as speed, inputs 13 and 14, the limits of Distance (X), carry the mark.
    // With 100 typed as Distance (X), the speed and its limits 11 and 12 carry it. Typing 0 over
    // that 100 marks Distance (X) itself and frees the speed, though not the speed limits.
    for (int i : w.Label.indices())
        t << (w.Label(i)->isEnabled() ? QString() : QStringLiteral("~")) + w.Label(i)->caption();
    return t.join(u'|');
}

// The comparison page and the report page, as the steps left them.
QString PageTexts(frmTDCam& w) {
    // Reads both pages whichever one the steps opened. A comparison case therefore ends in a run
    // of blank report fields, and a report case begins with the bare comparison title and blank
    // rows, which shows that neither page fills the other.
    QStringList t;
    // Label8 holds the formulas in symbols, Label9 the same with numbers and Label7 the distances,
    // twelve each, but their orders differ. In Label8 the true arc's two formulas stand first and
    // seventh; in Label9 and Label7 they stand last. Matching the lists by position would pair the
    // true arc's turn formula with the parabola's 89.5352 ft instead of its own 88.7274 ft.
    t << w.Frame(0)->title() << Texts(w.Label8) << Texts(w.Label9) << Texts(w.Label7);
    // The report comes out as heading, column titles, values, distances, differences, squares and
    // nominals. The four averages of the squares stand before the Distance row in the string,
    // although their caption, Average Squares:, comes near its end. The list holds addresses
    // because an initializer list would otherwise copy the arrays.
    for (const ControlArray<QLabel>* c : {&w.TDA0, &w.TDA1, &w.TDA2, &w.TDA3, &w.TDA4, &w.TDA5, &w.TDA6})
        t << Texts(*c);
    // The input captions close the string: low and high for lateral acceleration, speed, Distance
    // (X) and lateral distance, then the percentage. Here low comes first, while the report's rows
    // give high first, so the same limits read 0|1 here and 1|0 there.
    for (int i = FirstLimitInput; i <= RangePercentInput; ++i) t << w.Label(i)->caption();
    return t.join(u'|');
}

// Adds nothing of its own; it groups the two tests below under one name and gives them the set-up
// of the common fixture.
class TurningShownNumbersTest : public molvane::test::MolvaneTest {};

// The worked case: V 73.3333 f/s, Mu .7, level, Tr 1.5 s, Afy .5, L 12 ft.
std::vector<std::pair<int, const char*>> Example(std::vector<std::pair<int, const char*>> more = {},
                                                 const char* speed = "73.3333") {
    // The speed is a parameter because its number depends on the unit of the case. 50 M/H and
    // 73.3333 f/s are close but not equal: over 1.5 s the first is shown as 110 ft, whereas
    // 73.3333 x 1.5 = 109.99995 is cut to 109.9999 ft. The 12 for lateral distance has no unit
    // either, so in a metric case that does not override it, it means 12 m.
    std::vector<std::pair<int, const char*>> steps = {
        {SpeedInput, speed},        {MuInput, ".7"},           {TestGradeInput, "0"},       {SceneGradeInput, "0"},
        {ReactionTimeInput, "1.5"}, {LateralAccelInput, ".5"}, {LateralDistanceInput, "12"}};
    // Extra steps run after the standard ones, so a case overrides an input by typing it again: L
    // goes from 12 to 3.5 in the metric case. Clicks likewise act on what was typed before them.
    // The pairs keep bare pointers, so the texts have to outlive the run, as string literals do.
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

TEST_F(TurningShownNumbersTest, TypedInputsShowTheseOutputs) {
    // Inputs: 0 Distance (X), 1 Mu, 2 test grade, 3 scene grade, 4 speed, 5 reaction
    // time, 6 lateral acceleration, 7 lateral distance, 8 braking in turn (%).
    const std::vector<molvane::test::ShownCase> cases = {
        {"f/s", {}, "||||||||||||||||||||||||||||||||||||||||||||||||Turn: ()|Lane Change: ()|||||||||||||||||||||"},
        {"f/s", Example(),
         " 119.2939  ft|.7|0|.7|0|0|.7| 22.54  f/s/s| 22.54  f/s/s| 109.9999  ft| 229.2939  ft| 1.5  seconds| 4.7534  "
         "seconds| 73.3333  f/s| 73.3333  f/s|.5| 12  ft| 3.2534  seconds||| 10.7375  ft||||||| 22.0289  ft| 198.7273  "
         "ft| 199.5351  ft|15.4045  degrees| 334.0231  ft| 89.8054  ft| 1.2246  seconds| 44.7846  ft| 1.9934  seconds| "
         "44.932  f/s| 44.932  f/s| 236.0519  ft| 236.1946  ft|21.7773  degrees| 334.0231  ft| 126.9575  ft| 1.7312  "
         "seconds| 94.4757  ft| 2.8953  seconds| 65.2607  f/s| 65.2607  f/s|Turn: (12  ft)|Lane Change: (12  "
         "ft)|results||||.7|0|0|73.3333|1.5|.5|12||||||~|~|||"},
        {"f/s", Example({{Redisplay, ""}}),
         " 119.2939  ft|.7|0|.7|0|0|.7| 22.54  f/s/s| 22.54  f/s/s| 109.9999  ft| 229.2939  ft| 1.5  seconds| 4.7534  "
         "seconds| 73.3333  f/s| 73.3333  f/s|.5| 12  ft| 3.2534  seconds||| 10.7375  ft||||||| 22.0289  ft| 198.7273  "
         "ft| 199.5351  ft|15.4045  degrees| 334.0231  ft| 89.8054  ft| 1.2246  seconds| 44.7846  ft| 1.9934  seconds| "
         "44.932  f/s| 44.932  f/s| 236.0519  ft| 236.1946  ft|21.7773  degrees| 334.0231  ft| 126.9575  ft| 1.7312  "
         "seconds| 94.4757  ft| 2.8953  seconds| 65.2607  f/s| 65.2607  f/s|Turn: (12  ft)|Lane Change: (12  "
         "ft)|results||||.7|0|0|73.3333|1.5|.5|12||||||~|~|||"},
        {"M/H", Example({}, "50"),
         " 119.294  ft|.7|0|.7|0|0|.7| 15.3681  M/H/s| 22.54  f/s/s| 110  ft| 229.294  ft| 1.5  seconds| 4.7534  "
         "seconds| 50  M/H| 73.3333  f/s|.5| 12  ft| 3.2534  seconds||| 10.7375  ft||||||| 22.0289  ft| 198.7274  ft| "
         "199.5352  ft|15.4045  degrees| 334.0234  ft| 89.8055  ft| 1.2246  seconds| 44.7846  ft| 1.9934  seconds| "
         "30.6354  M/H| 44.932  f/s| 236.052  ft| 236.1947  ft|21.7773  degrees| 334.0234  ft| 126.9576  ft| 1.7312  "
         "seconds| 94.4757  ft| 2.8953  seconds| 44.4959  M/H| 65.2607  f/s|Turn: (12  ft)|Lane Change: (12  "
         "ft)|results||||.7|0|0|50|1.5|.5|12||||||~|~|||"},
        {"metric", Example({{LateralDistanceInput, "3.5"}}, "80"),
         " 35.9565  m|.7|0|.7|0|0|.7| 24.7212  K/H/s| 6.867  m/s/s| 33.3333  m| 69.2898  m| 1.5  seconds| 4.736  "
         "seconds| 80  K/H| 22.2222  m/s|.5| 3.5  m| 3.236  seconds||| 3.2364  m||||||| 6.6397  m| 59.6486  m| 59.8804 "
         " m|15.1519  degrees| 100.6783  m| 26.6246  m| 1.1981  seconds| 13.0621  m| 1.9504  seconds| 48.2179  K/H| "
         "13.3938  m/s| 70.713  m| 70.754  m|21.4205  degrees| 100.6783  m| 37.6395  m| 1.6937  seconds| 27.5554  m| "
         "2.8329  seconds| 70.0333  K/H| 19.4536  m/s|Turn: (3.5  m)|Lane Change: (3.5  "
         "m)|results||||.7|0|0|80|1.5|.5|3.5||||||~|~|||"},
        {"2 decimals", Example({{Redisplay, ""}}, "73.3333"),
         " 119.29  ft|.7|0|.7|0|0|.7| 22.54  f/s/s| 22.54  f/s/s| 109.99  ft| 229.29  ft| 1.5  seconds| 4.75  seconds| "
         "73.33  f/s| 73.33  f/s|.5| 12  ft| 3.25  seconds||| 10.73  ft||||||| 22.02  ft| 198.72  ft| 199.53  ft|15.40 "
         " degrees| 334.02  ft| 89.8  ft| 1.22  seconds| 44.78  ft| 1.99  seconds| 44.93  f/s| 44.93  f/s| 236.05  ft| "
         "236.19  ft|21.77  degrees| 334.02  ft| 126.95  ft| 1.73  seconds| 94.47  ft| 2.89  seconds| 65.26  f/s| "
         "65.26  f/s|Turn: (12  ft)|Lane Change: (12  ft)|results||||.7|0|0|73.3333|1.5|.5|12||||||~|~|||"},
        {"rate", Example(),
         " 119.2939  ft|.7|0|.7|0|0|.7| 22.54  f/s/s| 22.54  f/s/s| 109.9999  ft| 229.2939  ft| 1.5  seconds| 4.7534  "
         "seconds| 73.3333  f/s| 73.3333  f/s|.5| 12  ft| 3.2534  seconds||| 10.7375  ft||||||| 22.0289  ft| 198.7273  "
         "ft| 199.5351  ft|15.4045  degrees| 334.0231  ft| 89.8054  ft| 1.2246  seconds| 44.7846  ft| 1.9934  seconds| "
         "44.932  f/s| 44.932  f/s| 236.0519  ft| 236.1946  ft|21.7773  degrees| 334.0231  ft| 126.9575  ft| 1.7312  "
         "seconds| 94.4757  ft| 2.8953  seconds| 65.2607  f/s| 65.2607  f/s|Turn: (12  ft)|Lane Change: (12  "
         "ft)|results||||.7|0|0|73.3333|1.5|.5|12||||||~|~|||"},
        {"f/s", Example({{BrakingInTurnInput, "30"}}),
         " 119.2939  ft|.7|0|.7|0|30|.7| 22.54  f/s/s| 22.54  f/s/s| 109.9999  ft| 229.2939  ft| 1.5  seconds| 4.7534  "
         "seconds| 73.3333  f/s| 73.3333  f/s|.5| 12  ft| 3.2534  seconds| 194.7349  ft| 226.824  ft| 10.7375  ft| "
         "2.7246  seconds| 3.2312  seconds| 65.0524  f/s| 65.0524  f/s| 61.6266  f/s| 61.6266  f/s| 22.0289  ft| "
         "198.7273  ft| 199.5351  ft|15.4045  degrees| 334.0231  ft| 89.8054  ft| 1.2246  seconds| 44.7846  ft| 1.9934 "
         " seconds| 44.932  f/s| 44.932  f/s| 236.0519  ft| 236.1946  ft|21.7773  degrees| 334.0231  ft| 126.9575  ft| "
         "1.7312  seconds| 94.4757  ft| 2.8953  seconds| 65.2607  f/s| 65.2607  f/s|Turn: (12  ft)|Lane Change: (12  "
         "ft)|results|braked|Total friction required exceeds the available "
         "friction.||.7|0|0|73.3333|1.5|.5|12|30|||||~|~|||"},
        {"f/s", Example({{TestGradeInput, ".05"}, {SceneGradeInput, "-.03"}, {BrakingInTurnInput, "20"}}),
         " 134.5575  ft|.7|.05|.6508|-.03|20|.6205| 19.9831  f/s/s| 19.9831  f/s/s| 109.9999  ft| 244.5575  ft| 1.5  "
         "seconds| 5.1697  seconds| 73.3333  f/s| 73.3333  f/s|.5| 12  ft| 3.6697  seconds| 197.3877  ft| 232.1257  "
         "ft| 13.6915  ft| 2.7246  seconds| 3.2312  seconds| 69.3849  f/s| 69.3849  f/s| 67.7514  f/s| 67.7514  f/s| "
         "28.3015  ft| 198.7273  ft| 199.5351  ft|15.4045  degrees| 334.0231  ft| 89.8054  ft| 1.2246  seconds| "
         "44.7846  ft| 2.1171  seconds| 42.3069  f/s| 42.3069  f/s| 236.0519  ft| 236.1946  ft|21.7773  degrees| "
         "334.0231  ft| 126.9575  ft| 1.7312  seconds| 94.4757  ft| 3.0749  seconds| 61.4479  f/s| 61.4479  f/s|Turn: "
         "(12  ft)|Lane Change: (12  ft)|results|braked|||.7|.05|-.03|73.3333|1.5|.5|12|20|||||~|~|||"},
        {"f/s", Example({{DistanceXInput, "100"}}),
         " 150.9523  ft|.7|0|.7|0|0|.7| 22.54  f/s/s| 22.54  f/s/s| 123.738  ft| 274.6904  ft| 1.5  seconds| 5.1598  "
         "seconds| 82.492  f/s| 82.492  f/s|.5| 12  ft| 3.6598  seconds||| 13.587  ft||||||| 27.8749  ft| 223.738  ft| "
         "224.4554  ft|13.6855  degrees| 422.6666  ft| 100.9572  ft| 1.2238  seconds| 44.7846  ft| 1.9934  seconds| "
         "44.932  f/s| 44.932  f/s| 265.6675  ft| 265.7943  ft|19.3486  degrees| 422.6666  ft| 142.7335  ft| 1.7302  "
         "seconds| 94.4757  ft| 2.8953  seconds| 65.2607  f/s| 65.2607  f/s|Turn: (12  ft)|Lane Change: (12  "
         "ft)|results|||100|.7|0|0|~|1.5|.5|12||||~|~|||||"},
        {"f/s", Example({{DistanceXInput, "100"}, {Redisplay, ""}}),
         " 150.9523  ft|.7|0|.7|0|0|.7| 22.54  f/s/s| 22.54  f/s/s| 123.738  ft| 274.6904  ft| 1.5  seconds| 5.1598  "
         "seconds| 82.492  f/s| 82.492  f/s|.5| 12  ft| 3.6598  seconds||| 13.587  ft||||||| 27.8749  ft| 223.738  ft| "
         "224.4554  ft|13.6855  degrees| 422.6666  ft| 100.9572  ft| 1.2238  seconds| 44.7846  ft| 1.9934  seconds| "
         "44.932  f/s| 44.932  f/s| 265.6675  ft| 265.7943  ft|19.3486  degrees| 422.6666  ft| 142.7335  ft| 1.7302  "
         "seconds| 94.4757  ft| 2.8953  seconds| 65.2607  f/s| 65.2607  f/s|Turn: (12  ft)|Lane Change: (12  "
         "ft)|results|||100|.7|0|0|~|1.5|.5|12||||~|~|||||"},
        {"f/s", Example({{DistanceXInput, "100"}, {DistanceXInput, "0"}}),
         " 0  ft|.7|0|.7|0|0|.7| 22.54  f/s/s| 22.54  f/s/s| 0  ft| 0  ft| 1.5  seconds| 1.5  seconds| 0  f/s| 0  "
         "f/s|.5| 12  ft| 0  seconds||| 0  ft||||||| 0  ft|-12  ft| 16.9705  ft|90.0000  degrees| 12  ft| 18.8495  "
         "ft|| 44.7846  ft| 1.9934  seconds| 44.932  f/s| 44.932  f/s|-12  ft| 13.4164  ft|67.9756  degrees| 12  ft| "
         "14.2367  ft|| 94.4757  ft| 2.8953  seconds| 65.2607  f/s| 65.2607  f/s|Turn: (12  ft)|Lane Change: (12  "
         "ft)|results|||~|.7|0|0||1.5|.5|12||||~|~|||||"},
        {"f/s", Example({{DistanceXInput, "100"}, {DistanceXInput, "0"}, {SpeedInput, "0"}}),
         " 0  ft|.7|0|.7|0|0|.7| 22.54  f/s/s| 22.54  f/s/s| 0  ft| 0  ft| 1.5  seconds| 1.5  seconds| 0  f/s| 0  "
         "f/s|.5| 12  ft| 0  seconds||| 0  ft||||||| 0  ft|-12  ft| 16.9705  ft|90.0000  degrees| 12  ft| 18.8495  "
         "ft|| 44.7846  ft| 1.9934  seconds| 44.932  f/s| 44.932  f/s|-12  ft| 13.4164  ft|67.9756  degrees| 12  ft| "
         "14.2367  ft|| 94.4757  ft| 2.8953  seconds| 65.2607  f/s| 65.2607  f/s|Turn: (12  ft)|Lane Change: (12  "
         "ft)|results||||.7|0|0|~|1.5|.5|12||||~|~|||||"},
        {"f/s", Example({{LateralDistanceInput, "500"}}),
         " 119.2939  ft|.7|0|.7|0|0|.7| 22.54  f/s/s| 22.54  f/s/s| 109.9999  ft| 229.2939  ft| 1.5  seconds| 4.7534  "
         "seconds| 73.3333  f/s| 73.3333  f/s|.5| 500  ft| 3.2534  seconds||| 10.7375  ft||||||| 22.0289  ft|-179.8675 "
         " ft| 687.9473  ft|119.7952  degrees| 334.0231  ft| 698.3828  ft| 9.5234  seconds| 1866.0254  ft| 12.8675  "
         "seconds| 290.0352  f/s| 290.0352  f/s| 756.5649  ft| 803.2144  ft|| 334.0231  ft||| 3936.4916  ft| 18.6892  "
         "seconds| 421.2565  f/s| 421.2565  f/s|Turn: (500  ft)|Lane Change: (500  "
         "ft)|results||||.7|0|0|73.3333|1.5|.5|500||||||~|~|||"},
        // Without Mu nothing is formed: the output table is empty (before the move the
        // stop distance and time of the last computation stayed in it), and the hidden
        // panels' titles name no lateral distance.
        {"f/s", Example({{MuInput, ""}}),
         "||||||||||||||||||||||||||||||||||||||||||||||||Turn: ()|Lane Change: "
         "()||||||0|0|73.3333|1.5|.5|12||||||~|~|||"},
        {"f/s", Example({{MuInput, "abc"}}),
         "||||||||||||||||||||||||||||||||||||||||||||||||Turn: ()|Lane Change: "
         "()|||||abc|0|0|73.3333|1.5|.5|12||||||~|~|||"},
        // No lateral acceleration: no panels, and their hidden rows are empty (before the
        // move they kept the last computation's texts).
        {"f/s", Example({{LateralAccelInput, "0"}}),
         " 119.2939  ft|.7|0|.7|0|0|.7| 22.54  f/s/s| 22.54  f/s/s| 109.9999  ft| 229.2939  ft| 1.5  seconds| 4.7534  "
         "seconds| 73.3333  f/s| 73.3333  f/s|0| 12  ft| 3.2534  seconds|||||||||||||||||||||||||||||||Turn: ()|Lane "
         "Change: ()|||||.7|0|0|73.3333|1.5|0|12||||||~|~|||"},
        {"f/s", Example({{SpeedInput, "1e300"}}),
         "||||||||||||||||||||||||||||||||||||||||||||||||Turn: ()|Lane Change: "
         "()|||||.7|0|0|1e300|1.5|.5|12||||||~|~|||"},
        {"f/s", Example({{ReactionTimeInput, ""}, {Redisplay, ""}}),
         " 119.2939  ft|.7|0|.7|0|0|.7| 22.54  f/s/s| 22.54  f/s/s| 0  ft| 119.2939  ft| 0  seconds| 3.2534  seconds| "
         "73.3333  f/s| 73.3333  f/s|.5| 12  ft| 3.2534  seconds||| 10.7375  ft||||||| 22.0289  ft| 88.7274  ft| "
         "89.5352  ft|15.4045  degrees| 334.0231  ft| 89.8054  ft| 1.2246  seconds| 44.7846  ft| 1.9934  seconds| "
         "44.932  f/s| 44.932  f/s| 126.052  ft| 126.1947  ft|21.7773  degrees| 334.0231  ft| 126.9575  ft| 1.7312  "
         "seconds| 94.4757  ft| 2.8953  seconds| 65.2607  f/s| 65.2607  f/s|Turn: (12  ft)|Lane Change: (12  "
         "ft)|results||||.7|0|0|73.3333||.5|12||||||~|~|||"},
    };
    // The reader must stay free of clicks and typing, since its string stands for what the steps
    // alone have left in the window.
    molvane::test::ExpectShownTexts<frmTDCam>(cases, ShownTexts, Step);
}

// The report moves one input at a time to its low or high limit and combines the differences.
// Typed limits .4 and .6 give squares 113.5106 and 62.079, average 87.7948; a low speed of 70
// gives 16.8804 and a blank high speed 0, average 8.4402. Their sum, shown as 96.2351, has the
// square root 9.8099, which is the uncertainty in the heading.
TEST_F(TurningShownNumbersTest, ComparisonAndReportPages) {
    // A limit with no answer reads No Solution and its difference and square stay blank, yet the
    // average still divides by two: 705.6518 / 2 = 352.8259. A blank limit counts as the nominal
    // value and gives a difference of 0. When Distance (X) was typed the report solves for speed
    // instead: its nominal is 56.2445 M/H, which is 82.492 f/s converted, and its Distance row
    // holds speeds.
    const std::vector<molvane::test::ShownCase> cases = {
        {"f/s", Example({{Compare, ""}}),
         "Collision Avoidance Formulae Comparison without Reaction Distance of 109.9999  ft|D = "
         "Sqr(2*L*V^2/(g*Afy)-L^2)|D = V * Sqr (2 * L / (g * Afy))|D = 2 * V * Sqr (L / (g * Afy))|D = 0.249 * V * Sqr "
         "(L / Afy)|D = 0.499 * V * Sqr (L / Afy)|D = 0.235 * V * Sqr (L / Afy)|D = 2*Sqr(L*V^2/(g*Afy)-(L/2)^2)|D = "
         "0.47 * V * Sqr (L / Afy)|D = 0.225 * V * Sqr (L / Afy)|D = 0.45 * V * Sqr (L / Afy)|D = V * Sqr (L / (0.5 * "
         "g * Afy))|D = 2 * V * Sqr (L / (0.5 * g * Afy))|D =  73.3333 * Sqr (2 * 12 / (32.2 * .5))|D = 2 *  73.3333 * "
         "Sqr (12 / (32.2 * .5))|D = 0.249 *  73.3333 * Sqr (12 / .5)|D = 0.499 *  73.3333 * Sqr (12 / .5)|D = 0.235 * "
         " 73.3333 * Sqr (12 / .5)|D = 0.47 *  73.3333 * Sqr (12 / .5)|D = 0.225 *  73.3333 * Sqr (12 / .5)|D = 0.45 * "
         " 73.3333 * Sqr (12 / .5)|D =  73.3333 * Sqr (12 / (0.5 * 32.2 * .5))|D = 2 *  73.3333 * Sqr (12 / (0.5 * "
         "32.2 * .5))|D = Sqr (2 * 12 * 73.3333^2 / (32.2 * .5) - 12^2)|D = 2 * Sqr (12 * 73.3333^2 / (32.2 * .5) - "
         "(12 / 2)^2)| 89.5352  ft| 126.6219  ft| 89.4553  ft| 179.2699  ft| 84.4257  ft| 168.8514  ft| 80.8331  ft| "
         "161.6662  ft| 89.5352  ft| 179.0704  ft| 88.7274  ft| 126.052  "
         "ft|||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||"
         "|||||"},
        {"f/s", Example({{Compare, ""}, {MiddleOrdinate, ""}}),
         "Collision Avoidance Formulae Comparison without Reaction Distance of 109.9999  ft|D = "
         "Sqr(2*L*V^2/(g*Afy)-L^2)|D = V * Sqr (2 * L / (g * Afy))|D = 2 * V * Sqr (L / (g * Afy))|D = 0.249 * V * Sqr "
         "(L / Afy)|D = 0.499 * V * Sqr ((L/2) / Afy)|D = 0.235 * V * Sqr (L / Afy)|D = 2*Sqr(L*V^2/(g*Afy)-(L/2)^2)|D "
         "= 0.47 * V * Sqr ((L/2) / Afy)|D = 0.225 * V * Sqr (L / Afy)|D = 0.45 * V * Sqr ((L/2) / Afy)|D = V * Sqr (L "
         "/ (0.5 * g * Afy))|D = 2 * V * Sqr ((L/2) / (0.5 * g * Afy))|D =  73.3333 * Sqr (2 * 12 / (32.2 * .5))|D = 2 "
         "*  73.3333 * Sqr (12 / (32.2 * .5))|D = 0.249 *  73.3333 * Sqr (12 / .5)|D = 0.499 *  73.3333 * Sqr (6 / "
         ".5)|D = 0.235 *  73.3333 * Sqr (12 / .5)|D = 0.47 *  73.3333 * Sqr (6 / .5)|D = 0.225 *  73.3333 * Sqr (12 / "
         ".5)|D = 0.45 *  73.3333 * Sqr (6 / .5)|D =  73.3333 * Sqr (12 / (0.5 * 32.2 * .5))|D = 2 *  73.3333 * Sqr (6 "
         "/ (0.5 * 32.2 * .5))|D = Sqr (2 * 12 * 73.3333^2 / (32.2 * .5) - 12^2)|D = 2 * Sqr (12 * 73.3333^2 / (32.2 * "
         ".5) - (12 / 2)^2)| 89.5352  ft| 126.6219  ft| 89.4553  ft| 126.7629  ft| 84.4257  ft| 119.3959  ft| 80.8331  "
         "ft| 114.3153  ft| 89.5352  ft| 126.6219  ft| 88.7274  ft| 126.052  "
         "ft|||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||"
         "|||||"},
        {"metric", Example({{Compare, ""}}, "80"),
         "Collision Avoidance Formulae Comparison without Reaction Distance of 33.3333  m|D = "
         "Sqr(2*L*V^2/(g*Afy)-L^2)|D = V * Sqr (2 * L / (g * Afy))|D = 2 * V * Sqr (L / (g * Afy))|D = 0.451 * V * Sqr "
         "(L / Afy)|D = 0.904 * V * Sqr (L / Afy)|D = 0.426 * V * Sqr (L / Afy)|D = 2*Sqr(L*V^2/(g*Afy)-(L/2)^2)|D = "
         "0.851 * V * Sqr (L / Afy)|D = 0.408 * V * Sqr (L / Afy)|D = 0.815 * V * Sqr (L / Afy)|D = V * Sqr (L / (0.5 "
         "* g * Afy))|D = 2 * V * Sqr (L / (0.5 * g * Afy))|D =  22.2222 * Sqr (2 * 12 / (9.81 * .5))|D = 2 *  22.2222 "
         "* Sqr (12 / (9.81 * .5))|D = 0.451 *  22.2222 * Sqr (12 / .5)|D = 0.904 *  22.2222 * Sqr (12 / .5)|D = 0.426 "
         "*  22.2222 * Sqr (12 / .5)|D = 0.851 *  22.2222 * Sqr (12 / .5)|D = 0.408 *  22.2222 * Sqr (12 / .5)|D = "
         "0.815 *  22.2222 * Sqr (12 / .5)|D =  22.2222 * Sqr (12 / (0.5 * 9.81 * .5))|D = 2 *  22.2222 * Sqr (12 / "
         "(0.5 * 9.81 * .5))|D = Sqr (2 * 12 * 22.2222^2 / (9.81 * .5) - 12^2)|D = 2 * Sqr (12 * 22.2222^2 / (9.81 * "
         ".5) - (12 / 2)^2)| 49.1556  m| 69.5166  m| 49.1003  m| 98.3979  m| 46.3397  m| 92.6794  m| 44.3678  m| "
         "88.7356  m| 49.1556  m| 98.3113  m| 47.6684  m| 68.473  "
         "m||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||"
         "||||"},
        {"f/s", Example({{Menu, ""}, {AutoFillCells, ""}, {Report, ""}}),
         "Collision Avoidance Formulae Comparison|||||||||||||||||||||||||||||||||||||Finite Difference "
         "Analysis|Turn||Velbrin (True Arc) =| 88.7274  ft|Uncertainty (+/-) =| 94.6963  ft|                "
         "Variable|High         Acc. (Lat)|Low          Acc. (Lat)||High         Initial Speed|Low          Initial "
         "Speed|High         Dist. (X)|Low          Dist. (X)||High         Dist. (Lat)|Low          Dist. "
         "(Lat)||||||Value|1|0||146.6666|0||||24|0| 352.8259  ft| 4044.6458  ft| 0  ft| 4569.9297  ft||Distance| "
         "62.1633  ft|No Solution|| 178.6679  ft|No Solution| 88.7274  ft| 88.7274  ft|| 124.3266  ft| 0  "
         "ft||||||Difference|-26.5641  ft||| 89.9404  ft|| 0  ft| 0  ft|| 35.5992  ft|-88.7274  ft|||Sum of "
         "Squares:||Square Root:|Difference^2| 705.6518  ft||| 8089.2916  ft|| 0  ft| 0  ft|| 1267.3036  ft| 7872.5558 "
         " ft||| 8967.4014  ft|| 94.6963  ft|Nominal|.5|.5||73.3333|73.3333||||12|12|Average "
         "Squares:|||||0|1|0|146.6666|0|0|0|24|100"},
        {"f/s", Example({{Menu, ""}, {17, "10"}, {AutoFillCells, ""}, {LaneChange, ""}, {Author3, ""}, {Report, ""}}),
         "Collision Avoidance Formulae Comparison|||||||||||||||||||||||||||||||||||||Finite Difference Analysis|Lane "
         "Change||Daily (P-Curve) =| 179.2699  ft|Uncertainty (+/-) =| 21.9953  ft|                Variable|High       "
         "  Acc. (Lat)|Low          Acc. (Lat)||High         Initial Speed|Low          Initial Speed|High         "
         "Dist. (X)|Low          Dist. (X)||High         Dist. (Lat)|Low          Dist. "
         "(Lat)||||||Value|.55|.45||80.6666|65.9999||||13.2|10.8| 81.8183  ft| 321.3787  ft| 0  ft| 80.5966  "
         "ft||Distance| 170.9271  ft| 188.967  ft|| 197.1968  ft| 161.3427  ft| 179.2699  ft| 179.2699  ft|| 188.0198  "
         "ft| 170.0703  ft||||||Difference|-8.3427  ft| 9.6971  ft|| 17.9269  ft|-17.9271  ft| 0  ft| 0  ft|| 8.7499  "
         "ft|-9.1995  ft|||Sum of Squares:||Square Root:|Difference^2| 69.6015  ft| 94.035  ft|| 321.3743  ft| "
         "321.3831  ft| 0  ft| 0  ft|| 76.5617  ft| 84.6315  ft||| 483.7937  ft|| 21.9953  "
         "ft|Nominal|.5|.5||73.3333|73.3333||||12|12|Average Squares:|||||.45|.55|65.9999|80.6666|0|0|10.8|13.2|10"},
        {"M/H", Example({{DistanceXInput, "100"}, {Menu, ""}, {AutoFillCells, ""}, {Report, ""}}, "50"),
         "Collision Avoidance Formulae Comparison|||||||||||||||||||||||||||||||||||||Finite Difference "
         "Analysis|||Nominal Speed =| 56.2445  M/H|Uncertainty (+/-) =| 68.9256  M/H|                Variable|High     "
         "    Acc. (Lat)|Low          Acc. (Lat)||High         Initial Speed|Low          Initial Speed|High         "
         "Dist. (X)|Low          Dist. (X)||High         Dist. (Lat)|Low          Dist. "
         "(Lat)||||||Value|1|0||||200|0||24|0| 1853.1063  M/H| 0  M/H| 2775.4037  M/H| 122.2363  M/H||Distance| "
         "79.5418  M/H| 0  M/H|| 56.2445  M/H| 56.2445  M/H| 111.8886  M/H| 6.7012  M/H|| 40.6089  M/H|No "
         "Solution||||||Difference| 23.2972  M/H|-56.2445  M/H|| 0  M/H| 0  M/H| 55.6441  M/H|-49.5432  M/H||-15.6356  "
         "M/H||||Sum of Squares:||Square Root:|Difference^2| 542.7622  M/H| 3163.4504  M/H|| 0  M/H| 0  M/H| 3096.2701 "
         " M/H| 2454.5374  M/H|| 244.4726  M/H|||| 4750.7464  M/H|| 68.9256  "
         "M/H|Nominal|.5|.5||||100|100||12|12|Average Squares:|||||0|1|0|112.4891|0|200|0|24|100"},
        {"metric", Example({{Menu, ""}, {AutoFillCells, ""}, {Report, ""}}, "80"),
         "Collision Avoidance Formulae Comparison|||||||||||||||||||||||||||||||||||||Finite Difference "
         "Analysis|Turn||Velbrin (True Arc) =| 47.6684  m|Uncertainty (+/-) =| 51.47  m|                Variable|High  "
         "       Acc. (Lat)|Low          Acc. (Lat)||High         Initial Speed|Low          Initial Speed|High        "
         " Dist. (X)|Low          Dist. (X)||High         Dist. (Lat)|Low          Dist. "
         "(Lat)||||||Value|1|0||160|0||||24|0| 113.2102  m| 1245.3935  m| 0  m| 1290.5604  m||Distance| 32.6211  m|No "
         "Solution|| 97.5762  m|No Solution| 47.6684  m| 47.6684  m|| 65.2423  m| 0  m||||||Difference|-15.0472  m||| "
         "49.9077  m|| 0  m| 0  m|| 17.5738  m|-47.6684  m|||Sum of Squares:||Square Root:|Difference^2| 226.4205  "
         "m||| 2490.787  m|| 0  m| 0  m|| 308.8411  m| 2272.2796  m||| 2649.1642  m|| 51.47  "
         "m|Nominal|.5|.5||80|80||||12|12|Average Squares:|||||0|1|0|160|0|0|0|24|100"},
        {"f/s", Example({{Menu, ""}, {9, ".4"}, {10, ".6"}, {11, "70"}, {12, "\b"}, {Report, ""}}),
         "Collision Avoidance Formulae Comparison|||||||||||||||||||||||||||||||||||||Finite Difference "
         "Analysis|Turn||Velbrin (True Arc) =| 88.7274  ft|Uncertainty (+/-) =| 9.8099  ft|                "
         "Variable|High         Acc. (Lat)|Low          Acc. (Lat)||High         Initial Speed|Low          Initial "
         "Speed|High         Dist. (X)|Low          Dist. (X)||High         Dist. (Lat)|Low          Dist. "
         "(Lat)||||||Value|.6|.4|||70|||||| 87.7948  ft| 8.4402  ft| 0  ft| 0  ft||Distance| 80.8483  ft| 99.3815  "
         "ft|| 88.7274  ft| 84.6188  ft| 88.7274  ft| 88.7274  ft|| 88.7274  ft| 88.7274  ft||||||Difference|-7.879  "
         "ft| 10.6541  ft|| 0  ft|-4.1085  ft| 0  ft| 0  ft|| 0  ft| 0  ft|||Sum of Squares:||Square "
         "Root:|Difference^2| 62.079  ft| 113.5106  ft|| 0  ft| 16.8804  ft| 0  ft| 0  ft|| 0  ft| 0  ft||| 96.2351  "
         "ft|| 9.8099  ft|Nominal|.5|.5||73.3333|73.3333||||12|12|Average Squares:|||||.4|.6|70||||||"},
    };
    // Same step function, other reader. The two expected formats are not interchangeable:
    // PageTexts starts at the comparison title and leaves out the marks for disabled inputs, so
    // the enabled state is covered by the table of typed inputs alone.
    molvane::test::ExpectShownTexts<frmTDCam>(cases, PageTexts, Step);
}

}  // namespace
}  // namespace molvane::cam
