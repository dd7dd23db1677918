#include "timedistance/motion_analysis/motion_analysis_window.h"

#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QRadioButton>
#include <algorithm>

#include "core/adf_request.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/handover.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/session_flags.h"
#include "core/settings.h"
#include "core/typed_number.h"
#include "forms/calculator_picture.h"
#include "forms/module_window.h"
#include "forms/picture_box.h"
#include "forms/window_fit.h"
#include "timedistance/motion_analysis/motion_analysis_case.h"
#include "timedistance/motion_analysis/motion_analysis_controls.h"

namespace molvane::man {

frmManalysis::frmManalysis(QWidget* parent) : Form(parent) {
    flowPanelsIntoRoom();
    setCaption(QStringLiteral("Motion Analysis*"));
    ApplyModuleInfo(*this, moduleInfo());
    Timer1 = new QTimer(this);
    Timer1->setInterval(TimerMilliseconds);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    build();
}

frmManalysis::~frmManalysis() { StopAnimationTimer(); }

// ---- Life cycle -----------------------------------------------------------------------------

void frmManalysis::Form_Load() {
    Options.DrawBodies = 1;
    UpdatePhaseCount();
}

void frmManalysis::Form_Activate() { enteringFactor_ = AdfReadyFor(this); }

void frmManalysis::Form_Unload(bool&) {
    // The animation ends with its window.
    StopAnimationTimer();
}

void frmManalysis::StopAnimationTimer() {
    if (Timer1) Timer1->stop();
}

MotionCase frmManalysis::PassCase() const { return PassCaseOf(Case); }

void frmManalysis::UpdatePhaseCount() {
    Case.reserve(Case.countInForce());
    bindPhaseInputs();  // the phases may have moved as they grew
    LabelPC5->setText(QStringLiteral("Phase (") + NumberText(CurrentPhase) + QStringLiteral(" of") +
                      NumberText(Case.countInForce()) + QStringLiteral(" )"));
}

void frmManalysis::Form_Resize() {
    // A re-display (or the user's own resizing) keeps the window's size as it is.
    inputViewSize_ = QSize();
    Settings& s = currentSettings();
    enteringFactor_ = AdfReadyFor(this);
    AnimationView = 0;
    StopAnimationTimer();
    findChild<QWidget*>(QStringLiteral("animationColumn"))->hide();
    findChild<QWidget*>(QStringLiteral("largeAnimation"))->hide();
    for (int f = CommonFrame; f <= CommandFrame; ++f) Frame(f)->show();
    Frame(DataFrame)->hide();
    ApplyGraphicsScheme(*activePicture(), s, graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    if (sessionFlags().SuppressEvents) return;
    ComputeHold hold;

    // A blank friction counts 0 and shows so; a shown phase below 1 is phase 1.
    for (Quantity* q : {&Case.mu, &Case.rollingResistance})
        if (q->blank()) *q = 0.0;
    CurrentPhase = std::max(1, RoundWhole(Case.shownPhase.or0()));
    if (Case.shownPhase.or0() < 1) Case.shownPhase = 1.0;
    UpdatePhaseCount();
    showPhaseInputs();

    hold.end();
    bindings().showInputsInUnits();
    // An input that now shows what its empty box stood for says so no longer.
    noteStandstill(false);
    Label_Click(PhaseCountInput);
    endRedisplay(MuInput);
    // A pick-up that ended without a factor leaves its option clear.
    if (!enteringFactor_)
        for (int i : {MuInput, MuAdjust}) {
            const QSignalBlocker block(Option3(i));
            Option3(i)->setChecked(false);
        }
}

void frmManalysis::showPhaseInputs() {
    if (CurrentPhase < 0 || CurrentPhase >= int(Case.phases.size())) return;
    PhaseFields& ph = Case.phases[std::size_t(CurrentPhase)];
    // A phase value left blank counts 0 and shows so.
    for (Quantity* q : FieldsOf(ph))
        if (q->blank()) *q = 0.0;
    const QSignalBlocker block(Check2);
    Check2->setChecked(ph.airborne != 0);
}

// ---- Inputs ------------------------------------------------------------------------------------

void frmManalysis::inputChanged(int index, const QString&) {
    if (!computeFlags().ComputeReady) return;
    storeInput(index);
    noteStandstill(false);
}

void frmManalysis::storeInput(int index) {
    switch (index) {
        case PhaseNumber:
            // Later entries go to the phase typed; the other inputs show it at the next
            // re-display. The airborne box shows its flag at once, so that an entry there
            // never carries the flag of the phase shown before into it.
            CurrentPhase = RoundWhole(Case.shownPhase.or0());
            bindPhaseInputs();
            if (CurrentPhase >= 0 && CurrentPhase < int(Case.phases.size())) {
                const QSignalBlocker block(Check2);
                Check2->setChecked(Case.phases[std::size_t(CurrentPhase)].airborne != 0);
            }
            return;
        case KeyFrameInput:
            bindings().setBound(KeyTimeInput, KeyFrame.or0() * KeyFrameSeconds);
            return;
        case PhaseCountInput:
            // The row holds a count above 99 to 99 while the input shows what is typed;
            // a text that holds no count leaves one phase, as an emptied box does.
            UpdatePhaseCount();
            return;
        default:
            break;
    }
    // An entry into a phase input takes the airborne box's flag into that phase.
    const bool phaseInput = IsPhaseInput(index);
    if (phaseInput && CurrentPhase >= 0 && CurrentPhase < int(Case.phases.size()))
        Case.phases[std::size_t(CurrentPhase)].airborne = Check2->isChecked() ? 1 : 0;
}

bool frmManalysis::inputLeft(int left, int) {
    // A count held to 99 (or to 1), or to the whole number it stands for, shows the
    // count used once it is complete.
    if (left == PhaseCountInput && bindings().holdsValueHeldToItsLimit(PhaseCountInput) && Case.phaseCount.given() &&
        readInput(PhaseCountInput).isNumber()) {
        const int used = RoundWhole(Case.phaseCount.or0());
        ComputeHold hold;
        bindings().setBound(PhaseCountInput, double(used));
    }
    return true;
}

void frmManalysis::noteStandstill(bool afterPass) {
    // Said once a pass has shown the results; each keystroke after it asks again.
    if (afterPass || standstillSaid_) {
        const DataPass& pass = afterPass ? LastPass : SolveMotion(Case, currentSettings()).pass;
        standstillSaid_ = pass.InitialSpeed == 0;
    }
    bindings().clearInputNotes();
    // The backward pass adds speed only where a phase slows the vehicle: with the
    // vehicle at rest at the end and no drag anywhere, it never moves.
    if (standstillSaid_)
        bindings().noteInput(
            FinalSpeedInput,
            QStringLiteral("0, and no phase slows the vehicle (a wheel at 0 % braking without slip angle "
                           "rolls freely, against the rolling resistance alone): every speed is 0"));
    bindings().showInputNotes();
}

void frmManalysis::keepInputViewSize() {
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : window();
    const bool inputsAlone = Frame(DataFrame)->isHidden() &&
                             findChild<QWidget*>(QStringLiteral("animationColumn"))->isHidden() &&
                             findChild<QWidget*>(QStringLiteral("largeAnimation"))->isHidden();
    if (inputViewSize_.isValid() || !inputsAlone || frame->isMaximized() || frame->isMinimized()) return;
    inputViewSize_ = frame->size();
}

void frmManalysis::restoreInputViewSize() {
    const QSize kept = inputViewSize_;
    inputViewSize_ = QSize();
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : window();
    if (!kept.isValid() || frame->isMaximized() || frame->isMinimized() || frame->size() == kept) return;
    settleLayout();
    // No resize of the user's: the window keeps its view and is laid out for the size.
    ResizeToContents(this, [&] { frame->resize(kept); });
}

void frmManalysis::dragFactorDone(int index) {
    // The factor stands in the input in the unit it shows (a rate with rates).
    if (enteringFactor_ && index == MuAdjust && CurrentPhase >= 0 && CurrentPhase < int(Case.phases.size())) {
        ComputeHold hold;
        bindings().setBound(MuAdjust, Case.phases[std::size_t(CurrentPhase)].muAdjust);
    }
    enteringFactor_ = false;
    for (int i : {MuInput, MuAdjust}) {
        const QSignalBlocker block(Option3(i));
        Option3(i)->setChecked(false);
    }
}

bool frmManalysis::keysWalk() const { return !(AnimationView > 1 && activePicture() && activePicture()->isVisible()); }

bool frmManalysis::Form_KeyPress(int ascii) {
    PictureBox* pic = activePicture();
    if (!pic || !pic->isVisible()) return false;
    const int button = PictureKeyButton(ascii);
    if (button) Picture1_MouseDown(ActivePicture, button, 1, 1, 1);
    return button != 0;
}

// ---- Views ------------------------------------------------------------------------------------

std::vector<FormView> frmManalysis::layoutViews() {
    const auto typed = [this] {
        refresh();
        enterInput(MuInput, QStringLiteral(".7"));
        enterInput(PhaseCountInput, QStringLiteral("13"));
        enterInput(Linear, QStringLiteral("100"));
        enterInput(FirstBraking, QStringLiteral("100"));
        enterInput(FrontWeightInput, QStringLiteral("60"));
    };
    return {
        {QStringLiteral("inputs"), [this] { refresh(); }},
        {QStringLiteral("animation options"), [this, typed] { typed(), Command_Click(AnimationButton); }},
        {QStringLiteral("animation beside the inputs"),
         [this, typed] { typed(), Command_Click(AnimationButton), Command2_Click(AcceptButton); }},
        {QStringLiteral("data screen"), [this, typed] { typed(), Command_Click(DataButton); }},
        {QStringLiteral("animation from the data screen"),
         [this, typed] { typed(), Command_Click(DataButton), Option5_Click(AnimateDataButton); }},
    };
}

ModuleInfo frmManalysis::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("MAN");
    m.extensions = {QStringLiteral("spn")};
    m.title = QStringLiteral("Motion Analysis");
    m.formName = QStringLiteral("frmManalysis");
    m.menu = {QStringLiteral("mnuMOTimeMA"), QStringLiteral("Motion Analysis (1 to 99 Phases)*"),
              QStringLiteral("mnuMOTime"), QStringLiteral("MAN (%1) - Motion Analysis*")};
    m.openFilters = {QStringLiteral("Motion Analysis (*.spn) files")};
    m.dialogTitle = QStringLiteral("Motion Analysis File");
    m.dialogFilter = QStringLiteral("Motion Analysis (*.spn) files|*.spn");
    m.helpPdf = QStringLiteral("moman.pdf");
    m.helpAnchor = QStringLiteral("#Module18");
    return m;
}

}  // namespace molvane::man

#include "moc_motion_analysis_window.cpp"
