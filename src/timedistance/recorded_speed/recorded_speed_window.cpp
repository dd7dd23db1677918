#include "timedistance/recorded_speed/recorded_speed_window.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/handover.h"
#include "core/input_rules.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/prompter.h"
#include "core/session_flags.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "core/typed_number.h"
#include "core/units.h"
#include "forms/control_colours.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/key_codes.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "forms/twips.h"
#include "platform/report_output.h"
#include "timedistance/common/speed_curve_readout.h"
#include "timedistance/multi_events/multi_events_file.h"
#include "timedistance/recorded_speed/recorded_speed_file.h"

namespace molvane::edm {

namespace {

enum Input {
    StartInput = 0,
    EndInput = 1,
    V1Input = 2,
    V2Input = 3,
    TimeInput = 4,
    MarkerTimeInput = 5,
    MarkerDistanceInput = 6,
    MarkerSpeedInput = 7
};

// The Compute input of a marker kind, and the kind of a Compute input.
constexpr int MarkerInputOf(int kind) { return MarkerTimeInput + kind - MarkerTime; }
constexpr int MarkerOfInput(int input) { return MarkerTime + input - MarkerTimeInput; }

void Beep() { QApplication::beep(); }

// The shortest decimal text of a phase number or time, without a blank ("3", "2.5").
QString ShortText(double v) { return NumberText(v).trimmed(); }

// A logged time as its input shows it: every digit it holds ("2.5", ".125").
QString TimeText(double v, const Settings&) { return NumberText(v).trimmed(); }

constexpr const char* OutputCaptions[14] = {
    "Time:",       "Distance:", "Speed (I):", "Speed (I):", "Speed (F):", "Speed (F):", "Total Dist:",
    "Total Time:", "g (A/D):",  "Rate:",      "Rate:",      "g (A/D):",   "Rate:",      "Rate:"};

}  // namespace

frmTDEDM::frmTDEDM(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Time-Distance EDM"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
}

frmTDEDM::~frmTDEDM() = default;

ModuleInfo frmTDEDM::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("EDM");
    m.extensions = {QStringLiteral("edm")};
    m.title = QStringLiteral("Time-Distance EDM");
    m.formName = QStringLiteral("frmTDEDM");
    m.menu = {QStringLiteral("mnuHTtdEDM"), QStringLiteral("Time - Distance (EDM)"), QStringLiteral("mnuMOTime"),
              QStringLiteral("EDM (%1) - Time - Distance (EDM)")};
    m.openFilters = {QStringLiteral("Time/Distance - EDM (*.edm) files")};
    m.dialogTitle = QStringLiteral("Time Distance EDM File");
    m.dialogFilter = QStringLiteral("Time Distance EDM (*.edm) files|*.edm");
    m.helpPdf = QStringLiteral("moedm.pdf");
    m.helpAnchor = QStringLiteral("#Module53");
    return m;
}

// ---- Layout -------------------------------------------------------------------------

void frmTDEDM::build() {
    const auto [root, left, right] = TwoColumns(this);
    QWidget* page = this->page();

    GridBuilder in(Frame.add(InputFrame, new QGroupBox(QStringLiteral("Input"), page)));
    Label77 = in.input(Label, V1Input, QStringLiteral("Initial Speed (V1): "), QStringLiteral("M/H ")).unit;
    Label88 = in.input(Label, V2Input, QStringLiteral("Final Speed (V2):"), QStringLiteral("M/H ")).unit;
    in.input(Label, TimeInput, QStringLiteral("Total Time @ V2:"), QStringLiteral("sec"));
    // The binding table of the phase inputs: each is stored, as typed, into the record
    // of the phase on show (bindPhaseInputs); the window computes in inputChanged.
    InputField time{TimeInput, InputUnit::None, &Case.Phases[1].timeAtV2, InputField::Kind::Cell, TimeText};
    bindings().addInputFields({{V1Input, InputUnit::Speed, &Case.Phases[1].v1, InputField::Kind::Cell},
                               {V2Input, InputUnit::Speed, &Case.Phases[1].v2, InputField::Kind::Cell},
                               time});
    // The message line says which input keeps the phase from results.
    QLabel* noteLine = in.text({});
    noteLine->setWordWrap(true);
    setNoteLine(noteLine);
    auto* nav = new QWidget;
    auto* navRow = new QHBoxLayout(nav);
    navRow->setContentsMargins(0, 0, 0, 0);
    navRow->addWidget(Command2.add(PreviousPhaseButton, new QPushButton(QStringLiteral("<---"), nav)));
    navRow->addWidget(Command2.add(NextPhaseButton, new QPushButton(QStringLiteral("--->"), nav)));
    navRow->addWidget(Command2.add(AddPhaseButton, new QPushButton(QStringLiteral("Add"), nav)));
    in.span(nav);
    left->addWidget(Frame(InputFrame));

    GridBuilder range(Frame.add(RangeFrame, new QGroupBox(QStringLiteral("Output Controls (Graphics + Data)"), page)));
    range.input(Label, StartInput, QStringLiteral("Start Phase:"));
    range.input(Label, EndInput, QStringLiteral("End Phase:"));
    // The binding table: the range and the Compute values keep what their inputs hold;
    // a Start Phase below the first phase is held to it (shown once it is complete).
    const InputField::Kind kept = InputField::Kind::Kept;
    InputField start{StartInput, InputUnit::None, &StartPhase, kept};
    start.limits.heldAtLeast = 1;
    bindings().addInputFields({start,
                               {EndInput, InputUnit::None, &EndPhase, kept},
                               {MarkerTimeInput, InputUnit::None, &MarkerInput[MarkerTime], kept},
                               {MarkerDistanceInput, InputUnit::None, &MarkerInput[MarkerDistance], kept},
                               {MarkerSpeedInput, InputUnit::None, &MarkerInput[MarkerSpeed], kept}});
    left->addWidget(Frame(RangeFrame));

    GridBuilder cmd(Frame.add(CommandsFrame, new QGroupBox(page)));
    cmd.button(Command2, RedrawButton, QStringLiteral("Graphics (Re-draw)"));
    cmd.button(Command2, DataTableButton, QStringLiteral("Data Table"));
    Check1 = new QCheckBox(QStringLiteral("Send to Document"));
    cmd.span(Check1);
    cmd.button(Command, OpenButton, QStringLiteral("Open .EDM File"));
    cmd.button(Command, SaveButton, QStringLiteral("Save .EDM File"));
    cmd.span(checkNP());
    cmd.span(frameNP());
    frameNP()->hide();
    left->addWidget(Frame(CommandsFrame));
    left->addStretch(1);

    GridBuilder out(Frame.add(OutputFrame, new QGroupBox(QStringLiteral("Output"), page)));
    Label15 = out.text(QStringLiteral("Instantaneous"));
    for (int i : {2, 3, 4, 5, 0, 1, 8, 9, 10}) out.output(Data, i, QString::fromLatin1(OutputCaptions[i]));
    Label16 = out.text(QStringLiteral("Average"));
    for (int i : {6, 7, 11, 12, 13}) out.output(Data, i, QString::fromLatin1(OutputCaptions[i]));
    right->addWidget(Frame(OutputFrame));

    GridBuilder marks(Frame.add(ComputeFrame, new QGroupBox(QStringLiteral("Compute"), page)));
    const char* markCaptions[] = {"", "Time (sec):", "Distance (ft):", "Speed (M/H):"};
    for (int k = 1; k <= 3; ++k) {
        auto* option = Option1.add(k, new QRadioButton(QString::fromLatin1(markCaptions[k])));
        option->setAutoExclusive(false);
        const InputRow row = marks.input(Label, MarkerInputOf(k), {});
        // Its caption is the option beside it: "Compute Time".
        QString name = QString::fromLatin1(markCaptions[k]);
        bindings().nameInput(MarkerInputOf(k), QStringLiteral("Compute ") + name.left(name.indexOf(QLatin1Char(' '))));
        Label5.add(k, row.caption);
        row.caption->hide();
        marks.grid()->addWidget(option, marks.row() - 1, 0);
    }
    Option1.onClick([this](int i) { Option1_Click(i); });
    Check3 = new QCheckBox(QStringLiteral("Remove Lines"));
    marks.span(Check3);
    connect(Check3, &QCheckBox::toggled, this, [this](bool on) {
        if (on) Check3_Click();
    });
    marks.button(Command2, MakeTd3Button, QStringLiteral("Make .TD3 file"));
    right->addWidget(Frame(ComputeFrame));
    right->addStretch(1);

    // The data screen: the table grid with an IGNORE box beside each row.
    auto* screen = Frame.add(DataScreenFrame, new QGroupBox(QStringLiteral("Time Distance EDM Data Screen"), page));
    auto* screenRow = new QHBoxLayout(screen);
    dataScreen = new TablePanel(PhaseColumns, screen);
    for (int i = 0; i < TableSummaryPlaces; ++i) dataScreen->summary(i)->hide();
    screenRow->addWidget(dataScreen, 1);
    auto* boxes = new QWidget(screen);
    auto* boxColumn = new QVBoxLayout(boxes);
    boxColumn->addWidget(new QLabel(QStringLiteral("IE"), boxes));
    for (int r = 1; r <= RowsPerPage; ++r) {
        auto* box = Check2.add(r, new QCheckBox(boxes));
        box->setToolTip(QStringLiteral("IGNORE"));
        boxColumn->addWidget(box);
        connect(box, &QCheckBox::toggled, this, [this, r](bool) { Check2_Click(r); });
    }
    boxColumn->addStretch(1);
    screenRow->addWidget(boxes);
    dataScreen->autoCyclerButton()->setText(QStringLiteral("Remove Last Phase"));
    Option5.add(RemoveLastButton, dataScreen->autoCyclerButton());
    Option5.add(ReturnButton, dataScreen->returnButton());
    Option5.add(PreviousPageButton, dataScreen->previousPageButton());
    Option5.add(NextPageButton, dataScreen->nextPageButton());
    Option5.onClick([this](int i) { Option5_Click(i); });
    root->addWidget(screen);
    screen->hide();

    Picture1 = new PictureBox(page);
    Picture1->setMinimumSize(520, 400);
    root->addWidget(Picture1);
    Picture1->hide();
    readout = std::make_unique<CursorOverlay>(Picture1, 4);
    for (int k = 1; k <= 4; ++k) {
        auto* line = Line1.add(k, new QFrame(Picture1));
        line->setFrameShape(QFrame::NoFrame);
        line->setAutoFillBackground(true);
        line->hide();  // until a case load parks it
    }
    connect(Picture1, &PictureBox::MouseDown, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseDown(b, sh, x, y); });
    connect(Picture1, &PictureBox::MouseMove, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseMove(b, sh, x, y); });
    connect(Picture1, &PictureBox::MouseUp, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseUp(b, sh, x, y); });

    Command.onClick([this](int i) { Command_Click(i); });
    Command2.onClick([this](int i) { Command2_Click(i); });

    // A new window: one phase of V1 and V2 0, Start Phase 1, a proposed time of 1 s,
    // which is the time computed with (and saved).
    showInput(StartInput, QStringLiteral("1"), 1.0);
    showInput(EndInput, QStringLiteral("1"), 1.0);
    bindings().setBound(TimeInput, 1.0);
    bindings().showBoundField(V1Input);
    bindings().showBoundField(V2Input);
    Data(PhaseTimeOutput)->setText(QStringLiteral("1"));
    Case.PhaseEndTime[1] = 1;
}

// ---- Life cycle -------------------------------------------------------------------------

void frmTDEDM::Form_Load() {
    if (!openingCase().isEmpty()) return;  // the load reads the case and re-displays
    refresh();
}

void frmTDEDM::Form_Resize() {
    const Settings& s = currentSettings();
    MarkerSpeedGap = 1.0;
    MarkerMode = LastMarkerMode;
    ApplyGraphicsScheme(*Picture1, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    Picture1->hide();
    readout->hide();
    Frame(DataScreenFrame)->hide();
    ShowPhaseFrames();
    if (sessionFlags().SuppressEvents) return;
    Case.PhaseCount = std::max(Case.PhaseCount, 1);
    if (Case.capacity() < Case.PhaseCount) Case.ResizePhaseArrays();
    Case.CurrentPhase = std::clamp(Case.CurrentPhase, 1, Case.PhaseCount);
    const QString speedLabel = LblSpeedPrimary(s);
    Label77->setText(speedLabel);
    Label88->setText(speedLabel);
    Option1(MarkerSpeed)->setText(QStringLiteral("Speed (") + speedLabel.trimmed() + QStringLiteral("):"));
    Option1(MarkerDistance)->setText(QStringLiteral("Distance (") + LblLengthFt(s).trimmed() + QStringLiteral("):"));
    bindPhaseInputs();
    bindings().showInputsInUnits();
    ComputePhases();
    Label_Click(EndInput);
}

void frmTDEDM::readCase(CaseReader& reader) {
    lastRead_ = RecordedSpeedFile::read(reader, Case);
    // The phases read may be fewer: the inputs edit the record of a phase there is.
    bindPhaseInputs();
}

void frmTDEDM::writeCase(CaseWriter& writer) { RecordedSpeedFile::write(writer, Case); }

void frmTDEDM::caseLoaded() {
    if (lastRead_.complete) {
        Case.CurrentPhase = Case.PhaseCount;
        showInput(EndInput, QString::number(Case.PhaseCount), double(Case.PhaseCount));
        showPhaseInputs();
        ComputePhases();
    }
    ParkMarkerLines();
    for (int i : {MarkerTimeInput, MarkerDistanceInput, MarkerSpeedInput}) showInput(i, {}, {});
    lastMarker_ = {};
    if (Check3->isChecked()) Check3->setChecked(false);
    Label_Click(EndInput);
}

// ---- Inputs -------------------------------------------------------------------------------

void frmTDEDM::Label_Click(int i) {
    if (i < StartInput || i > MarkerSpeedInput) return;
    Form::Label_Click(i);
    if (i == StartInput || i == EndInput) CheckPhaseRange();
    // Selecting a phase input solves the phases as they stand, as the range inputs do:
    // a range a correction left behind is put right now, not at the first key typed.
    if (i >= V1Input && i <= TimeInput) ComputePhases();
    if (i == StartInput) endBeforeStart_ = EndPhase;
}

void frmTDEDM::inputChanged(int index, const QString&) {
    // Every input is stored by the form (the phase inputs into the phase's record); the
    // window reacts and solves the whole chain again.
    switch (index) {
        case MarkerTimeInput:
        case MarkerDistanceInput:
        case MarkerSpeedInput:
            // The marker must be asked for again.
            if (QRadioButton* o = Option1(MarkerOfInput(index))) o->setChecked(false);
            return;
        case EndInput:
            endTyped_ = !placingEditor();
            rangeTypedNumber_[EndInput] = readInput(index).isNumber();
            break;
        case StartInput:
            rangeTypedNumber_[StartInput] = readInput(index).isNumber();
            // A number still being typed ("12e") has no value of its own: the End Phase
            // stays as it stood, as for a word there.
            if (editLabelIndex() == StartInput && (readInput(index).kind == TypedNumber::Kind::NotNumber ||
                                                   bindings().holdsNumberStillBeingTyped(index))) {
                // The End Phase takes back the value it held. One that holds no value
                // was never moved, and stands as it was typed.
                if (!bindings().holdsTextWithoutAValue(EndInput))
                    showInput(EndInput, endBeforeStart_.given() ? ShortText(endBeforeStart_.or0()) : QString(),
                              endBeforeStart_);
            }
            break;
        default:
            break;
    }
    ComputePhases();
}

bool frmTDEDM::inputLeft(int left, int) {
    // A V1 left shows the speed its phase starts from.
    if (left == V1Input && takeStartSpeedsIntoV1(true)) ComputePhases();
    // A Start Phase held to the first phase shows it once it is complete.
    if (left == StartInput && bindings().holdsValueHeldToItsLimit(StartInput))
        showInput(StartInput, QStringLiteral("1"), 1.0);
    return true;
}

void frmTDEDM::showInput(int i, const QString& text, const Quantity& value) {
    // The value goes in through the input's row, shown as the window writes it.
    bindings().setBound(i, value, text);
    if (i == EndInput) endTyped_ = false;
    if (i == StartInput || i == EndInput) rangeTypedNumber_[size_t(i)] = false;
}

void frmTDEDM::CheckPhaseRange() {
    const double S = StartPhase.or0(), E = EndPhase.or0();
    if (E < S) {
        Beep();
        showInput(StartInput, ShortText(S - 1), S - 1);
        return;
    }
    if (E > Case.PhaseCount) {
        Beep();
        showInput(EndInput, ShortText(E - 1), E - 1);
        return;
    }
    ComputePhases();
}

void frmTDEDM::bindPhaseInputs() {
    PhaseRecord& p = Case.Phases[size_t(std::clamp(Case.CurrentPhase, 1, Case.capacity()))];
    bindings().rebindInput(V1Input, &p.v1);
    bindings().rebindInput(V2Input, &p.v2);
    bindings().rebindInput(TimeInput, &p.timeAtV2);
}

void frmTDEDM::ComputePhases() {
    bindPhaseInputs();
    // A number still being typed ("12e") has no value of its own until it is complete:
    // the range and the phase are computed, and said of, as for a word there, never
    // from the 12 typed on the way. None of these inputs solves through the form, so
    // the window names them.
    asTheSolveSeesIt([this] { showPhases(); },
                     [](const InputField& f) { return f.index >= StartInput && f.index <= TimeInput; });
}

bool frmTDEDM::takeStartSpeedsIntoV1(bool v1Left) {
    // A later phase starts where the phase before it ends (the last kept one's final
    // speed): that is its V1, in the input, the data table, the file and the hand-over
    // alike. A V1 being typed stands as typed until it is left, and says which speed is
    // used (showPhases).
    bool changed = false;
    for (int k = 2; k <= Case.PhaseCount && k <= Case.capacity(); ++k) {
        const Quantity start = Case.PhaseEndSpeed[size_t(k - 1)];
        PhaseRecord& p = Case.Phases[size_t(k)];
        if (p.v1 == start) continue;
        if (k != Case.CurrentPhase)
            p.v1 = start;
        else if (editLabelIndex() != V1Input || v1Left)
            bindings().setBound(V1Input, start);
        else
            continue;
        changed = true;
    }
    return changed;
}

void frmTDEDM::showPhases() {
    const Settings& s = currentSettings();
    PhaseOutput o = edm::ComputePhases(Case, Solution, StartPhase.or0(), EndPhase.or0(), s);
    if (takeStartSpeedsIntoV1(false)) o = edm::ComputePhases(Case, Solution, StartPhase.or0(), EndPhase.or0(), s);
    // The phase on show as typed: no speed below 0, no time of 0 or below, nothing
    // that cannot be written plainly; and results that can be. Otherwise nothing is
    // shown, and the input says why.
    bindings().clearInputNotes();
    const PhaseRecord& phase = Case.Phases[size_t(std::clamp(Case.CurrentPhase, 1, Case.capacity()))];
    // A number typed (text that is no number says so itself).
    const auto typed = [this](int input) {
        return !Label(input)->caption().trimmed().isEmpty() && bindings().inputNote(input).isEmpty();
    };
    for (auto [input, v] : {std::pair{V1Input, &phase.v1}, {V2Input, &phase.v2}})
        if (v->given() && v->or0() < 0)
            bindings().noteInput(input, rule::MustNotBeBelowZero());
        else if (v->given() && !ShowsPlainly(v->or0()))
            bindings().noteInput(input, Bindings::NoPossibleResult());
    // An End Phase typed beyond the phases there are is corrected when it is selected
    // again; until then the range ends at the last phase, and the input says so.
    if (endTyped_ && typed(EndInput) && EndPhase.or0() > Case.PhaseCount)
        bindings().noteInput(EndInput,
                             QStringLiteral("Beyond the last phase (%1): the range ends there").arg(Case.PhaseCount));
    if (phase.timeAtV2.given() && !(phase.timeAtV2.or0() > 0))
        bindings().noteInput(TimeInput, rule::MustBeAboveZero());
    else if (phase.timeAtV2.given() && !ShowsPlainly(phase.timeAtV2.or0()))
        bindings().noteInput(TimeInput, Bindings::NoPossibleResult());
    bool possible = true;
    for (int input : {V1Input, V2Input, TimeInput}) possible = possible && bindings().inputNote(input).isEmpty();
    for (double v : {Solution.RangeTime, Solution.RangeDistance, Solution.RangeMaxSpeed, Solution.RangeStartSpeed,
                     Solution.RangeEndSpeed})
        if (possible && !ShowsPlainly(v)) {
            bindings().noteInput(editLabelIndex(), Bindings::NoPossibleResult());
            possible = false;
        }
    // A V1 typed into a later phase that is not the speed it starts from says which is.
    const int current = std::clamp(Case.CurrentPhase, 1, Case.capacity());
    if (current >= 2 && editLabelIndex() == V1Input && bindings().inputNote(V1Input).isEmpty() &&
        !bindings().holdsTextWithoutAValue(V1Input) && !(phase.v1 == Quantity(Case.PhaseEndSpeed[size_t(current - 1)])))
        bindings().noteInput(
            V1Input, QStringLiteral("Phase %1 starts where phase %2 ends: %3 used")
                         .arg(current)
                         .arg(current - 1)
                         .arg(bindings().inputField(V1Input)->shownText(Case.PhaseEndSpeed[size_t(current - 1)], s)));
    possible = possible && !bindings().holdsTextThatIsNoNumber();
    // A phase input still being typed leaves no phase of its own: no results, as a word.
    for (int input : {V1Input, V2Input, TimeInput}) possible = possible && !bindings().holdsTextWithoutAValue(input);
    // A phase put back into the range shows the phase used (an End Phase below the
    // Start Phase follows it, an emptied Start Phase is the first); the one being typed
    // says so. A text that holds no phase stands as typed with its own reason.
    for (const auto& [input, label, phase] : {std::tuple{StartInput, Solution.startLabel, Solution.StartPhase},
                                              std::tuple{EndInput, Solution.endLabel, Solution.EndPhase}}) {
        if (!label || bindings().holdsTextWithoutAValue(input)) continue;
        if (input == editLabelIndex() && rangeTypedNumber_[size_t(input)])
            bindings().noteInput(input, rule::HeldToItsLimit(*label));
        showInput(input, *label, phase);
    }
    bindings().showInputNotes();
    Frame(OutputFrame)->setTitle(o.frameCaption);
    Picture1->hide();
    readout->hide();
    for (int k = 0; k <= 10; ++k) Data(k)->setText(possible ? o.Data[size_t(k)] : QString());
    if (o.averageShown || !possible)
        for (int k = 11; k <= 13; ++k) Data(k)->setText(possible ? o.Data[size_t(k)] : QString());
}

void frmTDEDM::showPhaseInputs() {
    bindPhaseInputs();
    for (int i : {V1Input, V2Input, TimeInput}) bindings().showBoundField(i);
    Data(PhaseTimeOutput)
        ->setText(NumberText(Case.TimeAtV2(size_t(std::clamp(Case.CurrentPhase, 1, Case.capacity())))));
}

bool frmTDEDM::Form_KeyDown(int keyCode, int shift) {
    if (keyCode == key::Control) {
        CursorMode = 1 - CursorMode;
        return true;
    }
    // The keys walk every input on show as the screen shows them; typing goes on to
    // the edit box; the F-keys open this window's help.
    return Form::Form_KeyDown(keyCode, shift);
}

// ---- Commands -------------------------------------------------------------------------------

void frmTDEDM::Command_Click(int index) {
    if (index == OpenButton) openCaseCommand();
    if (index == SaveButton) saveCaseCommand();
    DrawPhasesGraph();
}

void frmTDEDM::Command2_Click(int index) {
    const size_t count = size_t(Case.PhaseCount);
    switch (index) {
        case RedrawButton:
            ComputePhases();
            MarkerSpeedGap = 1.0;
            MarkerMode = 0;
            RefreshPhasesGraph();
            break;
        case PreviousPhaseButton:
        case NextPhaseButton: {
            const bool back = index == PreviousPhaseButton;
            const bool can =
                back ? Case.CurrentPhase >= 2 : Case.CurrentPhase < MaxPhases && Case.CurrentPhase < int(count);
            if (can) {
                Case.CurrentPhase += back ? -1 : 1;
                showPhaseInputs();
            } else {
                Beep();
            }
            ComputePhases();
            Label_Click(V2Input);
            RefreshPhasesGraph();
            Command2(AddPhaseButton)->setEnabled(true);
            break;
        }
        case AddPhaseButton: {
            Command2(AddPhaseButton)->setEnabled(false);
            const AddResult r = AddPhase(Case);
            if (!r.added) {
                Beep();
            } else {
                // The phase shows its record: the time proposed, and an appended phase's
                // V1 taken from the phase before with no V2.
                showPhaseInputs();
                // Dark red: the time is a proposal (the last duration repeated), not a logged value.
                Label(TimeInput)->setForeColor(ToQColor(graphicsPalette().QbColorTable[5]));
                Data(PhaseTimeOutput)->setText(r.timeText);
                if (r.appended) showInput(EndInput, QString::number(Case.CurrentPhase), double(Case.CurrentPhase));
            }
            Command2_Click(NextPhaseButton);
            break;
        }
        case DataTableButton: {
            HidePhaseFrames();
            Picture1->hide();
            readout->hide();
            Frame(DataScreenFrame)->show();
            PhasePageIndex = 0;
            if (!Check1->isChecked()) {
                ShowPhaseTablePage();
                break;
            }
            const bool goOn = BeginReportOutput();
            activateWindow();
            if (!goOn) {
                Check1->setChecked(false);
                ShowPhaseFrames();
                Frame(DataScreenFrame)->hide();
                break;
            }
            ImageHolder capture;
            for (;;) {
                ShowPhaseTablePage();
                const bool delivered = SendPictureToDocument(capture);
                activateWindow();
                if (!delivered || PhasePageIndex + 1 >= PhasePageCount) break;
                ++PhasePageIndex;
            }
            Check1->setChecked(false);
            break;
        }
        case MakeTd3Button:
            MakeTd3File();
            break;
        default:
            break;
    }
}

void frmTDEDM::MakeTd3File() {
    refresh();
    const std::vector<Td3Event> events = PhaseEvents(Case, currentSettings().Gravity);
    std::vector<tdme::EventRecord> records;
    for (const Td3Event& e : events) {
        tdme::EventRecord r;
        r.mode = e.mode;
        r.inputs = e.inputs;
        records.push_back(r);
    }
    HandOverRequest q;
    q.senderTag = QStringLiteral("EDM");
    q.receiverTag = QStringLiteral("TD3");
    q.transferFileName = QStringLiteral("EDM.td3");
    q.writeTransfer = [records](CaseWriter& w) { tdme::MultipleEventsFile::write(w, records); };
    const HandOverResult r = HandOver(q);
    if (!r.written && !r.message.isEmpty() && currentPrompter())
        currentPrompter()->message({programTitle(), r.message, MsgIcon::Error, MsgButtons::Ok, 0});
}

void frmTDEDM::ShowPhaseFrames() {
    for (int f = InputFrame; f <= ComputeFrame; ++f) Frame(f)->show();
}

void frmTDEDM::HidePhaseFrames() {
    for (int f = InputFrame; f <= ComputeFrame; ++f) Frame(f)->hide();
    if (TextS) TextS->hide();
}

// ---- Data screen --------------------------------------------------------------------------------

void frmTDEDM::ShowPhaseTablePage() {
    const Settings& s = currentSettings();
    if (TextS) TextS->hide();
    Picture1->hide();
    const PhaseTablePage p = edm::ShowPhaseTablePage(Case, Solution, PhasePageIndex, s);
    PhasePageIndex = p.PhasePageIndex;
    PhasePageCount = p.PhasePageCount;
    dataScreen->clearTable();
    const auto heads = PhaseTableHeads(s);
    dataScreen->setHeadings(QStringList(heads.begin(), heads.end()));
    dataScreen->pageLabel()->setText(p.caption);
    Option5(PreviousPageButton)->setVisible(p.pageButtonsVisible);
    Option5(NextPageButton)->setVisible(p.pageButtonsVisible);
    Option5(PreviousPageButton)->setText(QStringLiteral("Previous Page"));
    SuppressIgnoreClick = true;
    for (int r = 1; r <= RowsPerPage; ++r) {
        const bool shown = r <= int(p.rows.size());
        Check2(r)->setVisible(shown);
        Check2(r)->setChecked(shown && p.rows[size_t(r - 1)].ignored);
        for (int col = 0; col < PhaseColumns; ++col) {
            if (QLabel* cell = dataScreen->grid()->label(r - 1, col))
                cell->setStyleSheet(shown && p.rows[size_t(r - 1)].ignored ? QStringLiteral("color: rgb(192, 0, 0)")
                                                                           : QString());
            if (shown) dataScreen->setCell(r, col, p.rows[size_t(r - 1)].cells[size_t(col)]);
        }
    }
    SuppressIgnoreClick = false;
    dataScreen->setCell(16, ColDistance, p.sum);
    dataScreen->setCell(16, ColRateSecondary, QStringLiteral("Distance (T):"));
}

void frmTDEDM::Option5_Click(int index) {
    switch (index) {
        case ReturnButton:
            Frame(DataScreenFrame)->hide();
            ShowPhaseFrames();
            Label_Click(EndInput);
            ComputePhases();
            RefreshPhasesGraph();
            break;
        case PreviousPageButton:
        case NextPageButton:
            PhasePageIndex = std::max(PhasePageIndex + (index == PreviousPageButton ? -1 : 1), 0);
            if (PhasePageCount > 0 && PhasePageIndex >= PhasePageCount) PhasePageIndex = PhasePageCount - 1;
            ShowPhaseTablePage();
            break;
        case RemoveLastButton:
            // At least one phase stays: the window cannot show or index fewer.
            if (!RemoveLastPhase(Case)) Beep();
            if (EndPhase.or0() > Case.PhaseCount) {
                showInput(EndInput, QString::number(Case.PhaseCount), double(Case.PhaseCount));
                Label_Click(EndInput);
            } else {
                ComputePhases();
            }
            Command2_Click(DataTableButton);
            break;
        default:
            break;
    }
}

void frmTDEDM::Check2_Click(int row) {
    if (SuppressIgnoreClick) return;
    const int k = PhaseOfTableRow(Solution, PhasePageIndex, row);
    if (k < 1 || k > Case.PhaseCount) return;
    Case.PhaseIgnore[size_t(k)] = Check2(row)->isChecked() ? 1 : 0;
    ComputePhases();
    ShowPhaseTablePage();
}

// ---- Graph and markers ------------------------------------------------------------------------

void frmTDEDM::Option1_Click(int index) {
    const Settings& s = currentSettings();
    MarkerMode = index;
    double v = index >= MarkerTime && index <= MarkerSpeed ? MarkerInput[size_t(index)].or0() : 0;
    if (index == MarkerDistance) InLengthFt(v, s);
    if (index == MarkerSpeed) InSpeed(v, s);
    MarkerValue = v;
    const QColor highlight = palette().color(QPalette::Light);
    for (int k = MarkerTimeInput; k <= MarkerSpeedInput; ++k) Label(k)->setBackColor(highlight);
    // The value the search starts from stands out in light green.
    if (ValueLabel* given = Label(MarkerInputOf(index))) given->setBackColor(QColor(192, 255, 192));
    Label_Click(V1Input);
    MarkerSpeedGap = 1.0;
    LastMarkerMode = MarkerMode;
    RefreshPhasesGraph();
    MarkerMode = 0;
}

void frmTDEDM::ParkMarkerLines() {
    const double h = Picture1->height();
    const QColor ink = ToQColor(graphicsPalette().GraphPalette[1]);
    for (int k = 1; k <= 4; ++k) {
        QFrame* line = Line1(k);
        if (!line) continue;
        const double top = k <= 2 ? h / 4.4 : h / 1.3, bottom = k <= 2 ? h / 4 : h / 1.2;
        const int y = int(std::lround(top));
        line->setGeometry(0, y, 1, std::max(1, int(std::lround(bottom)) - y));
        QPalette p = line->palette();
        p.setColor(QPalette::Window, ink);
        line->setPalette(p);
        line->show();
    }
}

void frmTDEDM::Check3_Click() {
    readout->hide();
    RefreshPhasesGraph();
}

void frmTDEDM::RefreshPhasesGraph() {
    if (Check3->isChecked() && MarkerMode <= 0)
        for (int k = 1; k <= 3; ++k) Option1(k)->setChecked(false);
    {
        const QSignalBlocker quiet(Check3);
        Check3->setChecked(false);
    }
    DrawPhasesGraph();
}

void frmTDEDM::DrawPhasesGraph() {
    if (Frame(DataScreenFrame)->isVisible()) return;
    Picture1->show();
    settleLayout();
    const double W = Picture1->Width(), H = Picture1->Height();
    GraphWidth = std::round(W);
    Picture1->SetAutoRedraw(true);
    Picture1->Cls();
    // A picture without room draws nothing.
    if (!(W >= 1) || !(H >= 1)) return;
    ApplyGraphicsScheme(*Picture1, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    Solution = SolvePhases(Case, StartPhase.or0(), EndPhase.or0(), currentSettings().Gravity);
    PhaseChainCase gc;
    gc.g = currentSettings().Gravity;
    gc.presentation = 1;
    gc.windowHeight = PixelsToTwips(height());
    gc.referenceSpeed = Solution.RangeStartSpeed;
    bool gap = false;  // a phase after ignored ones is drawn in its own colour
    for (double x = Solution.StartPhase; x <= Solution.EndPhase; x += 1) {
        const int k = PhaseNumber(x);
        if (k < 1 || k > Case.PhaseCount) break;
        const size_t i = size_t(k);
        if (Case.ignored(k)) {
            gap = true;
            continue;
        }
        if (!Case.PhaseSolvable[i]) break;
        const double Vi = k >= 2 ? Case.PhaseEndSpeed[i - 1] : Case.V1(1);
        gc.phases.push_back({Case.PhaseDuration[i], std::abs(Case.PhaseDistance[i]), Vi, Case.V2(i),
                             std::abs(Case.PhaseDragFactor[i]), gap});
        gap = false;
    }
    graphLayout_ = DrawPhaseChain(*Picture1, gc, currentSettings(), graphicsPalette().GraphPalette);
    if (MarkerMode >= MarkerTime && MarkerMode <= MarkerSpeed) {
        const MarkerPoint m = FindMarker(Case, Solution, MarkerMode, MarkerValue);
        if (m.found) {
            const Settings& s = currentSettings();
            lastMarker_ = m;
            // Each shows its value cut to the decimals, and keeps what it shows.
            for (const auto& [i, shown] : {std::pair{MarkerTimeInput, m.time},
                                           {MarkerDistanceInput, FmtLengthFt(m.distance, s).display},
                                           {MarkerSpeedInput, FmtSpeedPrimary(m.speed, s).display}}) {
                double cut = shown;
                FormatDecimals(cut, s);
                showInput(i, TrimmedNumberText(shown, s), cut);
            }
            drawMarker(m);
        }
    }
}

void frmTDEDM::drawMarker(const MarkerPoint& m) {
    const double W = Picture1->Width(), H = Picture1->Height();
    const int width = Picture1->DrawWidth();
    Picture1->SetDrawWidth(1);
    for (int k = 0; k < 2; ++k) {
        const double x = 2 * (k == 0 ? m.time : m.distance) * graphLayout_.xScale[size_t(k)];
        const double b = graphLayout_.bottom[size_t(k)];
        const double y = b - m.speed * graphLayout_.yScale[size_t(k)];
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        Picture1->Circle(x, y, 5 * H / 480, graphicsPalette().GraphPalette[11]);
        Picture1->Line(W, y, 0, y, graphicsPalette().GraphPalette[1]);
        Picture1->Line(x, k == 0 ? 0 : b / 2, x, b, graphicsPalette().GraphPalette[1]);
    }
    Picture1->SetDrawWidth(width);
}

void frmTDEDM::Picture1_MouseDown(int button, int, double x, double y) {
    FreehandDown(*Picture1, button, x, y);
    if (button == 1) RefreshPhasesGraph();
}

void frmTDEDM::Picture1_MouseMove(int button, int, double x, double y) {
    if (FreehandMove(*Picture1, button, x, y)) return;
    if (CursorMode == 1 || button != 0) return;
    const CursorReadout r = ReadPhaseChain(x, y, Picture1->Width(), graphLayout_, readout->sizes(), currentSettings());
    ShowSpeedCurveReadout(*readout, r, Picture1->Width(), Picture1->Height(), graphicsPalette().GraphPalette[1]);
}

void frmTDEDM::Picture1_MouseUp(int button, int, double x, double y) {
    if (button != 1) {
        RefreshPhasesGraph();
        return;
    }
    const Settings& s = currentSettings();
    const bool upper = y < Picture1->Height() / 2;
    const double scale = 2 * graphLayout_.xScale[upper ? 0 : 1];
    if (!(scale > 0)) return;
    const double u = x / scale;
    if (upper) {
        double cut = u;
        FormatDecimals(cut, s);
        showInput(MarkerTimeInput, TrimmedNumberText(u, s), cut);
        Option1_Click(MarkerTime);
    } else {
        double cut = FmtLengthFt(u, s).display;
        const QString text = TrimmedNumberText(cut, s);
        FormatDecimals(cut, s);
        showInput(MarkerDistanceInput, text, cut);
        Option1_Click(MarkerDistance);
    }
}

// ---- Views ------------------------------------------------------------------------------------

std::vector<FormView> frmTDEDM::layoutViews() {
    const auto withCase = [this] {
        refresh();
        enterInput(V1Input, QStringLiteral("60"));
        enterInput(V2Input, QStringLiteral("50"));
        enterInput(TimeInput, QStringLiteral("1"));
        Command2_Click(AddPhaseButton);
        enterInput(V2Input, QStringLiteral("30"));
        Label_Click(EndInput);
    };
    return {
        {QStringLiteral("inputs"), [this] { refresh(); }},
        {QStringLiteral("two phases"), withCase},
        {QStringLiteral("graph"), [this, withCase] { withCase(), Command2_Click(RedrawButton); }},
        {QStringLiteral("data table"), [this, withCase] { withCase(), Command2_Click(DataTableButton); }},
    };
}

}  // namespace molvane::edm

#include "moc_recorded_speed_window.cpp"
