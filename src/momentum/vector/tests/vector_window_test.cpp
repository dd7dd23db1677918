#include "momentum/vector/vector_window.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <memory>
#include <string>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "core/prompter.h"
#include "core/session_flags.h"
#include "core/typed_number.h"
#include "forms/module_window.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "forms/value_label.h"
#include "momentum/core/vector_file.h"
#include "momentum/digital/dlm_window.h"
#include "momentum/linear/linear_momentum_window.h"
#include "momentum/pdof/pdof_window.h"
#include "momentum/vector/tests/vector_test_support.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "support/shown_texts.h"

namespace molvane::vec {
namespace {

class VectorWindowTest : public molvane::test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithMphSecondary();
    }
    static std::unique_ptr<frmVector> open() { return test::OpenWindow<frmVector>(1300, 850); }
    static void type(frmVector& w, std::initializer_list<std::pair<int, const char*>> inputs) {
        molvane::test::TypeIntoInput(w, inputs);
    }
    static QString caption(frmVector& w, int i) { return w.Label(i)->caption(); }
    // A case that solves in the angle mode: PDOF1 30, DV1 20, A2 120, A3 20, A4 60.
    static void typeSolvedCase(frmVector& w) {
        type(w, {{Pdof1, "30"},
                 {DV1Lng, "20"},
                 {Angle2, "120"},
                 {Angle3, "20"},
                 {Angle4, "60"},
                 {Weight1, "3000"},
                 {Weight2, "3500"}});
    }
};

TEST_F(VectorWindowTest, TypedCaseShowsDeltaVLateralAndSpeeds) {
    auto w = open();
    type(*w, {{Pdof1, "30"}, {DV1Lng, "20"}});
    EXPECT_EQ(w->Label1(7)->text(), "DV1 = 23.094  f/s");
    EXPECT_EQ(w->Label1(8)->text(), "DV1 = 15.7459  M/H");
    EXPECT_EQ(caption(*w, DV1Lat), "11.547");
    EXPECT_EQ(caption(*w, Pdof1), "30");  // showing results moves and rewrites no other input
    // The lateral delta-V typed gives PDOF1 back.
    type(*w, {{DV1Lat, "20"}});
    EXPECT_EQ(caption(*w, Pdof1), "45");
    type(*w, {{Angle2, "120"}, {Angle3, "20"}, {Angle4, "60"}, {Weight1, "3000"}, {Weight2, "3500"}});
    ASSERT_TRUE(w->Result.solved());
    EXPECT_TRUE(w->Label1(11)->text().startsWith("V1 = "));
    EXPECT_TRUE(w->Label1(0)->text().startsWith("eVelocity:"));
    EXPECT_EQ(w->Label1(51)->text(), "A1 = 0");
    EXPECT_EQ(w->Label1(52)->text(), "A2 = 120");
    // The formulae page with the numbers put in.
    w->Command(2)->click();
    EXPECT_EQ(w->Label1(19)->text(), "DV1 = DV1X / Cos(PDOF1 + SlipAngle)");
    EXPECT_EQ(w->Label1(25)->text(), "AngleA = A2 - A4");
    EXPECT_EQ(w->Label1(26)->text(), "60 = 120 - 60");
    EXPECT_EQ(w->Label1(41)->text(), "PDOF1 (LM) = 45");
    w->Command(2)->click();
    EXPECT_EQ(w->Label1(26)->text(), "");
}

// A lateral delta-V that cannot be taken gives PDOF1 nothing: typed key by key, the
// numbers on the way ("1e4", "1e40", the 12 of "12e" still being typed) leave no PDOF1
// of theirs behind.
TEST_F(VectorWindowTest, ALateralDeltaVThatCannotBeTakenLeavesPdofAsItWas) {
    auto w = open();
    type(*w, {{Pdof1, "30"}, {DV1Lng, "20"}});
    for (const char* text : {"1e400", "12,5", "12e"}) {
        type(*w, {{DV1Lat, text}});
        EXPECT_EQ(caption(*w, DV1Lat), text);
        EXPECT_EQ(caption(*w, Pdof1), "30") << text;
        EXPECT_EQ(w->Case.input(Pdof1), Quantity(30.0)) << text;
    }
    type(*w, {{DV1Lat, "20"}});
    EXPECT_EQ(caption(*w, Pdof1), "45");
}

TEST_F(VectorWindowTest, ComponentsViewResolvesOneDeltaV) {
    auto w = open();
    type(*w, {{Pdof1, "30"}, {DV1Lng, "20"}, {SlipAngle, "0"}});
    w->Check1(1)->click();
    EXPECT_EQ(w->Label1(1)->text(), "DeltaV1 (Lng) = 20  f/s");
    EXPECT_EQ(w->Label1(2)->text(), "Resultant DeltaV1 = 23.094  f/s");
    EXPECT_EQ(w->Label1(3)->text(), "DeltaV1 (Lat)");
    EXPECT_EQ(w->Label1(3)->toolTip(),
              "Lateral DeltaV required for Longitudinal DeltaV of 20 with a Slip Angle of 0 degrees");
    EXPECT_EQ(w->Label1(4)->text(), " 11.547  f/s");
    EXPECT_EQ(w->Label1(5)->text(), "PDOF1 Angle (Deg)");
    EXPECT_EQ(w->Label1(6)->text(), " 30  degrees");
    EXPECT_EQ(w->Label0(2)->text(), "DV1 (Lng) = 23.094 * Cos(30)");
    EXPECT_EQ(w->Label0(4)->text(), "DV1 (Lat) = Sqr(533.3333 - 400)");
    EXPECT_EQ(w->Label1(7)->text(), "DV1 = 23.094  f/s");
    EXPECT_EQ(w->Label1(8)->text(), "DV1 = 15.7459  M/H");
    EXPECT_TRUE(w->Check1(2)->isHidden());
    EXPECT_TRUE(w->LastDrawing.drawn);

    // Vehicle 2 with A2 90 and equal weights: PDOF2 -60, DV2 = DV1.
    w->Check1(1)->click();
    type(*w, {{Angle2, "90"}, {Weight1, "3000"}, {Weight2, "3000"}});
    w->Check1(2)->click();
    EXPECT_EQ(w->Label1(1)->text(), "DeltaV2 (Lng) = 11.547  f/s");
    EXPECT_EQ(w->Label1(2)->text(), "Resultant DeltaV2 = 23.094  f/s");
    EXPECT_EQ(w->Label1(4)->text(), " 20  f/s");
    EXPECT_EQ(w->Label1(6)->text(), "-60  degrees");
    EXPECT_EQ(w->Label0(2)->text(), "DV2 (Lng) = 23.094 * Cos(-60)");
    EXPECT_EQ(w->Label0(4)->text(), "DV2 (Lat) = Sqr(533.3333 - 133.3333)");
    EXPECT_EQ(w->Label1(9)->text(), "DV2 = 23.094  f/s");
    EXPECT_TRUE(w->Check1(1)->isHidden());

    // Esc with both boxes clear: the starred form of vehicle 1.
    w->Check1(2)->click();
    molvane::test::PressKey(w->TextS, Qt::Key_Escape);
    EXPECT_EQ(w->Label1(1)->text(), "DeltaV (Lng*) = 20  f/s");
    EXPECT_EQ(w->Label1(2)->text(), "Resultant DeltaV =  23.094  f/s");
    EXPECT_EQ(w->Label1(3)->text(), "DeltaV (Lat*)");
    EXPECT_EQ(w->Label1(4)->text(), " 11.547  f/s");
    EXPECT_EQ(w->Label1(7)->text(), "DV1 = 23.094  f/s");
    molvane::test::PressKey(w->TextS, Qt::Key_Escape);
    EXPECT_EQ(w->Label1(1)->text(), "");
}

TEST_F(VectorWindowTest, RecordedNegativeLongitudinalDeltaVSolvesTheRightAngleCrash) {
    // A right-angle crash, equal weights, the longitudinal delta-V as a recorder stores
    // a frontal hit (-15 ft/s): PDOF1 gives the direction, the delta-V its size. Before,
    // -15 / 10 showed V1 0, V2 0, V4 -18.03 and -15 / 5 V1 -1.26, V2 -24.48, V4 -35.
    const struct {
        const char* lat;
        const char* pdof;
        const char *v1, *v2, *v3, *v4;
    } cases[] = {{"10", "33.69", "V1 = 30  f/s", "V2 = 20  f/s", "V3 = 18.0277  f/s", "V4 = 18.0277  f/s"},
                 {"5", "18.4349", "V1 = 22.5  f/s", "V2 = 15  f/s", "V3 = 9.0138  f/s", "V4 = 18.0277  f/s"}};
    for (const auto& k : cases) {
        auto w = open();
        type(*w, {{DV1Lng, "-15"},
                  {DV1Lat, k.lat},
                  {Angle2, "90"},
                  {Angle3, "33.69"},
                  {Angle4, "33.69"},
                  {Weight1, "3000"},
                  {Weight2, "3000"}});
        EXPECT_EQ(caption(*w, Pdof1), k.pdof) << k.lat;
        EXPECT_EQ(caption(*w, DV1Lat), k.lat) << k.lat;
        // A3 and A4 of 33.69 stand for atan(10 / 15): the speeds come within a hair.
        for (const auto& [label, shown] : {std::pair{11, k.v1}, {13, k.v2}, {15, k.v3}, {17, k.v4}}) {
            const QString t = w->Label1(label)->text();
            const double v = t.section(u'=', 1).trimmed().section(u' ', 0, 0).toDouble();
            const double expected =
                QString::fromLatin1(shown).section(u'=', 1).trimmed().section(u' ', 0, 0).toDouble();
            EXPECT_NEAR(v, expected, 0.01) << k.lat << " " << t.toStdString();
        }
    }
}

TEST_F(VectorWindowTest, ImpossibleInputsGiveNoResultsAndSayWhyAtTheInput) {
    const struct {
        int index;
        const char* typed;
        const char* note;
    } cases[] = {{Weight2, "0", "Must be above 0"},
                 {Weight1, "-3000", "Must be above 0"},
                 // PDOF1 of 90: a delta-V beyond any case.
                 {Pdof1, "90", "Gives no possible result"},
                 // A weight beyond any case: its triangle would give speeds of 0.
                 {Weight2, "1e308", "Gives no possible result"}};
    for (const auto& k : cases) {
        auto w = open();
        typeSolvedCase(*w);
        ASSERT_TRUE(w->Result.solved());
        type(*w, {{k.index, k.typed}});
        EXPECT_FALSE(w->Result.solved()) << k.index;
        for (int i : {0, 7, 9, 11, 13, 15, 17, 52}) EXPECT_EQ(w->Label1(i)->text(), "") << k.index << " " << i;
        EXPECT_EQ(w->bindings().inputNote(k.index), QString::fromLatin1(k.note)) << k.index;
        EXPECT_TRUE(w->MessageLine->text().contains(QString::fromLatin1(k.note)))
            << w->MessageLine->text().toStdString();
    }
    // A given speed below 0 in the speed modes.
    auto w = open();
    type(*w, {{Pdof1, "30"}, {DV1Lng, "20"}, {Angle2, "120"}, {Angle4, "60"}, {Weight1, "3000"}, {Weight2, "3000"}});
    w->Check3(0)->click();
    type(*w, {{SpeedV1, "-40"}});
    EXPECT_FALSE(w->Result.solved());
    EXPECT_EQ(w->bindings().inputNote(SpeedV1), QStringLiteral("Must not be below 0"));
}

// A new window, and one whose inputs are all emptied again, shows no result and gives
// no reason; once something is typed the delta-V follows.
TEST_F(VectorWindowTest, NothingTypedShowsNoResultAndSaysNothing) {
    auto w = open();
    EXPECT_FALSE(w->Result.solved());
    EXPECT_EQ(w->Label1(7)->text(), "");
    EXPECT_EQ(w->Label1(8)->text(), "");
    EXPECT_EQ(w->MessageLine->text(), "");
    type(*w, {{DV1Lng, "20"}});
    EXPECT_EQ(w->Label1(7)->text(), "DV1 = 20  f/s");
    type(*w, {{DV1Lng, "\b\b"}});
    EXPECT_FALSE(w->Result.solved());
    EXPECT_EQ(w->Label1(7)->text(), "");
    EXPECT_EQ(w->MessageLine->text(), "");
    for (int i = 0; i < MainInputs; ++i) EXPECT_EQ(w->bindings().inputNote(i), QString()) << i;
}

// A heavy vehicle's case (a tractor-trailer of 80000 lb) draws its vectors to a scale
// that fits the picture, as a car's does.
TEST_F(VectorWindowTest, AHeavyVehicleIsDrawnToAScaleThatFits) {
    for (const char* weight : {"3500", "80000", "800000"}) {
        for (int heavy : {Weight1, Weight2}) {
            auto w = open();
            typeSolvedCase(*w);
            type(*w, {{heavy, weight}});
            ASSERT_TRUE(w->Result.solved()) << weight;
            EXPECT_TRUE(w->LastDrawing.drawn) << weight << " at " << heavy;
            EXPECT_GT(w->LastDrawing.scale, 0) << weight;
        }
    }
}

// An A3 of 0 or an A4 equal to A2 leaves its triangle without speeds: the other
// vehicle's stay, and the message line names the angle and says why until it changes.
TEST_F(VectorWindowTest, AnAngleThatLeavesATriangleWithoutSpeedsSaysSo) {
    const struct {
        int index;
        const char *typed, *reason;
        int gone[2], kept[2];
    } cases[] = {{Angle3, "0", "Must not be 0: no V1 or V3", {11, 15}, {13, 17}},
                 {Angle4, "120", "Must not equal Angle2: no V2 or V4", {13, 17}, {11, 15}}};
    for (const auto& k : cases) {
        auto w = open();
        typeSolvedCase(*w);
        const QString before = k.index == Angle3 ? QStringLiteral("20") : QStringLiteral("60");
        type(*w, {{k.index, k.typed}});
        ASSERT_TRUE(w->Result.solved()) << k.typed;
        for (int i : k.gone) EXPECT_EQ(w->Label1(i)->text(), "") << k.typed << " " << i;
        for (int i : k.kept) EXPECT_NE(w->Label1(i)->text(), "") << k.typed << " " << i;
        EXPECT_EQ(w->bindings().inputNote(k.index), QString::fromLatin1(k.reason));
        EXPECT_EQ(w->MessageLine->text(),
                  w->bindings().inputName(k.index) + QStringLiteral(": ") + QString::fromLatin1(k.reason));
        EXPECT_FALSE(w->bindings().reasonOnShow(k.index).isEmpty());
        type(*w, {{k.index, before.toLatin1().constData()}});
        for (int i : k.gone) EXPECT_NE(w->Label1(i)->text(), "") << k.typed << " " << i;
        EXPECT_EQ(w->MessageLine->text(), "");
    }
}

TEST_F(VectorWindowTest, ASpeedTheTrianglesGiveBelowZeroIsShownWithItsSign) {
    // PDOF1 + A2 beyond 180 puts vehicle 2's departure against its side of the force:
    // the sine law gives V4 below 0, a result like the others.
    auto w = open();
    type(*w, {{Pdof1, "30"},
              {DV1Lng, "20"},
              {Angle2, "170"},
              {Angle3, "20"},
              {Angle4, "60"},
              {Weight1, "3000"},
              {Weight2, "3500"}});
    ASSERT_TRUE(w->Result.solved());
    EXPECT_LT(w->Result.v4.or0(), 0);
    EXPECT_TRUE(w->Label1(17)->text().startsWith(QStringLiteral("V4 =-"))) << w->Label1(17)->text().toStdString();
    EXPECT_EQ(w->bindings().inputNote(Angle2), QString());
    EXPECT_EQ(w->MessageLine->text(), SignedSpeedsMessage(QStringLiteral("V4")));
}

// The speeds the law of sines gives carry their sign, and one below 0 says so: a
// recorder's delta-V of -15 and -10 with A3 30 gave V1 -2.3205 M/H and V3 -20 M/H
// without a word. In the speed mode V1 is a side of vehicle 1's triangle: a quadratic
// with no root above 0 gives no result, and the given V3 says why.
TEST_F(VectorWindowTest, SpeedsBelowZeroSaySignedOrRefusedAsTheirFormulaGivesThem) {
    currentSettings() = test::MphWithFpsSecondary();
    auto w = open();
    type(*w, {{DV1Lng, "-15"},
              {DV1Lat, "-10"},
              {Angle2, "90"},
              {Angle3, "30"},
              {Angle4, "60"},
              {Weight1, "3000"},
              {Weight2, "4000"}});
    ASSERT_TRUE(w->Result.solved());
    EXPECT_EQ(w->Label1(11)->text(), "V1 =-2.3205  M/H");
    EXPECT_EQ(w->Label1(15)->text(), "V3 =-20  M/H");
    EXPECT_EQ(w->MessageLine->text(), SignedSpeedsMessage(QStringLiteral("V1 and V3")));
    // A3 on the side of the force: both above 0, and the line says nothing.
    type(*w, {{Angle3, "-30"}});
    EXPECT_FALSE(w->Label1(15)->text().contains(u'-')) << w->Label1(15)->text().toStdString();
    EXPECT_EQ(w->MessageLine->text(), "");

    auto s = open();
    type(*s, {{Pdof1, "120"}, {DV1Lng, "10"}, {Angle2, "140"}, {Angle4, "60"}, {Weight1, "3000"}, {Weight2, "3000"}});
    s->Check3(1)->click();
    type(*s, {{SpeedV3, "18"}});
    EXPECT_FALSE(s->Result.solved());
    for (int i : {11, 13, 15, 17}) EXPECT_EQ(s->Label1(i)->text(), "") << i;
    EXPECT_EQ(s->bindings().inputNote(SpeedV3), NoV1AboveZeroReason());
    EXPECT_FALSE(s->bindings().reasonOnShow(SpeedV3).isEmpty());
    // A V3 beyond the delta-V has a root above 0.
    type(*s, {{SpeedV3, "\b\b30"}});
    EXPECT_TRUE(s->Result.solved());
    EXPECT_TRUE(s->bindings().inputNote(SpeedV3).isEmpty());
}

TEST_F(VectorWindowTest, SpeedV3BelowTheDiscriminantSaysSoAndClearsTheResults) {
    auto w = open();
    type(*w, {{Pdof1, "30"}, {DV1Lng, "20"}, {Angle2, "140"}, {Angle4, "60"}, {Weight1, "3000"}, {Weight2, "3000"}});
    w->Check3(1)->click();
    ASSERT_EQ(w->Case.mode, InputMode::SpeedV3);
    EXPECT_EQ(w->Check3(1)->text(), "Speed V3 (f/s):");
    EXPECT_TRUE(w->Label(SpeedV3)->isVisible());
    EXPECT_FALSE(w->Label(Angle4)->isVisible());
    EXPECT_EQ(caption(*w, AngleDifference), "80");
    type(*w, {{SpeedV3, "40"}});
    ASSERT_TRUE(w->Result.solved());
    EXPECT_FALSE(w->Label1(11)->text().isEmpty());
    type(*w, {{SpeedV3, "5"}});
    EXPECT_EQ(w->MessageLine->text(), NoSolutionMessage);
    for (int i : {0, 7, 9, 11, 13, 15, 17, 52}) EXPECT_EQ(w->Label1(i)->text(), "") << i;
    // Two positive roots: both named, no V1 shown, V2 still there.
    type(*w, {{SpeedV3, "20"}});
    EXPECT_TRUE(w->MessageLine->text().startsWith("Two solutions for V1: "));
    EXPECT_EQ(w->Label1(11)->text(), "");
    EXPECT_FALSE(w->Label1(13)->text().isEmpty());
    // Back to the angle mode.
    w->Check3(1)->click();
    EXPECT_EQ(w->Case.mode, InputMode::Angles);
    EXPECT_EQ(w->Check3(1)->text(), "Angle3 (Degrees):");
}

TEST_F(VectorWindowTest, AutoFillFillsPercentRowsAndDegreeRows) {
    auto w = open();
    type(*w, {{Pdof1, "30"},
              {DV1Lng, "20"},
              {Angle2, "30"},
              {Angle3, "20"},
              {Angle4, "10"},
              {Weight1, "3000"},
              {Weight2, "3500"}});
    w->Command(1)->click();
    ASSERT_TRUE(w->Frame(5)->isVisible());
    type(*w, {{RangePercent, "10"}, {IntervalPercent, "50"}});
    w->menu->autoFillButton()->click();
    EXPECT_EQ(caption(*w, IntervalPercent), "20");  // at most twice the range
    EXPECT_EQ(caption(*w, RowCell(W1Row)), "2700");
    EXPECT_EQ(caption(*w, RowCell(W1Row) + 1), "3300");
    EXPECT_EQ(caption(*w, RowCell(W1Row) + 2), "600");
    EXPECT_EQ(caption(*w, RowCell(A2Row)), "20");
    EXPECT_EQ(caption(*w, RowCell(A2Row) + 1), "40");
    EXPECT_EQ(caption(*w, RowCell(A2Row) + 2), "20");
    EXPECT_EQ(caption(*w, RowCell(SlipRow)), "");  // a slip angle of 0 varies nothing
    EXPECT_EQ(w->Case.cells[W1Row].minimum.or0(), 2700);

    // The table of A2 on show, then the uncertainty without a question (the cells are
    // AutoFill's).
    w->Option6(A2Row)->click();
    w->Command3(1)->click();
    ASSERT_TRUE(w->Frame(8)->isVisible());
    EXPECT_EQ(w->table->cell(1, 0), "20.0000");
    w->table->returnButton()->click();
    w->Command3(2)->click();
    ASSERT_TRUE(w->Frame(8)->isVisible());
    EXPECT_TRUE(w->table->summary(3)->text().startsWith("V1 Uncertainty (+/-) ="));
    EXPECT_EQ(w->table->cell(1, 0), "V1 - DV1x");
    EXPECT_EQ(w->table->cell(16, 0), "W2");
    EXPECT_EQ(w->table->cell(16, 1), "3850");  // W2's High for V2
    EXPECT_TRUE(prompter->shown.empty());
    // The table names a cell's value as the cell shows it again, whatever is typed there.
    w->table->returnButton()->click();
    type(*w, {{RowCell(W2Row) + 1, "3850.123456"}});
    prompter->answers.push_back(answer::Yes);  // the cells are no longer AutoFill's
    w->Command3(2)->click();
    EXPECT_EQ(w->table->cell(16, 1), "3850.1234");
}

// The lateral delta-V saved through "Save  .VEC File" opens in a fresh window as the
// window showed it: an emptied one not given, not the one PDOF1 and the longitudinal
// delta-V give; a 1e40 as 1e40, not the number the tangent of PDOF1 (all but 90
// degrees) works out from it; one that holds no number is never saved. A hand-over still
// brings none and has it worked out (HandOversAreTakenOnce).
TEST_F(VectorWindowTest, TheLateralDeltaVSavedOpensAsTheWindowShowedIt) {
    const struct {
        const char* typed;
        const char* reopened;
    } cases[] = {{"12e", ""}, {"12,5", ""}, {"1e40", "1e40"}, {"6.5", "6.5"}, {"", ""}};
    for (const auto& c : cases) {
        auto w = open();
        type(*w, {{Pdof1, "25"}, {DV1Lng, "18"}, {Angle2, "150"}, {Angle3, "15"}, {Angle4, "45"}});
        ASSERT_EQ(caption(*w, DV1Lat), "8.3935");
        const QString typed = QString::fromLatin1(c.typed);
        if (typed.isEmpty())
            molvane::test::TypeOver(*w, DV1Lat, typed);  // Delete
        else
            molvane::test::TypeIntoInput(*w, DV1Lat, typed);
        molvane::test::PressKey(w->TextS, Qt::Key_Return);
        if (!typed.isEmpty() && !ReadCompleteNumber(typed).isNumber()) {
            prompter->shown.clear();
            prompter->answers = {answer::Ok};
            w->Command(5)->click();
            ASSERT_EQ(prompter->shown.size(), 1u) << c.typed;
            EXPECT_TRUE(prompter->shown.back().text.startsWith("Nothing was saved: \"Lat. DeltaV1 (Y)\""));
            continue;
        }
        chooser->answers.push_back(path(QStringLiteral("lateral.vec")));
        w->Command(5)->click();
        auto fresh = open();
        chooser->answers.push_back(path(QStringLiteral("lateral.vec")));
        fresh->Command(4)->click();
        const QString shown = caption(*fresh, DV1Lat);
        const TypedNumber n = ReadCompleteNumber(shown);
        if (QString::fromLatin1(c.reopened).isEmpty())
            EXPECT_EQ(shown.toStdString(), "") << c.typed;
        else
            EXPECT_TRUE(n.isNumber() && n.value == std::stod(c.reopened))
                << c.typed << " reopened as " << shown.toStdString();
        EXPECT_EQ(caption(*fresh, Pdof1), caption(*w, Pdof1)) << c.typed;
    }
}

TEST_F(VectorWindowTest, CaseFileLoadsInTheUnitsOnShowAndRoundTrips) {
    currentSettings() = test::MphWithMphSecondary();
    writeFile(QStringLiteral("case.vec"), "2011\r\n44\r\n-99.9999\r\n30\r\n");
    auto w = open();
    ASSERT_TRUE(w->loadCase(path(QStringLiteral("case.vec"))));
    w->refresh();
    EXPECT_EQ(caption(*w, DV1Lng), "30");
    EXPECT_EQ(caption(*w, Pdof1), "30");
    EXPECT_EQ(caption(*w, RangePercent), "5");
    ASSERT_TRUE(w->saveCase(path(QStringLiteral("again.vec"))));
    EXPECT_EQ(readFile(QStringLiteral("again.vec")).split('\n').size(), 49);
    // A file that is not a case file is refused with its name; the case stays.
    writeFile(QStringLiteral("notes.vec"), "hello\r\n");
    prompter->answers.push_back(answer::Ok);
    EXPECT_FALSE(w->loadCase(path(QStringLiteral("notes.vec"))));
    EXPECT_EQ(caption(*w, DV1Lng), "30");
    ASSERT_FALSE(prompter->shown.empty());
    EXPECT_TRUE(prompter->shown.back().text.contains(QStringLiteral("notes.vec")));
}

TEST_F(VectorWindowTest, HandOversAreTakenOnce) {
    RegisterModule<frmVector>(*currentModules());
    RegisterModule<pdof::frmPDOF>(*currentModules());
    // The linear momentum window's hand-over opens the default vector window with it.
    HandOverRequest in;
    in.receiverTag = QStringLiteral("VEC");
    in.transferFileName = QStringLiteral("LMVectorTransfer.vec");
    in.writeTransfer = [](CaseWriter& cw) {
        momentum::WriteVectorFile(cw, {30, 20, {150, 20, 60}, 3000, 3500}, test::FpsWithMphSecondary());
    };
    const HandOverResult r = HandOver(in);
    ASSERT_TRUE(r.received);
    auto* v = qobject_cast<frmVector*>(r.receiver);
    ASSERT_TRUE(v);
    EXPECT_EQ(caption(*v, Pdof1), "30");
    EXPECT_EQ(caption(*v, Weight2), "3500");
    EXPECT_EQ(caption(*v, DV1Lat), "9.9999");  // the handed-over 17.3205 x tan 30, cut
    // A second window opens on its own case, not on the hand-over.
    auto other = open();
    EXPECT_EQ(caption(*other, Pdof1), "");

    // ">DI Ruzi" reaches the omni window once, and its flag is gone afterwards.
    v->Command(8)->click();
    auto* p = qobject_cast<QWidget*>(currentModules()->defaultWindow(u"PFL"));
    ASSERT_TRUE(p);
    EXPECT_FALSE(handoverFlags().VectorToPdof);
    EXPECT_TRUE(molvane::test::ShowsNumber(molvane::test::ShownTexts(*p), 3500));
    EXPECT_TRUE(sessionFlags().PictureRefreshHold);
    p->close();

    // ">LMO" and ">DLM" likewise, each the first time (the window opens on it) and the
    // second (the open window takes it).
    RegisterModule<lm::frmLM>(*currentModules());
    RegisterModule<dlm::frmDigitalMomentum>(*currentModules());
    for (auto [button, tag, flag] :
         {std::tuple{6, u"LMO", &HandoverFlags::TransferToLM}, std::tuple{7, u"DLM", &HandoverFlags::VectorToDlm}}) {
        for (int round = 0; round < 2; ++round) {
            v->Command(button)->click();
            auto* r = qobject_cast<QWidget*>(currentModules()->defaultWindow(tag));
            ASSERT_TRUE(r) << button;
            EXPECT_FALSE(handoverFlags().*flag) << button << " " << round;
            EXPECT_TRUE(molvane::test::ShowsNumber(molvane::test::ShownTexts(*r), 3500)) << button << " " << round;
        }
        qobject_cast<QWidget*>(currentModules()->defaultWindow(tag))->close();
    }
    v->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(VectorWindowTest, AUnitsChangeShowsEveryInputFromItsStoredValue) {
    auto w = open();
    type(*w, {{Pdof1, "30"}, {DV1Lng, "20"}, {SpeedV1, "44"}});
    currentSettings() = test::MphWithMphSecondary();
    w->refresh();
    EXPECT_EQ(caption(*w, DV1Lng), "13.6363");
    EXPECT_EQ(caption(*w, SpeedV1), "30");
    // A click on the input lays the editor over it: the value stays what was typed.
    w->Label_Click(DV1Lng);
    EXPECT_EQ(w->Case.input(DV1Lng).or0(), 20);
    EXPECT_EQ(w->Label1(7)->text(), "DV1 = 15.7459  M/H");
    // "C" empties the inputs and cells, not the speed of the V1 mode.
    w->Command(3)->click();
    EXPECT_EQ(caption(*w, DV1Lng), "");
    EXPECT_FALSE(w->Case.input(Pdof1).given());
    EXPECT_EQ(w->Case.speedV1.or0(), 44);
    EXPECT_EQ(w->Label1(7)->text(), "DV1 = 0  M/H");
}

TEST_F(VectorWindowTest, KeysWalkTheInputsOnShowInScreenOrder) {
    auto w = open();
    molvane::test::TypeIntoInput(*w, Weight2, QStringLiteral("1"));
    molvane::test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), DV1Lng);
    molvane::test::PressKey(w->TextS, Qt::Key_Up);
    EXPECT_EQ(w->editLabelIndex(), Weight2);
    w->Check3(0)->click();
    molvane::test::TypeIntoInput(*w, Pdof1, QStringLiteral("1"));
    molvane::test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), SpeedV1);
    // The adjustment angle takes the slip angle's place and its turn.
    w->Check4->click();
    EXPECT_EQ(w->Check4->text(), "Adjustment Angle:");
    EXPECT_TRUE(w->Label(AdjustmentAngle)->isVisible());
    EXPECT_FALSE(w->Label(SlipAngle)->isVisible());
    molvane::test::TypeIntoInput(*w, AngleDifference, QStringLiteral("5"));
    molvane::test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), AdjustmentAngle);
}

}  // namespace
}  // namespace molvane::vec
