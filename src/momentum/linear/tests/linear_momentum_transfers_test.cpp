#include "momentum/linear/linear_momentum_transfers.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/card_deck.h"
#include "core/current_settings.h"
#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/prompter.h"
#include "core/save_result.h"
#include "forms/module_window.h"
#include "momentum/core/energy_momentum.h"
#include "momentum/core/vector_file.h"
#include "momentum/linear/tests/linear_momentum_window_fixture.h"
#include "momentum/vector/vector_window.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "vehicles/outline/crush_vehicle_file.h"

namespace molvane::lm {
namespace {

using test::TypeIntoInput;

class LinearMomentumTransfersTest : public LmWindowTest {
protected:
    void registerVectorWindow() {
        ModuleInfo m;
        m.tag = QStringLiteral("VEC");
        m.formName = QString::fromLatin1(VectorForm);
        m.extensions = {QStringLiteral("vec")};
        m.create = [](const CaseOpening&) { return nullptr; };  // the file is what this window is judged by
        currentModules()->add(m);
    }
};

TEST_F(LinearMomentumTransfersTest, EnergyMomentumPanelFindsTheApproachAngleAndTransfersIt) {
    auto w = open();
    typePlaneCase(*w);
    ASSERT_EQ(w->solved.status, SolveStatus::Solved);
    w->Command_Click(cmd::EnergyMomentum);
    EXPECT_FALSE(w->Frame(panel::EnergyMomentum)->isHidden());
    EXPECT_FALSE(w->Frame(panel::Commands)->isEnabled());
    EXPECT_EQ(w->editLabelIndex(), in::EnergyEbs1);
    for (int i = 9; i <= 13; ++i) EXPECT_TRUE(w->Label6(i)->text().isEmpty());

    // Equal barrier speeds that take up the kinetic energy the solved collision lost.
    const double v1 = w->Result.impactSpeed[1].or0(), v2 = w->Result.impactSpeed[2].or0();
    const double lost = 3000 * v1 * v1 + 4000 * v2 * v2 - 3000 * 40 * 40 - 4000 * 30 * 30;
    const QString eb = QString::number(std::sqrt(lost / 7000), 'f', 9);
    TypeIntoInput(*w, in::EnergyEbs1, eb);
    EXPECT_TRUE(w->Label6(out::EmApproachAngle)->text().isEmpty());  // one barrier speed is not enough
    TypeIntoInput(*w, in::EnergyEbs2, eb);
    EXPECT_NEAR(Val(w->Label6(out::EmApproachAngle)->text()), 270, 1e-3);
    EXPECT_NEAR(Val(w->Label6(out::EmSpeed1)->text()), 54.641, 1e-3);
    EXPECT_NEAR(Val(w->Label6(out::EmSpeed2)->text()), 40.9807, 1e-3);
    EXPECT_TRUE(w->Label6(out::EmSpeed1)->text().endsWith(QStringLiteral("f/s")));

    // Letters read as no number: the outputs clear, the angle found stays for the transfer.
    const double found = w->EnergyMomentumA2;
    TypeIntoInput(*w, in::EnergyEbs2, QStringLiteral("abc"));
    for (int i = 9; i <= 13; ++i) EXPECT_TRUE(w->Label6(i)->text().isEmpty());

    // Cancel closes the panel and changes nothing.
    const double a2Before = w->frame().ApproachAngles[2];
    w->Command_Click(cmd::EnergyMomentumCancel);
    EXPECT_TRUE(w->Frame(panel::EnergyMomentum)->isHidden());
    EXPECT_TRUE(w->Frame(panel::Commands)->isEnabled());
    EXPECT_DOUBLE_EQ(w->frame().ApproachAngles[2], a2Before);

    // "Transfer A2 to LM" makes the found angle A2 and solves with it.
    w->Case.approach[2] = 12.0;
    w->Command_Click(cmd::EnergyMomentum);
    w->Command_Click(cmd::TransferA2);
    EXPECT_TRUE(w->Frame(panel::EnergyMomentum)->isHidden());
    EXPECT_NEAR(w->frame().ApproachAngles[2], found, 1e-3);  // as the caption shows it
    EXPECT_TRUE(w->Case.approach[2].given());
    EXPECT_NEAR(Val(w->Label(in::A2)->caption()), 270, 1e-3);
    EXPECT_NEAR(w->Result.impactSpeed[2].or0(), v2, 1e-3);
}

// The window opens with the room its results and the energy-momentum panel take, in a
// laptop's and in a desktop's document area, in feet and in metric units: the first
// results, the panel opened and its results, Cancel and Transfer leave it where it
// opened, as large; a page that scrolls brings the panel with its commands into sight.
// (Every speed typed in km/h scales the case alike: the angle found is the same.)
TEST_F(LinearMomentumTransfersTest, EnergyMomentumPanelOpensInTheRoomTheWindowHas) {
    for (const auto& [laptop, metric] : {std::pair{true, false}, {false, false}, {true, true}, {false, true}}) {
        SCOPED_TRACE(std::string(laptop ? "laptop" : "desktop") + (metric ? ", metric" : ""));
        if (metric) currentSettings() = test::MetricKphWithMps();
        QMdiArea area;
        laptop ? test::ShowLaptopDocumentArea(area) : test::ShowWideDocumentArea(area);
        auto* w = new frmLM;
        QMdiSubWindow* sub = area.addSubWindow(w);
        w->load();
        test::SettleLayouts();
        const auto shown = [sub] {
            const QRect r = sub->geometry();
            return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
        };
        const std::string opened = shown();
        typePlaneCase(*w);
        test::SettleLayouts();
        EXPECT_EQ(shown(), opened) << "with the first results";
        for (const int close : {cmd::EnergyMomentumCancel, cmd::TransferA2}) {
            w->Command(cmd::EnergyMomentum)->click();
            test::SettleLayouts();
            EXPECT_EQ(shown(), opened) << "with the panel open";
            EXPECT_FALSE(w->Command(cmd::TransferA2)->visibleRegion().isEmpty());
            TypeIntoInput(*w, in::EnergyEbs1, QStringLiteral("32.2"));
            TypeIntoInput(*w, in::EnergyEbs2, QStringLiteral("32.2"));
            test::SettleLayouts();
            ASSERT_FALSE(w->Label6(out::EmApproachAngle)->text().isEmpty());
            EXPECT_EQ(shown(), opened) << "with the panel's results";
            w->Command(close)->click();
            test::SettleLayouts();
            EXPECT_TRUE(w->Frame(panel::EnergyMomentum)->isHidden());
            EXPECT_EQ(shown(), opened) << (close == cmd::TransferA2 ? "after Transfer" : "after Cancel");
        }
        EXPECT_NEAR(Val(w->Label(in::A2)->caption()), 269.9464, 1e-3);
    }
}

TEST_F(LinearMomentumTransfersTest, EnergyMomentumWithoutASolveOrWeightShowsNothing) {
    auto w = open();
    w->Command_Click(cmd::EnergyMomentum);
    TypeIntoInput(*w, in::EnergyEbs1, QStringLiteral("20"));
    TypeIntoInput(*w, in::EnergyEbs2, QStringLiteral("20"));
    for (int i = 9; i <= 13; ++i) EXPECT_TRUE(w->Label6(i)->text().isEmpty());
    // A solve whose unit weighs nothing has no balance to find.
    SolverState s;
    s.status = SolveStatus::Solved;
    s.UnitWeight2 = 4000;
    s.SolverApproachAngle2 = 270;
    s.PostImpactSpeeds[1] = 40;
    EXPECT_FALSE(momentum::SolveEnergyMomentum(EnergyMomentumInputOf(s, 20, 20)));
}

TEST_F(LinearMomentumTransfersTest, VectorValuesTurnUnitTwoIntoItsDirectionOfTravel) {
    for (auto [alpha, expected] : {std::pair{180.0, 360.0}, {190.0, 10.0}, {0.0, 180.0}, {270.0, 90.0}}) {
        SolverState s;
        s.SolverApproachAngle2 = alpha;
        EXPECT_DOUBLE_EQ(VectorTransferValues(s).angles[0], expected) << alpha;
    }
}

TEST_F(LinearMomentumTransfersTest, VectorHandOverOnlyWithTheVectorWindow) {
    {
        auto w = open();
        EXPECT_FALSE(w->Command5(cmd::ToVectors)->isEnabled());
        typePlaneCase(*w);
        w->Command5_Click(cmd::ToVectors);
        EXPECT_TRUE(readFile(VectorTransferFile).isEmpty());
    }
    registerVectorWindow();
    auto w = open();
    EXPECT_TRUE(w->Command5(cmd::ToVectors)->isEnabled());
    typePlaneCase(*w);
    const Settings before = currentSettings();
    w->Command5_Click(cmd::ToVectors);
    const QStringList l = QString::fromUtf8(readFile(VectorTransferFile)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(l.size(), 11);
    EXPECT_EQ(l[0].trimmed(), "2011");
    double a2 = VectorTransferValues(w->solved).angles[0];
    EXPECT_EQ(l[4], FormatDecimals(a2, currentSettings()).trimmed());
    EXPECT_EQ(l[8].trimmed(), "3000");
    EXPECT_EQ(l[9].trimmed(), "4000");
    EXPECT_TRUE(prompter->shown.empty());  // A1 is 0 in the internal frame: no question
    EXPECT_EQ(currentSettings().CfgOpt, before.CfgOpt);
}

// The case turned to offset 0 is the same collision: in every angle convention its A1
// turns the frame by nothing and every angle keeps its place in the frame.
TEST(LinearMomentumTurnedCase, OffsetZeroKeepsEveryAngleInTheFrame) {
    for (const bool rightHand : {false, true})
        for (const bool heading : {false, true}) {
            Settings s = test::FpsWithFpsSecondary();
            s.set(opt::LeftHand, rightHand ? 0 : 1);
            s.set(opt::RightHand, rightHand ? 1 : 0);
            s.set(opt::Radial, heading ? 0 : 1);
            s.set(opt::Heading, heading ? 1 : 0);
            LmCase c;
            c.rightHand = rightHand;
            c.heading = heading;
            c.approach = {Quantity(), 12.5, 250};
            c.exit[Angle][1] = 40;
            c.exit[Angle][2] = 300;
            c.exit[Weight][1] = 3000;
            const LmFrame typed = FrameOf(c, s);
            ASSERT_NE(typed.OffsetAngle, 0) << rightHand << heading;
            const LmCase t = TurnedToOffsetZero(c, s);
            const LmFrame turned = FrameOf(t, s);
            EXPECT_DOUBLE_EQ(turned.OffsetAngle, 0) << rightHand << heading;
            for (int u : {1, 2}) EXPECT_NEAR(turned.ApproachAngles[size_t(u)], typed.ApproachAngles[size_t(u)], 1e-9);
            for (int ev : {1, 2}) EXPECT_NEAR(turned.ExitAngles()[size_t(ev)], typed.ExitAngles()[size_t(ev)], 1e-9);
            EXPECT_EQ(t.exit[Weight][1].or0(), 3000);
        }
}

// A1 typed 90 turns the frame by 90 (left-hand radial angles). The vector window
// measures every angle from unit 1's heading, so "Yes" sends the solve of the same
// collision seen with A1 at 180, where the frame is not turned: unit 2 from 0, the exit
// vehicles at 120 and 150, typed so in a second window. It sent PDOF1 with the frame's
// turn added (248.7939) and the delta-V along it before. The user's case and its
// results come back after the hand-over.
TEST_F(LinearMomentumTransfersTest, TurnedFrameAsksToSetAngleOneToZero) {
    RegisterModule<vec::frmVector>(*currentModules());
    auto unturned = open();
    type(*unturned, {{in::A1, "180"},
                     {in::A2, "0"},
                     {in::A3, "120"},
                     {in::Weight1, "3000"},
                     {in::Speed1, "40"},
                     {in::A4, "150"},
                     {in::Weight2, "4000"},
                     {in::Speed2, "30"}});
    ASSERT_EQ(unturned->solved.status, SolveStatus::Solved);
    ASSERT_DOUBLE_EQ(unturned->frame().OffsetAngle, 0);
    const QString pdof = unturned->Data[out::Pdof](1)->text().section(u' ', 0, 0, QString::SectionSkipEmpty);
    const double lateral = std::cos(unturned->solved.PdofAngle1 * M_PI / 180) * unturned->solved.DeltaV1;
    unturned->close();

    auto w = open();
    typePlaneCase(*w, "90");
    ASSERT_EQ(w->solved.status, SolveStatus::Solved);
    const double offset = w->frame().OffsetAngle;
    ASSERT_NE(offset, 0);
    const QString a2Caption = w->Label(in::A2)->caption();
    const QString pdofShown = w->Data[out::Pdof](1)->text();

    prompter->answers.push_back(answer::No);
    w->Command5_Click(cmd::ToVectors);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].text, AngleOneQuestion);
    EXPECT_EQ(prompter->shown[0].icon, MsgIcon::Question);
    EXPECT_EQ(prompter->shown[0].buttons, MsgButtons::YesNo);
    EXPECT_TRUE(readFile(VectorTransferFile).isEmpty());
    EXPECT_EQ(currentModules()->defaultWindow(u"VEC"), nullptr);
    EXPECT_DOUBLE_EQ(w->frame().OffsetAngle, offset);

    prompter->answers.push_back(answer::Yes);
    w->Command5_Click(cmd::ToVectors);
    auto* v = qobject_cast<vec::frmVector*>(currentModules()->defaultWindow(u"VEC"));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Label(vec::Pdof1)->caption().toStdString(), pdof.toStdString());
    EXPECT_EQ(pdof.toStdString(), "158.7939");
    EXPECT_NEAR(v->Label(vec::DV1Lng)->caption().toDouble(), lateral, 1e-4);
    EXPECT_EQ(v->Label(vec::DV1Lng)->caption().toStdString(), "-89.282");
    EXPECT_EQ(v->Label(vec::Angle2)->caption(), "180");
    EXPECT_EQ(v->Label(vec::Angle3)->caption(), "120");
    EXPECT_EQ(v->Label(vec::Angle4)->caption(), "150");
    EXPECT_EQ(v->Label(vec::Weight1)->caption(), "3000");
    EXPECT_EQ(v->Label(vec::Weight2)->caption(), "4000");
    v->close();
    // The user's frame, its inputs and its results are back.
    EXPECT_DOUBLE_EQ(w->frame().OffsetAngle, offset);
    EXPECT_EQ(w->Label(in::A1)->caption(), "90");
    EXPECT_EQ(w->Label(in::A2)->caption(), a2Caption);
    EXPECT_EQ(w->Data[out::Pdof](1)->text(), pdofShown);
    EXPECT_EQ(w->solved.status, SolveStatus::Solved);
    for (int ev : {1, 2}) EXPECT_TRUE(w->Case.exit[Angle][size_t(ev)].given());
}

}  // namespace
}  // namespace molvane::lm

namespace molvane::lm {
namespace {

class CollisionDeckWindowTest : public LinearMomentumTransfersTest {
protected:
    void writeCrushFile(const QString& name, int surface) {
        CrushVehicleFile f;
        CrushVehicleData& v = f.vehicle;
        v.stiffnessA = 300;
        v.stiffnessB = 120.5;
        v.surface = surface;
        v.weight = 3000;
        v.wheelbase = 110;
        v.cgToFrontAxle = 45;
        v.cgToFront = 100;
        v.vehicleLength = 190;
        v.vehicleWidth = 70;
        v.damageWidth = 40;
        v.frontTrack = v.rearTrack = 60;
        for (int k = 1; k <= 5; ++k) v.crush.depths[size_t(k)] = 10;
        ASSERT_TRUE(SaveCrushVehicleFile(path(name), f).ok);
    }
};

TEST_F(CollisionDeckWindowTest, StiffnessPanelAndDeckLeaveWeightsAndSettingsAlone) {
    writeCrushFile(QStringLiteral("one.crs"), SurfaceFront);
    writeCrushFile(QStringLiteral("two.crs"), SurfaceRight);
    auto w = open();
    typePlaneCase(*w);
    TypeIntoInput(*w, in::Weight1, QStringLiteral("3000.456"));
    ASSERT_EQ(w->solved.status, SolveStatus::Solved);
    w->data.CrsFileNames[1] = QStringLiteral("one.crs");
    w->data.CrsFileNames[2] = QStringLiteral("two.crs");
    const double weight1 = w->frame().ExitWeights()[1];
    const Settings before = currentSettings();

    w->Command4_Click();
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_FALSE(w->Frame2->isHidden());
    EXPECT_GT(w->smac.StiffnessKv[1], 0);
    EXPECT_EQ(w->Label1(3)->text(), "120.5");
    EXPECT_NEAR(w->smac.Damage[1].averageCrush, 10, 1e-9);

    w->Command5_Click(cmd::ToSmac);
    EXPECT_TRUE(w->Frame2->isHidden());
    const QStringList l = QString::fromUtf8(readFile(CollisionDeckFile)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(l.size(), 28);  // 27 lines and the end
    EXPECT_EQ(l[13].mid(32, 8), "3000.45 ");
    EXPECT_EQ(l[13].mid(48, 16), "100.0   -90.0   ");
    EXPECT_EQ(l[24].mid(32, 8), FormatCardField(w->smac.StiffnessKv[1]));
    EXPECT_DOUBLE_EQ(w->frame().ExitWeights()[1], weight1);
    EXPECT_EQ(currentSettings().CfgOpt, before.CfgOpt);
    EXPECT_EQ(currentSettings().DecimalPlaces, before.DecimalPlaces);

    // The B option carries each file's B stiffness.
    w->Command4_Click();
    w->Option9(cmd::StiffnessB)->setChecked(true);
    w->Command5_Click(cmd::ToSmac);
    const QStringList b = QString::fromUtf8(readFile(CollisionDeckFile)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(b[24].mid(32, 16), "120.5   120.5   ");
}

// With the simulation in the program the deck is handed over, and the two crush files
// go with it to the window that opens (its damage view draws them).
TEST_F(CollisionDeckWindowTest, HandOverCarriesTheCrushFilesToTheSimulation) {
    writeCrushFile(QStringLiteral("one.crs"), SurfaceFront);
    writeCrushFile(QStringLiteral("two.crs"), SurfaceRight);
    auto receiver = std::make_unique<QObject>();
    std::vector<CaseOpening> openings;
    ModuleInfo m;
    m.tag = QStringLiteral("SI5");
    m.formName = QString::fromLatin1(CollisionSimulationForm);
    m.create = [&](const CaseOpening& opening) {
        openings.push_back(opening);
        return receiver.get();
    };
    ASSERT_TRUE(currentModules()->add(m));
    auto w = open();
    typePlaneCase(*w);
    w->data.CrsFileNames[1] = QStringLiteral("one.crs");
    w->data.CrsFileNames[2] = QStringLiteral("two.crs");
    w->Command4_Click();
    w->Command5_Click(cmd::ToSmac);
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_EQ(openings[0].fileName, CollisionDeckFile);
    EXPECT_EQ(openings[0].vehicleFiles, (QStringList{QStringLiteral("one.crs"), QStringLiteral("two.crs")}));
    EXPECT_TRUE(handoverFlags().LmToSmac);
    EXPECT_FALSE(readFile(CollisionDeckFile).isEmpty());
}

TEST_F(CollisionDeckWindowTest, MissingOrShortCrushFilesStopWithTheirMessages) {
    writeCrushFile(QStringLiteral("one.crs"), SurfaceFront);
    writeFile(QStringLiteral("short.crs"), QByteArray(332, '1'));
    writeFile(QStringLiteral("enough.crs"), QByteArray(333, 'x'));  // long enough, but not a crush file
    auto w = open();
    typePlaneCase(*w);
    const struct {
        const char *one, *two, *message;
    } cases[] = {{"None", "one.crs", "No named PLENKA5 (.crs) file - use [Animation] interface to specify .crs files."},
                 {"one.crs", "", "No named PLENKA5 (.crs) file - use [Animation] interface to specify .crs files."},
                 {"one.crs", "short.crs", "File #2 \"short.crs\" does not contain required information."},
                 {"one.crs", "missing.crs", "File #2 \"missing.crs\" does not contain required information."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.two);
        prompter->answers.push_back(answer::Ok);
        w->data.CrsFileNames[1] = QString::fromLatin1(c.one);
        w->data.CrsFileNames[2] = QString::fromLatin1(c.two);
        w->Command4_Click();
        ASSERT_FALSE(prompter->shown.empty());
        EXPECT_EQ(prompter->shown.back().text, QString::fromLatin1(c.message));
        EXPECT_EQ(prompter->shown.back().icon, MsgIcon::Error);
        EXPECT_TRUE(w->Frame2->isHidden());
    }
    // A file of 333 bytes passes the length test; whatever it holds never crashes.
    w->data.CrsFileNames[2] = QStringLiteral("enough.crs");
    prompter->answers.push_back(answer::Ok);
    w->Command4_Click();
    EXPECT_EQ(readFile(QStringLiteral("enough.crs")).size(), 333);
}

}  // namespace
}  // namespace molvane::lm
