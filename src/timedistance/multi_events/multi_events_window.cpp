#include "timedistance/multi_events/multi_events_window.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <optional>
#include <utility>

#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/session_flags.h"
#include "core/units.h"
#include "forms/calculator_picture.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"
#include "forms/key_codes.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/output_copy.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "timedistance/common/speed_curve_readout.h"

namespace molvane::tdme {

namespace {

// The inputs of one event: caption, unit or note, tool tip.
struct InputDescription {
    int index;
    const char *caption, *unit, *tip;
};
constexpr InputDescription InputRows[] = {
    {MuInput, "Mu", " Surface", "Friction of the test surface, or the acceleration factor"},
    {GradeTestInput, "Grade", "Test", "Grade of the test surface (rise over run)"},
    {GradeSceneInput, "Grade", "Scene", "Grade of the scene (rise over run)"},
    {BrakingInput, "Braking", "%", "Braking (100 = all wheels)"},
    {DistanceInput, "Distance", "", "Distance of the event"},
    {TimeInput, "Time", "seconds", "Duration of the event"},
    {SpeedInitialInput, "Speed (Initial) ", "", "Speed at the start of the event"},
    {SpeedFinalInput, "Speed (Final)", "", "Speed at the end of the event"},
};

constexpr const char* OutputCaptions[17] = {
    "",          "Mu:",        "Grade (T):", "f (Level):", "Grade (S):", "%Braking:",
    "f (Drag):", "Rate:",      "Rate:",      "Distance:",  "Distance:",  "Time:",
    "Time:",     "Speed (I):", "Speed (I):", "Speed (F):", "Speed (F):"};

}  // namespace

MultipleEventsWindow::MultipleEventsWindow(const DirectionPolicy& policy, QWidget* parent)
    : Form(parent), policy_(policy) {
    flowPanelsIntoRoom();
    setCaption(policy_.windowCaption);
    build();
}

MultipleEventsWindow::~MultipleEventsWindow() = default;

ModuleInfo MultipleEventsWindow::moduleInfoFor(const DirectionPolicy& p, const QString& tag, const QString& formName) {
    ModuleInfo m;
    m.tag = tag;
    m.extensions = {p.extension.mid(1)};
    m.title = p.windowCaption;
    m.formName = formName;
    m.dialogTitle = p.dialogTitle;
    m.dialogFilter = p.dialogFilter;
    m.helpPdf = p.helpPdf;
    m.helpAnchor = p.helpAnchor;
    return m;
}

ModuleInfo frmTDME::moduleInfo() {
    ModuleInfo m = moduleInfoFor(DirectionPolicy::Events(), QStringLiteral("TD3"), QStringLiteral("frmTDME"));
    m.menu = {QStringLiteral("mnuMOTimeME"), QStringLiteral("Multiple Events (1 to 250 Events)*"),
              QStringLiteral("mnuMOTime"), QStringLiteral("TD3 (%1) - Time Distance Multiple Events*")};
    m.openFilters = {QStringLiteral("Time/Distance Multiple Events (*.td3) files")};
    // An open window takes a handed-over chain ("EDM.td3", "CAFMV1Transfer.csv") as
    // its load would: the case is read, every event solved, the last one shown.
    m.receive = [](QObject* window, const CaseOpening& opening) {
        auto* w = qobject_cast<MultipleEventsWindow*>(window);
        if (!w) return;
        handoverFlags().TdcafToTdme = false;
        if (!opening.fileName.isEmpty()) {
            w->loadCase(opening.fileName);
            w->refresh();
        }
        w->raise();
    };
    return m;
}

ModuleInfo frmTDMS::moduleInfo() {
    ModuleInfo m = moduleInfoFor(DirectionPolicy::Surfaces(), QStringLiteral("TDS"), QStringLiteral("frmTDMS"));
    m.menu = {QStringLiteral("mnuMOTimeMS"), QStringLiteral("Multiple Surfaces (1 to 10 Surfaces)*"),
              QStringLiteral("mnuMOTime"), QStringLiteral("TDS (%1) - Time Distance Multiple Surfaces*")};
    m.openFilters = {QStringLiteral("Time/Distance Multiple Surfaces (*.tds) files")};
    return m;
}

// ---- Layout -------------------------------------------------------------------------

void MultipleEventsWindow::build() {
    ApplyModuleInfo(*this, moduleInfoFor(policy_, {}, {}));
    buildInputs();
    buildOutputs();
    buildCommands();
    buildDataScreen();
}

void MultipleEventsWindow::buildInputs() {
    const auto [root, left, right] = TwoColumns(this);
    QWidget* page = this->page();

    // Inputs and mode.
    auto* inputs = Frame.add(InputsFrame, new QGroupBox(page));
    auto* inputsLayout = new QVBoxLayout(inputs);
    GridBuilder modes(Frame.add(ModeFrame, new QGroupBox(policy_.modeFrameCaption, inputs)));
    modes.options(Option1, {{1, QStringLiteral("Acceleration")},
                            {2, QStringLiteral("Deceleration")},
                            {3, QStringLiteral("Constant Speed")}});
    for (int m = ModeAcceleration; m <= ModeConstantSpeed; ++m)
        Option1(m)->setObjectName(QStringLiteral("Option1_%1").arg(m));
    Option1.onClick([this](int i) { Option1_Click(i); });
    inputsLayout->addWidget(Frame(ModeFrame));
    auto* grid = new QWidget(inputs);
    GridBuilder in(grid);
    Label0 = in.text(QStringLiteral("Inputs:  (2 of 4)"));
    for (const InputDescription& r : InputRows) {
        const InputRow row = in.input(Label, r.index, QString::fromLatin1(r.caption), QString::fromLatin1(r.unit),
                                      QString::fromLatin1(r.tip), &Captions, &Units);
        // A reason names its input by its caption; the two grades by what they are of.
        const QString caption = QString::fromLatin1(r.caption).trimmed();
        bindings().nameInput(r.index,
                             r.index == GradeTestInput || r.index == GradeSceneInput
                                 ? caption + QStringLiteral(" (") + QString::fromLatin1(r.unit) + QLatin1Char(')')
                                 : caption);
        if (r.index == DistanceInput) bindings().addUnitLabel(row.unit, InputUnit::Length);
        if (r.index == SpeedInitialInput || r.index == SpeedFinalInput)
            bindings().addUnitLabel(row.unit, InputUnit::Speed);
    }
    // The factor pick-up stands beside the factor input, on its row.
    Option4 = new QRadioButton(QStringLiteral("f"), grid);
    Option4->setToolTip(QStringLiteral("Click to Compute"));
    Option4->setAutoExclusive(false);
    int muRow = 0, column = 0, rows = 0, columns = 0;
    in.grid()->getItemPosition(in.grid()->indexOf(Label(MuInput)), &muRow, &column, &rows, &columns);
    in.grid()->addWidget(Option4, muRow, 3);
    setDragFactorOption(Option4, MuInput);
    // The speeds' order note keeps its line while it says nothing, so its coming and
    // going moves no input below it.
    KeepRoomForLines(Label000.add(SpeedOrderNote, in.text({})), 1);
    // The message line says which input keeps the event from results.
    QLabel* noteLine = in.text({});
    noteLine->setWordWrap(true);
    // Two lines are kept for it, so a reason moves no input below.
    noteLine->setMinimumHeight(2 * noteLine->fontMetrics().lineSpacing());
    setNoteLine(noteLine);
    // The binding table: each input keeps the value it shows in the panel (the solver
    // converts to internal units); the window writes the texts it shows itself.
    std::vector<InputField> fields;
    for (const InputDescription& r : InputRows) {
        InputField f(r.index, InputUnit::None, &Panel.inputs[size_t(r.index)], InputField::Kind::Kept);
        // A grade may fall as steeply as the case file can hold: it reads any value
        // below -99 as blank, so a grade below that stands as typed with its reason
        // and holds none, as it would after a save.
        if (r.index == GradeTestInput || r.index == GradeSceneInput) f.limits.lowestTyped = -99;
        fields.push_back(f);
    }
    bindings().addInputFields(fields);
    inputsLayout->addWidget(grid);
    left->addWidget(inputs);

    // Event control: navigation, "Re Do from Event".
    GridBuilder ctl(Frame.add(ControlFrame, new QGroupBox(policy_.controlFrameCaption, page)));
    auto* nav = new QWidget;
    auto* navRow = new QHBoxLayout(nav);
    navRow->setContentsMargins(0, 0, 0, 0);
    navRow->addWidget(Command3.add(PreviousEventButton, new QPushButton(QStringLiteral("<"), nav)));
    Label17 = new QLabel(QStringLiteral("1"), nav);
    Label17->setAlignment(Qt::AlignCenter);
    navRow->addWidget(Label17, 1);
    navRow->addWidget(Command3.add(NextEventButton, new QPushButton(QStringLiteral(">"), nav)));
    ctl.span(nav);
    LabelPC = ctl.text(policy_.limitCaption);
    const InputRow redo = ctl.input(Label, RedoInput, policy_.redoCaption);
    bindings().addInputFields({{RedoInput, InputUnit::None, &RedoNumber, InputField::Kind::Kept}});
    bindings().nameInput(RedoInput, policy_.redoCaption);
    Label15 = redo.caption;
    ctl.button(Command1, ConfirmRedoButton, QStringLiteral("Confirm"));
    ctl.button(Command1, CancelRedoButton, QStringLiteral("Cancel"));
    for (int i : {1, 2}) Command1(i)->hide();
    Command1.onClick([this](int i) { Command1_Click(i); });
    Command3.onClick([this](int i) { Command3_Click(i); });
    if (surfaces()) {
        OptionCopy = new QRadioButton(QStringLiteral("Copy"));
        OptionCopy->setToolTip(QStringLiteral("Copy Speed to Clipboard -  Paste using (Right) Mouse Button"));
        OptionCopy->setAutoExclusive(false);
        ctl.span(OptionCopy);
        connect(OptionCopy, &QRadioButton::toggled, this, [this](bool on) {
            if (on) OptionCopy_Click();
        });
    }
    left->addWidget(Frame(ControlFrame));

    // Direction note.
    auto* note = Frame.add(NoteFrame, new QGroupBox(QStringLiteral("Click to Remove"), page));
    auto* noteLayout = new QVBoxLayout(note);
    auto* noteText = new ValueLabel(note);
    noteText->setCaption(policy_.directionNote);
    noteText->setWordWrap(true);
    noteText->setCursor(Qt::PointingHandCursor);
    connect(noteText, &ValueLabel::clicked, this, [this] { Label24_Click(); });
    Label24 = noteText;
    noteLayout->addWidget(noteText);
    left->addWidget(note);

    // The small graph, below the event controls and beside the outputs.
    auto* small = Picture1.add(0, new PictureBox(page));
    small->setMinimumSize(365, 197);  // 5475 x 2955 twips
    left->addWidget(small);
    small->hide();
    left->addStretch(1);
}

void MultipleEventsWindow::keepResultRoom() {
    const EventResultTexts typical = TypicalResultTexts(currentSettings());
    for (int i = 1; i <= 16; ++i) KeepColumnRoomFor(Data(i), typical.Data[size_t(i)]);
    const EventTotals& t = typical.totals;
    const std::pair<QLabel*, const std::optional<QString>*> totals[] = {
        {Label18, &t.distance},       {Label19, &t.time},          {Label20, &t.speedPrimary},
        {Label21, &t.speedSecondary}, {Label28, &t.averageFactor}, {Label29, &t.ratePrimary},
        {Label30, &t.rateSecondary}};
    for (const auto& [label, text] : totals)
        if (*text) KeepColumnRoomFor(label, **text);
    // The totals come below the results with the second event: both panels are as wide
    // from the start as the widest of them with the longest titles the list gives.
    const EventCaptionTexts longest = tdme::ShowEventCaptions(policy_.maxEvents, policy_.maxEvents, policy_);
    const auto widthWith = [](QGroupBox* g, const QString& title) {
        const QString was = g->title();
        g->setTitle(title);
        const int w = std::max(g->sizeHint().width(), g->minimumSizeHint().width());
        g->setTitle(was);
        return w;
    };
    const int width = std::max(widthWith(Frame(OutputFrame), longest.outputFrame),
                               widthWith(Frame(TotalsFrame), longest.totalsFrame));
    for (int f : {OutputFrame, TotalsFrame}) Frame(f)->setMinimumWidth(width);
}

void MultipleEventsWindow::buildOutputs() {
    auto* columns = qobject_cast<QHBoxLayout*>(page()->layout());
    auto* right = qobject_cast<QVBoxLayout*>(columns->itemAt(1)->layout());
    QWidget* page = this->page();

    GridBuilder out(Frame.add(OutputFrame, new QGroupBox(QStringLiteral("Output"), page)));
    for (int i = 1; i <= 16; ++i) {
        out.output(Data, i, QString::fromLatin1(OutputCaptions[i]));
        if (QLayoutItem* item = out.grid()->itemAtPosition(out.row() - 1, 0))
            if (auto* caption = qobject_cast<QLabel*>(item->widget())) Labelout.add(i, caption);
    }
    right->addWidget(Frame(OutputFrame));

    GridBuilder totals(Frame.add(TotalsFrame, new QGroupBox(page)));
    Label18 = totals.output(Label9, 0, QStringLiteral("Distance:"));
    Label19 = totals.output(Label9, 1, QStringLiteral("Time:"));
    Label20 = totals.output(Label9, 2, QStringLiteral("Speed (Avg):"));
    Label21 = totals.output(Label9, 3, QStringLiteral("Speed (Avg):"));
    Label28 = totals.output(Label9, 4, QStringLiteral("f (Avg):"));
    Label29 = totals.output(Label9, 5, QStringLiteral("Rate:"));
    Label30 = totals.output(Label9, 6, QStringLiteral("Rate:"));
    right->addWidget(Frame(TotalsFrame));
    // The totals keep their room until a second event (or a file of events) shows them:
    // the window opens with the room its results take, and the commands below them
    // stand where they stood, in sight.
    KeepRoomWhenHidden(Frame(TotalsFrame));
    Frame(TotalsFrame)->hide();

    // The buttons that stand outside the panels.
    auto* buttons = new QWidget(page);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(Command2.add(AddEventButton, new QPushButton(policy_.addCaption, buttons)));
    row->addWidget(
        Command2.add(EventsListButton, new QPushButton(policy_.wordPlural + QStringLiteral(" 1 - 1"), buttons)));
    row->addWidget(Command2.add(GraphicsButton, new QPushButton(QStringLiteral("Graphics"), buttons)));
    right->addWidget(buttons);
    keepResultRoom();
}

void MultipleEventsWindow::buildCommands() {
    auto* columns = qobject_cast<QHBoxLayout*>(page()->layout());
    auto* right = qobject_cast<QVBoxLayout*>(columns->itemAt(1)->layout());
    QWidget* page = this->page();

    GridBuilder cmd(Frame.add(CommandsFrame, new QGroupBox(page)));
    cmd.button(Command, OpenButton, policy_.openCaption);
    cmd.button(Command, SaveButton, policy_.saveCaption);
    cmd.button(Command, CsvButton, QStringLiteral("Open .CSV File"));
    cmd.button(Command2, OutputFileButton, policy_.outputButtonCaption);
    cmd.button(Command2, TimeTableButton, QStringLiteral("Time"))->setToolTip(QStringLiteral("Time Iteration Table"));
    cmd.button(Command2, DistanceTableButton, QStringLiteral("Distance"))
        ->setToolTip(QStringLiteral("Distance Iteration Table"));
    cmd.span(checkNP());
    cmd.span(frameNP());
    frameNP()->hide();
    right->addWidget(Frame(CommandsFrame));

    GridBuilder table(Frame.add(TableFrame, new QGroupBox(QStringLiteral("Table"), page)));
    const InputRow interval = table.input(Label, IntervalInput, QStringLiteral("Interval"));
    bindings().addInputFields({{IntervalInput, InputUnit::None, &TableInterval, InputField::Kind::Kept}});
    bindings().nameInput(IntervalInput, QStringLiteral("Interval"));
    Label111 = interval.caption;
    Check1 = new QCheckBox(QStringLiteral(" Send data to Document"));
    table.span(Check1);
    table.button(Command, ExecuteButton, QStringLiteral("Execute"));
    table.button(Command, CancelTableButton, QStringLiteral("Cancel"));
    right->addWidget(Frame(TableFrame));
    Frame(TableFrame)->hide();
    right->addStretch(1);

    Command.onClick([this](int i) { Command_Click(i); });
    Command2.onClick([this](int i) { Command2_Click(i); });
}

void MultipleEventsWindow::buildDataScreen() {
    auto* root = qobject_cast<QHBoxLayout*>(page()->layout());
    QWidget* page = this->page();

    auto* screen = Frame.add(DataScreenFrame, new QGroupBox(policy_.dataScreenCaption, page));
    auto* layout = new QVBoxLayout(screen);
    dataScreen = new TablePanel(TableColumns, screen);
    for (int i = 0; i < TableSummaryPlaces; ++i) dataScreen->summary(i)->hide();
    layout->addWidget(dataScreen);
    // The data screen's buttons: 1 "Graphics", 2 "Return", 3 "Previous Page", 4 "Next Page".
    dataScreen->autoCyclerButton()->setText(QStringLiteral("Graphics"));
    Option5.add(CyclerButton, dataScreen->autoCyclerButton());
    Option5.add(ReturnButton, dataScreen->returnButton());
    Option5.add(PreviousPageButton, dataScreen->previousPageButton());
    Option5.add(NextPageButton, dataScreen->nextPageButton());
    Option5.onClick([this](int i) { Option5_Click(i); });
    root->addWidget(screen);
    screen->hide();

    // The graph over the whole window (it takes the window's room when drawn), and the
    // caption rows of both pictures.
    auto* full = Picture1.add(1, new PictureBox(page));
    full->hide();
    for (int p : {0, 1}) {
        graphCaptions[size_t(p)] = std::make_unique<SpeedCurveCaptions>(Picture1(p));
        connect(Picture1(p), &PictureBox::MouseDown, this,
                [this, p](int b, int sh, double x, double y) { Picture1_MouseDown(p, b, sh, x, y); });
        connect(Picture1(p), &PictureBox::MouseMove, this,
                [this, p](int b, int sh, double x, double y) { Picture1_MouseMove(p, b, sh, x, y); });
    }
    readout = std::make_unique<CursorOverlay>(full, 4);
}

// ---- Life cycle ------------------------------------------------------------------------

void MultipleEventsWindow::autoLoadCase() {
    // A chain handed over by the following-manoeuvres window comes before the last
    // case, and is read once: the flag is cleared here, so a later opening does not
    // import the old transfer again.
    if (policy_.honoursTdcaf) handoverFlags().TdcafToTdme = false;
    Form::autoLoadCase();
}

void MultipleEventsWindow::Form_Load() {
    if (!openingCase().isEmpty()) return;  // the load reads the case, walks the events and re-displays
    SetEventCount();
    WalkAllEvents();
    refresh();
}

void MultipleEventsWindow::Form_Resize() {
    Settings& s = currentSettings();
    ClearCopyMark();
    for (int p : {0, 1})
        ApplyGraphicsScheme(*Picture1(p), s, graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    Frame(DataScreenFrame)->hide();
    for (int p : {0, 1}) Picture1(p)->hide();
    readout->hide();
    ScreenState = 0;
    ShowMainFrames();
    if (sessionFlags().SuppressEvents) return;
    if (surfaces()) Command(CsvButton)->setToolTip(QStringLiteral("Imports CadZone Multiple-Surface (.csv) File"));
    keepResultRoom();
    ComputeHold hold;
    Case.CurrentEvent = std::max(Case.CurrentEvent, 1);
    Case.EventCount = std::max(Case.EventCount, 1);
    SetEventCount();
    showInputs(ResizeInputs(Case, Case.CurrentEvent, policy_, s));
    const int mode = Case.event(Case.CurrentEvent).EventMode;
    if (QRadioButton* o = Option1(mode)) o->setChecked(true);
    hold.end();
    bindings().showInputsInUnits();  // the unit labels
    SolveEvents();
    endRedisplay(Case.event(Case.CurrentEvent).EventMode > ModeDeceleration ? DistanceInput : MuInput);
}

void MultipleEventsWindow::Label24_Click() { Frame(NoteFrame)->hide(); }

// ---- Event list ----------------------------------------------------------------------------

void MultipleEventsWindow::SetEventCount() {
    tdme::SetEventCount(Case);
    Label17->setText(QString::number(Case.CurrentEvent));
    LabelPC->setText(policy_.limitCaption);
    ShowEventCaptions();
}

void MultipleEventsWindow::ShowEventCaptions() {
    const EventCaptionTexts t = tdme::ShowEventCaptions(Case.CurrentEvent, Case.EventCount, policy_);
    Frame(ModeFrame)->setTitle(t.modeFrame);
    Frame(OutputFrame)->setTitle(t.outputFrame);
    Frame(TotalsFrame)->setTitle(t.totalsFrame);
    if (ScreenState < 2 && !Frame(DataScreenFrame)->isVisible()) Frame(TotalsFrame)->setVisible(t.totalsVisible);
    Command2(EventsListButton)->setText(t.eventsButton);
    Label17->setText(t.currentNumber);
}

void MultipleEventsWindow::showInputs(const ShownInputs& shown) {
    for (int k = 1; k <= InputCount; ++k) showInput(k, shown.texts[size_t(k)], shown.values[size_t(k)]);
}

void MultipleEventsWindow::showInput(int k, const QString& text, const Quantity& value) {
    // The event's value goes in through its row, shown as the window writes it.
    bindings().setBound(k, value, text);
}

int MultipleEventsWindow::selectedMode() const {
    for (int m = 1; m <= 3; ++m)
        if (Option1(m)->isChecked()) return m;
    return 0;
}

void MultipleEventsWindow::PrepareNextEventInputs() {
    const NextEventInputs next = tdme::PrepareNextEventInputs(Case, policy_, currentSettings());
    {
        ComputeHold hold;
        showInputs(next.shown);
        Label(next.chainedInput)->setEnabled(next.chainedEnabled);
    }
    SolveEvents();
}

void MultipleEventsWindow::ClearAllEvents() {
    tdme::ClearAllEvents(Case, policy_);
    SetEventCount();
}

void MultipleEventsWindow::WalkAllEvents() {
    for (int i = 1; i <= Case.EventCount; ++i) {
        Case.CurrentEvent = i - 1;
        Command3_Click(NextEventButton);
    }
}

void MultipleEventsWindow::Command3_Click(int index) {
    Case.CurrentEvent = std::clamp(Case.CurrentEvent + (index == 1 ? 1 : -1), 1, std::max(Case.EventCount, 1));
    ShowEventCaptions();
    ComputeHold hold;
    showInputs(NavigationInputs(Case, Case.CurrentEvent, policy_, currentSettings()));
    hold.end();
    const int mode = Case.event(Case.CurrentEvent).EventMode;
    if (mode > 0)
        if (QRadioButton* o = Option1(mode)) o->setChecked(true);
    SolveEvents();
    Label_Click(Case.event(Case.CurrentEvent).EventMode > ModeDeceleration ? DistanceInput : MuInput);
}

void MultipleEventsWindow::ShowRedoButtons() {
    if (!computeFlags().ComputeReady) return;
    for (int i : {1, 2}) {
        Command1(i)->show();
        Command1(i)->setEnabled(true);
    }
}

void MultipleEventsWindow::Command1_Click(int index) {
    if (index == 1) {
        ScreenState = 2;
        ToggleGraph();
        // A number above the count names no entered event: nothing is redone.
        if (const std::optional<int> n = RedoEventNumber(RedoNumber, Case.EventCount)) {
            RedoFromEvent(Case, *n);
            SetEventCount();
            PrepareNextEventInputs();
        }
    }
    ComputeHold hold;
    bindings().setBound(RedoInput, Quantity());
    hold.end();
    for (int i : {1, 2}) {
        Command1(i)->setEnabled(false);
        Command1(i)->hide();
    }
    Label_Click(Option1(ModeConstantSpeed)->isChecked() ? DistanceInput : MuInput);
}

void MultipleEventsWindow::ToggleGraph() {
    for (int p : {0, 1}) Picture1(p)->hide();
    ScreenState = ScreenState == 1 ? 2 : 0;
    {
        const QSignalBlocker block(Option4);
        Option4->setChecked(false);
    }
    DrawEventsGraph();
    if (ScreenState < 2) Label_Click(MuInput);
}

// ---- Inputs -------------------------------------------------------------------------------

void MultipleEventsWindow::SetInputCaptions() {
    EventData& e = Case.event(Case.CurrentEvent);
    if (e.EventMode < 1 && !Option1(ModeDeceleration)->isChecked()) Option1(ModeDeceleration)->setChecked(true);
    Units(DistanceInput)->setText(LblLengthFt(currentSettings()));
    Units(SpeedInitialInput)->setText(LblSpeedPrimary(currentSettings()));
    Units(SpeedFinalInput)->setText(LblSpeedPrimary(currentSettings()));
    const int mode = e.EventMode;
    if (mode < 1 || mode > 3) return;
    Label0->setText(mode == ModeConstantSpeed ? QStringLiteral("Inputs: (1 of 2)")
                                              : QStringLiteral("Inputs: (2 of 4)"));
    const auto showRow = [this](int k, bool on) {
        Label(k)->setVisible(on);
        Captions(k)->setVisible(on);
        Units(k)->setVisible(on);
    };
    showRow(MuInput, mode != ModeConstantSpeed);
    for (int k : {GradeTestInput, GradeSceneInput, BrakingInput}) showRow(k, mode == ModeDeceleration);
    for (int k : {DistanceInput, TimeInput, SpeedInitialInput}) showRow(k, true);
    showRow(SpeedFinalInput, mode != ModeConstantSpeed);
    const auto showOutput = [this](int i, bool on) {
        Labelout(i)->setVisible(on);
        Data(i)->setVisible(on);
    };
    showOutput(1, mode != ModeConstantSpeed);
    for (int i = 2; i <= 6; ++i) showOutput(i, mode == ModeDeceleration);
    for (int i : {7, 8}) showOutput(i, mode != ModeConstantSpeed);
    for (int i = 9; i <= 16; ++i) showOutput(i, true);

    if (surfaces()) {
        // Going backward in time, a constant-speed surface runs at the speed with
        // which the surface entered before it begins.
        const Quantity& vi = Panel.inputs[SpeedInitialInput];
        const bool noSpeed = e.EventSpeedInitial == 0;
        if (mode == ModeConstantSpeed && noSpeed && Label(SpeedInitialInput)->isBlank() && Case.CurrentEvent > 1) {
            const double speed =
                FmtSpeedPrimary(Case.event(Case.CurrentEvent - 1).EventSpeedInitial, currentSettings()).display;
            double cut = speed;  // shown in the decimals, kept whole
            const QString text = FormatDecimals(cut, currentSettings()).trimmed();
            showInput(SpeedInitialInput, text, speed);
        } else if (mode != ModeConstantSpeed && noSpeed && !(vi.given() && vi.or0() == 0)) {
            showInput(SpeedInitialInput, {}, {});
        }
    }
}

void MultipleEventsWindow::Option1_Click(int index) {
    if (index < 1 || index > 3) return;
    Case.event(Case.CurrentEvent).EventMode = std::int16_t(index);
    SetInputCaptions();
    if (index < 3) {
        Option4->show();
        const QSignalBlocker block(Option4);
        Option4->setChecked(false);
        Label_Click(MuInput);
    } else {
        Option4->hide();
        Label_Click(DistanceInput);
    }
}

void MultipleEventsWindow::inputChanged(int index, const QString&) { changed(index, !placingEditor()); }

void MultipleEventsWindow::Label_Click(int i) {
    const QString before = TextS ? TextS->text() : QString();
    Form::Label_Click(i);
    // Laying the edit box over an input with another text runs what a change of it
    // runs: the copy mark goes and the last event is solved again.
    const bool otherText = TextS && TextS->text() != before;
    if (i >= IntervalInput && i <= RedoInput && editLabelIndex() == i && otherText && computeFlags().ComputeReady)
        changed(i, false);
}

void MultipleEventsWindow::changed(int index, bool typed) {
    ClearCopyMark();
    if (Case.CurrentEvent < Case.EventCount && index >= 1 && index <= InputCount) {
        // An earlier event is not changed by typing: its input shows what it holds.
        const ShownInputs shown = NavigationInputs(Case, Case.CurrentEvent, policy_, currentSettings());
        showInput(index, shown.texts[size_t(index)], shown.values[size_t(index)]);
        return;
    }
    if (index >= 1 && index <= 7) SolveIfReady();
    if (index == SpeedFinalInput) CheckSpeedOrder();
    // Laying the edit box over "Re Do" is no number typed: nothing waits to be confirmed.
    if (index == RedoInput && typed) ShowRedoButtons();
    Command2(OutputFileButton)->setEnabled(false);
}

void MultipleEventsWindow::SolveIfReady() {
    if (computeFlags().ComputeReady && Case.CurrentEvent >= Case.EventCount) SolveEvents();
}

void MultipleEventsWindow::CheckSpeedOrder() {
    SolveIfReady();
    const Quantity &vi = Panel.inputs[SpeedInitialInput], &vf = Panel.inputs[SpeedFinalInput];
    if (Label(SpeedInitialInput)->isBlank() || Label(SpeedFinalInput)->isBlank()) return;
    Label000(SpeedOrderNote)->clear();
    const double a = vi.or0(), b = vf.or0();
    const int mode = Case.event(Case.CurrentEvent).EventMode;
    if (mode == ModeAcceleration && a > b)
        Label000(SpeedOrderNote)->setText(QStringLiteral("ERROR: Speed 1 >= Speed 2"));
    if (mode == ModeDeceleration && a < b)
        Label000(SpeedOrderNote)->setText(QStringLiteral("ERROR: Speed 2 >= Speed 1"));
}

void MultipleEventsWindow::SolveEvents() {
    if (solving_) return;  // the mode option chosen by the solver does not solve again
    solving_ = true;
    Panel.selectedMode = selectedMode();
    bindings().clearInputNotes();
    // An input holding text that is no number (its own note says so), or a number still
    // being typed ("12e", no value of its own until it is complete), leaves an event
    // that is not the one typed: nothing of it is shown. The blank such an input holds
    // for the solve is not the unknown the event solves for.
    bool textNoNumber = false;
    for (int k = 1; k <= InputCount; ++k)
        textNoNumber = textNoNumber || !bindings().inputNote(k).isEmpty() || bindings().holdsTextWithoutAValue(k);
    // The start of a number ("-", ".") is no value yet: the event is solved as if the
    // input were empty, so a keystroke on the way to ".7" empties nothing for good.
    // A number still being typed is solved as a word there is, not from the 12 before it.
    EventPanel typed = Panel;
    static const QRegularExpression unfinished(QStringLiteral("^\\s*[+-]?\\.?\\s*$"));
    for (int k = 1; k <= InputCount; ++k)
        if (unfinished.match(Label(k)->caption()).hasMatch() || bindings().holdsNumberStillBeingTyped(k))
            typed.inputs[size_t(k)] = Quantity();
    EventsSolution r = tdme::SolveEvents(Case, typed, policy_, currentSettings());
    if (textNoNumber && r.status == SolveStatus::Solved) r = {};
    for (FieldNote& n : r.notes) n.field = &Panel.inputs[size_t(n.field - typed.inputs.data())];
    bindings().noteFields(r.notes);
    // The count is said of the inputs it passed over where there are any.
    if (!textNoNumber && r.notes.empty()) bindings().noteWindow(r.countMessage);
    // Results no event can have: the input they come from says so, else the one being
    // typed.
    if (r.status == SolveStatus::NoSolution && r.notes.empty()) {
        const int edited = editLabelIndex();
        bindings().noteInput(r.impossibleInput > 0                 ? r.impossibleInput
                             : edited >= 1 && edited <= InputCount ? edited
                                                                   : MuInput,
                             Bindings::NoPossibleResult());
    }
    bindings().showInputNotes();
    if (r.modeDefaulted && !Option1(ModeDeceleration)->isChecked()) Option1(ModeDeceleration)->setChecked(true);
    for (int i = 1; i <= 16; ++i) Data(i)->setText(r.Data[size_t(i)]);
    const EventTotals& t = r.totals;
    const auto put = [](QLabel* l, const std::optional<QString>& text) {
        if (text) l->setText(*text);
    };
    // Totals that would take in an event no vehicle can have (a value typed, or its
    // results impossible), or one not typed, are no totals: they go with the event's
    // results.
    if (textNoNumber || r.status == SolveStatus::NoSolution)
        for (QLabel* l : {Label18, Label19, Label20, Label21, Label28, Label29, Label30}) l->clear();
    put(Label18, t.distance);
    put(Label19, t.time);
    put(Label20, t.speedPrimary);
    put(Label21, t.speedSecondary);
    put(Label28, t.averageFactor);
    put(Label29, t.ratePrimary);
    put(Label30, t.rateSecondary);
    if (r.addEventEnabled) Command2(AddEventButton)->setEnabled(*r.addEventEnabled);
    solving_ = false;
    if (r.complete && ScreenState > 0) DrawEventsGraph();
}

void MultipleEventsWindow::OptionCopy_Click() {
    if (Data(SpeedInitialOutput)) CopyOutputToClipboard(Data(SpeedInitialOutput));
}

void MultipleEventsWindow::ClearCopyMark() {
    if (!OptionCopy) return;
    {
        const QSignalBlocker block(OptionCopy);
        OptionCopy->setChecked(false);
    }
    ClearCopyHighlight(Data(SpeedInitialOutput));
}

// ---- Keys -----------------------------------------------------------------------------------

bool MultipleEventsWindow::keysWalk() const {
    // While the graph covers the window, Enter, Up and Down do nothing.
    return !(ScreenState > 1 && graphVisible());
}

bool MultipleEventsWindow::Form_KeyDown(int keyCode, int shift) {
    if (!keysWalk() && (keyCode == key::Enter || keyCode == key::Up || keyCode == key::Down)) return true;
    return Form::Form_KeyDown(keyCode, shift);
}

bool MultipleEventsWindow::Form_KeyPress(int ascii) {
    const int button = graphVisible() ? PictureKeyButton(ascii) : 0;
    if (button) Picture1_MouseDown(GraphPictureIndex, button, 0, 0, 0);
    return button != 0;
}

bool MultipleEventsWindow::graphVisible() const {
    const PictureBox* p = Picture1(GraphPictureIndex);
    return p && p->isVisible();
}

// ---- Views ------------------------------------------------------------------------------------

std::vector<FormView> MultipleEventsWindow::layoutViews() {
    const auto start = [this] {
        refresh();
        ClearAllEvents();
        refresh();
    };
    // Two events, the second with every output shown, and a table interval.
    const auto withCase = [this, start] {
        start();
        Option1(ModeDeceleration)->setChecked(true);
        enterInput(MuInput, QStringLiteral(".7"));
        enterInput(BrakingInput, QStringLiteral("100"));
        enterInput(SpeedInitialInput, QStringLiteral("60"));
        enterInput(DistanceInput, QStringLiteral("40"));
        Command2_Click(AddEventButton);
        enterInput(MuInput, QStringLiteral(".5"));
        enterInput(BrakingInput, QStringLiteral("100"));
        enterInput(SpeedFinalInput, QStringLiteral("0"));
        Label_Click(MuInput);
    };
    return {
        {QStringLiteral("inputs, empty"), start},
        {QStringLiteral("two events"), withCase},
        {QStringLiteral("constant speed"),
         [this, withCase] { withCase(), Option1(ModeConstantSpeed)->setChecked(true); }},
        {QStringLiteral("graph beside the inputs"), [this, withCase] { withCase(), Command2_Click(GraphicsButton); }},
        {QStringLiteral("graph over the window"),
         [this, withCase] { withCase(), Command2_Click(GraphicsButton), ToggleGraph(); }},
        {QStringLiteral("data screen"), [this, withCase] { withCase(), Command2_Click(EventsListButton); }},
        {QStringLiteral("table settings"), [this, withCase] { withCase(), Command2_Click(DistanceTableButton); }},
        {QStringLiteral("distance table"),
         [this, withCase] {
             withCase();
             Command2_Click(DistanceTableButton);
             enterInput(IntervalInput, QStringLiteral("10"));
             Command_Click(ExecuteButton);
         }},
    };
}

}  // namespace molvane::tdme

#include "moc_multi_events_window.cpp"
