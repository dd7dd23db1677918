/*
 * Drives frmWAB as a user would, by typed digits, label clicks, command buttons and keys, and
 * checks the texts and panels that result. Typing recomputes the case, and a solved case shows the
 * output panel while a failed one hides it and puts the reason in the note line. Units come from
 * currentSettings(), which the windows share, so a window already open needs refresh() after a
 * change of settings. Other tests cover the graphics modes, the recorded diagram, and case files,
 * including one that is cut short.
 */
#include "trucks/weight_balance/wab_window.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <memory>

#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/drawing_recorder.h"
#include "core/graphics_palette.h"
#include "core/number_format.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "core/unit_factors.h"
#include "forms/picture_box.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "trucks/common/graph_mode_cycle.h"
#include "trucks/weight_balance/wab_diagram.h"

namespace molvane::wab {
namespace {

class WabWindowTest : public test::MolvaneTest {
protected:
    static std::unique_ptr<frmWAB> open() { return test::OpenWindow<frmWAB>(1100, 650); }
    // Types inputs 1 to 9 and leaves the weighings, 10 to 13, blank, since one weighing above 0
    // would rule Option 1 out.
    static void typeOptionOne(frmWAB& w) {
        const std::pair<int, const char*> typed[] = {{1, "15000"}, {2, "50"},    {3, "160"}, {4, "170"}, {5, "420"},
                                                     {6, "12000"}, {7, "30000"}, {8, "220"}, {9, "200"}};
        test::TypeIntoInput(w, typed);
    }
};

TEST_F(WabWindowTest, TypedOptionOneShowsTheOutputsAndBlankHidesThem) {
    auto w = open();
    EXPECT_FALSE(w->Frame(5)->isVisibleTo(w.get()));
    // Lets the pending layout finish, so that the position and size read next are settled ones to
    // compare with later.
    QApplication::processEvents();
    const QPoint commands = w->Frame(CommandPanel)->pos();
    const QSize room = w->Frame(OutputPanel)->sizeHint();
    typeOptionOne(*w);
    ASSERT_TRUE(w->Frame(5)->isVisibleTo(w.get()));
    QApplication::processEvents();
    EXPECT_EQ(w->Frame(CommandPanel)->pos(), commands);
    EXPECT_EQ(w->Frame(OutputPanel)->sizeHint(), room);  // the results had their room
    EXPECT_EQ(w->Data(14)->text(), " 11848.7394  lbs");
    EXPECT_EQ(w->Data(15)->text(), " 24579.8319  lbs");
    EXPECT_EQ(w->Data(16)->text(), " 20571.4285  lbs");
    EXPECT_EQ(w->Data(17)->text(), " 57000  lbs");
    EXPECT_EQ(w->Data(22)->text(), " 205.7142  in");
    EXPECT_EQ(w->Data(23)->text(), " 282.6315  in");
    EXPECT_EQ(w->LabelA(15)->text(), "Trailer:");
    EXPECT_EQ(w->LabelA(14)->text(), "Load:");
    // Enter walks 1 to 13 and round.
    w->Label_Click(13);
    // The 13 above names an input label; this one is the key code of Enter.
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), 1);
    // "Clear" empties the inputs and leaves the outputs; the next digit recomputes.
    w->Command_Click(1);
    EXPECT_TRUE(w->Label(1)->caption().isEmpty());
    EXPECT_EQ(w->Data(14)->text(), " 11848.7394  lbs");
    // A tractor of 5 lb with no wheelbase cannot be solved, so the recompute hides the outputs
    // that "Clear" had left standing.
    test::TypeIntoInput(*w, 1, QStringLiteral("5"));
    EXPECT_FALSE(w->Frame(5)->isVisibleTo(w.get()));
}

// Kilograms are pounds through the program's one factor (LbPerKg), cut as every shown
// number: a rig typed in pounds shows 18000 lb as 8164.8001 kg (18000 / 2.2045855 is
// 8164.80014...); one typed in kilograms shows back every tenth it was typed with.
TEST_F(WabWindowTest, KilogramsAreThePoundsThroughTheOneFactorCut) {
    Settings kg = Settings::imperialDefaults();
    kg.set(opt::Pounds, 0);
    kg.set(opt::Kilograms);
    // Builds the expected text from the pounds: divide, cut to the decimals shown, then drop
    // trailing zeros and a bare point, so that "36288.0000" becomes "36288" and "8164.8001" stays.
    const auto cut = [](double lb) {
        double v = lb / unit::LbPerKg;
        return " " + FormatDecimals(v, Settings::imperialDefaults()).remove(QRegularExpression("\\.?0+$")) + "  kgs";
    };
    auto w = open();
    const std::pair<int, const char*> pounds[] = {{1, "18000"}, {2, "50"},    {3, "160"}, {4, "170"}, {5, "420"},
                                                  {6, "14000"}, {7, "48000"}, {8, "220"}, {9, "200"}};
    test::TypeIntoInput(*w, pounds);
    // Only the units change here: the case keeps its pounds, and refresh() shows them anew. The
    // second window below opens with kilograms already set, so its digits are taken as kilograms.
    currentSettings() = kg;
    w->refresh();
    EXPECT_EQ(w->Label(1)->caption(), "8164.8001");
    EXPECT_EQ(w->Data(18)->text(), cut(18000));
    EXPECT_EQ(w->Data(18)->text(), " 8164.8001  kgs");
    EXPECT_EQ(w->Data(20)->text(), " 21772.8003  kgs");
    // The total is summed in pounds and cut once: 80000 lb gives 36288.0006. Adding the three
    // weights as shown, 8164.8001 + 6350.4001 + 21772.8003, would give 36288.0005.
    EXPECT_EQ(w->Data(21)->text(), " 36288.0006  kgs");
    // Every weight shown is its pounds through the factor, cut.
    const Quantity* weights[] = {&w->Result.steerAxle,  &w->Result.driveAxle,     &w->Result.trailerAxle,
                                 &w->Result.axleTotal,  &w->Result.tractor,       &w->Result.componentA,
                                 &w->Result.componentB, &w->Result.componentTotal};
    // The array above must stay in the order of outputs 14 to 21, because the index alone pairs a
    // result with its label.
    for (int k = 14; k <= 21; ++k) EXPECT_EQ(w->Data(k)->text(), cut(weights[k - 14]->or0())) << k;
    // Typed in kilograms, the tenths come back as typed.
    auto typed = open();
    const std::pair<int, const char*> kilograms[] = {{1, "8164.8"}, {2, "50"},      {3, "160"}, {4, "170"}, {5, "420"},
                                                     {6, "6350.4"}, {7, "21772.8"}, {8, "220"}, {9, "200"}};
    test::TypeIntoInput(*typed, kilograms);
    EXPECT_EQ(typed->Data(18)->text(), " 8164.8  kgs");
    EXPECT_EQ(typed->Data(20)->text(), " 21772.8  kgs");
    EXPECT_EQ(typed->Data(21)->text(), " 36288  kgs");
}

TEST_F(WabWindowTest, ResultsThatVanishSayWhy) {
    // Each case retypes one input of a solved Option 1 rig. The backspaces erase the old digits
    // first, five for "15000"; the "x" has none and so lands behind "30000". A trailer weight of
    // 1e308 fails in the model, where 1e308 * 220 overflows and the note names the largest input.
    const struct {
        int input;
        const char* typed;
        const char* note;
    } cases[] = {
        {TractorWeight, "\b\b\b\b\b-15000", "Tractor Weight: Must not be below 0"},
        {CargoWeight, "\b\b\b\b\b-30000", "Load Weight: Must not be below 0"},
        {SteerToTractorCg, "\b\b-50", "Steer Axle-CG: Must not be below 0"},
        {KingpinToTrailerCg, "\b\b\b-220", "Kingpin - CG(T): Must not be below 0"},
        {SteerToDriveAxle, "\b\b\b0", "Steer Axle-DA: Must be above 0"},
        {SteerToDriveAxle, "\b\b\b", "Steer Axle-DA: Missing"},
        {KingpinToTrailerAxle, "\b\b\b0", "Kingpin - TA: Must be above 0"},
        {TrailerWeight, "\b\b\b\b\b1e308", "Trailer Weight: Out of range"},
        // A wheelbase no unit can show: not the whole tractor on its steer axle.
        {SteerToDriveAxle, "\b\b\b1e308", "Steer Axle-DA: Out of range"},
        {CargoWeight, "x", "Load Weight: Not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // A fresh window for each case, so that no bad input or note carries over to the next.
        auto w = open();
        typeOptionOne(*w);
        ASSERT_TRUE(w->Frame(5)->isVisibleTo(w.get()));
        QApplication::processEvents();
        const QPoint commands = w->Frame(CommandPanel)->pos();
        // The model's input constants serve as label numbers too, so the two numberings must stay
        // the same.
        test::TypeIntoInput(*w, c.input, QString::fromLatin1(c.typed));
        EXPECT_FALSE(w->Frame(5)->isVisibleTo(w.get()));
        QApplication::processEvents();
        EXPECT_EQ(w->Frame(CommandPanel)->pos(), commands);  // the results' room stays
        for (int d = FirstOutput; d <= LastOutput; ++d) EXPECT_TRUE(w->Data(d)->text().isEmpty()) << d;
        // Compares only the start of the line, which leaves room for text after the reason.
        EXPECT_TRUE(w->bindings().noteLineText().startsWith(QString::fromLatin1(c.note)))
            << w->bindings().noteLineText().toStdString();
    }
}

TEST_F(WabWindowTest, GraphicsModesCycleAndTheDiagramRedrawsTheSame) {
    auto w = open();
    typeOptionOne(*w);
    // "Graphics" opens the small picture, mode 1; from there Esc goes on to the full window, mode
    // 2, and then back to 0.
    w->Command_Click(2);
    EXPECT_EQ(w->Graph.GraphMode, 1);
    EXPECT_TRUE(w->Picture1(0)->isVisibleTo(w.get()));
    // Esc: the full-window picture; the walking keys stop there.
    w->Form_KeyPress(27);
    EXPECT_EQ(w->Graph.GraphMode, 2);
    EXPECT_EQ(w->Graph.PictureIndex, 1);
    EXPECT_TRUE(w->Picture1(1)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Picture1(0)->isVisibleTo(w.get()));
    // Enter would normally move to the next input, so an unchanged index shows that the key was
    // ignored.
    const int editing = w->editLabelIndex();
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), editing);
    w->Form_KeyPress(27);
    EXPECT_EQ(w->Graph.GraphMode, 0);
    EXPECT_FALSE(w->Picture1(1)->isVisibleTo(w.get()));

    // The same primitives before and after a resize of the same size; the markers
    // follow the inputs.
    const auto record = [&](const WabCase& c) {
        // Draws into a recorder of fixed size with a result computed afresh, so two recordings
        // differ only when the case does.
        DrawingRecorder rec(4800, 4800);
        DrawWeightBalanceDiagram(rec, c, ComputeWeightBalance(c), graphicsPalette().GraphPalette);
        return rec.primitives();
    };
    const auto before = record(w->Case);
    w->resize(1200, 700);
    w->resize(1100, 650);
    const auto after = record(w->Case);
    ASSERT_EQ(after.size(), before.size());
    // Without a lower bound, two empty recordings would pass as equal.
    EXPECT_GT(before.size(), 100u);
    WabCase moved = w->Case;
    // Moves the tractor's marker from x = 65 + 120 * 50 / 170 = 100.3 to 135.6, and the whole
    // rig's marker with it, as its CG goes from 282.6 to 295.8 in.
    moved.inputs[SteerToTractorCg] = 100.0;
    const auto changed = record(moved);
    // The loop below pairs primitives by index, so it needs lists of equal length.
    ASSERT_EQ(changed.size(), before.size());
    int differing = 0;
    for (size_t i = 0; i < before.size(); ++i) differing += before[i].x1 != changed[i].x1;
    EXPECT_GT(differing, 0);
}

TEST_F(WabWindowTest, GraphModeCycle) {
    trucks::GraphModeCycle g;
    g.toggle();
    EXPECT_EQ(g.GraphMode, 1);
    EXPECT_EQ(g.PictureIndex, 0);
    g.cycle();
    EXPECT_EQ(g.GraphMode, 2);
    EXPECT_EQ(g.PictureIndex, 1);
    g.toggle();  // "Graphics" leaves the full window as it is
    EXPECT_EQ(g.GraphMode, 2);
    g.cycle();
    EXPECT_EQ(g.GraphMode, 0);
    // Leaving the graphics keeps the last picture index, so GraphMode alone tells whether a
    // picture is on show.
    EXPECT_EQ(g.PictureIndex, 1);
    g.toggle();
    g.toggle();
    EXPECT_EQ(g.GraphMode, 0);
}

TEST_F(WabWindowTest, CaseFileRoundTripsAndAFailedLoadStillReDisplays) {
    auto w = open();
    typeOptionOne(*w);
    ASSERT_TRUE(w->saveCase(path("rig.wab")));
    const QByteArray saved = readFile("rig.wab");
    EXPECT_TRUE(saved.startsWith(" 2000 \r\n 15000 "));
    auto again = open();
    ASSERT_TRUE(again->loadCase(path("rig.wab")));
    again->refresh();
    EXPECT_EQ(again->Data(14)->text(), " 11848.7394  lbs");
    EXPECT_EQ(again->Label(1)->caption(), "15000");
    ASSERT_TRUE(again->saveCase(path("again.wab")));
    EXPECT_EQ(readFile("again.wab"), saved);
    // Cut short: the inputs read are shown in the units on show and computed.
    writeFile("short.wab", " 2000 \r\n 15000  50  160  170  x");
    auto third = open();
    // The answer must be queued before loadCase, which raises its one prompt while it reads.
    prompter->answers = {answer::Ok};
    ASSERT_TRUE(third->loadCase(path("short.wab")));
    EXPECT_EQ(prompter->shown.size(), 1u);
    third->refresh();
    EXPECT_EQ(third->Label(4)->caption(), "170");
    EXPECT_TRUE(computeFlags().ComputeReady);
    // Four values were read before the "x", which is the tractor alone: 50 * 15000 / 170 =
    // 4411.7647 lb on the drive axle.
    EXPECT_EQ(third->Data(15)->text(), " 4411.7647  lbs");
}

}  // namespace
}  // namespace molvane::wab
