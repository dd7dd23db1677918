#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <algorithm>
#include <cmath>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/prompter.h"
#include "energy/pole/pole_file.h"
#include "energy/pole/pole_window.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::pol {
namespace {

// Four equidistant crushes of 10 in over 60 in, A 300, B 100, W 3000.
PoleCase CrushCase(double pdof = 0) {
    PoleCase c;
    c.weight = 3000;
    c.damageWidth = 60;
    c.stiffnessA = 300;
    c.stiffnessB = 100;
    for (int j = 0; j < 4; ++j) c.crush[std::size_t(j)] = 10;
    c.surface = Front;
    c.pdof = pdof;
    return c;
}

TEST(PoleModelTest, CrushCrash3ProfileEnergyAndForce) {
    const PoleResult r = ComputePoleImpact(CrushCase(), test::FpsWithMphSecondary());
    EXPECT_EQ(r.pointCount, 4);
    EXPECT_DOUBLE_EQ(r.positions[4], 60);
    EXPECT_DOUBLE_EQ(r.positions[2], 20);
    EXPECT_NEAR(r.area, 600, 1e-9);
    EXPECT_NEAR(r.halfSquareIntegral, 3000, 1e-9);
    EXPECT_NEAR(r.averageCrush, 10, 1e-12);
    EXPECT_NEAR(r.centroidDepth, 5, 1e-12);
    EXPECT_NEAR(r.stiffnessG, 450, 1e-9);
    EXPECT_NEAR(r.energyInchPounds, 507000, 1e-6);
    EXPECT_NEAR(r.crushEnergy, 42250, 1e-6);
    EXPECT_NEAR(r.force, 78000, 1e-6);
    EXPECT_NEAR(r.methods[CrushCrash3].averageForce.or0(), 39000, 1e-6);
    EXPECT_NEAR(r.barrierSpeed, 30.1159, 5e-5);
    EXPECT_NEAR(r.methods[CrushCrash3].barrierSpeed.or0(), 30.1159, 5e-5);
    EXPECT_TRUE(r.methods[CrushCrash3].impactSpeed.given());

    // A force direction at 100 degrees from the surface takes no crush energy: no
    // total and no impact speed.
    const PoleResult beyond = ComputePoleImpact(CrushCase(100), test::FpsWithMphSecondary());
    EXPECT_EQ(beyond.force, 0);
    EXPECT_EQ(beyond.crushEnergy, 0);
    EXPECT_TRUE(beyond.methods[CrushCrash3].totalEnergy.blank());
    EXPECT_TRUE(beyond.methods[CrushCrash3].impactSpeed.blank());
    EXPECT_EQ(beyond.impactSpeeds[CrushCrash3], 0);

    // A blank C between two given ones counts 0 in; one measurement is no segment.
    PoleCase gap = CrushCase();
    gap.crush[2] = Quantity();
    EXPECT_NEAR(ComputePoleImpact(gap, test::FpsWithMphSecondary()).area, 400, 1e-9);
    PoleCase one = CrushCase();
    for (int j = 1; j < 4; ++j) one.crush[std::size_t(j)] = Quantity();
    EXPECT_EQ(ComputePoleImpact(one, test::FpsWithMphSecondary()).crushEnergy, 0);
    // Measured widths in place of equal spacing.
    PoleCase measured = CrushCase();
    measured.equidistant = false;
    measured.widths = {10, 20, 30, Quantity(), Quantity()};
    const PoleResult m = ComputePoleImpact(measured, test::FpsWithMphSecondary());
    EXPECT_DOUBLE_EQ(m.positions[4], 60);
    EXPECT_DOUBLE_EQ(m.positions[2], 10);
    EXPECT_NEAR(m.area, 600, 1e-9);
    // No damage width: no crush energy and no barrier speed.
    PoleCase narrow = CrushCase();
    narrow.damageWidth = Quantity();
    EXPECT_EQ(ComputePoleImpact(narrow, test::FpsWithMphSecondary()).crushEnergy, 0);
}

TEST(PoleModelTest, BarrierSpeedsOfTheOtherMethods) {
    PoleCase c;
    c.weight = 3000;
    c.curbWeight = 3000;
    c.maxDeformation = 20;
    c.crushFactor = 27;
    c.length = 180;
    c.frontWidth = 70;
    c.circumference = 30;
    const PoleResult r = ComputePoleImpact(c, test::FpsWithMphSecondary());
    EXPECT_NEAR(r.nystromKostSpeed, 24.8952, 5e-5);
    EXPECT_NEAR(r.vomhofSpeed, 41.6989, 5e-5);
    EXPECT_NEAR(r.woodU, -0.023955, 5e-6);
    EXPECT_NEAR(r.woodPsi, 0.867401, 1e-4);
    EXPECT_NEAR(r.woodBeta, 0.577923, 5e-6);
    EXPECT_NEAR(r.woodLambda, 0.068069, 5e-7);
    EXPECT_NEAR(r.woodEnergy, 53.0823, 5e-5);
    EXPECT_NEAR(r.woodSpeed, 33.8508, 5e-5);
    EXPECT_NEAR(r.woodSpeed * 30 / 44, 23.0801, 5e-5);
    EXPECT_NEAR(r.breakFracture, 41297.06, 5e-3);
    // With V0 0 the offset is 0 and the average force is E / Ca.
    const MethodResult& nk = r.methods[NystromKost];
    EXPECT_EQ(nk.crushOffset, 0);
    EXPECT_NEAR(nk.averageForce.or0(), nk.collisionEnergy.or0() / (20.0 / 24), 1e-6);

    // Nystrom & Kost gives no speed without a deformation or beyond 27179.49 lb.
    PoleCase heavy = c;
    heavy.weight = 27200;
    EXPECT_EQ(ComputePoleImpact(heavy, test::FpsWithMphSecondary()).nystromKostSpeed, 0);
    EXPECT_TRUE(ComputePoleImpact(heavy, test::FpsWithMphSecondary()).methods[NystromKost].impactSpeed.blank());
    // A front width of 0: neither Nystrom & Kost nor Wood shows a speed, only the rows
    // every method shares.
    PoleCase noWidth = c;
    noWidth.frontWidth = 0.0;
    const PoleResult nw = ComputePoleImpact(noWidth, test::FpsWithMphSecondary());
    for (Method m : {NystromKost, Wood}) {
        EXPECT_TRUE(nw.methods[m].barrierSpeed.blank());
        EXPECT_TRUE(nw.methods[m].poleDamageEnergy.given());
        EXPECT_EQ(nw.impactSpeeds[m], 0);
    }
    EXPECT_GT(nw.impactSpeeds[Vomhof], 0);
}

TEST(PoleModelTest, SharedEnergiesAndTheFaultsMended) {
    PoleCase c;
    c.weight = 3000;
    c.maxDeformation = 20;
    c.crushFactor = 27;
    c.poleTranslation = 2;
    // An upright pole takes the full effective force (sin x / x tends to 1).
    c.inclination = 0;
    PoleResult r = ComputePoleImpact(c, test::FpsWithMphSecondary());
    EXPECT_EQ(r.coefficient, 1);
    const MethodResult& v = r.methods[Vomhof];
    EXPECT_DOUBLE_EQ(v.effectiveForce.or0(), v.averageForce.or0());
    EXPECT_DOUBLE_EQ(v.poleTranslationEnergy.or0(), 2 * v.effectiveForce.or0());
    c.inclination = 30;
    EXPECT_NEAR(ComputePoleImpact(c, test::FpsWithMphSecondary()).coefficient, 0.95493, 5e-6);
    c.inclination = 0.001;
    EXPECT_NEAR(ComputePoleImpact(c, test::FpsWithMphSecondary()).coefficient, 1, 1e-9);

    // The Vomhof average force is never negative: a no-damage speed above the barrier
    // speed gives a negative offset force, shown as 0.
    c.noDamageSpeed = 60;
    r = ComputePoleImpact(c, test::FpsWithMphSecondary());
    EXPECT_GE(r.methods[Vomhof].averageForce.or0(), 0);

    // Not fractured: the alternate energy; a drag factor of 0: the translation input is
    // the post-impact energy, both in ft*lbf.
    PoleCase alt;
    alt.weight = 3000;
    alt.fractured = false;
    alt.alternateEnergy = 5000;
    alt.dragFactor = 0;
    alt.dragFactorTypedZero = true;
    alt.translation = 1234;
    r = ComputePoleImpact(alt, test::FpsWithMphSecondary());
    EXPECT_TRUE(r.alternatePostImpact);
    EXPECT_EQ(r.breakFracture, 5000);
    EXPECT_EQ(r.postImpact, 1234);
    // A factor of 0 typed otherwise ("0.0") is a factor: no post-impact energy.
    alt.dragFactorTypedZero = false;
    r = ComputePoleImpact(alt, test::FpsWithMphSecondary());
    EXPECT_FALSE(r.alternatePostImpact);
    EXPECT_EQ(r.postImpact, 0);
    alt.dragFactor = 0.7;
    alt.translation = 10;
    r = ComputePoleImpact(alt, test::FpsWithMphSecondary());
    EXPECT_FALSE(r.alternatePostImpact);
    EXPECT_NEAR(r.postImpact, 21000, 1e-9);

    // Nothing typed: every value finite, no impact speed.
    r = ComputePoleImpact(PoleCase{}, test::FpsWithMphSecondary());
    for (double s : r.impactSpeeds) EXPECT_EQ(s, 0);
}

// A new window has no case; a method whose inputs are not all typed shows none of its
// own results (the rows every method shares stay), and the first input it lacks says
// "Missing", while the methods that have theirs show their results.
TEST(PoleModelTest, NothingTypedShowsNothingAndAMethodWithoutItsInputsShowsNoResult) {
    const Settings s = test::FpsWithMphSecondary();
    const PoleResult none = ComputePoleImpact(PoleCase{}, s);
    EXPECT_NE(none.status, SolveStatus::Solved);
    EXPECT_TRUE(none.notes.empty());
    for (const MethodResult& m : none.methods) EXPECT_TRUE(m.barrierSpeed.blank());

    const auto missing = [](const PoleResult& r) {
        std::vector<const Quantity*> fields;
        for (const FieldNote& n : r.notes) {
            EXPECT_EQ(n.reason, QStringLiteral("Missing"));
            fields.push_back(n.field);
        }
        return fields;
    };
    // The crush column's inputs without the crush depths: no equivalent barrier speed or
    // collision energy of 0; the coefficient and the shared energies stay.
    PoleCase noDepths = CrushCase();
    noDepths.crush = {};
    PoleResult r = ComputePoleImpact(noDepths, s);
    EXPECT_EQ(r.status, SolveStatus::Solved);
    const MethodResult& crush = r.methods[CrushCrash3];
    for (const Quantity* q : {&crush.barrierSpeed, &crush.collisionEnergy, &crush.averageForce, &crush.impactSpeed})
        EXPECT_TRUE(q->blank());
    EXPECT_TRUE(crush.coefficient.given());
    EXPECT_TRUE(crush.postImpactEnergy.given());
    // One reason for each method: the first input it lacks.
    const std::vector<const Quantity*> expected = {&noDepths.crush[0], &noDepths.crushFactor, &noDepths.maxDeformation,
                                                   &noDepths.curbWeight};
    EXPECT_EQ(missing(r), expected);
    // One depth typed: the second is what the crush column lacks.
    noDepths.crush[0] = 10.0;
    EXPECT_EQ(missing(ComputePoleImpact(noDepths, s)).front(), &noDepths.crush[1]);
    // No test weight: every method lacks it, and it says so once.
    PoleCase noWeight = CrushCase();
    noWeight.weight = Quantity();
    noWeight.crushFactor = 27;
    noWeight.maxDeformation = 20;
    EXPECT_EQ(missing(ComputePoleImpact(noWeight, s)), std::vector<const Quantity*>{&noWeight.weight});

    // The crush column whole, Vomhof without its crush factor: only Vomhof is empty.
    PoleCase both = CrushCase();
    both.maxDeformation = 20;
    r = ComputePoleImpact(both, s);
    EXPECT_GT(r.impactSpeeds[CrushCrash3], 0);
    EXPECT_TRUE(r.methods[Vomhof].barrierSpeed.blank());
    EXPECT_EQ(r.impactSpeeds[Vomhof], 0);
    EXPECT_EQ(missing(r).front(), &both.crushFactor);
    // A pole left standing asks for no circumference.
    both.fractured = false;
    both.curbWeight = 3000;
    both.length = 180;
    both.frontWidth = 70;
    both.crushFactor = 27;
    EXPECT_TRUE(missing(ComputePoleImpact(both, s)).empty());
}

TEST(PoleModelTest, SurfaceAngle) {
    const struct {
        int surface;
        double pdof, angle;
    } rows[] = {{Front, 20, 20}, {Rear, 170, -10}, {Rear, -170, 10}, {Rear, 180, 0},    {Rear, 0, 0},
                {Rear, 175, -5}, {Right, 90, 0},   {Left, -90, 0},   {NoSurface, 45, 7}};
    for (const auto& r : rows) EXPECT_EQ(ComputeSurfaceAngle(r.surface, r.pdof, 7), r.angle) << r.surface;
}

TEST(PoleFileTest, LayoutAndReading) {
    PoleCase c = CrushCase();
    c.fractured = false;
    c.surface = Rear;
    c.circumference = 30;
    CaseWriter w;
    WritePolFile(w, c);
    const QString text = w.content();
    EXPECT_TRUE(text.startsWith(" 2000 \r\nFalse\r\nTrue\r\nFalse\r\nTrue\r\nFalse\r\nFalse\r\n \r\n \r\n 0 "))
        << text.toStdString();
    PoleCase back;
    CaseReader r(w.bytes());
    ASSERT_TRUE(ReadPolFile(r, back));
    EXPECT_FALSE(back.fractured);
    EXPECT_EQ(back.surface, Rear);
    EXPECT_EQ(back.circumference, Quantity(30));
    EXPECT_TRUE(back.length.blank());
    EXPECT_EQ(back.crush[3], Quantity(10));

    // "true" in lower case is not set; surface lines all "False" keep the surface.
    PoleCase keep;
    keep.surface = Left;
    CaseReader lower(
        QStringLiteral(" 2000 \r\ntrue\r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\n \r\n \r\n"
                       " 0  3000  -99.9999  0 \r\n"));
    EXPECT_FALSE(ReadPolFile(lower, keep));  // ends after three inputs
    EXPECT_FALSE(keep.fractured);
    EXPECT_EQ(keep.surface, Left);
    EXPECT_EQ(keep.weight, Quantity(3000));
    EXPECT_TRUE(keep.curbWeight.blank());
    EXPECT_EQ(keep.length, Quantity(0));
    EXPECT_TRUE(keep.frontWidth.blank());
}

class PoleWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithMphSecondary();
    }
    static void Type(frmPOL& w, std::initializer_list<std::pair<int, const char*>> inputs) {
        test::TypeIntoInput(w, inputs);
    }
    // The worked case of the four methods: a 3000 lb car, 180 by 70 in, against a pole of
    // 30 in circumference inclined 30 degrees; 20 in of deformation, crush factor 27,
    // four crush measurements of 10 in over 60 in, A 300 and B 100.
    // Without `depths` the crush measurements are left to be typed.
    static void TypeFourMethods(frmPOL& w, bool depths = true) {
        Type(w, {{WeightTest, "3000"},
                 {WeightCurb, "3000"},
                 {VehicleLength, "180"},
                 {FrontWidth, "70"},
                 {Circumference, "30"},
                 {Inclination, "30"},
                 {DeformationMax, "20"},
                 {CrushFactor, "27"},
                 {DamageWidth, "60"},
                 {StiffnessA, "300"},
                 {StiffnessB, "100"}});
        if (depths) Type(w, {{C1, "10"}, {C1 + 1, "10"}, {C1 + 2, "10"}, {C1 + 3, "10"}});
    }
};

TEST_F(PoleWindowTest, TypedCaseShowsTheFourMethods) {
    auto w = test::OpenWindow<frmPOL>();
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_TRUE(w->Check2->isChecked());
    w->Option1(Front)->click();
    TypeFourMethods(*w);
    EXPECT_EQ(w->Data(1)->text(), " 30.1158  f/s");  // 30.11589..., cut
    EXPECT_EQ(w->Data(2)->text(), " 39000  lbf");
    EXPECT_EQ(w->Data(3)->text(), " .9549");
    EXPECT_EQ(w->Data(5)->text(), " 42250  ft*lbf");
    EXPECT_EQ(w->Data(6)->text(), " 41297.0596  ft*lbf");
    EXPECT_EQ(w->Data(11)->text(), " 41.6989  f/s");
    EXPECT_EQ(w->Data(21)->text(), " 24.8952  f/s");
    EXPECT_EQ(w->Data(31)->text(), " 33.8508  f/s");
    EXPECT_EQ(w->Data(30)->text(), " 23.0801  M/H");
    EXPECT_EQ(w->Label2(6)->text(), "Break Fracture Energy (Mak)");
    EXPECT_EQ(w->Label2(16)->text(), "Break Fracture Energy");
    for (int k : {0, 10, 20, 30}) EXPECT_FALSE(w->DataV(k + 8)->text().isEmpty()) << k;
    // The range file holds the four speeds as shown, not cut.
    const std::vector<double> speeds = w->RangeSpeeds();
    ASSERT_EQ(speeds.size(), 4u);
    EXPECT_EQ(speeds[0], w->Result.impactSpeeds[CrushCrash3]);
    EXPECT_EQ(speeds[2], w->Result.impactSpeeds[Wood]);
    EXPECT_EQ(speeds[3], w->Result.impactSpeeds[NystromKost]);
    w->Command_Click(frmPOL::RangeMonteCarlo);
    const QStringList rmc = QString::fromUtf8(readFile(QStringLiteral("POL.rmc"))).split(QStringLiteral("\r\n"));
    ASSERT_GE(rmc.size(), 8);
    EXPECT_EQ(rmc[1], "Vehicle Impact Speed");
    EXPECT_EQ(rmc[3].trimmed(), "4");
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(rmc[4 + k].toDouble(), speeds[std::size_t(k)], 1e-9) << k;
    // A range file that cannot be written hands nothing over, and the user is told why.
    QFile::remove(path(QStringLiteral("POL.rmc")));
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("POL.rmc")));
    const size_t shown = prompter->shown.size();
    prompter->answers.push_back(1);
    w->Command_Click(frmPOL::RangeMonteCarlo);
    EXPECT_EQ(prompter->shown.size(), shown + 1);
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("POL.rmc"))).isDir());

    // Not fractured: the alternate energy input replaces the circumference and the rows
    // say so; editing starts on it.
    w->Check1->click();
    EXPECT_FALSE(w->Label(Circumference)->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Label(AlternateEnergy)->isVisibleTo(w.get()));
    EXPECT_EQ(w->editLabelIndex(), AlternateEnergy);
    EXPECT_EQ(w->Label2(36)->text(), "Alternate Pole Damage");
    Type(*w, {{AlternateEnergy, "1000"}});
    EXPECT_EQ(w->Data(6)->text(), " 1000  ft*lbf");
}

// A new window shows an empty table and says nothing; with the crush depths still to be
// typed the Crush/Crash3 column shows nothing (no barrier speed or energy of 0) and the
// message line says what it lacks, while the other columns show theirs; the reason goes
// as the depths are typed.
// Opened in a laptop's document area (the program maximised), the window takes the room its results need from
// the start: the four methods' energies and speeds widen no panel and move neither the
// panels beside them nor the window's size.
TEST_F(PoleWindowTest, ResultsComingMoveNothing) {
    test::DocumentArea area;
    auto* w = area.open<frmPOL>();
    QMdiSubWindow* sub = area.subWindow();
    test::SettleLayouts();
    const auto places = [&] {
        QStringList out{QStringLiteral("%1").arg(sub->width())};
        for (int f : {CrushCrash3Panel, VomhofPanel, NystromKostPanel, WoodPanel})
            out << QStringLiteral("%1:%2").arg(w->Frame(f)->mapTo(w, QPoint()).x()).arg(w->Frame(f)->width());
        return out.join(u' ').toStdString();
    };
    const std::string opened = places();
    TypeFourMethods(*w);
    test::SettleLayouts();
    ASSERT_FALSE(w->Data(19)->text().isEmpty());
    EXPECT_EQ(places(), opened);
}

TEST_F(PoleWindowTest, NothingTypedShowsNothingAndAColumnWithoutItsInputsSaysWhy) {
    auto w = test::OpenWindow<frmPOL>();
    for (int k : {0, 10, 20, 30})
        for (int i = 0; i < 10; ++i) EXPECT_EQ(w->Data(k + i)->text(), "") << k + i;
    EXPECT_EQ(w->bindings().noteLineText(), "");
    w->Option1(Front)->click();
    TypeFourMethods(*w, false);
    for (int i : {0, 1, 2, 4, 5, 7, 9}) EXPECT_EQ(w->Data(i)->text(), "") << i;
    EXPECT_EQ(w->Data(3)->text(), " .9549");  // the coefficient of the inclined pole stays
    EXPECT_EQ(w->DataV(8)->text(), "");
    EXPECT_EQ(w->Data(11)->text(), " 41.6989  f/s");
    EXPECT_EQ(w->bindings().inputNote(C1), "Missing");
    EXPECT_FALSE(w->bindings().reasonOnShow(C1).isEmpty()) << w->bindings().noteLineText().toStdString();
    Type(*w, {{C1, "10"}, {C1 + 1, "10"}, {C1 + 2, "10"}, {C1 + 3, "10"}});
    EXPECT_EQ(w->Data(1)->text(), " 30.1158  f/s");
    EXPECT_EQ(w->bindings().noteLineText(), "");
}

// Over the four-method case, a size no vehicle, pole or crush can have shows no speed
// in any panel and says why at the input; a size of 0 where the methods give it a
// meaning keeps the panels that can still be formed; a signed value stays a value.
TEST_F(PoleWindowTest, SizesBelowTheirRangeShowNoSpeedAndSayWhy) {
    const struct {
        int input;
        const char* typed;
        const char* reason;  // empty: the panels stay
        int speeds;          // impact speeds on show
    } cases[] = {
        {VehicleLength, "-1", "Must be above 0", 0},
        {VehicleLength, "0", "Must be above 0", 0},
        {WeightTest, "0", "Must be above 0", 0},
        {WeightCurb, "-1", "Must be above 0", 0},
        {FrontWidth, "-1", "Must not be below 0", 0},
        {Circumference, "-1", "Must not be below 0", 0},
        {DeformationMax, "-1", "Must not be below 0", 0},
        {CrushFactor, "-1", "Must not be below 0", 0},
        {StiffnessA, "-1", "Must not be below 0", 0},
        {C1 + 2, "-1", "Must not be below 0", 0},
        {FrontWidth, "0", "", 2},      // Nystrom & Kost and Wood are left out
        {DeformationMax, "0", "", 2},  // no Vomhof speed, no Nystrom & Kost speed
        {Pdof, "-10", "", 4},
        {DamageOffset, "-5", "", 4},
    };
    for (const auto& c : cases) {
        auto w = test::OpenWindow<frmPOL>();
        w->Option1(Front)->click();
        TypeFourMethods(*w);
        test::TypeOver(*w, c.input, QString::fromLatin1(c.typed));
        int speeds = 0;
        for (int k : {0, 10, 20, 30}) speeds += w->DataV(k + 8)->text().isEmpty() ? 0 : 1;
        EXPECT_EQ(speeds, c.speeds) << c.input << " " << c.typed;
        EXPECT_EQ(w->bindings().inputNote(c.input).toStdString(), c.reason) << c.input << " " << c.typed;
        if (c.speeds == 0) {
            EXPECT_EQ(w->Data(1)->text(), "") << c.input << " " << c.typed;
            for (double v : w->RangeSpeeds()) EXPECT_EQ(v, 0) << c.input << " " << c.typed;
        }
    }
}

TEST_F(PoleWindowTest, DragFactorZeroMakesTheTranslationAnEnergy) {
    auto w = test::OpenWindow<frmPOL>();
    // The Vomhof column, whose inputs are these, shows the post-impact energy.
    Type(*w, {{WeightTest, "3000"}, {DeformationMax, "20"}, {CrushFactor, "27"}});
    Type(*w, {{DragFactor, ".5"}, {Translation, "10"}});
    EXPECT_EQ(w->Data(18)->text(), " 15000  ft*lbf");
    EXPECT_EQ(w->Lab(Translation)->text(), "ft ");
    Type(*w, {{DragFactor, "0"}});
    EXPECT_EQ(w->LabelA(Translation)->text(), "Alternate Energy");
    EXPECT_EQ(w->Lab(Translation)->text(), "ft*lbf");
    EXPECT_EQ(w->Label2(8)->text(), "Alternate Post-Impact Energy");
    EXPECT_EQ(w->Data(18)->text(), " 10  ft*lbf");
    // Only the one character "0" asks for the energy: "0.0" is a factor of 0.
    Type(*w, {{DragFactor, "0.0"}});
    EXPECT_EQ(w->Lab(Translation)->text(), "ft ");
    EXPECT_EQ(w->Data(18)->text(), " 0  ft*lbf");
    test::TypeOver(*w, DragFactor, QStringLiteral(" 0"), 0);  // pasted with a blank before it
    EXPECT_EQ(w->Lab(Translation)->text(), "ft ");
    Type(*w, {{DragFactor, "0"}});
    EXPECT_EQ(w->Data(18)->text(), " 10  ft*lbf");
    // The file keeps the factor 0, which the case opened shows as "0": the energy again.
    ASSERT_TRUE(w->saveCase(QStringLiteral("energy.POL")));
    auto back = test::OpenWindow<frmPOL>();
    ASSERT_TRUE(back->loadCase(QStringLiteral("energy.POL")));
    back->refresh();
    EXPECT_EQ(back->LabelA(Translation)->text(), "Alternate Energy");
    EXPECT_EQ(back->Data(18)->text(), " 10  ft*lbf");
    // In metric units the alternate energies are typed in N*m and kept in ft*lbf.
    Settings& s = currentSettings();
    for (int o : {opt::Imperial, opt::Pounds}) s.set(o, 0);
    for (int o : {opt::Metric, opt::Kilograms}) s.set(o);
    w->refresh();
    Type(*w, {{Translation, "1.3558179483"}});
    EXPECT_NEAR(w->Case.translation.or0(), 1, 1e-9);
    w->Check1->click();
    Type(*w, {{AlternateEnergy, "13.558179483"}});
    EXPECT_NEAR(w->Case.alternateEnergy.or0(), 10, 1e-9);
}

TEST_F(PoleWindowTest, WidthsShowForMeasuredSpacingAndTheWalkSkipsThem) {
    auto w = test::OpenWindow<frmPOL>();
    Type(*w, {{C1, "10"}, {C1 + 1, "10"}, {C1 + 2, "10"}});
    EXPECT_FALSE(w->Label(Width1)->isVisibleTo(w.get()));
    w->Check2->click();
    EXPECT_EQ(w->Check2->toolTip(), "Check for Equidistant 'C' Measurements");
    EXPECT_EQ(w->WidthsCaption->text(), "L(2-3)");
    EXPECT_TRUE(w->Label(Width1)->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Label(Width1 + 1)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Label(Width1 + 2)->isVisibleTo(w.get()));
    // Enter on C6 goes round to the first input; Up on the first goes to C6.
    w->Label_Click(C1 + 5);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), WeightTest);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Up);
    EXPECT_EQ(w->editLabelIndex(), C1 + 5);
}

TEST_F(PoleWindowTest, CaseRoundTripAndRefusedFile) {
    auto w = test::OpenWindow<frmPOL>();
    w->Option1(Rear)->click();
    w->Check2->click();
    Type(*w, {{WeightTest, "3000"}, {Pdof, "175"}, {C1, "10"}, {C1 + 1, "12"}, {Width1, "30"}});
    ASSERT_TRUE(w->saveCase(QStringLiteral("pole.POL")));
    auto back = test::OpenWindow<frmPOL>();
    ASSERT_TRUE(back->loadCase(QStringLiteral("pole.POL")));
    back->refresh();
    EXPECT_EQ(back->Case.surface, Rear);
    EXPECT_TRUE(back->Option1(Rear)->isChecked());
    EXPECT_FALSE(back->Check2->isChecked());
    EXPECT_EQ(back->Label(Pdof)->caption(), "175");
    EXPECT_EQ(back->Label(Width1)->caption(), "30");
    EXPECT_EQ(back->Result.surfaceAngle, -5);
    EXPECT_EQ(back->Data(5)->text(), w->Data(5)->text());

    // A file that is not a case file is refused and the case stays.
    writeFile(QStringLiteral("other.POL"), "not a pole case\r\n");
    prompter->answers.push_back(1);
    EXPECT_FALSE(back->loadCase(QStringLiteral("other.POL")));
    EXPECT_EQ(back->Label(Pdof)->caption(), "175");
}

}  // namespace
}  // namespace molvane::pol
