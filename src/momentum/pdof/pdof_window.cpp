#include "momentum/pdof/pdof_window.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/angles.h"
#include "core/case_file.h"
#include "core/colour.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/input_rules.h"
#include "core/joined_words.h"
#include "core/number_text.h"
#include "core/prompter.h"
#include "core/session_flags.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/input_commands.h"
#include "forms/module_window.h"
#include "forms/open_save_dialog.h"
#include "forms/picture_box.h"
#include "momentum/core/linear_momentum_transfer_file.h"
#include "momentum/pdof/pdof_file.h"

namespace molvane::pdof {

namespace {

const QString SeeToolTip = QStringLiteral("See ToolTip");

const QString DeltaVMessage =
    QStringLiteral("Impact Speeds V1 and V2 must be set as Unknowns for Recomputation based on Changes to V3 and V4!");

Settings& Cfg() { return currentSettings(); }

// The number text without its sign blank, cut to the display precision.
QString Trimmed(double v) { return TrimmedNumberText(v, Cfg()); }
// The fixed-decimal text (".5000").
QString Fixed(double v) { return FormatDecimals(v, Cfg()); }
double SpeedShown(double fps) { return FmtSpeedPrimary(fps, Cfg()).display; }

}  // namespace

frmPDOF::frmPDOF(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("PFL (1) - DI Ruzi (VOD) - ZADA Didi"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
}

frmPDOF::~frmPDOF() = default;

ModuleInfo frmPDOF::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("PFL");
    m.extensions = {QStringLiteral("pfl")};
    m.title = QStringLiteral("360 DI Ruzi (VOD) - ZADA Didi");
    m.formName = QStringLiteral("frmPDOF");
    m.menu = {QStringLiteral("mnuMOMomPDOF"), QStringLiteral("360 DI Ruzi (VOD) - ZADA Didi"),
              QStringLiteral("mnuMOMom"), QStringLiteral("PFL (%1) - DI Ruzi (VOD) - ZADA Didi")};
    m.openFilters = {QStringLiteral("360DO-VUZO Lite (*.pfl) files")};
    m.dialogTitle = QStringLiteral("360DO-VUZO File");
    m.dialogFilter = QStringLiteral("360DO-VUZO (*.pfl) files|*.pfl");
    m.helpPdf = QStringLiteral("mopfl.pdf");
    m.helpAnchor = QStringLiteral("#Module25");
    // An open default window takes a handed-over case as its load would.
    m.receive = [](QObject* window, const CaseOpening& opening) {
        auto* w = qobject_cast<frmPDOF*>(window);
        if (!w) return;
        w->loadCase(opening.fileName);
        handoverFlags().VectorToPdof = false;
        w->refresh();
        w->raise();
    };
    return m;
}

// ---- Layout ----------------------------------------------------------------------------

void frmPDOF::build() {
    const auto [root, left, right] = TwoColumns(this);
    // The entry of the case stands on the left (pdof_inputs.cpp), the results,
    // the commands and the diagram on the right (pdof_results.cpp).
    buildInputs(*left);
    buildResults(*root, *right);

    Option1.onClick([this](int k) { Option1_Click(k); });
    Option2.onClick([this](int) {
        if (!computeFlags().ComputeReady) return;
        recompute();
    });
    Option3.onClick([this](int k) { Option3_Click(k); });
    Check1.onClick([this](int k) { Check1_Click(k); });
    Check2.onClick([this](int k) { Check2_Click(k); });
    Command.onClick([this](int k) { Command_Click(k); });
    CommandT.onClick([this](int k) { CommandT_Click(k); });
    CommandH.onClick([this](int k) { CommandH_Click(k); });
    {
        const QSignalBlocker b(Option1(ctl::Omni));
        Option1(ctl::Omni)->setChecked(true);
    }
}

std::vector<FormView> frmPDOF::layoutViews() {
    return {
        {QStringLiteral("omni inputs"), [] {}},
        {QStringLiteral("formulae"), [this] { Option2(ctl::FormulaView)->click(); }},
        {QStringLiteral("delta-V entry"), [this] { enterInput(V3, QStringLiteral("X")); }},
        {QStringLiteral("ZADA Didi"), [this] { Option1(ctl::ZadaDidi)->click(); }},
    };
}

bool frmPDOF::omniMode() const { return Option1(ctl::Omni) && Option1(ctl::Omni)->isChecked(); }

bool frmPDOF::omniPlaceholder(int k) const { return omniMode() && placeholder_[size_t(k)] && Case.input(k).blank(); }

// ---- Messages ------------------------------------------------------------------------------

void frmPDOF::tell(const QString& text) {
    // What is found about the inputs on show is said on the window's message line and
    // stays there until the inputs change: typing is never interrupted by a box.
    MessageLine->setText(text);
}

// ---- Life cycle ------------------------------------------------------------------------------

void frmPDOF::autoLoadCase() {
    // A hand-over names its own file; the last case must not take its place.
    if (handoverFlags().VectorToPdof) return;
    Form::autoLoadCase();
}

void frmPDOF::Form_Load() {
    // The vector window hands its case over with a flag of its own; the load then
    // reads it as any handed-over file (and clears the flag).
    handoverFlags().VectorToPdof = false;
    if (openingCase().isEmpty()) refresh();
}

void frmPDOF::showInput(int k) {
    if (!Label(k)) return;
    if (k <= 8 && omniMode() && Check1(k)->isChecked()) {
        Label(k)->setCaption(QString());
        return;
    }
    if (omniPlaceholder(k)) {
        Label(k)->setCaption(SeeToolTip);
        return;
    }
    bindings().showBoundField(k);
}

void frmPDOF::showInputs() {
    // Every field in the configured decimals (a typed "70" stays "70"); a box that
    // marks its input unknown keeps the field empty.
    bindings().showInputsInUnits();
    for (int k = A1; k <= V4; ++k)
        if (omniMode() && Check1(k)->isChecked()) Label(k)->setCaption(QString());
}

void frmPDOF::Form_Resize() {
    if (sessionFlags().SuppressEvents) return;
    const Settings& s = currentSettings();
    ComputeHold hold;
    const QString speedUnit = FmtSpeedPrimary(0, s).text.section(QStringLiteral("  "), 1).trimmed() + u' ';
    for (int k = V1; k <= V4; ++k) LabelS(k)->setText(speedUnit);
    // A change of the angle convention shows the same angles in the new one.
    ExpressAnglesIn(Case, s);
    showInputs();
    const bool omni = omniMode();
    for (int k : {W1, W2}) {
        Label(k)->setVisible(omni);
        LabelI(k)->setVisible(omni);
        Labela(k)->setVisible(omni);
        Labelout(k)->setVisible(omni);
    }
    placeholder_ = {};
    if (!omni) {
        Frame(ctl::InputFrame)->setTitle(QStringLiteral("Optional Inputs (And/Or)"));
        for (int k : {A1, V1, W2})
            if (Label(k)->isBlank()) Label(k)->setToolTip(QString());
    } else {
        Frame(ctl::InputFrame)->setTitle(QStringLiteral("Select 2 Unknowns (Checkboxes)"));
        const struct {
            int k;
            const char* tip;
        } placeholders[] = {{A1, "Approach Angle for DeltaV computations must be Zero (0) in LHCS/H"},
                            {V1, "Enter X for DeltaV computations after entering all Angles and Weights"},
                            {W2, "Entry not required for DeltaV computation"}};
        for (const auto& p : placeholders) {
            // An empty field shows the hint, which counts as 0 until the field is typed.
            if (Label(p.k)->isBlank()) {
                Label(p.k)->setCaption(SeeToolTip);
                placeholder_[size_t(p.k)] = true;
            }
            Label(p.k)->setToolTip(QString::fromLatin1(p.tip));
        }
    }
    Label21->setText(QStringLiteral("%1HCS/%2")
                         .arg(QChar(s.on(opt::RightHand) ? u'R' : u'L'))
                         .arg(QChar(s.on(opt::Heading) ? u'H' : u'R')));
    Command(ctl::ToLinearMomentum)->setEnabled(omni);
    hold.end();
    recompute();
    endRedisplay(A1);
}

// ---- Typing ------------------------------------------------------------------------------------

bool frmPDOF::inputLeft(int left, int) {
    // Editing moves on (Enter, Tab, a click), the focus leaves the edit box or the
    // window closes: the value typed is complete, and the last case keeps what it solved.
    completeTypedValue();
    showHintWhereLeftEmpty(left);
    return true;
}

void frmPDOF::showHintWhereLeftEmpty(int k) {
    // An Omni A1, V1 or W2 the user left empty shows the hint an empty one shows at every
    // re-display, and counts as the 0 it stands for there, so the case reads the
    // same whether it was emptied here or opened from its file.
    if (k < 1 || k > InputCount || !std::exchange(emptiedByTyping_[size_t(k)], false)) return;
    if (!omniMode() || (k != A1 && k != V1 && k != W2) || (k <= V4 && Check1(k)->isChecked())) return;
    if (!Case.input(k).blank() || !Label(k)->caption().isEmpty() || placeholder_[size_t(k)]) return;
    placeholder_[size_t(k)] = true;
    Label(k)->setCaption(SeeToolTip);
    recompute();
}

void frmPDOF::prepareEdit(int index) {
    if (index == V3) v3BeforeX_ = Case.v3;
}

void frmPDOF::completeTypedValue() {
    if (!waiting_ || waiting_->fromBlank) return;
    const SolvedWaiting w = std::move(*waiting_);
    waiting_.reset();
    takeSolved(w);
    // Solved again as it now stands, no keystroke: nothing is left unknown.
    const bool typing = std::exchange(keystroke_, false);
    recompute();
    keystroke_ = typing;
}

void frmPDOF::takeSolved(const SolvedWaiting& w) {
    for (const SolvedInput& v : w.solved) showSolvedValue(v, true);
    if (w.anglesSolved) Case.offset = 0;
    bool unticked = false;
    for (int k = A1; k <= V4; ++k) {
        if (!w.untick[size_t(k)]) continue;
        const QSignalBlocker b(Check1(k));
        Check1(k)->setChecked(false);
        unticked = true;
    }
    if (unticked) Frame2->hide();
}

bool SolvedWaiting::empty() const {
    return solved.empty() && !anglesSolved && std::none_of(untick.begin(), untick.end(), [](bool b) { return b; });
}

void frmPDOF::untickBoxes(int last, bool store) {
    // The angles solved untick their boxes, the results every box; a keystroke's solve
    // leaves them ticked until the value typed is complete.
    SolvedWaiting w;
    for (int k = A1; k <= last; ++k) w.untick[size_t(k)] = Check1(k)->isChecked();
    if (store) {
        takeSolved(w);
        Frame2->hide();
        return;
    }
    for (int k = A1; k <= last; ++k) waiting_->untick[size_t(k)] = waiting_->untick[size_t(k)] || w.untick[size_t(k)];
}

void frmPDOF::inputChanged(int index, const QString& text) {
    // The solve that follows is a keystroke's (the edit box laid over an input is none).
    keystroke_ = computeFlags().ComputeReady && !placingEditor();
    // A change of the inputs asks anew: an answer given to an earlier prompt is dropped.
    rootAnswer_.reset();
    headingAnswer_.reset();
    if (index >= 1 && index <= InputCount) {
        placeholder_[size_t(index)] = false;
        emptiedByTyping_[size_t(index)] = text.trimmed().isEmpty();
    }
    if (index != V3) return;
    if (IsDeltaVWord(text) && !omniMode()) {
        // No delta-V entry here: the "X" is text that is no number and keeps no value.
        Case.v3 = Quantity();
        v3BeforeX_ = Case.v3;
        return;
    }
    if (IsDeltaVWord(text)) {
        // "X" as V3 asks for the departure speeds from a measured delta-V; it is no
        // speed, so V3 keeps its value.
        Case.v3 = v3BeforeX_;
        Frame1->hide();
        {
            const QSignalBlocker b(Option2(ctl::VelocityView));
            Option2(ctl::VelocityView)->setChecked(true);
        }
        Picture1->hide();
        Frame(ctl::DeltaVFrame)->show();
        // The panel's first input is what the user types next.
        Label_Click(DeltaVx);
        return;
    }
    v3BeforeX_ = Case.v3;
}

void frmPDOF::ClearInputs() {
    UncheckQuietly(Option3);
    Case = PdofCase{};
    Case.convention = AngleConvention::Of(Cfg());
    placeholder_ = {};
    // What the last keystroke solved belongs to the case that goes.
    waiting_.reset();
    for (int k = 1; k <= InputCount; ++k) {
        bindings().setBound(k, Quantity());
        Stored[size_t(k)] = 0;
    }
    for (int n = 1; n <= ctl::OutputCount; ++n) Labelout(n)->clear();
}

// ---- Unknowns and modes ---------------------------------------------------------------------------

void frmPDOF::Check1_Click(int k) {
    TextS->hide();
    bool ticked = false;
    if (omniMode()) {
        Label(k)->show();
        LabelS(k)->show();
        if (Check1(k)->isChecked()) {
            // The field keeps the typed value; the solve takes the input as unknown.
            Label(k)->setCaption(QString());
            LabelS(k)->hide();
            ticked = true;
        }
        Frame2->setVisible(Check1(A3)->isChecked() || Check1(A4)->isChecked());
        Picture1->hide();
        Frame1->hide();
    }
    // The typed value comes back into the field.
    if (!ticked) showInput(k);
    rootAnswer_.reset();
    headingAnswer_.reset();
    recompute();
    Label_Click(A2);
    Label_Click(A1);
    TextS->hide();
}

void frmPDOF::Check2_Click(int k) {
    TextS->hide();
    const bool lite = !omniMode();
    Check2(ctl::Vehicle1)->setVisible(lite);
    Check2(ctl::Vehicle2)->setVisible(lite);
    if (!Check2(ctl::Vehicle1)->isChecked() && !Check2(ctl::Vehicle2)->isChecked()) {
        const int other = k == ctl::Vehicle1 ? ctl::Vehicle2 : ctl::Vehicle1;
        const QSignalBlocker b(Check2(other));
        Check2(other)->setChecked(true);
    }
    recompute();
}

void frmPDOF::Option1_Click(int k) {
    TextS->hide();
    if (k == ctl::Omni)
        for (int i = 1; i <= 2; ++i) {
            const QSignalBlocker b(Check2(i));
            Check2(i)->setChecked(true);
        }
    const bool omni = k == ctl::Omni;
    Check2(ctl::Vehicle1)->setVisible(!omni);
    Check2(ctl::Vehicle2)->setVisible(!omni);
    for (int i = 1; i <= 8; ++i) {
        if (omni) {
            Check1(i)->show();
        } else {
            Label(i)->show();
            LabelS(i)->show();
            if (Check1(i)->isChecked()) {
                // The typed value comes back, as an untick by the user brings it.
                {
                    const QSignalBlocker b(Check1(i));
                    Check1(i)->setChecked(false);
                }
                showInput(i);
            }
            Check1(i)->hide();
        }
    }
    if (!omni) {
        // The delta-V entry belongs to Omni mode.
        Frame2->hide();
        Frame(ctl::DeltaVFrame)->hide();
    }
    for (int i : {ctl::Swap, ctl::ToLinearMomentum, ctl::Mirror}) Command(i)->setEnabled(omni);
    if (computeFlags().ComputeReady) refresh();
}

void frmPDOF::Option3_Click(int k) {
    CgTrackSign = k == ctl::TracksApart ? 1 : k == ctl::TracksCross ? -1 : 0;
    if (computeFlags().ComputeReady && (Check1(A3)->isChecked() || Check1(A4)->isChecked())) recompute();
}

// ---- The solve ------------------------------------------------------------------------------

PdofChoices frmPDOF::choices() const {
    PdofChoices c;
    c.omni = omniMode();
    for (int k = A1; k <= V4; ++k) c.unknown[size_t(k)] = Check1(k)->isChecked();
    for (int v = ctl::Vehicle1; v <= ctl::Vehicle2; ++v) c.vehicle[size_t(v)] = Check2(v)->isChecked();
    for (int k = ctl::TracksAligned; k <= ctl::TracksCross; ++k)
        if (Option3(k)->isChecked()) c.cgTrackSign = CgTrackSign;
    c.deltaVEntry = Frame(ctl::DeltaVFrame)->isVisible();
    c.hint = placeholder_;
    c.root = rootAnswer_;
    c.headingOver90 = headingAnswer_;
    return c;
}

QString frmPDOF::solvedFromBlankMessage(const std::vector<int>& blank) const {
    QStringList names;
    for (int k : blank) names << bindings().inputName(k);
    const QString named = JoinedInWords(names);
    return blank.size() == 1
               ? QStringLiteral("%1 is blank and counts as 0: what is solved from it is kept once it is typed")
                     .arg(named)
               : QStringLiteral("%1 are blank and count as 0: what is solved from them is kept once they are typed")
                     .arg(named);
}

void frmPDOF::showRootPrompt(bool on) {
    Label38->setVisible(on);
    CommandT(ctl::FirstRoot)->setVisible(on);
    CommandT(ctl::SecondRoot)->setVisible(on);
    Frame(ctl::RootFrame)->setVisible(on);
    if (on && PendingRoot) {
        CommandT(ctl::FirstRoot)->setText(NumberText(PendingRoot->root1));
        CommandT(ctl::SecondRoot)->setText(NumberText(PendingRoot->root2));
    }
}

void frmPDOF::showHeadingQuestion(bool on) { Frame(ctl::HeadingFrame)->setVisible(on); }

SolveStatus frmPDOF::solve() {
    const bool typing = std::exchange(keystroke_, false);
    if (waiting_ && !typing && !waiting_->fromBlank) {
        // Any run that is no keystroke finds the value typed complete.
        takeSolved(*waiting_);
        waiting_.reset();
    } else if (waiting_) {
        // The keystroke solves the unknowns afresh: what the last one found goes.
        for (const SolvedInput& v : waiting_->solved) showInput(v.index);
        waiting_.reset();
    }
    MessageLine->clear();
    if (!omniMode() && IsDeltaVWord(Label(V3)->caption())) {
        bindings().noteInput(V3, Form::tr("Not a number"));
        return refuseImpossibleInputs();
    }
    const PdofChoices choice = choices();
    // A value no case holds (1e40 f/s) cannot even be shown again among the outputs:
    // it says so itself, and nothing is formed from it.
    if (!choice.deltaVEntry) {
        bool beyond = false;
        for (int k = 1; k <= InputCount; ++k) {
            const Quantity& q = Case.input(k);
            if (!q.given() || (k <= 8 && choice.omni && choice.unknown[size_t(k)])) continue;
            if (ShowsPlainly(ShownInUnit(UnitOf(k), q.or0(), Cfg()))) continue;
            bindings().noteInput(k, Bindings::NoPossibleResult());
            beyond = true;
        }
        if (beyond) return refuseImpossibleInputs();
    }
    PdofResult r = SolvePdof(Case, choice, currentSettings());
    // While an input holds text that is no number, or a number whose exponent is still
    // to be typed, the case is not the one typed: the passes are shown (and kept) by the
    // window itself, where the form's refusal of results does not reach.
    if (!choice.deltaVEntry && (r.reach == PdofReach::ImpossibleInput || bindings().holdsTextWithoutAValue())) {
        if (r.reach == PdofReach::ImpossibleInput) bindings().noteFields(r.notes);
        return refuseImpossibleInputs();
    }
    // A solve that found unknowns shows the pass that found them, then the case with them.
    const bool store = !typing && r.solvedFromBlank.empty();
    if (r.firstPass) showPass(*r.firstPass, store);
    showPass(r, store);
    if (waiting_ && waiting_->empty()) waiting_.reset();
    if (waiting_ && !r.solvedFromBlank.empty()) {
        waiting_->fromBlank = true;
        tell(solvedFromBlankMessage(r.solvedFromBlank));
    }
    // The delta-V entry computes its own speeds; the results on show stay.
    if (choice.deltaVEntry) return lastStatus_;
    Result = std::move(r);
    lastStatus_ = Result.status;
    if (Result.status == SolveStatus::Solved && bindings().showsImpossibleResult()) {
        // A result grown beyond any case: the form shows none, so none of the window's
        // own texts stays either.
        const SolveStatus refused = refuseImpossibleResults(Result.status);
        refuseImpossibleInputs();
        return refused;
    }
    if (Result.status != SolveStatus::Solved) {
        Labelout(ctl::RestitutionOutput)->clear();
        Labelout(ctl::RetainedOutput)->clear();
    }
    return Result.status;
}

SolveStatus frmPDOF::refuseImpossibleInputs() {
    // No results, the drawing and the window's own texts included.
    Result = PdofResult{};
    lastStatus_ = SolveStatus::NoSolution;
    Labelout(ctl::RestitutionOutput)->clear();
    Labelout(ctl::RetainedOutput)->clear();
    for (int i : Label25.indices())
        Label25(i)->setText(i % 2 == 1 ? QStringLiteral("Formula") : QStringLiteral("Formula with Data"));
    Picture1->Cls();
    return SolveStatus::NoSolution;
}

void frmPDOF::showSolved(const PdofResult& r, bool byTriangle, bool store) {
    // A solved value stands in its input as if typed, every digit kept (a keystroke's
    // waits for the value typed to be complete).
    for (const SolvedInput& v : r.solved) {
        if (v.byTriangle != byTriangle) continue;
        if (!store) waiting_->solved.push_back(v);
        if (IsAngle(v.index)) Label(v.index)->show();
        showSolvedValue(v, store);
    }
}

void frmPDOF::showSolvedValue(const SolvedInput& v, bool taken) {
    const QString shown = !v.value ? QString() : IsAngle(v.index) ? Trimmed(*v.value) : Fixed(SpeedShown(*v.value));
    if (taken && v.value) {
        bindings().setBound(v.index, Quantity(*v.value), shown);
        return;
    }
    // A keystroke's solve shows what it found while the box stays ticked, and the row
    // keeps the value typed until the value typed is complete; an unknown the solve
    // gave no value shows nothing, its row keeping what was typed.
    Label(v.index)->setCaption(shown);
}

void frmPDOF::showPass(const PdofResult& r, bool store) {
    // In the order of the computation's steps: what a step shows can move the layout
    // the diagram is then drawn in.
    bindings().noteFields(r.notes);
    if (!r.framed()) {
        if (!r.message.isEmpty()) tell(r.message);
        return;
    }
    OffsetAngle = r.work.offset;
    Stored = r.work.stored;
    if (r.speedsFormed()) SpeedV = r.work.speed;
    const bool omni = omniMode();
    if (omni)
        for (int k = A1; k <= V4; ++k) Check1(k)->show();
    if (r.reach == PdofReach::SecondUnknown) return;
    for (int i = 1; i <= 4; ++i)
        if (r.formula[size_t(i)]) Label25(i)->setText(*r.formula[size_t(i)]);
    if (r.cgTrackDefaulted) {
        const QSignalBlocker b(Option3(ctl::TracksApart));
        Option3(ctl::TracksApart)->setChecked(true);
        CgTrackSign = 1;
    }
    if (r.reach == PdofReach::Question) {
        // The question is shown in the window and waits; typing goes on meanwhile.
        if (r.question == PdofQuestion::Root) {
            PendingRoot = r.rootPrompt;
            showRootPrompt(true);
            showHeadingQuestion(false);
            PendingHeading = false;
        } else {
            PendingHeading = true;
            showHeadingQuestion(true);
        }
        return;
    }
    if (!r.message.isEmpty()) tell(r.message);
    if (!store && !waiting_) waiting_.emplace();
    if (r.anglesSolved) {
        showSolved(r, true, store);
        if (store)
            Case.offset = 0;
        else
            waiting_->anglesSolved = true;
        untickBoxes(A4, store);
    }
    Option2(ctl::VectorSumView)->setVisible(omni);
    if (omni)
        for (int k = A1; k <= V4; ++k) Label(k)->show(), LabelS(k)->show();
    // An answer served the solve that asked for it.
    rootAnswer_.reset();
    headingAnswer_.reset();
    if (PendingRoot) {
        PendingRoot.reset();
        showRootPrompt(false);
    }
    if (PendingHeading) {
        PendingHeading = false;
        showHeadingQuestion(false);
    }
    if (!Check1(A1)->isChecked() && !Check2(ctl::Vehicle1)->isChecked())
        for (int k : {V1, V3}) Label(k)->show(), LabelS(k)->show();
    if (!Check1(A1)->isChecked() && !Check2(ctl::Vehicle2)->isChecked())
        for (int k : {V2, V4}) Label(k)->show(), LabelS(k)->show();
    if (r.reach == PdofReach::DeltaVEntry) {
        // A speed the triangle does not give keeps its previous value.
        if (r.deltaVSpeed3) DeltaVSpeedV3 = r.deltaVSpeed3;
        if (r.deltaVSpeed4) DeltaVSpeedV4 = r.deltaVSpeed4;
        return;
    }
    showSolved(r, false, store);
    if (r.speedSolverRan) {
        Command(ctl::Swap)->setEnabled(true);
        Command(ctl::Mirror)->setEnabled(true);
    }
    if (r.reach != PdofReach::Results) {
        Picture1->Cls();
        return;
    }
    Labelout(ctl::RestitutionOutput)->setText(r.restitutionLine);
    Labelout(ctl::RetainedOutput)->setText(r.retainedLine);
    untickBoxes(V4, store);
    for (int v = 1; v <= 2; ++v) {
        const bool on = Check2(v)->isChecked();
        for (int i : InputsOf(v)) {
            Label(i)->setVisible(on);
            LabelI(i)->setVisible(on);
            LabelS(i)->setVisible(on);
            Labela(i)->setVisible(on);
            Labelout(i)->setVisible(on);
        }
        for (int i : {ctl::PdofOutput(v), ctl::DeltaVOutput(v)}) Labela(i)->setVisible(on), Labelout(i)->setVisible(on);
    }
    const bool shared = omni || (Check2(ctl::Vehicle1)->isChecked() && Check2(ctl::Vehicle2)->isChecked());
    for (int i : {ctl::ClosingAngleOutput, ctl::SeparationAngleOutput, ctl::ClosingSpeedOutput,
                  ctl::SeparationSpeedOutput, ctl::RestitutionOutput, ctl::RetainedOutput})
        Labela(i)->setVisible(shared), Labelout(i)->setVisible(shared);
    if (Option2(ctl::FormulaView)->isChecked()) {
        Frame1->show();
        Picture1->hide();
    } else {
        Frame1->hide();
        Picture1->show();
        drawDiagram(r.work);
    }
}

// ---- Questions the solve waits for ---------------------------------------------------------------

void frmPDOF::CommandT_Click(int k) {
    if (!PendingRoot) return;
    rootAnswer_ = RootAnswer{*PendingRoot, k == ctl::FirstRoot};
    PendingRoot.reset();
    showRootPrompt(false);
    recompute();
}

void frmPDOF::CommandH_Click(int k) {
    if (!PendingHeading) return;
    headingAnswer_ = k == ctl::Yes;
    PendingHeading = false;
    showHeadingQuestion(false);
    recompute();
}

// ---- Commands ----------------------------------------------------------------------------------

void frmPDOF::Command_Click(int k) {
    // A command finds the value typed complete: it saves, swaps or hands over the case
    // with what the keystrokes solved.
    completeTypedValue();
    Settings& s = currentSettings();
    auto wrap = [](double x) { return x < 0 ? x + 360 : x; };
    auto redisplay = [this] {
        rootAnswer_.reset();
        headingAnswer_.reset();
        for (int i = 1; i <= InputCount; ++i) showInput(i);
        recompute();
        Label_Click(A1);
        TextS->hide();
    };
    switch (k) {
        case ctl::OpenFile:
            openCaseCommand();
            return;
        case ctl::SaveFile:
            saveCaseCommand();
            return;
        case ctl::ExecuteDeltaV: {
            // Only finite, positive speeds are placed, with every digit; anything else
            // is reported.
            const bool ok = DeltaVSpeedV3 && DeltaVSpeedV4 && *DeltaVSpeedV3 > 0 && *DeltaVSpeedV4 > 0 &&
                            std::isfinite(*DeltaVSpeedV3) && std::isfinite(*DeltaVSpeedV4);
            if (ok) {
                Case.v4 = *DeltaVSpeedV4;
                Case.v3 = *DeltaVSpeedV3;
            }
            Frame(ctl::DeltaVFrame)->hide();
            Label(V3)->show(), Label(V4)->show();
            redisplay();
            if (!ok && currentPrompter())
                currentPrompter()->message({programTitle(), DeltaVMessage, MsgIcon::Error, MsgButtons::Ok, 0});
            return;
        }
        case ctl::Swap: {
            // The vehicles change places, the angles turned back by the difference of
            // the approach angles.
            const StoredInputs stored = StoredFrame(Case, omniPlaceholder(A1), s);
            const double d = Case.a2.or0() - Case.a1.or0();
            const double a3 = AngleDiffRhcs(stored.value[A4], stored.offset, s);
            const double a4 = AngleDiffRhcs(stored.value[A3], stored.offset, s);
            Case.a1 = wrap(Case.a2.or0() - d);
            Case.a2 = wrap(-d);
            Case.a3 = wrap(a3 - d);
            Case.a4 = wrap(a4 - d);
            std::swap(Case.w1, Case.w2);
            std::swap(Case.v1, Case.v2);
            std::swap(Case.v3, Case.v4);
            redisplay();
            return;
        }
        case ctl::ToLinearMomentum:
            handOverToLinearMomentum();
            return;
        case ctl::CancelDeltaV:
            // The delta-V entry is left: V3 shows its value again.
            Frame(ctl::DeltaVFrame)->hide();
            redisplay();
            return;
        case ctl::LastFile:
            if (FileLength(LastFileName(CaseExt)) > 0 && LoadPdofFile(LastFileName(CaseExt))) refresh();
            return;
        case ctl::Mirror:
            // Every angle changes sign; weights and speeds stay.
            Case.a1 = 0.0;
            Case.a2 = wrap(-Case.a2.or0());
            Case.a3 = wrap(-Case.a3.or0());
            Case.a4 = wrap(-Case.a4.or0());
            redisplay();
            return;
        default:
            return;
    }
}

void frmPDOF::handOverToLinearMomentum() {
    // The values of the last solve, every digit kept.
    momentum::LinearMomentumTransferFile f;
    f.sender = momentum::transfer_sender::OmniName;
    f.a1 = Stored[A1] - 180;
    f.a2 = Stored[A2] - 180;
    f.a3 = Stored[A3];
    f.a4 = Stored[A4];
    f.v3 = SpeedV[3];
    f.v4 = SpeedV[4];
    f.w1 = Stored[W1];
    f.w2 = Stored[W2];
    f.offset = 0;
    HandOverRequest r;
    r.senderTag = QStringLiteral("PFL");
    r.receiverTag = QStringLiteral("LMO");
    r.transferFileName = momentum::transfer_sender::OmniFile;
    r.receiverFlag = &HandoverFlags::TransferToLM;
    r.writeTransfer = [f](CaseWriter& w) { momentum::WriteTransferFile(w, f, currentSettings()); };
    const HandOverResult result = HandOver(r);
    if (!result.written && !result.message.isEmpty()) tell(result.message);
}

// ---- Case files ------------------------------------------------------------------------------------

PdofFile frmPDOF::caseFile() const {
    const Settings& s = Cfg();
    PdofFile f;
    const StoredInputs stored = StoredFrame(Case, false, s);
    f.offset = stored.offset;
    f.lite = Option1(ctl::ZadaDidi)->isChecked();
    f.omni = Option1(ctl::Omni)->isChecked();
    // The hint in an empty field is no value, nor is the field of an unknown: both are
    // kept as blanks.
    for (int k = 1; k <= InputCount; ++k) {
        const bool unknown = k <= 8 && omniMode() && Check1(k)->isChecked();
        if (Case.input(k).given() && !unknown) f.values[size_t(k)] = stored.value[size_t(k)];
    }
    for (int k = ctl::TracksAligned; k <= ctl::TracksCross; ++k) f.cgTrack[size_t(k)] = Option3(k)->isChecked();
    return f;
}

bool frmPDOF::SavePdofFile(const QString& name) {
    completeTypedValue();
    return saveCase(name);
}

bool frmPDOF::LoadPdofFile(const QString& name) {
    QString file = name;
    if (file.isEmpty() || file.compare(QLatin1String("lastfile"), Qt::CaseInsensitive) == 0)
        file = LastFileName(CaseExt);
    lastReadComplete_ = false;
    return loadCase(file) && lastReadComplete_;
}

void frmPDOF::writeCase(CaseWriter& writer) { WritePdofFile(writer, caseFile()); }

void frmPDOF::readCase(CaseReader& reader) {
    // Read whole first: a file that ends before its ten values (or holds a wrong
    // item) leaves the case on show as it was.
    const PdofRead read = ReadPdofFile(reader);
    lastReadComplete_ = read.status == PdofReadStatus::Complete;
    lastReadMet_ = read.met;
    if (lastReadComplete_) applyCase(read.file);
}

bool frmPDOF::loadCase(const QString& name) {
    const QString captionBefore = caption(), fileBefore = caseFileName();
    lastReadMet_.clear();
    const bool read = Form::loadCase(name);
    if (read && lastReadMet_.isEmpty()) return true;
    // The case on show stays, and so does the file its caption names.
    setCaptionFileName(fileBefore);
    setCaption(captionBefore);
    if (read) {
        const QString refusal =
            QStringLiteral("\"%1\" %2 and was not opened.").arg(QFileInfo(name).fileName(), lastReadMet_) +
            keepUnreadableLastCase(name);
        if (currentPrompter()) currentPrompter()->message({programTitle(), refusal, MsgIcon::Error, MsgButtons::Ok, 0});
    }
    lastReadMet_.clear();
    return false;
}

void frmPDOF::applyCase(const PdofFile& f) {
    ComputeHold hold;
    ClearInputs();
    SetFromStored(Case, f.offset, f.values, currentSettings());
    {
        const QSignalBlocker b1(Option1(ctl::ZadaDidi)), b2(Option1(ctl::Omni));
        Option1(ctl::ZadaDidi)->setChecked(f.lite && !f.omni);
        Option1(ctl::Omni)->setChecked(f.omni || !f.lite);
    }
    Option1_Click(omniMode() ? ctl::Omni : ctl::ZadaDidi);
    for (int k = A1; k <= V4; ++k) {
        const QSignalBlocker b(Check1(k));
        Check1(k)->setChecked(false);
    }
    for (int k = ctl::TracksAligned; k <= ctl::TracksCross; ++k)
        if (f.cgTrack[size_t(k)]) {
            const QSignalBlocker b(Option3(k));
            Option3(k)->setChecked(true);
            CgTrackSign = k == ctl::TracksApart ? 1 : k == ctl::TracksCross ? -1 : 0;
        }
}

}  // namespace molvane::pdof

#include "moc_pdof_window.cpp"
