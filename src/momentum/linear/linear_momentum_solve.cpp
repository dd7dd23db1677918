// The window's solve: the stored inputs to the momentum core, and what it returns to
// the output panels, the result panels and the formula texts.
#include <QtCore/QCoreApplication>
#include <QtCore/QScopeGuard>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/iteration_table.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/prompter.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/inline_editor.h"
#include "forms/kept_room.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/open_save_dialog.h"
#include "forms/output_copy.h"
#include "forms/picture_box.h"
#include "forms/twips.h"
#include "momentum/core/linear_momentum_transfer_file.h"
#include "momentum/core/momentum_formulae.h"
#include "momentum/core/momentum_results.h"
#include "momentum/linear/linear_momentum_file.h"
#include "momentum/linear/linear_momentum_window.h"
#include "platform/help.h"
#include "vehicles/transfer/motion_analysis_file.h"

namespace molvane::lm {

namespace {

// The placeholder clearOutputs() puts into the PDOF and restitution rows. It stays on show
// whenever a later step returns before it has a value to write there.
const QString LmSolveNotAvailable = QStringLiteral("  N/A");

}  // namespace

// ---- Solve ------------------------------------------------------------------------------------

void frmLM::clearOutputs() {
    // The bound panels are written by the form from Result; the PDOF and restitution
    // texts are the window's own.
    Result = LmResult{};
    // These two rows are not filled from Result, so resetting Result does not touch them. A row
    // need not have a label for each unit, hence the null test.
    for (int u = 1; u <= 2; ++u)
        for (int n : {out::Pdof, out::Restitution})
            if (QLabel* l = Data[size_t(n)](u)) l->setText(LmSolveNotAvailable);
    for (int i = 1; i <= 9; ++i) {
        LabelF1(i)->clear();
        LabelF2(i)->clear();
    }
    LabelF2(FormulaTitleLine)->clear();
}

// Switches only the visibility of both units' output panels and leaves their texts alone.
// solveCase() calls it with true as its last step, after the values are in Result, and with false
// for a case that is not solved.
void frmLM::showOutputs(bool shown) {
    for (int u = 1; u <= 2; ++u) Frame(panel::Output(u))->setVisible(shown);
}

void frmLM::keepResultRoom(bool keep) {
    // Unit 2's panel is the last the page holds: its room, kept, lies above nothing.
    // Unit 1's flows with its fragments all the same, so the window opens with the room
    // of both; where a page stacks both units' panels in one column, unit 1's gives its
    // room back while hidden, so no blank room lies above unit 2's fragments.
    KeepRoomWhenHidden(Frame(panel::Output(2)), keep);
}

// Gathers what the momentum core reads: the inline ticks, the typed speeds, gravity from the
// settings, the frame derived from the typed case and the fragment selection in `data`. Nothing is
// cached, so each call reflects the inputs as they stand.
momentum::MomentumCase frmLM::momentumCase() const {
    const Settings& s = currentSettings();
    SolveOptions o;
    o.inlineEbs = inline1Ticked();
    o.inlineVPrime = inline2Ticked();
    // Handed over as an optional so that a blank stays apart from a typed 0. The barrier speeds
    // below need no such distinction: a blank becomes 0, and 0 or less counts as not entered.
    o.knownV2 = Case.knownV2.optional();
    o.barrierSpeed1 = Case.ebs1.or0();
    o.barrierSpeed2 = Case.ebs2.or0();
    o.gravity = s.Gravity;
    return MomentumCaseOf(frame(), data, o);
}

void frmLM::SolveLinearMomentum() { recompute(); }

// Runs one solve from start to end: clear the old results, mark the picked files, propose
// departure speeds if the delta-V panel is open, solve, copy the solution into `solved`, then fill
// formulae and panels. Later steps read `solved` rather than the solution alone, so the copying
// has to come before them.
void frmLM::solveCase() {
    // A solve while a graphics page shows (the right button draws the page again)
    // leaves the panels it shows under the page, to come back with the inputs: the page
    // stays whole.
    const auto keepPageWhole = qScopeGuard([this] {
        // As a scope guard this runs on every way out, the early return of an unsolved case
        // included, and so after the last call that shows or hides a panel.
        if (!Picture1->isHidden()) hideUnderPicture();
    });
    Settings& s = currentSettings();
    // Clearing comes first because the steps below fill only what they can compute. Whatever they
    // skip then reads as blank or N/A instead of showing a number of the previous case.
    clearOutputs();
    // The stiffness panel belongs to the results it was built from, the vector hand-over
    // to the delta-V and PDOF of both units, which only a case of one fragment a unit
    // gives (showResultPanels).
    if (Frame2) Frame2->hide();
    Command5(cmd::ToVectors)->hide();
    // showResultPanels() sets these two, but it runs only for one fragment a unit and may return
    // early. Without the reset here they would still describe the case solved before.
    solved.ImpulseComplete = false;
    solved.RestitutionBySpeeds = 0;
    for (int u = 1; u <= 2; ++u) {
        // Only a motion-analysis file that is there shows as picked.
        const QString& name = data.MaFileNames[size_t(u)];
        // A file of length 0 counts as not there, the same as an empty name or the text "None".
        const bool named = !name.isEmpty() && name != QLatin1String("None") && FileLength(CaseFilePath(name)) > 0;
        Command1(u)->setStyleSheet(named ? QStringLiteral("background-color: rgb(128, 255, 128)") : QString());
        Command1(u)->setToolTip(
            named
                ? name
                : QStringLiteral("Entering a Filename Automatically Provides Post-Impact Data for the Specific Unit"));
        if (named) Label25(u)->setText(name);
    }

    // isHidden() tells whether the panel itself was hidden. isVisible() would also be false while
    // the window around it is not yet shown.
    if (!Frame(panel::DeltaV)->isHidden()) {
        // The delta-V inputs propose the departure speeds of the first fragments.
        data.SelectedFragment = {0, 1, 1};
        // Exit vehicles 1 and 2 are the first fragments of units 1 and 2 (2k-1 and 2k with k = 1),
        // which is why the elements 1 and 2 are read here. The angles are in the internal frame,
        // so the offset goes along to turn them into those of the delta-V inputs.
        const LmFrame f = frame();
        const momentum::DeltaVModeAngles a = momentum::DeltaVAnglesFromInternal(f.ApproachAngles[2], f.ExitAngles()[1],
                                                                                f.ExitAngles()[2], f.OffsetAngle, s);
        // Without the measured delta-V or PDOF1 nothing is proposed: "Execute" then says
        // which is missing.
        momentum::DeltaVTriangleInput rest;
        rest.w1 = f.ExitWeights()[1];
        rest.w2 = f.ExitWeights()[2];
        rest.a2 = a.a2;
        rest.a3 = a.a3;
        rest.a4 = a.a4;
        const momentum::DeltaVTriangleResult t =
            momentum::DeltaVEntryTriangle({Case.deltaV, Case.pdof, Case.slipAngle}, rest);
        if (t.speed3) solved.ProposedSpeed3 = *t.speed3;
        if (t.speed4) solved.ProposedSpeed4 = *t.speed4;
    }

    // The messages and departure speeds are copied before the status is looked at, so an unsolved
    // case can still tell the user, unit by unit, what the solver reported.
    const momentum::MomentumSolution r = momentum::SolveMomentumCase(momentumCase());
    for (int u = 1; u <= 2; ++u) Label00(u)->setText(r.unitMessages[size_t(u)]);
    for (int k = 1; k <= ExitVehicleCount; ++k) solved.DepartureSpeeds[size_t(k)] = r.departureSpeeds[size_t(k)];
    const bool inlineVPrime = r.kind == momentum::MomentumCaseKind::InlineVPrime;
    // A solution of the InlineVPrime kind leaves all the members in this block as they are, and
    // with them the two buttons and the labels Label45 and Label46.
    if (!inlineVPrime) {
        solved.LevelDragFactors = r.levelDragFactors;
        solved.SceneDragFactors = r.sceneDragFactors;
        solved.SolverExitAngles = r.solverExitAngles;
        solved.SolverExitWeights = r.solverExitWeights;
        solved.PostImpactSpeeds = r.postImpactSpeeds;
        solved.UnitWeight1 = r.unitWeight1;
        solved.UnitWeight2 = r.unitWeight2;
        solved.ImpactSpeed1 = r.impactSpeed1;
        solved.ImpactSpeed2 = r.impactSpeed2;
        solved.SolverApproachAngle2 = r.solverApproachAngle2;
        // Values of 1 and 2 are the units' first fragments. From 3 on a further fragment is meant:
        // exit vehicle 3 is fragment 2 of unit 1 (2 * 2 - 1). The tests for < 3 and > 2 in this
        // file rest on that numbering.
        solved.DiagramExitVehicle = r.diagramExitVehicle;
        // The velocity vectors and the animation know one exit vehicle a unit.
        Command(cmd::VelocityVectors)->setEnabled(r.diagramExitVehicle < 3);
        Command(cmd::Animation)->setEnabled(r.diagramExitVehicle < 3);
        Label45->setVisible(r.showMinMax);
        Label46->setVisible(r.showMinMax);
    }
    // Only an Incomplete status is reported as missing inputs. Every other unsolved status becomes
    // NoSolution.
    solved.status = r.solved()                                         ? SolveStatus::Solved
                    : r.status == momentum::MomentumStatus::Incomplete ? SolveStatus::NotEnoughInputs
                                                                       : SolveStatus::NoSolution;
    // Outputs belong to the current inputs only: a case that is not solved shows none.
    if (!r.solved()) {
        // Returning here leaves the formula lines and Result as clearOutputs() left them, empty.
        showOutputs(false);
        return;
    }
    // Must come before showResultPanels(), which overwrites solved.PostImpactSpeeds with the
    // departure speeds. The formulae are to show the speeds as the solver returned them.
    showFormulae(r);
    // Impulse, PDOF and energy are worked out only when each unit left in one piece. With more
    // fragments those rows stay blank and just the speeds below are filled.
    if (data.Unit1FragmentCount == 1 && data.Unit2FragmentCount == 1) {
        showResultPanels();
        Frame(panel::Warning)->hide();
    } else {
        // The warning shows until the last fragment of both units is selected. With three
        // fragments of unit 1 and fragment 2 selected, 2 != 3 keeps it on show; selecting fragment
        // 3 clears unit 1's part of the test.
        Frame(panel::Warning)
            ->setVisible(data.SelectedFragment[1] != data.FragmentCount[1] ||
                         data.SelectedFragment[2] != data.FragmentCount[2]);
    }
    // The speed shown is that of the exit vehicle the unit has selected, not of the unit as a
    // whole: fragment 3 of unit 2, for example, is element 6 of DepartureSpeeds.
    for (int u = 1; u <= 2; ++u)
        Result.departureSpeed[size_t(u)] =
            FiniteOrBlank(solved.DepartureSpeeds[size_t(data.ExitVehicleIndex[size_t(u)])]);
    Result.impactSpeed[1] = FiniteOrBlank(solved.ImpactSpeed1);
    Result.impactSpeed[2] = FiniteOrBlank(solved.ImpactSpeed2);
    showOutputs(true);
}

// Chooses the formula texts by the kind of case and writes them to the two columns. The numbers
// come from `solved` and not from `r`, so solveCase() must have copied the solution first.
void frmLM::showFormulae(const momentum::MomentumSolution& r) {
    const Settings& s = currentSettings();
    momentum::FormulaPanel p;
    switch (r.kind) {
        case momentum::MomentumCaseKind::Plane:
        case momentum::MomentumCaseKind::PlaneKnownV2:
            // The plane formulae take one departure per unit, so a case with further fragments
            // gets the fixed texts for fragmented units instead.
            if (r.diagramExitVehicle > 2) {
                p = momentum::FragmentedFormulae();
            } else {
                momentum::PlaneFormulaInput q;
                q.v3 = solved.PostImpactSpeeds[1];
                q.v4 = solved.PostImpactSpeeds[2];
                q.w1 = solved.UnitWeight1;
                q.w2 = solved.UnitWeight2;
                q.a3 = solved.SolverExitAngles[1];
                q.a4 = solved.SolverExitAngles[2];
                q.solverApproachAngle2 = solved.SolverApproachAngle2;
                q.v1 = solved.ImpactSpeed1;
                q.v2 = solved.ImpactSpeed2;
                q.knownV2 = r.kind == momentum::MomentumCaseKind::PlaneKnownV2;
                p = momentum::PlaneFormulae(q, s);
            }
            break;
        case momentum::MomentumCaseKind::CommonVelocity:
            p = momentum::CommonVelocityFormulae({solved.PostImpactSpeeds[1], solved.PostImpactSpeeds[2],
                                                  solved.UnitWeight1, solved.UnitWeight2, solved.ImpactSpeed1},
                                                 s);
            break;
        case momentum::MomentumCaseKind::EbsIteration:
            break;
        case momentum::MomentumCaseKind::InlineVPrime: {
            momentum::InlineFormulaInput q;
            q.closingSpeed = solved.InlineClosingSpeed;
            q.commonSpeed = solved.InlineCommonSpeed;
            q.deltaV1 = solved.InlineDeltaV1;
            q.energy = solved.InlineEnergy;
            q.w1 = solved.InlineWeight1;
            q.w2 = solved.InlineWeight2;
            q.v1 = solved.ImpactSpeed1;
            q.v2 = solved.ImpactSpeed2;
            // The flags tell the formulae which quantity the user typed, which the numbers in `q`
            // alone do not show.
            q.hasDeltaV1 = Case.inlineDeltaV1.given();
            q.hasEnergy = Case.inlineEnergy.given();
            q.gravity = s.Gravity;
            p = momentum::InlineFormulae(q, s);
            break;
        }
    }
    if (inline1Ticked()) p.F2[4] = momentum::EbsFormulae().F2[4];
    for (int i = 1; i <= 9; ++i) LabelF1(i)->setText(p.F1[size_t(i)]);
    for (int i = 0; i <= 9; ++i) LabelF2(i)->setText(p.F2[size_t(i)]);
}

// Works in two stages: impulse and PDOF, then energy and restitution. The second reads PdofAngle1
// and PostImpactSpeeds, which the first has just stored, so the stages cannot change places.
void frmLM::showResultPanels() {
    const Settings& s = currentSettings();
    const auto e1 = size_t(data.ExitVehicleIndex[1]), e2 = size_t(data.ExitVehicleIndex[2]);
    const LmFrame f = frame();
    momentum::ImpulseInput q;
    q.v1 = solved.ImpactSpeed1;
    q.v2 = solved.ImpactSpeed2;
    q.w1 = solved.UnitWeight1;
    q.w2 = solved.UnitWeight2;
    q.s3 = solved.DepartureSpeeds[e1];
    q.s4 = solved.DepartureSpeeds[e2];
    q.w3 = solved.SolverExitWeights[e1];
    q.w4 = solved.SolverExitWeights[e2];
    q.x3 = solved.SolverExitAngles[e1];
    q.x4 = solved.SolverExitAngles[e2];
    q.approachAngle2 = f.ApproachAngles[2];
    q.solverApproachAngle2 = solved.SolverApproachAngle2;
    q.offset = f.OffsetAngle;
    q.gravity = s.Gravity;
    const momentum::ImpulseResult imp = momentum::ImpulseAndPdof(q, s);
    // The energy input below reads PostImpactSpeeds[1] and [2]. With the first fragments selected,
    // e1 is 1 and e2 is 2, and it therefore gets the departure speeds stored here.
    solved.PostImpactSpeeds[e1] = solved.DepartureSpeeds[e1];
    solved.PostImpactSpeeds[e2] = solved.DepartureSpeeds[e2];
    if (imp.pdofAngle1) solved.PdofAngle1 = *imp.pdofAngle1;
    const QString impulseTip = s.on(opt::Kilograms) ? QStringLiteral("Impulse Vector (DeltaM) = DeltaV(m/s)*Mass(Kgs)")
                                                    : QStringLiteral("Impulse Vector (DeltaM) = DeltaV(f/s)*Weight/g");
    for (int u = 1; u <= 2; ++u) {
        const momentum::UnitImpulse& x = u == 1 ? imp.unit1 : imp.unit2;
        (u == 1 ? solved.DeltaV1 : solved.DeltaV2) = x.deltaV;
        // Stops at the first unit without a result. If unit 1 has none, unit 2 is not reached and
        // both units' rows stay cleared; if only unit 2 has none, unit 1's rows are already filled
        // and remain.
        if (!x.computed || (u == 2 && !imp.unit1.computed)) break;
        Data[out::Pdof](u)->setText(momentum::PdofText(x.pdof, x.crossCheckAgrees, s));
        ImpulseCaption(u)->setToolTip(impulseTip);
        Result.impulse[size_t(u)] = FiniteOrBlank(x.impulse);
        Result.deltaV[size_t(u)] = FiniteOrBlank(x.deltaV);
        Result.lateralDeltaV[size_t(u)] = FiniteOrBlank(x.lateral);
        Result.longitudinalDeltaV[size_t(u)] = FiniteOrBlank(x.longitudinal);
    }
    solved.ImpulseComplete = imp.unit1.computed && imp.unit2.computed;
    // solveCase() hid this button before the solve, and only a complete impulse for both units
    // brings it back.
    Command5(cmd::ToVectors)->setVisible(solved.ImpulseComplete);

    momentum::EnergyInput e;
    e.approachAngle1 = f.ApproachAngles[1];
    e.approachAngle2 = f.ApproachAngles[2];
    e.exitAngle1 = f.ExitAngles()[e1];
    e.exitAngle2 = f.ExitAngles()[e2];
    e.v1 = solved.ImpactSpeed1;
    e.v2 = solved.ImpactSpeed2;
    e.d1 = solved.DepartureSpeeds[e1];
    e.d2 = solved.DepartureSpeeds[e2];
    // Weights go in twice: w1 and w2 for exit vehicles 1 and 2, we1 and we2 for the selected ones.
    // The exit angles and speeds are paired in the same way.
    e.w1 = solved.SolverExitWeights[1];
    e.w2 = solved.SolverExitWeights[2];
    e.we1 = solved.SolverExitWeights[e1];
    e.we2 = solved.SolverExitWeights[e2];
    e.inlineEbs = inline1Ticked();
    e.hasKnownV2 = Case.knownV2.given();
    e.diagramExitVehicle = solved.DiagramExitVehicle;
    e.pdofAngle1 = solved.PdofAngle1;
    e.offset = f.OffsetAngle;
    e.postImpact1 = solved.PostImpactSpeeds[1];
    e.postImpact2 = solved.PostImpactSpeeds[2];
    e.exitAngleOf1 = f.ExitAngles()[1];
    e.exitAngleOf2 = f.ExitAngles()[2];
    e.gravity = s.Gravity;
    const momentum::EnergyResult en = momentum::EnergyAndRestitution(e);
    // Kept in `solved` whether or not the energy panel is shown; the copies in Result below are
    // made only when it is.
    solved.ApproachAngleDifference = en.approachAngleDifference;
    solved.ExitAngleDifference = en.exitAngleDifference;
    solved.ExitOutsideApproachSector = en.exitOutsideApproachSector;
    solved.ClosingSpeed = en.closingSpeed;
    solved.SeparationSpeed = en.separationSpeed;
    if (en.panelShown) {
        Result.approachAngleDifference = FiniteOrBlank(en.approachAngleDifference);
        Result.exitAngleDifference = FiniteOrBlank(en.exitAngleDifference);
        Result.momentumBefore = FiniteOrBlank(en.momentumBefore);
        Result.momentumAfter = FiniteOrBlank(en.momentumAfter);
        Result.energyBefore = FiniteOrBlank(en.energyBefore);
        Result.energyAfter = FiniteOrBlank(en.energyAfter);
        Result.energyLost = FiniteOrBlank(en.energyLost);
        Result.largestLoss = FiniteOrBlank(en.largestLoss);
        Result.closingSpeed = FiniteOrBlank(en.closingSpeed);
        Result.separationSpeed = FiniteOrBlank(en.separationSpeed);
    }
    // Leaves before solved.RestitutionBySpeeds is set, so that member keeps the 0 solveCase() gave
    // it.
    if (en.restitutionNotApplicable) {
        Data[out::Restitution](1)->setText(QStringLiteral("N/A"));
        Data[out::Restitution](2)->setText(QStringLiteral("N/A"));
        return;
    }
    // With no ratio of speeds there is nothing to write, and both restitution rows keep the
    // placeholder from clearOutputs().
    if (!en.restitutionBySpeeds) return;
    solved.RestitutionBySpeeds = *en.restitutionBySpeeds;
    double r = *en.restitutionBySpeeds;
    // The two units' rows hold different measures of the same impact: unit 2's row the ratio by
    // speeds (Vs/Vc), unit 1's row the coefficient (e) along the PDOF.
    Data[out::Restitution](2)->setText(FmtPlain(r, s).text + QStringLiteral("  -  (Vs/Vc)"));
    if (solved.DiagramExitVehicle > 2) return;
    // The text is kept in `solved` without the "(e)" suffix, which is added only for the label.
    // When no value along the PDOF came back, the text itself is "N/A".
    solved.RestitutionText =
        en.restitutionAlongPdof ? momentum::RestitutionText(*en.restitutionAlongPdof, s) : QStringLiteral("N/A");
    Data[out::Restitution](1)->setText(solved.RestitutionText + QStringLiteral("  -  (e)"));
}

}  // namespace molvane::lm
