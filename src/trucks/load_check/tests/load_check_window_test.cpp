#include "trucks/load_check/load_check_window.h"

#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "core/current_settings.h"
#include "core/drawing_recorder.h"
#include "core/graphics_palette.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "forms/picture_box.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "trucks/load_check/load_check_views.h"

namespace molvane::lck {
namespace {

class LoadCheckWindowTest : public test::MolvaneTest {
protected:
    template <class W>
    static std::unique_ptr<W> open() {
        return test::OpenWindow<W>(1250, 700);
    }
    static void type(Form& w, int index, const QString& text) {
        w.Label_Click(index);
        w.TextS->selectAll();
        if (text.isEmpty())
            QTest::keyClick(w.TextS, Qt::Key_Delete);
        else
            QTest::keyClicks(w.TextS, text);
    }
    // The example rig and one load of 2000 lb, stored with "DO".
    static void typeExampleA(LoadCheckWindow& w) {
        const char* values[] = {nullptr, "180", "36", "12",  "2",  "20",    "60", "40",  "18000", "576",
                                "162",   "102", "48", "288", "72", "14000", "36", "480", "2",     "20"};
        for (int i = 1; i <= 19; ++i) type(w, i, QString::fromLatin1(values[i]));
        for (auto [i, t] : {std::pair{21, "48"}, {22, "96"}, {23, "48"}, {24, "2000"}}) type(w, i, t);
        w.Command1_Click();
    }
};

TEST_F(LoadCheckWindowTest, OpensOnLoadOneOfOneAndTypesWithRealKeys) {
    auto w = open<frmLoadCKa>();
    EXPECT_EQ(w->Label(CurrentLoadInput)->caption(), "1");
    EXPECT_EQ(w->Label(LoadCountInput)->caption(), "1");
    EXPECT_EQ(w->Label(FirstLoadInput + CgFrontPct)->caption(), "50");
    EXPECT_EQ(w->editLabelIndex(), Wheelbase);
    EXPECT_FALSE(w->Picture1->isVisible());
    test::TypeIntoInput(*w, Wheelbase, QStringLiteral("200.29"));
    EXPECT_DOUBLE_EQ(w->Case.inputs[Wheelbase].or0(), 200.29);
    // Enter walks 1 to 30 and round; B passes over 13 to 19.
    w->Label_Click(LastLoadInput);
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), Wheelbase);
    auto b = open<frmLoadCKb>();
    b->Label_Click(BedHeight);
    b->Form_KeyDown(13, 0);
    EXPECT_EQ(b->editLabelIndex(), LoadCountInput);
    b->Form_KeyDown(38, 0);
    EXPECT_EQ(b->editLabelIndex(), BedHeight);
    EXPECT_EQ(b->caption(), "Load Check B (Straight Truck)");
    EXPECT_EQ(b->HelpPdf, "molcb.pdf");
}

// The overall length and height beside the inputs each show what their inputs give,
// and nothing while none of them is typed: a new window shows neither, not a length of
// 0 beside an empty height.
TEST_F(LoadCheckWindowTest, OverallSizesShowWhatTheirInputsGiveOrNothing) {
    const auto shown = [](LoadCheckWindow& w) {
        return std::pair{w.Label0(OverallLengthOutput)->text(), w.Label0(OverallHeightOutput)->text()};
    };
    auto b = open<frmLoadCKb>();
    EXPECT_EQ(shown(*b), std::pair(QString(), QString()));
    test::TypeIntoInput(*b, BodyLength, QStringLiteral("240"));
    EXPECT_EQ(shown(*b), std::pair(QStringLiteral("240"), QString()));
    // A text that holds no number gives no size: not the sum of the others, nor the
    // text shown again as a height.
    for (const char* text : {"6,0", "60e", "1e400"}) {
        SCOPED_TRACE(text);
        test::TypeOver(*b, FrontToCargoBox, QString::fromLatin1(text));
        test::TypeOver(*b, BodyHeight, QString::fromLatin1(text));
        EXPECT_EQ(shown(*b), std::pair(QString(), QString()));
    }
    // A number in any form the inputs take counts as the input takes it.
    test::TypeOver(*b, FrontToCargoBox, QStringLiteral("6D1"));
    test::TypeOver(*b, BodyHeight, QStringLiteral("96"));
    EXPECT_EQ(shown(*b), std::pair(QStringLiteral("300"), QStringLiteral("96")));
    test::TypeIntoInput(*b, FrontToCargoBox, QStringLiteral("60"));
    test::TypeIntoInput(*b, BodyHeight, QStringLiteral("96"));
    EXPECT_EQ(shown(*b), std::pair(QStringLiteral("300"), QStringLiteral("96")));
    auto a = open<frmLoadCKa>();
    EXPECT_EQ(shown(*a), std::pair(QString(), QString()));
    typeExampleA(*a);
    // 180 + 36 + 12 + 576 - 36.
    EXPECT_EQ(shown(*a), std::pair(QStringLiteral("768"), QStringLiteral("162")));
}

TEST_F(LoadCheckWindowTest, ReDisplayCutsTheShownTextNeverTheValue) {
    const auto places = currentSettings().DecimalPlaces;
    auto w = open<frmLoadCKa>();
    type(*w, Wheelbase, "200.29");
    type(*w, FirstLoadInput + Height, "10.25");
    w->refresh();
    EXPECT_EQ(w->Label(Wheelbase)->caption(), "200.2");
    EXPECT_DOUBLE_EQ(w->Case.inputs[Wheelbase].or0(), 200.29);
    // "DO" twice keeps the load's typed height.
    for (auto [i, t] : {std::pair{22, "96"}, {23, "48"}, {24, "2000"}}) type(*w, i, t);
    w->Command1_Click();
    w->Command1_Click();
    EXPECT_DOUBLE_EQ(w->Case.loads[0][Height], 10.25);
    EXPECT_EQ(w->Label(FirstLoadInput + Height)->caption(), "10.2");
    // The shared precision is left as it was.
    EXPECT_EQ(currentSettings().DecimalPlaces, places);
}

TEST_F(LoadCheckWindowTest, ResultLinesFollowTheLoadsAndEmptyWhatCannotBeFormed) {
    auto w = open<frmLoadCKa>();
    typeExampleA(*w);
    EXPECT_TRUE(w->Picture1->isVisible());
    EXPECT_EQ(w->Label2(4)->text(), "Load Weight   = 2000  lbs");
    EXPECT_EQ(w->Label2(0)->text(), "Empty Weight = 32000  lbs");
    EXPECT_EQ(w->Label2(5)->text(), "Total Weight   = 34000  lbs");
    // Load CG: trailer front 192 + 48; 48 + 24 up; 24 across.
    EXPECT_EQ(w->Label2(6)->text(), "Load CG(lng) = 240  in");
    EXPECT_EQ(w->Label2(7)->text(), "Load CG(vrt) = 72  in");
    EXPECT_EQ(w->Label2(8)->text(), "Load CG(lat) = 24  in");
    EXPECT_FALSE(w->Label2(15)->text().isEmpty());
    // The load's weight removed: the load lines empty, the axle weights stay.
    type(*w, FirstLoadInput + Weight, "0");
    w->Case.loads[0][Weight] = 0;
    w->recompute();
    EXPECT_EQ(w->Label2(6)->text(), "");
    EXPECT_EQ(w->Label2(15)->text(), "Total Weight = 32000  lbs");
    // A zero axle spread empties the axle lines.
    type(*w, KingpinToRearAxles, "0");
    EXPECT_EQ(w->Label2(1)->text(), "");
    EXPECT_EQ(w->Label2(15)->text(), "");
}

TEST_F(LoadCheckWindowTest, ImpossibleInputsShowNoResultsAndSayWhy) {
    const struct {
        int input;
        const char* typed;
        const char* note;
    } cases[] = {
        {Wheelbase, "0", "Wheelbase: Must be above 0"},
        {Wheelbase, "-180", "Wheelbase: Must be above 0"},
        {VehicleWeight, "-18000", "TR Weight: Must not be below 0"},
        {TrailerWeight, "-14000", "TL Weight: Must not be below 0"},
        {BodyLength, "-576", "Length: Must be above 0"},
        {KingpinToRearAxles, "0", "KP - cRA: Must be above 0"},
        {FirstLoadInput + Weight, "-2000", "Weight: Must not be below 0"},
        {FirstLoadInput + Length, "-96", "Length (Lng): Must not be below 0"},
        {FirstLoadInput + CgFrontPct, "150", "CG% (Frt): Must be from 0 to 100"},
        {Wheelbase, "1e308", "Wheelbase: Gives no possible result"},
        {Wheelbase, "abc", "Wheelbase: Not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto w = open<frmLoadCKa>();
        typeExampleA(*w);
        ASSERT_FALSE(w->Label2(15)->text().isEmpty());
        test::TypeOver(*w, c.input, QString::fromLatin1(c.typed));
        for (int k : w->Label2.indices()) EXPECT_TRUE(w->Label2(k)->text().isEmpty()) << k;
        EXPECT_TRUE(w->Label0(OverallLengthOutput)->text().isEmpty());
        EXPECT_EQ(w->bindings().noteLineText(), QString::fromLatin1(c.note));
        // "DO" takes no load that says why it cannot be one.
        const Load before = w->Case.loads[0];
        w->Command1_Click();
        EXPECT_EQ(w->Case.loads[0], before);
    }
}

TEST_F(LoadCheckWindowTest, TabReachesTheCurrentLoadNumberBesideTheCount) {
    for (bool truck : {false, true}) {
        SCOPED_TRACE(truck);
        std::unique_ptr<LoadCheckWindow> w;
        if (truck)
            w = open<frmLoadCKb>();
        else
            w = open<frmLoadCKa>();
        w->Label_Click(LoadCountInput);
        test::PressKey(test::FocusedControl(*w), Qt::Key_Tab);
        EXPECT_EQ(w->editLabelIndex(), CurrentLoadInput);
        test::PressKey(test::FocusedControl(*w), Qt::Key_Tab);
        EXPECT_EQ(w->editLabelIndex(), FirstLoadInput + Height);
        test::PressKey(test::FocusedControl(*w), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(w->editLabelIndex(), CurrentLoadInput);
    }
}

// A count of loads beyond 1 to 100 stands as typed, key by key, and says which count is
// used, until a re-display shows that count; a text that holds no count changes no load
// and stands with its reason.
TEST_F(LoadCheckWindowTest, ALoadCountOutsideItsRangeSaysWhichIsUsed) {
    auto w = open<frmLoadCKa>();
    typeExampleA(*w);
    const double weight = w->Case.loads[0][Weight];
    const struct {
        const char* typed;
        const char* reason;
        const char* used;  // the count a re-display shows
    } cases[] = {{"150", "Loads (#): Held to its limit, 100 used", "100"},
                 {"1e40", "Loads (#): Held to its limit, 100 used", "100"},
                 {"1e400", "Loads (#): Too large a number: not taken", nullptr},
                 {"12,5", "Loads (#): Not a number", nullptr},
                 {"-100", "Loads (#): Held to its limit, 1 used", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(*w, LoadCountInput, QStringLiteral("1"));
        type(*w, LoadCountInput, QString::fromLatin1(c.typed));
        EXPECT_EQ(w->TextS->text(), c.typed);
        EXPECT_EQ(w->Label(LoadCountInput)->caption(), c.typed);
        EXPECT_TRUE(w->bindings().reasonOnShow(LoadCountInput).startsWith(c.reason))
            << w->bindings().reasonOnShow(LoadCountInput).toStdString();
        if (!c.used) continue;
        EXPECT_DOUBLE_EQ(w->Case.inputs[LoadCountInput].or0(), 100);
        w->refresh();
        EXPECT_EQ(w->Label(LoadCountInput)->caption(), c.used);
        EXPECT_EQ(w->bindings().inputNote(LoadCountInput), "");
    }
    // "DO" makes the loads of the count used.
    type(*w, LoadCountInput, QStringLiteral("150"));
    w->Command1_Click();
    EXPECT_EQ(w->Case.loadCount(), 100);
    EXPECT_EQ(w->Label(LoadCountInput)->caption(), "100");
    typeExampleA(*w);
    for (const char* typed : {"1e400", "12,5"}) {
        type(*w, LoadCountInput, QString::fromLatin1(typed));
        EXPECT_EQ(w->Case.loads[0][Weight], weight) << typed;  // no load went
    }
    type(*w, LoadCountInput, QStringLiteral("1"));
    EXPECT_EQ(w->bindings().inputNote(LoadCountInput), "");
}

// A count typed key by key passes through a sign alone ("-"), which is no count yet: the
// loads wait for what the last key leaves. A count typed over it keeps every load, and
// the window's own Save writes them for a fresh window; "-3", or the sign left standing,
// asks for no loads, as a 0 does.
TEST_F(LoadCheckWindowTest, ALoadCountTypedThroughASignAloneKeepsTheLoadsUntilItAsksForNone) {
    auto w = open<frmLoadCKa>();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    typeExampleA(*w);
    test::TypeOver(*w, LoadCountInput, QStringLiteral("3"));
    w->Command1_Click();
    ASSERT_EQ(w->Case.loadCount(), 3);
    const Load first = w->Case.loads[0];
    ASSERT_EQ(first[Weight], 2000);
    const auto expectLoadsKept = [&](const char* step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(w->Case.loadCount(), 3);
        EXPECT_EQ(w->Case.loads[0], first);
        EXPECT_EQ(w->Label(FirstLoadInput + Weight)->caption(), "2000");
    };
    test::TypeOver(*w, LoadCountInput, QStringLiteral("-"));
    EXPECT_EQ(w->Label(LoadCountInput)->caption(), "-");
    expectLoadsKept("a sign alone");
    test::TypeOverSelection(w->TextS, QStringLiteral("3"));
    expectLoadsKept("3 typed over the sign");
    test::TypeOverSelection(w->TextS, QStringLiteral("-."));
    expectLoadsKept("a sign and a point");
    test::TypeOverSelection(w->TextS, QStringLiteral("3"));
    expectLoadsKept("3 typed over them");
    // Erased key by key, the count passes through the empty field, which asks for none.
    test::TypeKeys(w->TextS, QStringLiteral("\b3"));
    EXPECT_EQ(w->Case.loadCount(), 1);
    w = open<frmLoadCKa>();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    typeExampleA(*w);
    test::TypeOver(*w, LoadCountInput, QStringLiteral("3"));
    w->Command1_Click();
    test::TypeOver(*w, LoadCountInput, QStringLiteral("-"));
    test::TypeOverSelection(w->TextS, QStringLiteral("3"));
    const QString file = path(QStringLiteral("retyped.lca"));
    chooser->answers.push_back(file);
    QTest::mouseClick(w->Command(SaveButton), Qt::LeftButton);
    expectLoadsKept("saved");
    auto again = open<frmLoadCKa>();
    chooser->answers.push_back(file);
    again->Command_Click(OpenButton);
    EXPECT_EQ(again->Case.loads, w->Case.loads);
    EXPECT_EQ(again->Label(LoadCountInput)->caption(), "3");
    // What the last key leaves decides: a negative count, or the sign left, asks for none.
    for (const char* typed : {"-3", "-"}) {
        SCOPED_TRACE(typed);
        test::TypeOver(*w, LoadCountInput, QStringLiteral("3"));
        w->Command1_Click();
        w->Case.loads[0] = first;
        test::TypeOver(*w, LoadCountInput, QString::fromLatin1(typed));
        test::PressKey(w->TextS, Qt::Key_Return);
        EXPECT_EQ(w->Case.loadCount(), 1);
        EXPECT_EQ(w->Case.loads[0][Weight], 0);
        EXPECT_EQ(w->Label(LoadCountInput)->caption(), typed);
        EXPECT_EQ(w->bindings().reasonOnShow(LoadCountInput), "Loads (#): Held to its limit, 1 used");
    }
}

TEST_F(LoadCheckWindowTest, NavigationAddsLoadsAndOffersTheDuplicate) {
    auto w = open<frmLoadCKb>();
    for (auto [i, t] : {std::pair{21, "48"}, {22, "96"}, {23, "48"}, {24, "2000"}}) type(*w, i, t);
    w->Command1_Click();
    prompter->answers = {answer::Yes};
    w->Command3_Click(1);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].text, "Duplicate data from the last load (#1) for this load (#2)?");
    EXPECT_EQ(w->Case.loadCount(), 2);
    EXPECT_EQ(w->Case.loads[1], w->Case.loads[0]);
    EXPECT_EQ(w->Label(CurrentLoadInput)->caption(), "2");
    prompter->answers = {answer::No};
    w->Command3_Click(1);
    EXPECT_EQ(w->Case.loadCount(), 3);
    EXPECT_EQ(w->Label(FirstLoadInput + Weight)->caption(), "0");
    EXPECT_EQ(w->Label(FirstLoadInput + CgBottomPct)->caption(), "50");
    w->Command3_Click(0);
    w->Command3_Click(0);
    w->Command3_Click(0);
    EXPECT_EQ(w->Label(CurrentLoadInput)->caption(), "1");
    // Emptying "Loads (#):" leaves one empty load; the count stays empty as typed.
    type(*w, LoadCountInput, "");
    EXPECT_EQ(w->Case.loadCount(), 1);
    EXPECT_EQ(w->Label(LoadCountInput)->caption(), "");
    EXPECT_EQ(w->Label(CurrentLoadInput)->caption(), "1");
    EXPECT_EQ(w->Label(FirstLoadInput + Weight)->caption(), "0");
}

TEST_F(LoadCheckWindowTest, DragMovesALoadAndAnUnmovedPressLeavesIt) {
    auto w = open<frmLoadCKa>();
    typeExampleA(*w);
    const ViewGeometry g = w->Geometry;
    const BoxRect side = SideBox(w->Case, g, w->Case.loads[0]);
    const double x = side.left + side.width / 2, y = side.top + side.height / 2;
    w->Picture1_MouseDown(1, 0, x, y);
    w->Picture1_MouseUp(1, 0, x, y);
    EXPECT_EQ(w->Case.loads[0][X], 0);
    w->Picture1_MouseDown(1, 0, x, y);
    w->Picture1_MouseMove(1, 0, x + 5 * g.s, y);
    w->Picture1_MouseMove(1, 0, x + 10.6 * g.s, y);
    w->Picture1_MouseUp(1, 0, x + 10.6 * g.s, y);
    EXPECT_EQ(w->Case.loads[0][X], 11);
    EXPECT_EQ(w->Label(FirstLoadInput + X)->caption(), "11");
    // The fifth-wheel handle: 10.4 in rearward raises 5W - cDA by 10.
    const BoxRect h = FifthWheelHandle(w->Case, w->Geometry);
    const double hx = h.left + h.width / 2, hy = h.top + h.height / 2;
    w->Picture1_MouseDown(1, 0, hx, hy);
    w->Picture1_MouseMove(1, 0, hx + 10.4 * w->Geometry.s, hy);
    w->Picture1_MouseUp(1, 0, hx + 10.4 * w->Geometry.s, hy);
    EXPECT_EQ(w->Case.inputs[FifthWheelToDuals].or0(), 22);
    EXPECT_EQ(w->Label(FifthWheelToDuals)->caption(), "22");
}

TEST_F(LoadCheckWindowTest, ViewsDrawTheSameAfterAResizeAndMarkersFollowTheSliders) {
    auto w = open<frmLoadCKa>();
    typeExampleA(*w);
    w->Check1->setChecked(true);
    const auto record = [&] {
        DrawingRecorder rec(w->Picture1->Width(), w->Picture1->Height());
        const ViewGeometry g = GeometryOf(w->Case, Vehicle::TractorTrailer, rec.Width(), rec.Height());
        DrawVehicleViews(rec, w->Case, Vehicle::TractorTrailer, g, graphicsPalette().GraphPalette);
        DrawResultMarkers(rec, Vehicle::TractorTrailer, g, w->Result, graphicsPalette().GraphPalette);
        return rec.primitives().size();
    };
    const size_t before = record();
    EXPECT_GT(before, 50u);
    w->resize(1300, 720);
    w->resize(1250, 700);
    EXPECT_EQ(record(), before);
    // The three marker blocks lie on one ground line in A; a slider moves them.
    DrawingRecorder rec(12000, 6000);
    ViewGeometry g = GeometryOf(w->Case, Vehicle::TractorTrailer, 12000, 6000);
    DrawResultMarkers(rec, Vehicle::TractorTrailer, g, w->Result, graphicsPalette().GraphPalette);
    ASSERT_EQ(rec.Of(Primitive::Shape::Circle).size(), 6u);
    const double firstX = rec.Of(Primitive::Shape::Circle)[0].x1;
    w->Slider(4)->setValue(20);
    g = GeometryOf(w->Case, Vehicle::TractorTrailer, 12000, 6000);
    rec.Forget();
    DrawResultMarkers(rec, Vehicle::TractorTrailer, g, w->Result, graphicsPalette().GraphPalette);
    EXPECT_NEAR(rec.Of(Primitive::Shape::Circle)[0].x1 - firstX, 20 * g.s, 1e-6);
}

// The picture shows the whole combination of the example tractor with a 48-ft or a
// 53-ft trailer, and of a long tractor (240-in wheelbase) with a 53-ft one: nothing of
// the vehicle is drawn past the picture's edges.
TEST_F(LoadCheckWindowTest, ATractorWithA53FtTrailerStandsWholeInThePicture) {
    for (const auto& [wheelbase, length] : {std::pair{"180", "576"}, {"180", "636"}, {"240", "636"}}) {
        SCOPED_TRACE(std::string(wheelbase) + " " + length);
        auto w = open<frmLoadCKa>();
        typeExampleA(*w);
        type(*w, Wheelbase, QString::fromLatin1(wheelbase));
        type(*w, BodyLength, QString::fromLatin1(length));
        w->Command1_Click();
        ASSERT_TRUE(w->Picture1->isVisible());
        DrawingRecorder rec(w->Picture1->Width(), w->Picture1->Height());
        DrawVehicleViews(rec, w->Case, Vehicle::TractorTrailer, w->Geometry, graphicsPalette().GraphPalette);
        ASSERT_FALSE(rec.primitives().empty());
        double right = 0, bottom = 0;
        for (const Primitive& p : rec.primitives()) {
            if (p.shape != Primitive::Shape::Line && p.shape != Primitive::Shape::Box) continue;
            right = std::max({right, p.x1, p.x2});
            bottom = std::max({bottom, p.y1, p.y2});
        }
        EXPECT_LE(right, rec.Width());
        EXPECT_LE(bottom, rec.Height());
        const double trailerEnd = w->Geometry.bodyX + w->Case.in(BodyLength)*w->Geometry.s;
        EXPECT_LT(trailerEnd, rec.Width());
    }
}

TEST_F(LoadCheckWindowTest, CaseFileRoundTripAndAShortFileIsRefused) {
    auto w = open<frmLoadCKa>();
    typeExampleA(*w);
    ASSERT_TRUE(w->saveCase(path("rig.lca")));
    const QByteArray saved = readFile("rig.lca");
    auto again = open<frmLoadCKa>();
    ASSERT_TRUE(again->loadCase(path("rig.lca")));
    EXPECT_EQ(again->Case.loads, w->Case.loads);
    EXPECT_TRUE(again->Picture1->isVisible());
    ASSERT_TRUE(again->saveCase(path("again.lca")));
    EXPECT_EQ(readFile("again.lca"), saved);
    // Cut short: nothing in it tells it from another window's shorter case, so it is
    // refused, the user is told, and the case on show stays.
    writeFile("short.lca", saved.left(30));
    const auto loads = again->Case.loads;
    prompter->answers = {answer::Ok};
    EXPECT_FALSE(again->loadCase(path("short.lca")));
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown[0].text.contains("ends before a case")) << prompter->shown[0].text.toStdString();
    EXPECT_EQ(again->Case.inputs[Wheelbase].or0(), 180);
    EXPECT_EQ(again->Case.loads, loads);
    // A file that is no case keeps the case and says so.
    writeFile("words.lca", "hello\r\n");
    prompter->answers = {answer::Ok};
    EXPECT_FALSE(again->loadCase(path("words.lca")));
    EXPECT_EQ(again->Case.inputs[Wheelbase].or0(), 180);
}

}  // namespace
}  // namespace molvane::lck
