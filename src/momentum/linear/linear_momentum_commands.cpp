// The window's commands and files: the buttons, the nominals AutoFill fills from, the
// inline Accept, the ".lmo" case, the transfer import and the motion-analysis pick-up.
#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/case_file.h"
#include "core/compute_flags.h"
#include "core/csv_columns.h"
#include "core/current_settings.h"
#include "core/file_io.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/input_rules.h"
#include "core/iteration_table.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/prompter.h"
#include "core/session_flags.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/open_save_dialog.h"
#include "forms/table_menu.h"
#include "forms/table_workflow.h"
#include "momentum/core/linear_momentum_transfer_file.h"
#include "momentum/core/momentum_formulae.h"
#include "momentum/core/momentum_results.h"
#include "momentum/core/momentum_solver.h"
#include "momentum/linear/linear_momentum_file.h"
#include "momentum/linear/linear_momentum_window.h"
#include "platform/help.h"
#include "vehicles/transfer/motion_analysis_file.h"

namespace molvane::lm {

namespace {

// The menu's "Clear Table" and "AutoFill" stand among the window's own buttons.
constexpr TableMenuCommands CellCommands{.clearTable = cmd::ClearTable, .autoFill = cmd::AutoFill};

}  // namespace

// ---- Commands ----------------------------------------------------------------------------

void frmLM::Command_Click(int index) {
    // The Opens ask for their file first: Esc, or a file they refuse, leaves every
    // panel and result as it stood.
    if (index == cmd::OpenCsv || index == cmd::OpenLmo) {
        openCommand(index);
        return;
    }
    GraphicsPage = index;
    if (FrameF->isVisible()) {
        FrameF->hide();
        if (index == cmd::FormulaeWithData) return;
    }
    switch (index) {
        case cmd::VectorAnalysis:
        case cmd::VelocityVectors:
        case cmd::Graphics:
            nav.VelocityVectorsMode = index == cmd::VelocityVectors;
            nav.overlay = false;
            ShowGraphicsPage();
            break;
        case cmd::Animation:
            openAnimationSettings();
            break;
        case cmd::MomentumDiagram:
            SolveLinearMomentum();
            openAnimationSettings();
            Frame(panel::Animation)->hide();
            Label17(PlaneOfImpactCaption)->hide();
            DrawMomentumDiagram();
            break;
        case cmd::CloseAnimation:
            closeAnimationSettings();
            returnToFirstInput();
            break;
        case cmd::BarrierCancel:
            setInput(in::Ebs1, {});
            setInput(in::Ebs2, {});
            Frame(panel::Barrier)->hide();
            SolveLinearMomentum();
            Label_Click(in::KnownV2);
            break;
        case cmd::BarrierAccept:
            Frame(panel::Barrier)->hide();
            SolveLinearMomentum();
            Label_Click(in::KnownV2);
            break;
        case cmd::DeltaVExecute: {
            // Nothing is proposed without the measured delta-V or PDOF1: the panel stays
            // open, and the input left empty says so.
            if (!momentum::DeltaVEntryTyped{Case.deltaV, Case.pdof, Case.slipAngle}.complete()) {
                for (int i : {in::Pdof, in::DeltaV})
                    if (bindings().inputField(i)->kept().blank() && !bindings().holdsTextWithoutAValue(i)) {
                        bindings().noteInput(i, QStringLiteral("Missing"));
                        Label_Click(i);
                    }
                bindings().showInputNotes();
                break;
            }
            const Settings& s = currentSettings();
            // The proposed speeds become the departure speeds with every digit.
            double v4 = FmtSpeedPrimary(solved.ProposedSpeed4, s).display;
            setInput(in::Speed2, solved.ProposedSpeed4, FormatDecimals(v4, s));
            setInputShown(in::Speed2, true);
            Label_Click(in::Speed2);
            double v3 = FmtSpeedPrimary(solved.ProposedSpeed3, s).display;
            setInput(in::Speed1, solved.ProposedSpeed3, FormatDecimals(v3, s));
            setInputShown(in::Speed1, true);
            Label_Click(in::Speed1);
            Frame(panel::DeltaV)->hide();
            setInput(in::DeltaV, {});
            Label000(panel::PromptUnit1)->setText(prompt::SpeedInput);
            Label000(panel::PromptUnit2)->setText(prompt::SpeedInput);
            Label000(panel::PromptDeltaV)->setText(prompt::DeltaVEnter);
            StoreInputs();
            SolveLinearMomentum();
            break;
        }
        case cmd::InlineAccept:
            inlineAccept();
            break;
        case cmd::EnergyMomentum:
            Frame(panel::EnergyMomentum)->show();
            Frame(panel::Commands)->setEnabled(false);
            EnergyMomentumAnalysis();
            // Laid out first, so a page that scrolls brings the whole panel into sight,
            // its commands with it, as editing starts on its first input.
            settleLayout();
            if (auto* scroll = qobject_cast<QScrollArea*>(
                    page()->parentWidget() ? page()->parentWidget()->parentWidget() : nullptr))
                scroll->ensureWidgetVisible(Frame(panel::EnergyMomentum), 0, 0);
            Label_Click(in::EnergyEbs1);
            break;
        case cmd::TransferA2:
            TransferEnergyMomentumA2();
            break;
        case cmd::EnergyMomentumCancel:
            Frame(panel::Commands)->setEnabled(true);
            Frame(panel::EnergyMomentum)->hide();
            break;
        case cmd::Formulae:
            OpenHelpPdf(QStringLiteral("linearmo.pdf"));
            break;
        case cmd::InlineCancel:
            Check1(panel::InlineVPrime)->setChecked(false);
            setInput(in::Ebs1, {});
            setInput(in::Ebs2, {});
            Frame(panel::Inline)->hide();
            SolveLinearMomentum();
            Label_Click(in::KnownV2);
            break;
        case cmd::SaveLmo: {
            sessionFlags().SuppressEvents = false;
            const QString name = askCaseFileName(false);
            if (!name.isEmpty()) saveCase(name);
            returnToFirstInput();
            break;
        }
        case cmd::FormulaeWithData:
            FrameF->show();
            returnToFirstInput();
            break;
        case cmd::IterationMenu:
            openTableMenu();
            break;
        default:
            RunTableCommand(*this, *tables, nullptr, CellCommands, index);
            break;
    }
}

double frmLM::autoFillBase(int col) const {
    const Settings& s = currentSettings();
    const bool leftHand = s.on(opt::LeftHand);
    double base = 0;
    switch (col) {
        case column::A2:
            base = leftHand ? solved.SolverApproachAngle2 - frame().OffsetAngle + 180 * (s.on(opt::Heading) ? 1 : 0)
                            : Case.approach[2].or0();
            break;
        case column::A3:
            base = leftHand ? solved.SolverExitAngles[1] - frame().OffsetAngle
                            : Case.exit[Angle][size_t(data.ExitVehicleIndex[1])].or0();
            break;
        case column::A4:
            base = leftHand ? solved.SolverExitAngles[2] - frame().OffsetAngle
                            : Case.exit[Angle][size_t(data.ExitVehicleIndex[2])].or0();
            break;
        case column::V3:
        case column::V4:
            base = FmtSpeedPrimary(solved.PostImpactSpeeds[size_t(col - 4)], s).display;
            break;
        default:
            base = FmtWeight(solved.SolverExitWeights[size_t(col - 6)], s).display;
            break;
    }
    // An angle comes back into 0..360 once; its minimum and maximum are not wrapped.
    if (col <= 4 && base < 0)
        base += 360;
    else if (col <= 4 && base > 360)
        base -= 360;
    return base;
}

InputUnit frmLM::gridUnit(int column) {
    return column <= column::A4 ? InputUnit::None : column <= column::V4 ? InputUnit::Speed : InputUnit::Weight;
}

void frmLM::inlineAccept() {
    const Settings& s = currentSettings();
    const Quantity common = Case.commonSpeed;
    if (!(common.or0() > 0)) {
        // The inline collision starts from the common post-impact velocity: without one
        // above 0 the panel stays open, and V' says why until it is typed.
        bindings().noteInput(in::CommonSpeed, common.given() ? rule::MustBeAboveZero() : QStringLiteral("Missing"));
        bindings().showInputNotes();
        Label_Click(in::CommonSpeed);
        return;
    }
    Frame(panel::Inline)->hide();
    // V' becomes the departure speed of both units, every digit kept.
    setInput(in::Speed1, common);
    Label_Click(in::Speed1);
    setInput(in::Speed2, common);
    Label_Click(in::Speed2);
    StoreInputs();
    SolveLinearMomentum();

    momentum::InlineAcceptInput q;
    q.commonSpeed = common.or0();
    if (Case.inlineDeltaV1.or0() != 0) q.deltaV1 = Case.inlineDeltaV1.or0();
    if (Case.inlineEnergy.or0() != 0) q.energy = InEnergy(Case.inlineEnergy.or0(), s);
    // The units' weights as typed: the inline option's solves leave the weights of the
    // last plane solve, which a case typed with the option ticked never had.
    const momentum::UnitWeights units = momentum::UnitWeightsOf(momentumCase());
    q.w1 = units.unit1;
    q.w2 = units.unit2;
    q.restitution = solved.RestitutionBySpeeds;
    q.gravity = s.Gravity;
    const momentum::InlineAcceptResult r = momentum::InlineAccept(q);
    solved.InlineCommonSpeed = q.commonSpeed;
    solved.InlineWeight1 = q.w1;
    solved.InlineWeight2 = q.w2;
    solved.ProposedSpeed3 = solved.ProposedSpeed4 = q.commonSpeed;
    if (r.status == momentum::InlineAcceptStatus::LeaveInline) {
        Check1(panel::InlineVPrime)->setChecked(false);
        return;
    }
    if (!r.solved()) {
        // No inline collision from these values: the speeds stay as they were, the panel
        // returns for another try, and the input that keeps it says why.
        Frame(panel::Inline)->show();
        if (!(q.w1 > 0) || !(q.w2 > 0)) {
            const int weight = !(q.w1 > 0) ? in::Weight1 : in::Weight2;
            const Quantity& typed = !(q.w1 > 0) ? Case.exit[Weight][size_t(data.ExitVehicleIndex[1])]
                                                : Case.exit[Weight][size_t(data.ExitVehicleIndex[2])];
            bindings().noteInput(weight, typed.given() ? rule::MustBeAboveZero() : QStringLiteral("Missing"));
        } else if (q.energy && *q.energy < 0) {
            bindings().noteInput(in::InlineEnergy, rule::MustNotBeBelowZero());
        } else {
            bindings().noteInput(in::CommonSpeed, Bindings::NoPossibleResult());
        }
        bindings().showInputNotes();
        return;
    }
    if (q.deltaV1) solved.InlineDeltaV1 = *q.deltaV1;
    if (!q.deltaV1 && q.energy) solved.InlineEnergy = *q.energy;
    solved.InlineDeltaV2 = r.deltaV2;
    solved.InlineClosingSpeed = r.closingSpeed;
    // The collinear angles, entered as typed.
    setInput(in::A1, r.a1, NumberText(r.a1).trimmed());
    setInput(in::A2, r.a2, NumberText(r.a2).trimmed());
    setInput(in::A3, r.a3, NumberText(r.a3).trimmed());
    setInput(in::A4, r.a4, NumberText(r.a4).trimmed());
    StoreInputs();
    solved.ImpactSpeed1 = r.impactSpeed1;
    solved.ImpactSpeed2 = r.impactSpeed2;
    solved.SolverApproachAngle2 = frame().ApproachAngles[2];
    SolveLinearMomentum();
    if (TextS) TextS->hide();
    for (int u = 1; u <= 2; ++u) {
        setInputShown(in::Approach(u), inline2Ticked());
        setInputShown(in::Departure(u, Angle), inline2Ticked());
    }
}

// ---- Files ----------------------------------------------------------------------------------

void frmLM::readCase(CaseReader& reader) {
    // The spin and crush files are the case's: a file read names its own, or none.
    for (int u = 1; u <= 2; ++u) {
        data.MaFileNames[size_t(u)].clear();
        data.CrsFileNames[size_t(u)].clear();
    }
    Check1(panel::InlineEbs)->setChecked(false);  // runs its handler when it was ticked
    setInput(in::KnownV2, {});
    data.MaSpeeds = {};
    ComputeHold hold;
    LmoExtras x;
    // Values the file lacks keep what the case held.
    LmFrame f = frame();
    ReadLmoFile(reader, f, data, x);
    // The case of what was read, every digit kept; the form shows it after the read.
    caseFromFrame(f);
    GridFromFile(Case, x.grid, f.OffsetAngle, currentSettings());
    Case.knownV2 = x.knownV2;
    for (int u = 1; u <= 2; ++u) {
        const int count = data.FragmentCount[size_t(u)];
        auto& group = u == 1 ? Option1 : Option2;
        const QSignalBlocker block(group(count));
        if (QRadioButton* o = group(count)) o->setChecked(true);
    }
    Case.rangePercent = x.grid[19];
    Case.intervalPercent = x.grid[29];
}

void frmLM::caseLoaded() {
    loadMotionAnalysisFiles();
    ApplyInputModes();
    returnToFirstInput();
}

void frmLM::writeCase(CaseWriter& writer) {
    const Settings& s = currentSettings();
    LmoExtras x;
    x.grid.fill(BlankMarker);
    LmFrame kept = frame();
    GridToFile(x.grid, Case, kept.OffsetAngle, s);
    for (auto [percent, element] : {std::pair{&Case.rangePercent, 19}, std::pair{&Case.intervalPercent, 29}})
        if (percent->given()) x.grid[size_t(element)] = percent->or0();
    x.knownV2 = Case.knownV2.optional();
    // A unit left with friction and distance alone ("0" typed as its speed) keeps that
    // form in the file as the speed 0, which the load reads as the same switch.
    for (int u = 1; u <= 2; ++u) {
        const bool dragOnly = Label(in::Departure(u, Speed))->isHidden() && Frame(panel::DeltaV)->isHidden();
        if (!dragOnly) continue;
        for (int k = 1; k <= data.FragmentCount[size_t(u)]; ++k) {
            const auto ev = size_t(2 * k - 2 + u);
            if (!kept.entered[Speed][ev]) kept.set(Speed, int(ev), 0.0);
        }
    }
    WriteLmoFile(writer, kept, data, x);
}

void frmLM::openCommand(int index) {
    bool read = false;
    if (index == cmd::OpenCsv) {
        read = openTransferCommand();
    } else {
        // The case's links to its spin and crush files go only with a file read
        // (readCase).
        sessionFlags().SuppressEvents = false;
        const QString name = askCaseFileName(true);
        read = !name.isEmpty() && loadCase(name);
        if (read) {
            refresh();
            ApplyInputModes();
        }
    }
    if (read) {
        // A case read is a new one: the formula panel closes, as for every command, and
        // the case solves.
        GraphicsPage = index;
        FrameF->hide();
        SolveLinearMomentum();
    }
    returnToFirstInput();
}

bool frmLM::openTransferCommand() {
    const bool handedOver = handoverFlags().TransferToLM || handoverFlags().VimToLM;
    QString name;
    if (handedOver) {
        name = std::exchange(handedTransfer_, QString());
    } else {
        sessionFlags().SuppressEvents = false;
        name = Dialog({true, QStringLiteral("Linear Momentum (.csv/.txt) File"),
                       QStringLiteral("Linear Momentum (.csv/.txt) files|*.csv;*.txt"), QStringLiteral("CSV")});
    }
    const bool read = !name.isEmpty() && importTransfer(name, handedOver);
    // The import takes a hand-over once, whatever it found in the file.
    handoverFlags().TransferToLM = false;
    handoverFlags().VimToLM = false;
    return read;
}

bool frmLM::importTransfer(const QString& fileName, bool handedOver) {
    momentum::TransferReadOptions o;
    o.source = !handedOver               ? momentum::TransferSource::UserOpened
               : handoverFlags().VimToLM ? momentum::TransferSource::InlineHandOver
                                         : momentum::TransferSource::HandOver;
    o.csvMetric = handoverFlags().CsvMetric;
    const QString path = CaseFilePath(fileName);
    auto refuse = [](const QString& reason) {
        if (!reason.isEmpty() && currentPrompter())
            currentPrompter()->message({programTitle(), reason, MsgIcon::Error, MsgButtons::Ok, 0});
    };
    const ReadResult file = ReadRegularFile(path, MaxCaseFileBytes);
    if (!file.ok()) {
        refuse(file.status == ReadStatus::Missing ? QString() : NamedByFile(file.message, path));
        return false;
    }
    // The sender's line, then the numbers up to the second weight: a file that does not
    // hold them (a case of another window, an empty file) changes nothing, and the
    // refusal says where it stopped.
    if (CsvHoldsNothing(file.bytes)) {
        refuse(CsvNotRead(path, CsvIsEmpty()));
        return false;
    }
    const momentum::TransferReadResult r = momentum::ReadTransferFile(file.bytes, o);
    if (!r.complete()) {
        refuse(CsvNotRead(path, momentum::TransferStopInWords(r.stop)));
        return false;
    }
    // A file that could not be read changed nothing above; one that was read replaces
    // the case, and a file the user opened names its own spin and crush files, or none.
    UpdateCaption(fileName);
    Check1(panel::InlineEbs)->setChecked(false);  // runs its handler when it was ticked
    setInput(in::KnownV2, {});
    data.MaSpeeds = {};
    if (!handedOver)
        for (int u = 1; u <= 2; ++u) {
            data.MaFileNames[size_t(u)].clear();
            data.CrsFileNames[size_t(u)].clear();
        }
    ComputeHold hold;
    // The file's values are in the solve's terms: what it does not bring stays as the
    // case held it.
    LmFrame f = frame();
    auto approach = [&](int u, const momentum::TransferValue& v) {
        if (!v.read || !v.value) return;
        f.ApproachAngles[size_t(u)] = *v.value + 180;
        f.approachEntered[size_t(u)] = true;
    };
    auto exitValue = [&](int item, int ev, const momentum::TransferValue& v) {
        if (v.read) f.set(item, ev, v.value);
    };
    approach(1, r.a1);
    approach(2, r.a2);
    exitValue(Angle, 1, r.a3);
    exitValue(Angle, 2, r.a4);
    exitValue(Speed, 1, r.v3);
    exitValue(Speed, 2, r.v4);
    exitValue(Weight, 1, r.w1);
    exitValue(Weight, 2, r.w2);
    f.OffsetAngle = r.offset.value_or(0);
    if (r.maFile1) data.MaFileNames[1] = *r.maFile1;
    if (r.maFile2) data.MaFileNames[2] = *r.maFile2;
    if (r.crsFile1) data.CrsFileNames[1] = *r.crsFile1;
    if (r.crsFile2) data.CrsFileNames[2] = *r.crsFile2;
    if (r.knownV2) Case.knownV2 = KeptInUnit(InputUnit::Speed, *r.knownV2, currentSettings());
    for (int u = 1; u <= 2; ++u) {
        QString& name = data.MaFileNames[size_t(u)];
        if (name == momentum::UnsetMotionFileCaption) name.clear();
    }
    // What arrived becomes the case, every digit kept; the motion-analysis files then
    // give their units' departures.
    caseFromFrame(f);
    loadMotionAnalysisFiles();
    hold.end();
    refresh();
    ApplyInputModes();
    returnToFirstInput();
    return true;
}

void frmLM::ReadTransferFile(const QString& fileName, bool handedOver) { importTransfer(fileName, handedOver); }

void frmLM::LoadMotionAnalysisFile(int unit, const QString& fileName) {
    if (unit < 1 || unit > 2) return;
    const MotionAnalysisFile f = ReadMotionAnalysisFileAt(CaseFilePath(fileName));
    if (f.status == MotionFileStatus::Unreadable) return;
    const auto u = size_t(unit);
    if (f.phaseCount) {
        data.MaPointCounts[u] = *f.phaseCount;
        data.MaLastPointCount = *f.phaseCount;
    }
    if (f.initialSlipAngle) data.MaInitialSlipAngle = *f.initialSlipAngle;
    auto& paths = data.MotionPaths[u];
    if (paths.size() < f.phases.size()) paths.resize(f.phases.size());
    for (size_t i = 0; i < f.phases.size(); ++i)
        if (f.phases[i].hasPathValues())
            paths[i] = {f.phases[i].linearDistance(), f.phases[i].offsetTotal(), f.phases[i].zHeight(),
                        f.phases[i].finalSlipAngle()};
    const MotionPathExtents extents = PathExtentsOf(f.phases);
    data.MaExtents = {extents.maxRunningDistance, extents.maxOffset};
    if (f.totalDistance) data.MaDistances[u] = *f.totalDistance;
    if (!f.startSpeed) return;
    data.MaSpeeds[u] = *f.startSpeed;
    // The file gives the first fragment's post-impact speed; its drag inputs go.
    LmFrame kept = frame();
    for (int item : {Mu, GradeTest, GradeScene, Braking, Distance}) kept.set(item, unit, std::nullopt);
    kept.set(Speed, unit, *f.startSpeed);
    caseFromFrame(kept);
    if (GraphicsPage != 700 && computeFlags().ComputeReady) refresh();
}

void frmLM::loadMotionAnalysisFiles() {
    for (int u = 1; u <= 2; ++u) {
        const QString name = data.MaFileNames[size_t(u)];
        if (!name.isEmpty() && name != QLatin1String("None")) LoadMotionAnalysisFile(u, name);
    }
}

}  // namespace molvane::lm
