#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/module_registry.h"
#include "core/program_services.h"
#include "core/save_result.h"
#include "core/units.h"
#include "energy/kinetic_energy/kinetic_energy_file.h"
#include "energy/kinetic_energy/kinetic_energy_window.h"
#include "forms/copy_option.h"
#include "support/form_access.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::ker {
namespace {

// Weight, metre, kilogram and speed settings in any mix.
Settings Mixed(bool kilograms, bool metres) {
    Settings s = test::FpsWithFpsSecondary();
    s.set(opt::Pounds, kilograms ? 0 : 1);
    s.set(opt::Kilograms, kilograms ? 1 : 0);
    s.set(opt::Imperial, metres ? 0 : 1);
    s.set(opt::Metric, metres ? 1 : 0);
    return s;
}

Phase ByDrag(double w, double f, double d) {
    Phase p;
    p.weight = w, p.dragFactor = f, p.distance = d;
    return p;
}

TEST(KineticEnergyModelTest, PhaseEnergySpeedAndFormulae) {
    const Settings s = test::FpsWithFpsSecondary();
    KineticEnergyCase c;
    c.phases[1] = ByDrag(3000, .7, 100);
    const KineticEnergyResult r = ComputePhase(c, 1, s);
    EXPECT_DOUBLE_EQ(r.energy.or0(), 210000);
    EXPECT_DOUBLE_EQ(r.total.or0(), 210000);
    EXPECT_EQ(FmtEnergy(r.energy.or0(), s).text, " 210000  ft*lbf");
    EXPECT_EQ(FmtSpeedPrimary(r.speed.or0(), s).text, " 67.1416  f/s");
    EXPECT_EQ(r.formulae[2], "V = Sqr(2*210000/(3000/32.2))");
    EXPECT_EQ(r.formulae[3], "67.1416 = Sqr(2*210000/(93.1677))");
    EXPECT_EQ(r.momentumText, "201424.8  lbs*f/s");  // 3000 x 67.1416
    EXPECT_DOUBLE_EQ(r.dragFactor.or0(), .7);

    const struct {
        const char* what;
        Phase p;
        double energy;
        bool speed;
    } rows[] = {
        {"weight and speed",
         [] {
             Phase p;
             p.weight = 3000, p.speed = 88;
             return p;
         }(),
         88 * 88 * (3000 / 32.2 * .5), true},
        // An energy entered wins over a weight group a file may also hold.
        {"energy and weight group",
         [] {
             Phase p = ByDrag(3000, .7, 100);
             p.energy = 5000;
             return p;
         }(),
         5000, true},
        {"weight only",
         [] {
             Phase p;
             p.weight = 3000;
             return p;
         }(),
         0, true},
        {"energy, no weight",
         [] {
             Phase p;
             p.energy = 5000;
             return p;
         }(),
         5000, false},
        {"values not above 0 are absent", [] { return ByDrag(-3000, .7, 0); }(), 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        KineticEnergyCase k;
        k.phases[1] = row.p;
        const KineticEnergyResult rr = ComputePhase(k, 1, s);
        EXPECT_DOUBLE_EQ(rr.energy.or0(), row.energy);
        EXPECT_EQ(rr.speed.given(), row.speed);
        EXPECT_EQ(rr.weight.given(), row.speed);
        if (!row.speed) {
            EXPECT_TRUE(rr.momentumText.isEmpty());
        }
    }
}

TEST(KineticEnergyModelTest, TotalsRunOverThePhasesUpToTheOneComputed) {
    const Settings s = test::FpsWithFpsSecondary();
    KineticEnergyCase c;
    for (int i = 1; i <= 5; ++i) c.phases[size_t(i)].energy = 1000.0 * i;
    EXPECT_DOUBLE_EQ(ComputePhase(c, 5, s).total.or0(), 15000);
    EXPECT_DOUBLE_EQ(ComputePhase(c, 2, s).total.or0(), 3000);
    // Phase 0 is no phase: a total of 0, nothing of a phase.
    const KineticEnergyResult none = ComputePhase(c, 0, s);
    EXPECT_DOUBLE_EQ(none.total.or0(), 0);
    EXPECT_TRUE(none.energy.blank());
}

TEST(KineticEnergyModelTest, CriticalVehicleUsesTheConfiguredGravityThroughout) {
    KineticEnergyCase c;
    c.phases[1] = ByDrag(3000, .7, 100);
    c.criticalWeight = 3000;
    for (const double g : {32.2, 9.81 / 0.3048}) {
        Settings s = test::FpsWithFpsSecondary();
        s.Gravity = g;
        const KineticEnergyResult r = ComputePhase(c, 1, s);
        EXPECT_NEAR(r.criticalSpeed.or0(), std::sqrt(2 * 210000 * g / 3000), 1e-4);
        // The energy at the speed shown is the total again (to the cut of the speed).
        EXPECT_NEAR(r.criticalEnergy.or0(), 210000, 5);
        EXPECT_EQ(r.formulae[1], "Vcritical = Sqr(2 * Ke(t) / (Wcritical / g))");
    }
    // A critical vehicle with no energy to share stands still.
    KineticEnergyCase still;
    still.criticalWeight = 3000;
    const KineticEnergyResult r = ComputePhase(still, 0, test::FpsWithFpsSecondary());
    EXPECT_DOUBLE_EQ(r.criticalSpeed.or0(), 0);
    EXPECT_DOUBLE_EQ(r.criticalBarEnergy, 0);
}

TEST(KineticEnergyModelTest, MixedUnitSettingsGiveTheSameEnergyAndSpeeds) {
    // 1500 kg sliding 30 m at f .7, entered in internal units: the length setting
    // changes no energy or speed, and neither setting the speed sqrt(2 g f d).
    KineticEnergyCase c;
    c.phases[1] = ByDrag(1500 * unit::LbPerKg, .7, 30 / 0.3048);
    c.criticalWeight = 1500 * unit::LbPerKg;
    for (const bool kg : {false, true}) {
        const KineticEnergyResult base = ComputePhase(c, 1, Mixed(kg, false));
        for (const bool m : {false, true}) {
            SCOPED_TRACE(QStringLiteral("kg %1, m %2").arg(kg).arg(m).toStdString());
            const Settings s = Mixed(kg, m);
            const KineticEnergyResult r = ComputePhase(c, 1, s);
            EXPECT_DOUBLE_EQ(r.energy.or0(), base.energy.or0());
            EXPECT_NEAR(r.speed.or0(), std::sqrt(2 * s.Gravity * .7 * 30 / 0.3048), 1e-9);
            EXPECT_NEAR(r.criticalSpeed.or0(), r.speed.or0(), 1e-3);
        }
    }
    // Kilograms are a mass: its weight is m g with the program's g, so with metres the
    // energy in N*m is m g f d (36287 kg, f .1, 100 m at g 9.81 gave 3558479 N*m, the
    // g the pound-kilogram factor holds, where m g f d is 3559754).
    for (const Settings& si : {Mixed(true, true), test::MetricKphWithMps()}) {
        Settings s = si;
        s.set(opt::Pounds, 0);
        s.set(opt::Kilograms);
        const double g = s.Gravity * 0.3048;
        const KineticEnergyResult r = ComputePhase(c, 1, s);
        EXPECT_NEAR(FmtEnergy(r.energy.or0(), s).display, .7 * 30 * 1500 * g, 1e-6);
        EXPECT_TRUE(r.momentumText.endsWith("  kg*m/s"));
        EXPECT_TRUE(r.formulae[2].contains("/(1500))"));
        KineticEnergyCase heavy;
        heavy.phases[1] = ByDrag(36287 * unit::LbPerKg, .1, 100 / 0.3048);
        EXPECT_NEAR(FmtEnergy(ComputePhase(heavy, 1, s).energy.or0(), s).display, 36287 * g * .1 * 100, 1e-6);
    }
}

// A value not above 0 counts as not given, exactly as a blank does, and says so; a
// weight form begun but not complete names what it lacks. A weight of -3000 with f .7
// over 100 ft gave energies of 0 and no reason.
TEST(KineticEnergyModelTest, ValuesNotCountedAndFormsNotCompleteSaySo) {
    const Settings s = test::FpsWithFpsSecondary();
    const Quantity none;
    const auto phase = [](Quantity e, Quantity w, Quantity f, Quantity d, Quantity v) {
        Phase p;
        p.energy = e, p.weight = w, p.dragFactor = f, p.distance = d, p.speed = v;
        return p;
    };
    using Note = std::pair<Quantity Phase::*, const char*>;
    const char* const notCounted = "Counts as not given";
    const struct {
        const char* what;
        Phase p;
        std::vector<Note> notes;
    } rows[] = {
        {"f and d, weight below 0", phase(none, -3000, .7, 100, none), {{&Phase::weight, notCounted}}},
        {"f and d, weight 0", phase(none, 0, .7, 100, none), {{&Phase::weight, notCounted}}},
        {"f and d, no weight", phase(none, none, .7, 100, none), {{&Phase::weight, "Missing"}}},
        {"a speed, no weight", phase(none, none, none, none, 88), {{&Phase::weight, "Missing"}}},
        {"a weight and f, no distance", phase(none, 3000, .7, none, none), {{&Phase::distance, "Missing"}}},
        {"a drag factor below 0", phase(none, 3000, -.7, 100, none), {{&Phase::dragFactor, notCounted}}},
        {"an energy and a weight below 0", phase(5000, -1, none, none, none), {{&Phase::weight, notCounted}}},
        {"an energy of 0", phase(0, none, none, none, none), {{&Phase::energy, notCounted}}},
        // The method's own phases: a weight alone has the energy 0, an energy needs no weight.
        {"a weight alone", phase(none, 3000, none, none, none), {}},
        {"an energy alone", phase(5000, none, none, none, none), {}},
        {"f, d and a weight", phase(none, 3000, .7, 100, none), {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        KineticEnergyCase c;
        c.phases[1] = row.p;
        const KineticEnergyResult r = ComputePhase(c, 1, s);
        ASSERT_EQ(r.notes.size(), row.notes.size());
        for (size_t k = 0; k < row.notes.size(); ++k) {
            EXPECT_EQ(r.notes[k].field, &(c.phases[1].*row.notes[k].first)) << k;
            EXPECT_EQ(r.notes[k].reason, row.notes[k].second) << k;
        }
        // Whatever counts as not given gives what a blank gives.
        KineticEnergyCase blanked = c;
        for (Quantity Phase::*f : {&Phase::energy, &Phase::weight, &Phase::dragFactor, &Phase::distance, &Phase::speed})
            if (!((blanked.phases[1].*f).or0() > 0)) blanked.phases[1].*f = Quantity();
        const KineticEnergyResult b = ComputePhase(blanked, 1, s);
        EXPECT_EQ(r.energy, b.energy);
        EXPECT_EQ(r.weight, b.weight);
        EXPECT_EQ(r.speed, b.speed);
        EXPECT_EQ(r.total, b.total);
    }
    // A phase the total takes says so too; the phase beyond it does not yet.
    KineticEnergyCase c;
    c.phases[1] = phase(none, -3000, .7, 100, none);
    c.phases[2] = phase(1000, none, none, none, none);
    c.phases[3] = phase(none, -1, .7, 100, none);
    const KineticEnergyResult two = ComputePhase(c, 2, s);
    ASSERT_EQ(two.notes.size(), 1u);
    EXPECT_EQ(two.notes[0].field, &c.phases[1].weight);
    EXPECT_DOUBLE_EQ(two.total.or0(), 1000);
    // A critical weight not above 0 is no critical vehicle.
    for (const double wc : {-3000.0, 0.0}) {
        c.criticalWeight = wc;
        const KineticEnergyResult r = ComputePhase(c, 2, s);
        EXPECT_TRUE(r.criticalSpeed.blank()) << wc;
        ASSERT_EQ(r.notes.size(), 2u) << wc;
        EXPECT_EQ(r.notes[1].field, &c.criticalWeight);
        EXPECT_EQ(r.notes[1].reason, notCounted);
    }
}

TEST(KineticEnergyModelTest, PhaseNumbersStayInOneToFifteen) {
    const struct {
        double typed;
        int phase;
    } rows[] = {{3, 3},
                {2.5, 2},
                {3.5, 4},
                {0, 1},
                {-4, 1},
                {15, 15},
                {16, 15},
                {1e300, 15},
                {14.6, 15},
                {std::numeric_limits<double>::quiet_NaN(), 1},
                {-std::numeric_limits<double>::infinity(), 1}};
    for (const auto& r : rows) EXPECT_EQ(BoundedPhase(r.typed), r.phase) << r.typed;
    EXPECT_EQ(BoundedPhaseEnd(-1), 0);
    EXPECT_EQ(BoundedPhaseEnd(4), 4);
    EXPECT_EQ(BoundedPhaseEnd(32767), 16);
}

TEST(KineticEnergyModelTest, SingleEntryRuleKeepsTheFormsApart) {
    const auto full = [] {
        Phase p = ByDrag(3000, .7, 100);
        p.energy = 5000, p.speed = 88;
        return p;
    };
    const struct {
        int typed;
        bool energy, weight, factor, distance, speed;  // kept
    } rows[] = {{Energy, true, false, false, false, false},   {Weight, false, true, true, true, true},
                {DragFactor, false, true, true, true, false}, {Distance, false, true, true, true, false},
                {Speed, false, true, false, false, true},     {CriticalWeight, true, true, true, true, true}};
    for (const auto& r : rows) {
        Phase p = full();
        ApplySingleEntryRule(p, r.typed);
        EXPECT_EQ(p.energy.given(), r.energy) << r.typed;
        EXPECT_EQ(p.weight.given(), r.weight) << r.typed;
        EXPECT_EQ(p.dragFactor.given(), r.factor) << r.typed;
        EXPECT_EQ(p.distance.given(), r.distance) << r.typed;
        EXPECT_EQ(p.speed.given(), r.speed) << r.typed;
    }
}

TEST(KineticEnergyFileTest, RoundTripAndShortOrOddFiles) {
    KineticEnergyCase c;
    c.phaseEnd = 4;
    c.criticalWeight = 2500;
    c.phases[1] = ByDrag(3000, .7, 100);
    c.phases[2].energy = 12345.678901234;
    c.phases[3].weight = 0;  // emptied by typing: written blank
    c.phases[3].speed = 88;
    CaseWriter w;
    WriteKerFile(w, c);
    const QString text = QString::fromUtf8(w.bytes());
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 18);
    EXPECT_EQ(lines[0].trimmed(), "2005");
    EXPECT_EQ(lines[1].trimmed(), "4");
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("-99.9999      -99.9999")));

    KineticEnergyCase back;
    CaseReader r(w.bytes());
    ReadKerFile(r, back);
    EXPECT_EQ(back.phaseEnd, 4);
    EXPECT_DOUBLE_EQ(back.criticalWeight.or0(), 2500);
    EXPECT_DOUBLE_EQ(back.phases[1].dragFactor.or0(), .7);
    EXPECT_DOUBLE_EQ(back.phases[2].energy.or0(), 12345.678901234);
    EXPECT_TRUE(back.phases[3].weight.blank());
    EXPECT_DOUBLE_EQ(back.phases[3].speed.or0(), 88);
    EXPECT_TRUE(back.phases[15].energy.blank());

    // A short file keeps what it does not reach; a phase end out of range is bounded.
    KineticEnergyCase kept;
    kept.criticalWeight = 1000;
    CaseReader shortFile(QStringLiteral(" 2005 \r\n 99 \r\n"));
    ReadKerFile(shortFile, kept);
    EXPECT_EQ(kept.phaseEnd, 16);
    EXPECT_DOUBLE_EQ(kept.criticalWeight.or0(), 1000);
}

class KineticEnergyWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
    }
    static void Click(frmKE& w, int button) { QTest::mouseClick(w.Command(button), Qt::LeftButton); }
    static void EnterPhase(frmKE& w, const char* weight, const char* factor, const char* distance) {
        test::TypeIntoInput(w, Weight, QString::fromLatin1(weight));
        test::TypeIntoInput(w, DragFactor, QString::fromLatin1(factor));
        test::TypeIntoInput(w, Distance, QString::fromLatin1(distance));
        Click(w, frmKE::Compute);
    }
};

// Opened with its case in the document area of a 1366x768 screen, the window stands
// whole: its panels flow into more columns across the room beside them.
TEST_F(KineticEnergyWindowTest, OpensWholeInTheDocumentAreaOfALaptopScreen) {
    {
        auto typed = test::OpenWindow<frmKE>();
        test::TypeOver(*typed, {{1, "1000"}, {2, "3000"}, {3, ".7"}, {5, "30"}});
        ASSERT_TRUE(test::WriteCaseFile(*typed, QStringLiteral("phase.ker")));
    }
    QMdiArea area;
    test::ShowLaptopDocumentArea(area);
    auto* w = test::OpenInAreaWith<frmKE>(area, QStringLiteral("phase.ker"));
    test::SettleLayouts();
    const QScrollArea* page = w->findChild<QScrollArea*>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0);
}

TEST_F(KineticEnergyWindowTest, TypedPhaseComputesAndTheBlockMovesOn) {
    auto w = test::OpenWindow<frmKE>();
    EnterPhase(*w, "3000", ".7", "100");
    EXPECT_EQ(w->Labelo(1)->text(), "210000  ft*lbf");
    EXPECT_EQ(w->Labelo(3)->text(), " 67.1416  f/s");
    EXPECT_EQ(w->Labelo(5)->text(), "210000  ft*lbf");
    EXPECT_EQ(w->Labelo(8)->text(), ".7");
    EXPECT_EQ(w->Labela(12)->text(), "Phase 1");
    EXPECT_EQ(w->LabelF(3)->text(), "67.1416 = Sqr(2*210000/(93.1677))");
    // The block is on phase 2, empty; Compute waits for an entry.
    EXPECT_EQ(w->Label(PhaseNumber)->caption(), "2");
    EXPECT_EQ(w->Frame(1)->title(), "Kinetic Energy - Phase 2");
    EXPECT_EQ(w->Label(Weight)->caption(), "");
    EXPECT_EQ(w->Command(frmKE::Compute)->text(), "Re-Compute");
    EXPECT_FALSE(w->Command(frmKE::Compute)->isEnabled());

    // A second phase by its energy, then the critical vehicle.
    test::TypeIntoInput(*w, Energy, QStringLiteral("40000"));
    Click(*w, frmKE::Compute);
    EXPECT_EQ(w->Labelo(5)->text(), "250000  ft*lbf");
    EXPECT_EQ(w->Labelo(3)->text(), "");
    test::TypeIntoInput(*w, CriticalWeight, QStringLiteral("3000"));
    Click(*w, frmKE::ComputeCritical);
    EXPECT_EQ(w->Labelo(6)->text(), " 73.2575  f/s");
    EXPECT_EQ(w->LabelF(2)->text(), "Vcritical = Sqr(2*250000/(3000/32.2))");
    EXPECT_GT(w->ProgressBar1[0]->widget()->value(), 0);
    // The critical speed goes to the clipboard, its output marked.
    w->OptionCopy->button()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "73.2575");
    EXPECT_TRUE(w->OptionCopy->marked());
    test::TypeIntoInput(*w, Energy, QStringLiteral("1"));
    EXPECT_FALSE(w->OptionCopy->button()->isChecked());
    EXPECT_FALSE(w->OptionCopy->marked());
}

// A weight below 0 counts as not given, as a blank one does: a phase weight of -3000
// (f .7, D 100) gave energies of 0 and no reason. "Compute" takes the phase in as it
// would with no weight (an energy of 0, no speed) and the block moves on; the weight
// says why as it is typed, and the message line by its phase once the block has moved
// on, until the weight is one. The critical vehicle's the same.
TEST_F(KineticEnergyWindowTest, AWeightBelowZeroCountsAsNotGivenAndSaysSo) {
    const struct {
        const char* weight;
        const char* typed;     // the reason as it is typed
        const char* computed;  // the reason once the phase is computed
    } rows[] = {{"-3000", "Counts as not given", "Counts as not given"},
                {"0", "Counts as not given", "Counts as not given"},
                {"", "", "Missing"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.weight);
        auto w = test::OpenWindow<frmKE>();
        EnterPhase(*w, "3000", ".7", "100");
        ASSERT_EQ(w->Labelo(5)->text(), "210000  ft*lbf");
        test::TypeIntoInput(*w, Weight, QString::fromLatin1(row.weight));
        test::TypeIntoInput(*w, DragFactor, QStringLiteral(".7"));
        test::TypeIntoInput(*w, Distance, QStringLiteral("100"));
        const QString typed = QString::fromLatin1(row.typed);
        EXPECT_EQ(w->bindings().inputNote(Weight), typed);
        EXPECT_EQ(w->bindings().noteLineText(), typed.isEmpty() ? QString() : QStringLiteral("Weight: ") + typed);
        Click(*w, frmKE::Compute);
        // Phase 2 as with no weight: an energy of 0, no weight, speed or momentum.
        EXPECT_EQ(w->Labelo(1)->text(), "0  ft*lbf");
        for (int o : {0, 2, 3, 4}) EXPECT_EQ(w->Labelo(o)->text(), "") << o;
        EXPECT_EQ(w->Labelo(5)->text(), "210000  ft*lbf");
        EXPECT_EQ(w->Label(PhaseNumber)->caption(), "3");
        EXPECT_EQ(w->bindings().inputNote(Weight), "");
        EXPECT_EQ(w->bindings().noteLineText(),
                  QStringLiteral("Weight of phase 2: ") + QString::fromLatin1(row.computed));
        // Back on phase 2, a weight typed there takes the reason away.
        w->Command1_Click(0);
        ASSERT_EQ(w->Frame(1)->title(), "Kinetic Energy - Phase 2");
        EXPECT_EQ(w->bindings().inputNote(Weight), typed);
        test::TypeOver(*w, Weight, QStringLiteral("3000"));
        EXPECT_EQ(w->bindings().noteLineText(), "");
        Click(*w, frmKE::Compute);
        EXPECT_EQ(w->Labelo(5)->text(), "420000  ft*lbf");
        EXPECT_EQ(w->bindings().noteLineText(), "");
    }

    auto w = test::OpenWindow<frmKE>();
    EnterPhase(*w, "3000", ".7", "100");
    test::TypeIntoInput(*w, CriticalWeight, QStringLiteral("-1"));
    EXPECT_EQ(w->bindings().noteLineText(), "Weight (Critical Vehicle): Counts as not given");
    Click(*w, frmKE::ComputeCritical);
    EXPECT_EQ(w->Labelo(5)->text(), "210000  ft*lbf");
    EXPECT_EQ(w->Labelo(6)->text(), "");
    EXPECT_FALSE(w->bindings().reasonOnShow(CriticalWeight).isEmpty());
    test::TypeOver(*w, CriticalWeight, QStringLiteral("3000"));
    EXPECT_EQ(w->bindings().noteLineText(), "");
    Click(*w, frmKE::ComputeCritical);
    EXPECT_EQ(w->Labelo(6)->text(), " 67.1416  f/s");
}

// Kilograms are a mass, which weighs m g with the program's g: 36287 kg at f .1 over
// 100 m gave 3558479 N*m, where m g f d with g 9.81 is 3559754.7.
TEST_F(KineticEnergyWindowTest, AMassInKilogramsWeighsWithTheProgramsGravity) {
    Settings s = test::MetricKphWithMps();
    s.set(opt::Pounds, 0);
    s.set(opt::Kilograms);
    currentSettings() = s;
    auto w = test::OpenWindow<frmKE>();
    EnterPhase(*w, "36287", ".1", "100");
    EXPECT_EQ(w->Labelo(1)->text(), "3559754.7  N*m");
    EXPECT_EQ(w->Labelo(3)->text(), " 50.4257  K/H");  // sqrt(2 x 9.81 x .1 x 100) m/s
}

// Saved and reopened, 36287 kg at f .1 over 100 m showed 3559754.6999 N*m: the
// distance came back as 99.9999999999999 m and the cut fell below the boundary. A case
// reopened shows what it showed, in metric as in M/H.
TEST_F(KineticEnergyWindowTest, AReopenedCaseShowsWhatItShowed) {
    Settings kilograms = test::MetricKphWithMps();
    kilograms.set(opt::Pounds, 0);
    kilograms.set(opt::Kilograms);
    const struct {
        const char* units;
        Settings settings;
        std::pair<int, const char*> typed[3];
        const char* energy;
    } rows[] = {
        {"metric", kilograms, {{Weight, "36287"}, {DragFactor, ".1"}, {Distance, "100"}}, "3559754.7  N*m"},
        {"M/H", test::MphWithFpsSecondary(), {{Weight, "36287"}, {Speed, "37.3"}, {CriticalWeight, "3000"}}, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.units);
        currentSettings() = r.settings;
        auto w = test::OpenWindow<frmKE>();
        test::TypeIntoInput(*w, r.typed);
        Click(*w, frmKE::Compute);
        if (r.energy) {
            EXPECT_EQ(w->Labelo(1)->text(), r.energy);
        }
        std::vector<QString> shown;
        for (int o = 0; o <= 11; ++o) shown.push_back(w->Labelo(o)->text());
        w->Command1_Click(0);  // back on the phase computed, as the case reopens
        std::vector<QString> typed;
        for (int i = Energy; i <= CriticalWeight; ++i) typed.push_back(w->Label(i)->caption());
        ASSERT_TRUE(w->saveCase(QStringLiteral("shown.ker")));

        auto back = test::OpenWindow<frmKE>();
        ASSERT_TRUE(back->loadCase(QStringLiteral("shown.ker")));
        back->refresh();
        for (int o = 0; o <= 11; ++o) EXPECT_EQ(back->Labelo(o)->text(), shown[size_t(o)]) << o;
        for (int i = Energy; i <= CriticalWeight; ++i) EXPECT_EQ(back->Label(i)->caption(), typed[size_t(i - 1)]) << i;
    }
}

// A case closed after "Compute" opened on the phase after the one computed (an empty
// "Phase 3" with "Phase 2 Energy 0" on show after an empty phase was computed): it
// opens on the last phase computed, its entries in the block and its results beside.
TEST_F(KineticEnergyWindowTest, AClosedCaseReopensOnTheLastPhaseComputed) {
    {
        auto w = test::OpenWindow<frmKE>();
        EnterPhase(*w, "3000", ".7", "100");
        EXPECT_EQ(w->Label(PhaseNumber)->caption(), "2");
        w->close();
    }
    auto back = test::OpenWindow<frmKE>();
    EXPECT_EQ(back->Label(PhaseNumber)->caption(), "1");
    EXPECT_EQ(back->Frame(InputPanel)->title(), "Kinetic Energy - Phase 1");
    EXPECT_EQ(back->Label(Weight)->caption(), "3000");
    EXPECT_EQ(back->Label(Distance)->caption(), "100");
    EXPECT_EQ(back->Labela(PhaseCaption)->text(), "Phase 1");
    EXPECT_EQ(back->Labelo(1)->text(), "210000  ft*lbf");
    EXPECT_EQ(back->Command(frmKE::Compute)->text(), "Re-Compute");
    // Computing it again moves the block on as ever.
    Click(*back, frmKE::Compute);
    EXPECT_EQ(back->Label(PhaseNumber)->caption(), "2");
    EXPECT_EQ(back->Labelo(5)->text(), "210000  ft*lbf");
}

// A distance of 1e40 blanked every result without a reason: a value too large to show
// plainly says so at its input as it is typed, and by its phase once the block has
// moved on, until it is one a motion has.
TEST_F(KineticEnergyWindowTest, AValueBeyondAnyCaseSaysWhyAtItsInput) {
    auto w = test::OpenWindow<frmKE>();
    test::TypeIntoInput(*w, Weight, QStringLiteral("3000"));
    test::TypeIntoInput(*w, DragFactor, QStringLiteral(".7"));
    test::TypeIntoInput(*w, Distance, QStringLiteral("1e40"));
    EXPECT_EQ(w->bindings().noteLineText(), "Distance: Gives no possible result");
    Click(*w, frmKE::Compute);
    for (int o = 0; o <= 11; ++o) EXPECT_EQ(w->Labelo(o)->text(), "") << o;
    EXPECT_EQ(w->bindings().noteLineText(), "Distance of phase 1: Gives no possible result");
    EXPECT_FALSE(w->bindings().reasonOnShow(Distance).isEmpty());
    w->Command1_Click(0);
    test::TypeOver(*w, Distance, QStringLiteral("100"));
    EXPECT_EQ(w->bindings().noteLineText(), "");
    Click(*w, frmKE::Compute);
    EXPECT_EQ(w->Labelo(1)->text(), "210000  ft*lbf");
    test::TypeIntoInput(*w, CriticalWeight, QStringLiteral("1e40"));
    Click(*w, frmKE::ComputeCritical);
    EXPECT_EQ(w->Labelo(5)->text(), "");
    EXPECT_EQ(w->bindings().noteLineText(), "Weight (Critical Vehicle): Gives no possible result");
}

// "12,5" as a phase weight, then "Compute", said "Weight of phase 1: Missing; Weight:
// Not a number (...)" and left the note on phase 2's empty weight; then it took the
// phase in as one of "0 ft*lbf". "Compute" makes no phase of a text that is no number:
// the block stays, the text says why. Stepped on from, the text goes with its phase,
// said once by its phase, gives no results while the outputs take that phase, and
// comes back with it.
TEST_F(KineticEnergyWindowTest, TextThatIsNoNumberStaysWithItsPhase) {
    const QString comma = QStringLiteral("Not a number (type it without a comma: 12.5 or 1000)");
    auto w = test::OpenWindow<frmKE>();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EnterPhase(*w, "12,5", ".7", "100");
    EXPECT_EQ(w->Frame(InputPanel)->title(), "Kinetic Energy - Phase 1");
    EXPECT_EQ(w->Label(Weight)->caption(), "12,5");
    EXPECT_EQ(w->bindings().noteLineText(), QStringLiteral("Weight: ") + comma);
    EXPECT_EQ(w->Labelo(1)->text(), "");
    EXPECT_EQ(w->Labelo(5)->text(), "");
    EXPECT_EQ(w->Command(frmKE::Compute)->text(), "Compute");
    EXPECT_EQ(w->Case.phaseEnd, 0);
    // "12e" is no number once the click on Compute completes it.
    test::TypeOver(*w, Weight, QStringLiteral("12e"));
    Click(*w, frmKE::Compute);
    EXPECT_EQ(w->Frame(InputPanel)->title(), "Kinetic Energy - Phase 1");
    EXPECT_EQ(w->Labelo(1)->text(), "");
    EXPECT_EQ(w->Case.phaseEnd, 0);
    test::TypeOver(*w, Weight, QStringLiteral("12,5"));
    // Stepped on to phase 2, the text stays with phase 1 and phase 1 gives no results.
    w->Command1_Click(1);
    EXPECT_EQ(w->Frame(InputPanel)->title(), "Kinetic Energy - Phase 2");
    EXPECT_EQ(w->bindings().noteLineText(), QStringLiteral("Weight of phase 1: ") + comma);
    EXPECT_EQ(w->bindings().inputNote(Weight), "");
    EXPECT_EQ(w->Label(Weight)->caption(), "");
    EXPECT_EQ(w->Labelo(1)->text(), "");
    EXPECT_EQ(w->Labelo(5)->text(), "");
    // Back on phase 1 the text is there again with its reason.
    w->Command1_Click(0);
    EXPECT_EQ(w->Label(Weight)->caption(), "12,5");
    EXPECT_EQ(w->bindings().noteLineText(), QStringLiteral("Weight: ") + comma);
    // So it does when the phase is typed: the keys stay in the phase field.
    test::TypeIntoInput(*w, PhaseNumber, QStringLiteral("2"));
    EXPECT_EQ(w->Frame(InputPanel)->title(), "Kinetic Energy - Phase 2");
    EXPECT_EQ(w->bindings().noteLineText(), QStringLiteral("Weight of phase 1: ") + comma);
    EXPECT_EQ(w->editLabelIndex(), PhaseNumber);
    test::TypeKeys(w->TextS, QStringLiteral("\b1"));
    EXPECT_EQ(w->Label(PhaseNumber)->caption(), "1");
    EXPECT_EQ(w->Label(Weight)->caption(), "12,5");
    test::TypeOver(*w, Weight, QStringLiteral("3000"));
    EXPECT_EQ(w->bindings().noteLineText(), "");
    Click(*w, frmKE::Compute);
    EXPECT_EQ(w->Labelo(1)->text(), "210000  ft*lbf");
    // An input the single-entry rule empties takes its reason with it.
    test::TypeIntoInput(*w, Speed, QStringLiteral("8,8"));
    EXPECT_EQ(w->bindings().noteLineText(), QStringLiteral("Speed: ") + comma);
    test::TypeIntoInput(*w, Energy, QStringLiteral("1000"));
    EXPECT_EQ(w->Label(Speed)->caption(), "");
    EXPECT_EQ(w->bindings().noteLineText(), "");
}

TEST_F(KineticEnergyWindowTest, TypingOneFormEmptiesTheOther) {
    auto w = test::OpenWindow<frmKE>();
    test::TypeIntoInput(*w, Weight, QStringLiteral("3000"));
    test::TypeIntoInput(*w, DragFactor, QStringLiteral(".7"));
    test::TypeIntoInput(*w, Distance, QStringLiteral("100"));
    test::TypeIntoInput(*w, Speed, QStringLiteral("88"));
    EXPECT_EQ(w->Label(DragFactor)->caption(), "");
    EXPECT_EQ(w->Label(Distance)->caption(), "");
    EXPECT_EQ(w->Label(Weight)->caption(), "3000");
    EXPECT_TRUE(w->Case.phases[1].distance.blank());
    test::TypeIntoInput(*w, Energy, QStringLiteral("5000"));
    for (int i : {Weight, DragFactor, Distance, Speed}) EXPECT_EQ(w->Label(i)->caption(), "") << i;
    EXPECT_TRUE(w->Case.phases[1].weight.blank());
    EXPECT_TRUE(w->Case.phases[1].speed.blank());
}

TEST_F(KineticEnergyWindowTest, PlacingTheEditBoxNeverEmptiesAPhase) {
    auto w = test::OpenWindow<frmKE>();
    test::TypeIntoInput(*w, Weight, QStringLiteral("3000"));
    test::TypeIntoInput(*w, Speed, QStringLiteral("88"));
    const auto intact = [&] {
        EXPECT_DOUBLE_EQ(w->Case.phases[1].weight.or0(), 3000);
        EXPECT_DOUBLE_EQ(w->Case.phases[1].speed.or0(), 88);
        EXPECT_EQ(w->Label(Speed)->caption(), "88");
    };
    // A resize lays the box on the energy input; so do "Return" and a load.
    w->refresh();
    EXPECT_EQ(w->editLabelIndex(), Energy);
    intact();
    w->Command_Click(frmKE::Data);
    w->Command_Click(frmKE::Return);
    intact();
    ASSERT_TRUE(w->saveCase(QStringLiteral("weighed.ker")));
    ASSERT_TRUE(w->loadCase(QStringLiteral("weighed.ker")));
    w->refresh();
    intact();
    // Walking over the energy input with Enter and Up changes nothing either.
    test::PressKey(w->TextS, Qt::Key_Up);
    test::PressKey(w->TextS, Qt::Key_Return);
    intact();
}

TEST_F(KineticEnergyWindowTest, PhaseFieldAndStepsStayInRange) {
    auto w = test::OpenWindow<frmKE>();
    const double energies[] = {1000, 2000, 3000, 4000, 5000};
    for (double e : energies) {
        test::TypeIntoInput(*w, Energy, QString::number(e));
        Click(*w, frmKE::Compute);
    }
    // Typing 3 recomputes phase 2: the total of phases 1 and 2, phase 3 in the block.
    test::TypeIntoInput(*w, PhaseNumber, QStringLiteral("3"));
    EXPECT_EQ(w->Labelo(5)->text(), "3000  ft*lbf");
    EXPECT_EQ(w->Label(Energy)->caption(), "3000");
    // A number beyond the phases, or between two, is held to the phase used, and the
    // field says which until it shows it.
    const struct {
        const char* typed;
        int phase;
        const char* said;
    } rows[] = {{"20", 15, "Held to its limit, 15 used"}, {"45", 15, "Held to its limit, 15 used"},
                {"0", 1, "Held to its limit, 1 used"},    {"-7", 1, "Held to its limit, 1 used"},
                {"2.4", 2, "A whole number, 2 used"},     {"99999999999", 15, "Held to its limit, 15 used"}};
    for (const auto& r : rows) {
        test::TypeIntoInput(*w, PhaseNumber, QString::fromLatin1(r.typed));
        EXPECT_EQ(w->CurrentPhase, r.phase) << r.typed;
        EXPECT_EQ(w->Frame(1)->title(), QStringLiteral("Kinetic Energy - Phase %1").arg(r.phase)) << r.typed;
        EXPECT_EQ(w->Label(PhaseNumber)->caption(), QString::fromLatin1(r.typed));
        EXPECT_EQ(w->bindings().inputNote(PhaseNumber), QString::fromLatin1(r.said)) << r.typed;
        // The field shows the phase in force once the window re-displays.
        w->refresh();
        EXPECT_EQ(w->Label(PhaseNumber)->caption(), QString::number(r.phase)) << r.typed;
        EXPECT_EQ(w->bindings().inputNote(PhaseNumber), "") << r.typed;
    }
    // A text that holds no number names no phase, pasted or typed key by key: it stands
    // with its reason, and the phase on show is the one the editing began on, never
    // phase 1 nor one a shorter text on the way named ("12" of "12e", "1e40").
    for (const char* typed : {"1e400", "12e", "12,5"})
        for (const bool pasted : {true, false}) {
            test::TypeIntoInput(*w, PhaseNumber, QStringLiteral("3"));
            test::TypeOver(*w, PhaseNumber, QString::fromLatin1(typed), pasted ? 0 : 40);
            test::PressKey(w->TextS, Qt::Key_Return);
            EXPECT_EQ(w->CurrentPhase, 3) << typed << (pasted ? " pasted" : "");
            EXPECT_EQ(w->Frame(1)->title(), QStringLiteral("Kinetic Energy - Phase 3")) << typed;
            EXPECT_TRUE(w->bindings().holdsTextThatIsNoNumber(PhaseNumber)) << typed;
            EXPECT_FALSE(w->bindings().reasonOnShow(PhaseNumber).isEmpty()) << typed;
        }
    // Stepping beyond either end stays on it.
    for (int k = 0; k < 15; ++k) QTest::mouseClick(w->Command1(1), Qt::LeftButton);
    EXPECT_EQ(w->CurrentPhase, 15);
    EXPECT_EQ(w->Labelo(5)->text(), "15000  ft*lbf");
    for (int k = 0; k < 20; ++k) QTest::mouseClick(w->Command1(0), Qt::LeftButton);
    EXPECT_EQ(w->CurrentPhase, 1);
    EXPECT_EQ(w->Labelo(5)->text(), "");
    // Computing phase 15 keeps the block on it.
    test::TypeIntoInput(*w, PhaseNumber, QStringLiteral("15"));
    test::TypeIntoInput(*w, Energy, QStringLiteral("100"));
    Click(*w, frmKE::Compute);
    EXPECT_EQ(w->CurrentPhase, 15);
    EXPECT_EQ(w->Case.phaseEnd, 16);
}

TEST_F(KineticEnergyWindowTest, SavedCaseReopensWithItsTotalAndDataScreen) {
    auto w = test::OpenWindow<frmKE>();
    EnterPhase(*w, "3000", ".7", "100");
    test::TypeIntoInput(*w, Weight, QStringLiteral("3000"));
    test::TypeIntoInput(*w, Speed, QStringLiteral("88"));
    Click(*w, frmKE::Compute);
    test::TypeIntoInput(*w, Energy, QStringLiteral("1000"));
    Click(*w, frmKE::Compute);
    const QString total = w->Labelo(5)->text();
    ASSERT_TRUE(w->saveCase(QStringLiteral("three.ker")));
    EXPECT_EQ(readFile(QStringLiteral("three.ker")).split('\n').value(1).trimmed(), "4");

    auto back = test::OpenWindow<frmKE>();
    back->Command_Click(frmKE::Data);
    EXPECT_EQ(back->lblPhase(1)->text(), "");
    back->Command_Click(frmKE::Return);
    ASSERT_TRUE(back->loadCase(QStringLiteral("three.ker")));
    back->refresh();
    // It opens on the last phase computed, with the total as it stood.
    EXPECT_EQ(back->Labelo(5)->text(), total);
    EXPECT_EQ(back->Label(PhaseNumber)->caption(), "3");
    EXPECT_EQ(back->Label(Energy)->caption(), "1000");
    back->Command_Click(frmKE::Data);
    EXPECT_TRUE(back->dataScreenShown());
    EXPECT_EQ(back->lblPhase(3)->text(), "3");
    EXPECT_EQ(back->lblPhase(4)->text(), "");
    EXPECT_EQ(back->lblF(1)->text(), ".7");
    EXPECT_EQ(back->lblS1(2)->text(), "88.0000");
    EXPECT_EQ(back->lblET(1)->text(), "210000");
    EXPECT_EQ(back->lblW(0)->text(), "Weight (lbs)");
    // A resize leaves the data screen.
    back->refresh();
    EXPECT_FALSE(back->dataScreenShown());

    // Clear and Reset empties every phase and keeps how far the case had come.
    back->Command_Click(frmKE::ClearReset);
    EXPECT_EQ(back->Labelo(5)->text(), "");
    EXPECT_EQ(back->Label(PhaseNumber)->caption(), "1");
    EXPECT_EQ(back->Case.phaseEnd, 4);
    EXPECT_TRUE(back->Case.phases[1].weight.blank());
}

TEST_F(KineticEnergyWindowTest, DragFactorFetchedIntoInputThree) {
    const std::shared_ptr<int> factorWindows = test::RegisterFactorWindowStandIn(programServices());
    auto w = test::OpenWindow<frmKE>();
    test::TypeIntoInput(*w, Weight, QStringLiteral("3000"));
    test::TypeIntoInput(*w, Speed, QStringLiteral("88"));
    test::TypeIntoInput(*w, Distance, QStringLiteral("100"));
    w->activate();
    w->Option4->setChecked(true);
    EXPECT_EQ(*factorWindows, 1);
    ASSERT_TRUE(TransferAdf(0.7).ok);
    AdfFormClosed();
    w->refresh();
    EXPECT_EQ(w->Label(DragFactor)->caption(), ".7");
    EXPECT_DOUBLE_EQ(w->Case.phases[1].dragFactor.or0(), .7);
    // Entered as typed: the speed gives way to the factor and distance.
    EXPECT_TRUE(w->Case.phases[1].speed.blank());
    EXPECT_FALSE(w->Option4->isChecked());
    Click(*w, frmKE::Compute);
    EXPECT_EQ(w->Labelo(1)->text(), "210000  ft*lbf");
    delete currentModules()->defaultWindow(QStringLiteral("ADF"));
}

}  // namespace
}  // namespace molvane::ker
