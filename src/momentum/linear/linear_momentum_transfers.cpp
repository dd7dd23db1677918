// The window's hand-overs of its last solve: the energy-momentum panel with "Transfer
// A2 to LM", and "360ZU > Vectors".
#include "momentum/linear/linear_momentum_transfers.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>
#include <tuple>
#include <utility>

#include "core/angles.h"
#include "core/case_file.h"
#include "core/clock.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/prompter.h"
#include "core/run_constants.h"
#include "core/save_result.h"
#include "core/settings.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/room_given_back.h"
#include "momentum/core/energy_momentum.h"
#include "momentum/core/vector_file.h"
#include "vehicles/outline/crush_vehicle_file.h"

namespace molvane::lm {

momentum::EnergyMomentumInput EnergyMomentumInputOf(const SolverState& solved, double eb1, double eb2) {
    momentum::EnergyMomentumInput in;
    in.w1 = solved.UnitWeight1;
    in.w2 = solved.UnitWeight2;
    in.v3 = solved.PostImpactSpeeds[1];
    in.v4 = solved.PostImpactSpeeds[2];
    in.theta3 = solved.SolverExitAngles[1];
    in.theta4 = solved.SolverExitAngles[2];
    in.alpha = solved.SolverApproachAngle2;
    in.eb1 = eb1;
    in.eb2 = eb2;
    return in;
}

momentum::VectorFileValues VectorTransferValues(const SolverState& solved) {
    momentum::VectorFileValues v;
    v.pdof1 = solved.PdofAngle1;
    v.deltaV1 = solved.DeltaV1;
    const double a2 = solved.SolverApproachAngle2;
    v.angles = {a2 + 180 > 360 ? a2 - 180 : a2 + 180, solved.SolverExitAngles[1], solved.SolverExitAngles[2]};
    v.weight1 = solved.UnitWeight1;
    v.weight2 = solved.UnitWeight2;
    return v;
}

// ---- Energy-momentum panel -------------------------------------------------------------

void frmLM::buildEnergyMomentumPanel(QVBoxLayout* column) {
    GridBuilder g(Frame.add(panel::EnergyMomentum, new QGroupBox(page())));
    // The panel's heading is longer than the unit panels above it are wide: it wraps
    // within their width, so the panel opens in the room the window has, widening no
    // column and moving no panel beside it.
    QLabel* heading = g.text(QStringLiteral("Energy Momentum Analysis - Computes Approach Angle 2"));
    heading->setSizePolicy(QSizePolicy::Ignored, heading->sizePolicy().verticalPolicy());
    g.input(Label, in::EnergyEbs1, QStringLiteral("EBSpeed 1"), {}, QStringLiteral("Equivalent Barrier Speed #1"),
            &Labelx, &Labelxx);
    g.input(Label, in::EnergyEbs2, QStringLiteral("EBSpeed 2"), {}, QStringLiteral("Equivalent Barrier Speed #2"),
            &Labelx, &Labelxx);
    g.output(Label6, out::EmApproachAngle, QStringLiteral("Approach Angle (A2)"));
    // Each impact speed shows in both speed units, one below the other, beside its
    // caption wrapped over the two lines: the panel is no wider than its column.
    for (const auto& [primary, secondary, caption] :
         {std::tuple{out::EmSpeed1, out::EmSpeed1Secondary, "Impact Speed Vehicle 1"},
          std::tuple{out::EmSpeed2, out::EmSpeed2Secondary, "Impact Speed  Vehicle 2"}}) {
        const int at = g.row();
        g.output(Label6, primary, QString::fromLatin1(caption));
        QLabel* second = g.output(Label6, secondary);
        auto* name = qobject_cast<QLabel*>(g.grid()->itemAtPosition(at, 0)->widget());
        for (QWidget* w : {static_cast<QWidget*>(name), static_cast<QWidget*>(second)}) g.grid()->removeWidget(w);
        name->setWordWrap(true);
        name->setSizePolicy(QSizePolicy::Ignored, name->sizePolicy().verticalPolicy());
        g.grid()->addWidget(name, at, 0, 2, 1);
        g.grid()->addWidget(second, at + 1, 1, 1, 2);
    }
    // The two commands share a row: the panel is then no taller than the panels beside
    // its column, and the window needs no more room for it.
    auto* commands = new QWidget;
    auto* row = new QHBoxLayout(commands);
    row->setContentsMargins(0, 0, 0, 0);
    for (const auto& [index, caption] :
         {std::pair{cmd::TransferA2, "Transfer A2 to LM"}, std::pair{cmd::EnergyMomentumCancel, "Cancel"}}) {
        auto* b = Command.add(index, new QPushButton(QString::fromLatin1(caption)));
        b->setObjectName(QStringLiteral("Command%1").arg(index));
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    g.span(commands);
    column->addWidget(Frame(panel::EnergyMomentum));
    // Cancel or Transfer gives back the room the panel took: no empty strip stays.
    GiveRoomBackWhenHidden(Frame(panel::EnergyMomentum));
    Frame(panel::EnergyMomentum)->hide();
}

void frmLM::EnergyMomentumAnalysis() {
    for (int i = out::EmApproachAngle; i <= out::EmSpeed2Secondary; ++i) Label6(i)->clear();
    const Settings& s = currentSettings();
    const double eb1 = Case.energyEbs1.or0(), eb2 = Case.energyEbs2.or0();
    // Without a solve there are no post-impact data to balance.
    if (solved.status != SolveStatus::Solved) return;
    const auto r = momentum::SolveEnergyMomentum(EnergyMomentumInputOf(solved, eb1, eb2));
    if (!r) return;
    if (r->approachAngle2) EnergyMomentumA2 = *r->approachAngle2;
    double shown = AngleDiffConvention(EnergyMomentumA2, frame().OffsetAngle, s);
    Label6(out::EmApproachAngle)->setText(FmtDegreesText(shown, s).text);
    Label6(out::EmSpeed1)->setText(FmtSpeedPrimary(r->v1, s).text);
    Label6(out::EmSpeed1Secondary)->setText(FmtSpeedSecondary(r->v1, s).text);
    Label6(out::EmSpeed2)->setText(FmtSpeedPrimary(r->v2, s).text);
    Label6(out::EmSpeed2Secondary)->setText(FmtSpeedSecondary(r->v2, s).text);
}

void frmLM::TransferEnergyMomentumA2() {
    Frame(panel::Commands)->setEnabled(true);
    Frame(panel::EnergyMomentum)->hide();
    // A2 as the analysis found it, every digit kept, in the user's frame.
    const Settings& s = currentSettings();
    setInput(in::A2, AngleDiffConvention(EnergyMomentumA2, frame().OffsetAngle, s));
    StoreInputs();
    SolveLinearMomentum();
    Label_Click(Check1(panel::InlineEbs)->isChecked() ? in::KnownV2 : in::A1);
}

// ---- Vector momentum hand-over ---------------------------------------------------------

bool frmLM::vectorModuleRegistered() const {
    return currentModules() && currentModules()->byFormName(QString::fromLatin1(VectorForm));
}

void frmLM::transferToVectors() {
    // The file carries the last solve's delta-V and PDOF of both units: without them
    // (no solve, or a fragmented case) there is nothing to send, never an older case's.
    if (!vectorModuleRegistered() || solved.status != SolveStatus::Solved || !solved.ImpulseComplete) return;
    const double savedOffset = frame().OffsetAngle;
    // The vector window measures every angle from unit 1's heading: the values go over
    // from a solve in the frame where A1 is 0, the case's angles turned into it (the
    // solve derives the frame from A1 as the case holds it).
    const LmCase typed = Case;
    if (savedOffset != 0) {
        const int a = currentPrompter() ? currentPrompter()->message({programTitle(), AngleOneQuestion,
                                                                      MsgIcon::Question, MsgButtons::YesNo, 0})
                                        : answer::No;
        if (a != answer::Yes) return;
        Case = TurnedToOffsetZero(typed, currentSettings());
        refresh();
        SolveLinearMomentum();
        // A case that no longer solves in that frame sends nothing.
        if (solved.status != SolveStatus::Solved || !solved.ImpulseComplete) {
            Case = typed;
            refresh();
            SolveLinearMomentum();
            return;
        }
    }
    HandOverRequest r;
    r.senderTag = QStringLiteral("LMO");
    r.receiverTag = currentModules()->byFormName(QString::fromLatin1(VectorForm))->tag;
    r.transferFileName = VectorTransferFile;
    const momentum::VectorFileValues v = VectorTransferValues(solved);
    r.writeTransfer = [v](CaseWriter& w) { momentum::WriteVectorFile(w, v, currentSettings()); };
    const HandOverResult result = HandOver(r);
    if (frame().OffsetAngle != savedOffset) {
        // Shown in the frame of offset 0, the inputs would turn the frame to 0 at the
        // next keystroke: show the case as typed again, with its results.
        Case = typed;
        refresh();
        SolveLinearMomentum();
    }
    if (!result.written && !result.message.isEmpty() && currentPrompter())
        currentPrompter()->message({programTitle(), result.message, MsgIcon::Error, MsgButtons::Ok, 0});
}

void frmLM::Command5_Click(int index) {
    switch (index) {
        case cmd::SmacCancel:
            Frame2->hide();
            break;
        case cmd::ToSmac:
            QCoreApplication::processEvents();
            WriteSmacTransferDeck();
            Frame2->hide();
            break;
        case cmd::AnimationToSmac:
            Command_Click(cmd::CloseAnimation);
            Command4_Click();
            break;
        case cmd::ToVectors:
            transferToVectors();
            break;
        default:
            break;
    }
}

}  // namespace molvane::lm

// ---- Collision-simulation hand-over ------------------------------------------------------

namespace molvane::lm {

namespace {

bool NoCrushFile(const QString& name) { return name.trimmed().isEmpty() || name.trimmed() == QLatin1String("None"); }

void ShowError(const QString& text) {
    if (currentPrompter()) currentPrompter()->message({programTitle(), text, MsgIcon::Error, MsgButtons::Ok, 0});
}

// The crush vehicle of a file that passed the length test; empty when it cannot be read.
std::optional<CrushVehicleData> ReadCrushVehicle(const QString& name) {
    const CrushFileLoad load = LoadCrushVehicleFile(CaseFilePath(name), CrushVehicleFile{});
    if (!load.opened) return std::nullopt;
    return load.file.vehicle;
}

double CutAt(double v, int places) {
    FormatDecimalsAt(v, places);
    return v;
}

}  // namespace

void frmLM::buildStiffnessPanel(QVBoxLayout* column) {
    Frame2 = new QGroupBox(QStringLiteral("Kv or \"B\" Stiffness Values "), page());
    GridBuilder g(Frame2);
    g.options(Option9, {{cmd::StiffnessKv, QStringLiteral("Kv - Computed")},
                        {cmd::StiffnessB, QStringLiteral("\"B\" - Stiffness")}});
    for (int u = 1; u <= 2; ++u) g.output(Label1, out::Kv(u), QStringLiteral("Kv %1").arg(u));
    for (int u = 1; u <= 2; ++u) g.output(Label1, out::StiffnessB(u), QStringLiteral("B %1").arg(u));
    g.text(QStringLiteral("Select Values - may be modified on SMAC Interface"));
    g.button(Command5, cmd::ToSmac, QStringLiteral("Transfer to SMAC"));
    g.button(Command5, cmd::SmacCancel, QStringLiteral("Cancel"));
    Option9(cmd::StiffnessKv)->setChecked(true);
    column->addWidget(Frame2);
    Frame2->hide();
}

void frmLM::Command4_Click() {
    const Settings& s = currentSettings();
    const LmFrame f = frame();
    for (int u = 1; u <= 2; ++u) {
        const double r = AngleDiffConvention(f.ApproachAngles[size_t(u)] - f.OffsetAngle, 0, s);
        double h = 360 - (r - 90);
        FormatDecimals(h, s);
        h += h < 0 ? 360 : h >= 360 ? -360 : 0;
        smac.SmacHeadings[size_t(u)] = h;
    }
    // Both files must be there before either is read.
    for (int u = 1; u <= 2; ++u) {
        const QString& name = data.CrsFileNames[size_t(u)];
        if (NoCrushFile(name)) return ShowError(NoCrushFileMessage);
        if (FileLength(name) < MinimumCrushFileBytes) return ShowError(ShortCrushFileMessage(u, name));
    }
    PerUnit<CrushVehicleData> vehicles;
    for (int u = 1; u <= 2; ++u) {
        const QString& name = data.CrsFileNames[size_t(u)];
        const auto v = ReadCrushVehicle(name);
        if (!v) return ShowError(ShortCrushFileMessage(u, name));
        vehicles[size_t(u)] = *v;
    }
    for (int u = 1; u <= 2; ++u) {
        const CrushVehicleData& v = vehicles[size_t(u)];
        smac.CrsStiffnessB[size_t(u)] = v.stiffnessB;
        const UnitDamage d = DamageOf(v);
        smac.Damage[size_t(u)] = d;
        const double theta = (f.ApproachAngles[size_t(u)] - f.OffsetAngle) / DegPerRad();
        const double cs = CutAt(std::cos(theta), CardPlaces), sn = CutAt(std::sin(theta), CardPlaces);
        smac.SceneCentroidOffsets[size_t(u)] = {cs * d.lateral + sn * d.longitudinal,
                                                cs * d.longitudinal - sn * d.lateral};
    }
    const double factor = ForceDirectionFactor(solved.ApproachAngleDifference, DamagedSideOf(vehicles[2]));
    const auto kv = StiffnessKv({f.ExitWeights()[1], f.ExitWeights()[2]},
                                {smac.Damage[1].averageCrush, smac.Damage[2].averageCrush},
                                {vehicles[1].damageWidth, vehicles[2].damageWidth}, solved.ClosingSpeed,
                                solved.SeparationSpeed, factor, s.Gravity);
    bool wholeZero = false;
    for (int u = 1; u <= 2; ++u) {
        smac.StiffnessKv[size_t(u)] = kv[size_t(u - 1)];
        const double shown = CutAt(kv[size_t(u - 1)], CardPlaces);
        Label1(out::Kv(u))->setText(NumberText(shown).trimmed());
        Label1(out::StiffnessB(u))->setText(NumberText(smac.CrsStiffnessB[size_t(u)]).trimmed());
        if (std::trunc(shown) == 0) wholeZero = true;
    }
    if (wholeZero) Option9(cmd::StiffnessB)->setChecked(true);
    QCoreApplication::processEvents();
    Frame2->show();
}

void frmLM::WriteSmacTransferDeck() {
    const Settings& s = currentSettings();
    handoverFlags().LmTransferPending = true;
    DeckInput deck;
    deck.written = currentClock() ? currentClock()->now() : QDateTime::currentDateTime();
    deck.userName = runConstants().UserName;
    const LmFrame f = frame();
    for (int u = 1; u <= 2; ++u) {
        DeckUnit& d = deck.units[size_t(u - 1)];
        const double speed = u == 1 ? solved.ImpactSpeed1 : solved.ImpactSpeed2;
        const double theta = (f.ApproachAngles[size_t(u)] - f.OffsetAngle) / DegPerRad();
        d.startX = std::sin(theta) * speed + smac.SceneCentroidOffsets[size_t(u)][0];
        d.startY = std::cos(theta) * speed + smac.SceneCentroidOffsets[size_t(u)][1];
        d.heading = smac.SmacHeadings[size_t(u)];
        d.speedMph = CutAt(FmtSpeedMph(speed, s).display, CardPlaces);
        // A copy: the stored weight keeps its precision.
        const double weight = CutAt(f.ExitWeights()[size_t(u)], CardPlaces);
        const QString& name = data.CrsFileNames[size_t(u)];
        const auto v = NoCrushFile(name) ? std::nullopt : ReadCrushVehicle(name);
        if (v) {
            d.vehicleCard = VehicleCard(*v, weight, s.Gravity);
            const bool useKv = smac.StiffnessKv[size_t(u)] > 0 && Option9(cmd::StiffnessKv)->isChecked();
            smac.TransferStiffness[size_t(u)] = useKv ? smac.StiffnessKv[size_t(u)] : smac.CrsStiffnessB[size_t(u)];
        } else {
            d.vehicleCard = DefaultVehicleCard(u, weight);
        }
        d.stiffness = smac.TransferStiffness[size_t(u)];
    }
    const QStringList lines = CollisionDeckLines(deck);
    const auto write = [lines](CaseWriter& w) {
        for (const QString& l : lines) w.textLine(l);
    };
    const ModuleInfo* receiver =
        currentModules() ? currentModules()->byFormName(QString::fromLatin1(CollisionSimulationForm)) : nullptr;
    if (!receiver) {
        // The simulation is not part of the program yet: the deck is written for it.
        const SaveResult r = SaveCaseFile(CollisionDeckFile, write);
        if (!r.ok) ShowError(r.message);
        return;
    }
    handoverFlags().LmToSmac = true;
    HandOverRequest h;
    h.senderTag = QStringLiteral("LMO");
    h.receiverTag = receiver->tag;
    h.transferFileName = CollisionDeckFile;
    h.writeTransfer = write;
    // The simulation shows each vehicle's damage from its crush file.
    h.vehicleFiles = {data.CrsFileNames[1], data.CrsFileNames[2]};
    const HandOverResult r = HandOver(h);
    if (!r.written && !r.message.isEmpty()) ShowError(r.message);
}

}  // namespace molvane::lm
