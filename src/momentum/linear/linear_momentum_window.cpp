#include "momentum/linear/linear_momentum_window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/angles.h"
#include "core/case_file.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/iteration_table.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/prompter.h"
#include "core/session_flags.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/open_save_dialog.h"
#include "forms/output_copy.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "momentum/core/linear_momentum_transfer_file.h"
#include "momentum/core/momentum_formulae.h"
#include "momentum/core/momentum_results.h"
#include "momentum/core/no_result_note.h"
#include "momentum/linear/linear_momentum_animation.h"
#include "momentum/linear/linear_momentum_file.h"
#include "platform/help.h"
#include "vehicles/transfer/motion_analysis_file.h"

namespace molvane::lm {

namespace {

// Which fragment option of a group is checked (0: none).
int LmCheckedOption(const ControlArray<QRadioButton>& group) {
    for (int v = 1; v <= MaxFragments; ++v)
        if (QRadioButton* o = group(v); o && o->isChecked()) return v;
    return 0;
}

}  // namespace

frmLM::frmLM(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("360 Linear Momentum"));
    ApplyModuleInfo(*this, moduleInfo());
    data.GraphicsInputs.fill(BlankMarker);
    build();
    // A window the user makes wider than its two columns (maximised) spreads its panels
    // over its width, so they need no scrolling; narrower, they stand in two again.
    // Spread, each unit's fragments stand above the outputs its results show in; the
    // panels that show on request follow unit 2, as in the window's own columns, so
    // showing one moves no unit's inputs; the commands come before the results, whose
    // room is kept until they come, so no blank room ever lies above them.
    flowPanelsIntoRoom({{Frame(panel::Unit(1))},
                        {Frame(panel::Unit(2))},
                        {Frame(panel::Barrier)},
                        {Frame(panel::Inline)},
                        {Frame(panel::DeltaV)},
                        {Frame(panel::EnergyMomentum)},
                        {Frame2},
                        {Frame(panel::Warning)},
                        {Frame(panel::Commands)},
                        {Frame(panel::Fragments(1)), Frame(panel::Output(1))},
                        {Frame(panel::Fragments(2)), Frame(panel::Output(2))}});
}

frmLM::~frmLM() = default;

ModuleInfo frmLM::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("LMO");
    m.extensions = {QStringLiteral("lmo")};
    m.title = QStringLiteral("360 Linear Momentum");
    m.formName = QStringLiteral("frmLM");
    m.menu = {QStringLiteral("mnuMOMom360"), QStringLiteral("360 Linear Momentum"), QStringLiteral("mnuMOMom"),
              QStringLiteral("LMO (%1) - 360 Linear Momentum")};
    m.openFilters = {QStringLiteral("360 Linear Momentum (*.lmo) files")};
    m.dialogTitle = QStringLiteral("360 Linear Momentum File");
    m.dialogFilter = QStringLiteral("360 Linear Momentum (*.lmo) files|*.lmo");
    m.helpPdf = QStringLiteral("molmo.pdf");
    m.helpAnchor = QStringLiteral("#Module24");
    // An open default window takes a handed-over transfer file once: the import
    // clears the hand-over flags on every way out.
    m.receive = [](QObject* window, const CaseOpening& opening) {
        auto* w = qobject_cast<frmLM*>(window);
        if (!w) return;
        w->handedTransfer_ = opening.fileName;
        w->Command_Click(cmd::OpenCsv);
        w->raise();
    };
    return m;
}

std::vector<FormView> frmLM::layoutViews() {
    // A plane case with every output; each view starts from it with the panels that
    // other views open closed again: a graphics page left as Esc leaves it, the tables
    // by their "Return" and the menu's "Back" (the walk comes back to the first view
    // after the last).
    const auto withCase = [this] {
        if (!Picture1->isHidden()) HandleGraphicsClick(cmd::LeaveGraphics);
        if (!Frame(panel::Tables)->isHidden()) Tables->returnButton()->click();
        if (!Frame(panel::Menu)->isHidden()) Command3_Click(cmd::MenuBack);
        for (int k : {panel::InlineEbs, panel::InlineVPrime}) Check1(k)->setChecked(false);
        FrameF->hide();
        for (auto [index, text] : {std::pair{in::A1, "180"},
                                   {in::A2, "270"},
                                   {in::A3, "30"},
                                   {in::Weight1, "3000"},
                                   {in::Speed1, "40"},
                                   {in::A4, "60"},
                                   {in::Weight2, "4000"},
                                   {in::Speed2, "30"}})
            enterInput(index, QString::fromLatin1(text));
    };
    return {
        {QStringLiteral("inputs and outputs"), withCase},
        {QStringLiteral("formulae"), [this, withCase] { withCase(), Command_Click(cmd::FormulaeWithData); }},
        {QStringLiteral("barrier data"), [this, withCase] { withCase(), Check1(panel::InlineEbs)->setChecked(true); }},
        {QStringLiteral("inline options"),
         [this, withCase] { withCase(), Check1(panel::InlineVPrime)->setChecked(true); }},
        {QStringLiteral("iteration menu"), [this, withCase] { withCase(), Command_Click(cmd::IterationMenu); }},
        {QStringLiteral("iteration table"),
         [this] {
             for (auto [index, text] : {std::pair{in::Minimum(column::V3), "30"},
                                        {in::Maximum(column::V3), "100"},
                                        {in::Interval(column::V3), "5"}})
                 enterInput(index, QString::fromLatin1(text));
             Option6(column::V3)->click();
             Command3_Click(cmd::IterationTable);
         }},
        {QStringLiteral("finite difference"),
         [this] {
             Tables->returnButton()->click();
             bindings().setBound(in::RangePercent, Quantity(10.0));
             bindings().setBound(in::IntervalPercent, Quantity(5.0));
             Command_Click(cmd::AutoFill);  // AutoFill: the grid then matches, no question
             Command3_Click(cmd::FiniteDifference);
         }},
        // The graphics: each view leaves the page the one before opened.
        {QStringLiteral("vector analysis"),
         [this, withCase] { HandleGraphicsClick(cmd::LeaveGraphics), withCase(), Command_Click(cmd::VectorAnalysis); }},
        {QStringLiteral("graphics page"),
         [this, withCase] { HandleGraphicsClick(cmd::LeaveGraphics), withCase(), Command_Click(cmd::Graphics); }},
        {QStringLiteral("animation settings"),
         [this, withCase] { HandleGraphicsClick(cmd::LeaveGraphics), withCase(), Command_Click(cmd::Animation); }},
        {QStringLiteral("momentum diagram"),
         [this, withCase] { Command_Click(cmd::CloseAnimation), withCase(), Command_Click(cmd::MomentumDiagram); }},
    };
}

// ---- Life cycle -----------------------------------------------------------------------

void frmLM::Form_Load() {
    sessionFlags().SuppressEvents = false;
    if (handoverFlags().TransferToLM || handoverFlags().VimToLM) {
        // A hand-over: the load imports the transfer file instead of a last case.
        handedTransfer_ = takeOpeningCase();
        Command_Click(cmd::OpenCsv);
        return;
    }
    if (openingCase().isEmpty()) {
        refresh();
        Label_Click(in::A1);
    }
    // A window that opens wide (beside maximised ones) spreads its panels at once.
    layOutForSize();
}

void frmLM::Form_Resize() {
    const Settings& s = currentSettings();
    ClearCopySelection();
    for (int f = 1; f <= 7; ++f) Frame(f)->show();
    if (sessionFlags().SuppressEvents) return;
    ComputeHold hold;
    ReadFragmentSelection();
    for (int u = 1; u <= 2; ++u) {
        ShowDecelerationLabels(u);
        Labelxx(in::Departure(u, Weight))->setText(LblWeight(s));
        Labelxx(in::Departure(u, Speed))->setText(LblSpeedPrimary(s));
        Labelxx(in::Departure(u, Distance))->setText(LblLengthFt(s));
        Label47(u)->setText(QStringLiteral("%1/%2")
                                .arg(s.on(opt::RightHand) ? QStringLiteral("RHCS") : QStringLiteral("LHCS"))
                                .arg(s.on(opt::Heading) ? QStringLiteral("H") : QStringLiteral("R")));
    }
    // A change of the angle convention shows the same angles in the new one.
    if (Case.rightHand != s.on(opt::RightHand) || Case.heading != s.on(opt::Heading))
        CaseFromFrame(Case, FrameOf(Case, s), s);
    // Every field in the configured decimals: a typed "70" stays "70", the field keeps
    // every digit.
    bindings().showInputsInUnits();
    for (int i : {in::KnownV2, in::Ebs1, in::Ebs2, in::EnergyEbs1, in::EnergyEbs2, in::DeltaV, in::CommonSpeed,
                  in::InlineDeltaV1})
        Labelxx(i)->setText(LblSpeedPrimary(s));
    // The energy-momentum panel opens below unit 2's inputs: each result keeps the room
    // of a long one, and their column is as wide from the start as the panel with its
    // results, so opening it widens no column and grows no window.
    double widestAngle = 358.88888888, widestSpeed = -888.88888888;
    const QString angle = FmtDegreesText(widestAngle, s).text, primary = FmtSpeedPrimary(widestSpeed, s).text,
                  secondary = FmtSpeedSecondary(widestSpeed, s).text;
    for (const auto& [i, widest] :
         {std::pair{out::EmApproachAngle, angle}, std::pair{out::EmSpeed1, primary}, std::pair{out::EmSpeed2, primary},
          std::pair{out::EmSpeed1Secondary, secondary}, std::pair{out::EmSpeed2Secondary, secondary}})
        Label6(i)->setMinimumWidth(Label6(i)->fontMetrics().horizontalAdvance(widest));
    Frame(panel::Unit(2))->setMinimumWidth(Frame(panel::EnergyMomentum)->sizeHint().width());
    if (!FragmentPicked) {
        // Each unit's panel shows its last fragment.
        const QSignalBlocker b3(Option3(FirstChoice)), b4(Option4(FirstChoice));
        for (int v = 1; v <= MaxFragments; ++v) {
            const QSignalBlocker block3(Option3(v)), block4(Option4(v));
            Option3(v)->setChecked(Option1(v)->isChecked());
            Option4(v)->setChecked(Option2(v)->isChecked());
        }
    }
    hold.end();
    if (!FragmentPicked) {
        // The shown fragment may have changed: its inputs come from its exit vehicle.
        ReadFragmentSelection();
        bindings().showInputsInUnits();
        for (int u = 1; u <= 2; ++u)
            Label8(u)->setText(QStringLiteral("Angle (%1)").arg(data.ExitVehicleIndex[size_t(u)] + 2));
    }
    recompute();
    if (CurrentAdfState() == AdfState::Idle) ApplyInputModes();
    if (TextS) TextS->hide();
    if (!inline1Ticked() && inputShown(in::A1))
        Label_Click(in::A1);
    else if (inline1Ticked() && inputShown(in::KnownV2))
        Label_Click(in::KnownV2);
    for (int i : {in::Mu1, in::Mu2})
        if (!AdfReadyFor(this)) {
            const QSignalBlocker block(Option8(i));
            Option8(i)->setChecked(false);
        }
}

// ---- Inputs ----------------------------------------------------------------------------

void frmLM::dragFactorDone(int index) {
    if (QRadioButton* o = Option8(index)) {
        const QSignalBlocker block(o);
        o->setChecked(false);
    }
}

void frmLM::StoreInputs() {
    if (!computeFlags().ComputeReady) return;
    // The solve derives what it reads from the case alone: no caption is read.
    ReadFragmentSelection();
}

SolveStatus frmLM::solve() {
    StoreInputs();
    solveCase();
    const int lastExit =
        std::max(ExitVehicleOf(1, data.SelectedFragment[1]), ExitVehicleOf(2, data.SelectedFragment[2]));
    const std::vector<FieldNote> notes = ImpossibleInputs(Case, lastExit);
    bindings().noteFields(notes);
    if (!notes.empty()) solved.status = SolveStatus::NoSolution;
    // A complete case the momentum core cannot solve overflowed on the way (a speed of
    // 1e308): the input being edited made it so.
    if (notes.empty() && solved.status == SolveStatus::NoSolution) momentum::NoteNoPossibleResult(*this);
    // The PDOF, restitution and formula texts are the window's own: they go with the
    // bound results when the form refuses them (a case with text that is no number or
    // a number whose exponent is still to be typed, a result that cannot be).
    solved.status = refuseImpossibleResults(solved.status);
    if (solved.status != SolveStatus::Solved) {
        clearOutputs();
        showOutputs(false);
        solved.ImpulseComplete = false;
        Command5(cmd::ToVectors)->hide();
    }
    return solved.status;
}

void frmLM::setInput(int index, Quantity value, const QString& caption) {
    const InputField* f = bindings().inputField(index);
    if (!f) return;
    const Settings& s = currentSettings();
    bindings().setBound(
        index, value,
        !caption.isEmpty() || value.blank() ? caption : TrimmedNumberText(ShownInUnit(f->unit, value.or0(), s), s));
}

LmFrame frmLM::frame() const { return FrameOf(Case, currentSettings()); }

void frmLM::caseFromFrame(const LmFrame& f) { CaseFromFrame(Case, f, currentSettings()); }

void frmLM::ReadFragmentSelection() {
    FragmentOptions o;
    for (int u = 1; u <= 2; ++u) {
        o.count[size_t(u)] = LmCheckedOption(u == 1 ? Option1 : Option2);
        o.selector[size_t(u)] = LmCheckedOption(u == 1 ? Option3 : Option4);
    }
    lm::ReadFragmentSelection(data, o);
    for (int u = 1; u <= 2; ++u)
        for (int item = 0; item < DepartureItemCount; ++item)
            bindings().rebindInput(in::Departure(u, item),
                                   &Case.exit[size_t(item)][size_t(data.ExitVehicleIndex[size_t(u)])]);
    for (int v = 1; v <= MaxFragments; ++v) {
        Option3(v)->setVisible(v <= data.FragmentCount[1]);
        Option4(v)->setVisible(v <= data.FragmentCount[2]);
    }
}

void frmLM::inputChanged(int index, const QString& text) {
    ClearCopySelection();
    // The form has stored a typed value into its field already and solves after this
    // for every input of the case; what remains here is what a change does besides.
    const InputField* f = bindings().inputField(index);
    const bool typedCase = f && f->field;
    const bool modeSwitch = text.compare(QStringLiteral("X"), Qt::CaseInsensitive) == 0 || text == QStringLiteral("0");
    switch (index) {
        case in::Speed1:
        case in::Mu1:
        case in::Speed2:
        case in::Mu2:
        case in::DeltaV:
            if (modeSwitch) ApplyInputModes();
            break;
        case in::InlineDeltaV1:
            setInput(in::InlineEnergy, {});
            break;
        case in::InlineEnergy:
            setInput(in::InlineDeltaV1, {});
            break;
        case in::EnergyEbs1:
        case in::EnergyEbs2:
            EnergyMomentumAnalysis();
            return;
        case in::Crs1:
        case in::Crs2:
            SetVehicleScale();
            return;
        case in::Size1:
        case in::Size2:
        case in::Rotate:
        case in::Tilt:
        case in::TimeFrame:
            SetVehicleScale();
            return;
        default:
            break;
    }
    if (typedCase) return;
    StoreInputs();
    SolveLinearMomentum();
}

void frmLM::setInputShown(int index, bool shown) {
    for (QWidget* w : {static_cast<QWidget*>(Label(index)), static_cast<QWidget*>(Labelx(index)),
                       static_cast<QWidget*>(Labelxx(index))})
        if (w) w->setVisible(shown);
}

bool frmLM::inputShown(int index) const {
    const ValueLabel* l = Label(index);
    return l && !l->isHidden() && l->isVisibleTo(const_cast<frmLM*>(this));
}

void frmLM::ApplyInputModes() {
    // The modes follow the texts on show as their rows take them: "X" (either case) as
    // the word of unit 1's speed or of the delta-V, and "0" as it stands ("0.0" is a
    // speed or a friction of 0, no switch) until a re-display writes it "0".
    const auto showsWord = [this](int i) { return bindings().textOnShow(i) == Bindings::OnShow::Word; };
    const auto showsZero = [this](int i) {
        const InputField* f = bindings().inputField(i);
        return f && f->kept().given() && f->kept().or0() == 0 && bindings().textOnShow(i) == Bindings::OnShow::OwnText;
    };
    Label000(panel::PromptDeltaV)->setText(prompt::DeltaVEnter);
    if (showsWord(in::Speed1)) {
        Label000(panel::PromptDeltaV)->setText(prompt::DeltaVLeave);
        Label000(panel::PromptUnit1)->clear();
        Label000(panel::PromptUnit2)->clear();
        Frame(panel::DeltaV)->show();
        setInput(in::Speed1, {});
        setInputShown(in::Speed1, false);
        setInputShown(in::Speed2, false);
        Label_Click(in::DeltaV);
    } else if (showsWord(in::DeltaV)) {
        Label000(panel::PromptUnit1)->setText(prompt::SpeedInput);
        Label000(panel::PromptUnit2)->setText(prompt::SpeedInput);
        Frame(panel::DeltaV)->hide();
        setInput(in::DeltaV, {});
        setInputShown(in::Speed1, true);
        setInputShown(in::Speed2, true);
        Label_Click(in::Speed1);
    }
    for (int u = 1; u <= 2; ++u) {
        const int speed = in::Departure(u, Speed), mu = in::Departure(u, Mu);
        if (showsZero(speed)) {
            Label000(u)->setText(prompt::DragInput);
            if (u == 1) Label000(panel::PromptDeltaV)->hide();
            for (int n = mu; n <= in::Departure(u, Distance); ++n) setInputShown(n, true);
            Option8(mu)->show();
            setInputShown(speed, false);
            setInput(speed, {});
            Label_Click(mu);
        } else if (showsZero(mu)) {
            Label000(u)->setText(prompt::SpeedInput);
            if (u == 1) Label000(panel::PromptDeltaV)->show();
            for (int n = mu; n <= in::Departure(u, Distance); ++n) {
                setInput(n, {});
                setInputShown(n, false);
            }
            Option8(mu)->hide();
            setInputShown(speed, true);
            Label_Click(speed);
        }
    }
}

void frmLM::ShowDecelerationLabels(int unit) {
    const Settings& s = currentSettings();
    const int n = in::Departure(unit, Mu);
    if (s.on(opt::AccelRate)) {
        Label(n)->setToolTip(QStringLiteral("Baseline Deceleration Rate"));
        Labelx(n)->setText(QStringLiteral("Deceleration"));
        Labelx(n)->setToolTip(s.on(opt::Imperial) ? QStringLiteral("feet/second/second")
                                                  : QStringLiteral("meters/second/second"));
        Labelxx(n)->setText(QStringLiteral("Rate"));
        bindings().nameInput(n, QStringLiteral("Unit %1 Deceleration Rate").arg(unit));
    } else {
        Label(n)->setToolTip(QStringLiteral("Deceleration Factor"));
        Labelx(n)->setText(QStringLiteral("Mu"));
        Labelx(n)->setToolTip(QStringLiteral("Required"));
        Labelxx(n)->setText(QStringLiteral("Surface"));
        bindings().nameInput(n, QStringLiteral("Unit %1 Mu").arg(unit));
    }
}

void frmLM::ClearCopySelection() {
    for (int u = 1; u <= 2; ++u) {
        if (QRadioButton* o = OptionCopy(u)) {
            const QSignalBlocker block(o);
            o->setChecked(false);
        }
        ClearCopyHighlight(Data[out::ImpactSpeed](u));
    }
}

void frmLM::OptionCopy_Click(int index) {
    for (int u = 1; u <= 2; ++u) ClearCopyHighlight(Data[out::ImpactSpeed](u));
    if (QRadioButton* other = OptionCopy(3 - index)) {
        const QSignalBlocker block(other);
        other->setChecked(false);
    }
    if (QLabel* shown = Data[out::ImpactSpeed](index); shown && !shown->text().isEmpty()) CopyOutputToClipboard(shown);
}

bool frmLM::inline1Ticked() const { return Check1(panel::InlineEbs)->isChecked(); }
bool frmLM::inline2Ticked() const { return Check1(panel::InlineVPrime)->isChecked(); }

void frmLM::Check1_Click(int index) {
    // At most one inline option is ticked: ticking one unticks the other, whose panels
    // then close as its own click would close them.
    if (Check1(index)->isChecked()) {
        QCheckBox* other = Check1(index == panel::InlineEbs ? panel::InlineVPrime : panel::InlineEbs);
        const QSignalBlocker block(other);
        other->setChecked(false);
    }
    const bool ebs = inline1Ticked(), vPrime = inline2Ticked();
    if (Case.knownV2.blank()) Frame(panel::Barrier)->setVisible(ebs);
    Frame(panel::Inline)->setVisible(vPrime);
    for (int u = 1; u <= 2; ++u) {
        Label16(u)->setVisible(!vPrime);
        setInputShown(in::Approach(u), !vPrime);
        setInputShown(in::Departure(u, Angle), !vPrime);
    }
    setInputShown(in::KnownV2, !vPrime);
    if (index == 0 && ebs) {
        Label_Click(in::Ebs1);
    } else if (index == 1 && vPrime) {
        Label_Click(in::CommonSpeed);
    } else {
        SolveLinearMomentum();
        Label_Click(in::A1);
    }
}

void frmLM::Option1_Click(int) {
    if (computeFlags().ComputeReady) StoreInputs();
}

void frmLM::Option2_Click(int) {
    if (computeFlags().ComputeReady) StoreInputs();
}

void frmLM::Option3_Click(int index) { showFragment(1, index); }

void frmLM::Option4_Click(int index) { showFragment(2, index); }

void frmLM::showFragment(int unit, int fragment) {
    // The re-display shows the chosen fragment's stored values and stores and solves
    // again; the selectors stay as chosen.
    ComputeHold hold;
    FragmentPicked = true;
    refresh();
    hold.end();
    FragmentPicked = false;
    Label8(unit)->setText(QStringLiteral("Angle (%1)").arg(ExitVehicleOf(unit, fragment) + 2));
}

int frmLM::firstInput() const { return inline1Ticked() ? in::KnownV2 : in::A1; }

void frmLM::returnToFirstInput() { Label_Click(firstInput()); }

void frmLM::UpdateCaption(const QString& fileName) { setCaptionFileName(fileName); }

}  // namespace molvane::lm

#include "moc_linear_momentum_window.cpp"
