#include "timedistance/adf/adf_window.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/iteration_table.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/program_services.h"
#include "core/prompter.h"
#include "core/save_result.h"
#include "core/session_flags.h"
#include "core/shown_formats.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"
#include "forms/key_codes.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/table_menu.h"
#include "forms/table_workflow.h"
#include "platform/help.h"
#include "timedistance/adf/adf_file.h"
#include "timedistance/adf/adf_uncertainty.h"

namespace molvane::adf {
namespace {

const QColor DarkRed(192, 0, 0);
const QColor DarkBlue(0, 0, 192);

QPushButton* AddButton(ControlArray<QPushButton>& buttons, int index, const QString& caption, QWidget* parent,
                       const QString& tip = {}) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QStringLiteral("Command%1").arg(index));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    if (!tip.isEmpty()) b->setToolTip(tip);
    return buttons.add(index, b);
}

void SetBold(QLabel* l, bool bold) {
    if (!l) return;
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
}

// The output captions of a time-distance run (1 to 9; 10 to 12 name counterparts).
const char* const RunCaptions[] = {"",
                                   "Factor:",
                                   "Rate:",
                                   "Rate:",
                                   "Time:",
                                   "Distance:",
                                   "Speed (Initial):",
                                   "Speed (Initial):",
                                   "Speed (Final):",
                                   "Speed (Final):"};

// The range as a case file gives it: every digit, no sign blank.
QString RangeText(double v, const Settings&) { return NumberText(v).trimmed(); }

void SetColour(QLabel* l, const QColor& colour) {
    if (!l) return;
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
}

// A panel on show (a control array's missing entry is not).
bool shown(const QWidget* w) { return w && !w->isHidden(); }

}  // namespace

bool frmTDADF::sledMode() const { return shown(Frame(SledFrame)); }

frmTDADF::frmTDADF(QWidget* parent) : Form(parent) {
    setCaption(BaseCaption());
    ApplyModuleInfo(*this, moduleInfo());
    // A range never edited shows its design text and is kept (and saved) as 0.
    Case.range = 0.0;
    buildControls();
    describeTables();
    Command.onClick([this](int i) { Command_Click(i); });
    CommandTA.onClick([this](int i) { CommandTA_Click(i); });
}

frmTDADF::~frmTDADF() = default;

ModuleInfo frmTDADF::moduleInfo() {
    ModuleInfo info;
    info.tag = QString::fromLatin1(AdfTag);
    info.extensions = {QString::fromLatin1(AdfCaseExt)};
    info.title = QStringLiteral("Acceleration-Deceleration Factor");
    info.formName = QStringLiteral("frmTDADF");
    info.menu = {QStringLiteral("mnuMOTimeADF"), QStringLiteral("Acceleration - Deceleration (Rate/Factor)"),
                 QStringLiteral("mnuMOTime"), QStringLiteral("ADF (%1) - Acceleration-Deceleration Factor")};
    info.openFilters = {QStringLiteral("Time/Distance Acc-Dec Factor (*.adf) files")};
    info.dialogTitle = QStringLiteral("Acceleration-Deceleration File");
    info.dialogFilter = QStringLiteral("Acceleration-Deceleration (*.adf) files|*.adf");
    info.helpPdf = QStringLiteral("moadf.pdf");
    info.helpAnchor = QStringLiteral("#Module1");
    info.receive = [](QObject* window, const CaseOpening& opening) {
        auto* w = qobject_cast<frmTDADF*>(window);
        if (!w) return;
        w->LoadAdfFile(opening.fileName);
        w->raise();
    };
    return info;
}

void frmTDADF::buildControls() {
    // Panels that share a place overlap in one grid cell, and every panel keeps its
    // room while hidden: changing the mode never changes the window's size (a resize
    // re-displays the window and closes the menu and the table).
    // Nor does a longer text in a label: the layout does not drive the window's size.
    auto* outer = new QGridLayout(page());
    outer->setSizeConstraint(QLayout::SetNoConstraint);

    // Left column: the time-distance inputs, or the sled inputs in their place.
    auto* left = this;
    auto* f1 = Frame.add(TimeDistanceFrame, new QGroupBox(QStringLiteral("Time Distance (Acc/Dec)"), left));
    {
        // The binding table: each input, cell and output with its field, unit and
        // format; the control indices are written here and nowhere else.
        GridBuilder g(f1);
        Label77 = bindings()
                      .addInput(g, {adf::SpeedInitial, InputUnit::Speed, &Case.speedInitial},
                                QStringLiteral("Speed (Initial) "), QStringLiteral("Initial Speed"))
                      .unit;
        Label88 = bindings()
                      .addInput(g, {adf::SpeedFinal, InputUnit::Speed, &Case.speedFinal},
                                QStringLiteral("Speed (Final)"), QStringLiteral("Final Speed"))
                      .unit;
        Label55 = bindings()
                      .addInput(g, {adf::Distance, InputUnit::Length, &Case.distance}, QStringLiteral("Distance"),
                                QStringLiteral("Feet / Meters"))
                      .unit;
        bindings()
            .addInput(g, {adf::Time, InputUnit::None, &Case.time}, QStringLiteral("Time"), QStringLiteral("Seconds"))
            .unit->setText(QStringLiteral("seconds"));
        g.span(AddButton(Command, SledModeCommand, QStringLiteral("Deceleration (Sled)"), f1,
                         QStringLiteral("Click to Select Sled Configuration")));
        g.stretch();
    }
    auto* f4 = Frame.add(SledFrame, new QGroupBox(QStringLiteral("Drag Factor (Sled)"), left));
    {
        GridBuilder g(f4);
        bindings().addInput(g, {adf::SledPull, InputUnit::None, &Case.sledPull}, QStringLiteral("Pull Weight"),
                            QStringLiteral("Pull Weight"));
        bindings().addInput(g, {adf::SledWeight, InputUnit::None, &Case.sledWeight}, QStringLiteral("Weight of Sled"),
                            QStringLiteral("Weight of Sled"));
        g.span(AddButton(Command, TimeDistanceModeCommand, QStringLiteral("Acceleration - Deceleration"), f4,
                         QStringLiteral("Click to Select Test Configuration")));
        g.stretch();
    }
    outer->addWidget(f1, 0, 0);
    outer->addWidget(f4, 0, 0);

    // Middle: the outputs and the two hand-back buttons.
    auto* f2 = Frame.add(OutputFrame, new QGroupBox(QStringLiteral("Output"), this));
    {
        auto* grid = new QGridLayout(f2);
        static const char* tips[Outputs + 1] = {"",
                                                "Acceleration Factor",
                                                "Acceleration Rate",
                                                "Acceleration Rate",
                                                "Seconds",
                                                "Feet / Meters",
                                                "Greater than Speed 2",
                                                "Greater than Speed 2",
                                                "Greater than Initial Speed",
                                                "Greater than Initial Speed",
                                                "Less than Initial Speed",
                                                "Less than Initial Speed",
                                                "Alternate Distance"};
        // The design captions: those of a run, and two more the first run empties.
        const auto caption = [](int i) {
            return i <= LastRunOutput ? QString::fromLatin1(RunCaptions[i])
                                      : (i < AltDistanceOutput ? QStringLiteral("Speed (Final):")
                                                               : QStringLiteral("Distance  (Alt):"));
        };
        for (int i = FactorOutput; i <= Outputs; ++i) {
            auto* cap = LabelD.add(i, new QLabel(caption(i), f2));
            cap->setToolTip(QString::fromLatin1(tips[i]));
            auto* out = Dataout.add(i, new QLabel(f2));
            out->setObjectName(QStringLiteral("Dataout%1").arg(i));
            out->setTextInteractionFlags(Qt::TextSelectableByMouse);
            grid->addWidget(cap, i - 1, 0);
            grid->addWidget(out, i - 1, 1);
        }
        // The captions come and go with what a run shows: their column keeps the room of
        // each, so the commands beside the outputs never move as they do.
        for (int i = FactorOutput; i <= Outputs; ++i) KeepColumnRoomFor(LabelD(FactorOutput), caption(i));
        for (const char* c :
             {"Speed (vF-Acc):", "Speed (vI-Acc):", "Speed (vF-Dec):", "Speed (vI-Dec):", "Distance (Alt):"})
            KeepColumnRoomFor(LabelD(FactorOutput), QString::fromLatin1(c));
        Dataout(AltDistanceOutput)->setText(QStringLiteral("Test"));
        Dataout(AltDistanceOutput)->setToolTip(QStringLiteral("Alternate Distance"));
        // The outputs 1 to 3 show the time-distance factor, or the sled factor in the
        // sled mode (output 1 then without its sign blank).
        const struct {
            int i;
            const Quantity* result;
            ShowFormat format;
        } outputs[] = {{FactorOutput, &Result.factor, FactorWithSignText},
                       {FactorOutput, &Result.sledFactor, shows::Number},
                       {RatePrimaryOutput, &Result.factor, shows::AccelPrimary},
                       {RatePrimaryOutput, &Result.sledFactor, shows::AccelPrimary},
                       {RateSecondaryOutput, &Result.factor, shows::AccelSecondary},
                       {RateSecondaryOutput, &Result.sledFactor, shows::AccelSecondary},
                       {TimeOutput, &Result.time, shows::Seconds},
                       {DistanceOutput, &Result.distance, shows::Length},
                       {SpeedInitialOutput, &Result.speedInitial, shows::SpeedPrimary},
                       {SpeedInitialSecondaryOutput, &Result.speedInitial, shows::SpeedSecondary},
                       {SpeedFinalOutput, &Result.speedFinal, shows::SpeedPrimary},
                       {SpeedFinalSecondaryOutput, &Result.speedFinal, shows::SpeedSecondary},
                       {OtherSpeedOutput, &Result.otherSenseSpeed, shows::SpeedPrimary},
                       {OtherSpeedSecondaryOutput, &Result.otherSenseSpeed, shows::SpeedSecondary},
                       {AltDistanceOutput, &Result.otherSenseDistance, shows::Length}};
        for (const auto& o : outputs) bindings().bindOutput(Dataout, o.i, o.result, o.format);
        // The factor and its rates are sizes. A time or distance typed below 0 is shown
        // as typed (it takes no part in the formula), and a counterpart speed below 0
        // is shown, in dark red, as the speed the motion would need.
        bindings().declareMagnitudes(Dataout, {FactorOutput, RatePrimaryOutput, RateSecondaryOutput});
        // The message line says which input keeps the case from a result.
        auto* note = new QLabel(f2);
        note->setWordWrap(true);
        grid->addWidget(note, 12, 0, 1, 2);
        setNoteLine(note);
        grid->setRowStretch(12, 1);
        grid->addWidget(AddButton(Command, ExitCommand, QStringLiteral("Exit without Transfer"), f2,
                                  QStringLiteral("Returns to Module without Transfer")),
                        13, 0, 1, 2);
        grid->addWidget(AddButton(Command, TransferCommand, QStringLiteral("Transfer Factor and Exit"), f2,
                                  QStringLiteral("Transfers Computed Factor to Module")),
                        14, 0, 1, 2);
    }
    outer->addWidget(f2, 0, 1);

    // Right column: the menu or the formula panel, then the command bar.
    // (a layout, not a widget: nothing of it may lie under the table when it shows)
    auto* right = this;
    auto* rightBox = new QGridLayout;
    rightBox->setContentsMargins(0, 0, 0, 0);
    auto* f0 = Frame.add(FdMenuFrame, new QGroupBox(QStringLiteral("Finite Difference Analysis Menu"), right));
    {
        auto* grid = new QGridLayout(f0);
        grid->addWidget(new QLabel(QStringLiteral("Variable"), f0), 0, 0);
        QStringList rows;
        for (const char* name : VariableNames) rows << QString::fromLatin1(name);
        AddMinMaxCellsOnGrid(*grid, *this, rows, adf::FirstCell, true);
        // The cells of each variable, in its input's unit.
        const InputUnit units[Variables] = {InputUnit::Speed, InputUnit::Speed, InputUnit::Length, InputUnit::None};
        for (int v = SpeedInitialRow; v < Variables; ++v) {
            CellPair& cells = Case.cells[size_t(v)];
            bindings().addInputFields({{MinimumCell(v), units[v], &cells.minimum, InputField::Kind::Cell},
                                       {MaximumCell(v), units[v], &cells.maximum, InputField::Kind::Cell}});
        }
        Frame2 = new QGroupBox(f0);
        {
            GridBuilder g(Frame2);
            // Kept as typed and shown again only as a case file gives it.
            bindings()
                .addInput(g, {adf::Range, InputUnit::None, &Case.range, InputField::Kind::Kept, RangeText},
                          QStringLiteral("Range (+/-)"), QStringLiteral("Range Above and Below Baseline"))
                .unit->setText(QStringLiteral("%"));
            g.span(AddButton(Command, AutoFillCommand, QStringLiteral("AutoFill"), Frame2,
                             QStringLiteral("Sets Min/Max/Interval for all Variables based on Percentage")));
            g.span(AddButton(Command, ClearTableCommand, QStringLiteral("Clear Table"), Frame2,
                             QStringLiteral("Clears Table Input Variables ")));
        }
        grid->addWidget(Frame2, 5, 0, 1, 4);
        grid->addWidget(AddButton(Command, AnalysisCommand, QStringLiteral("Finite Difference Analysis"), f0), 6, 0, 1,
                        4);
        grid->addWidget(AddButton(Command, CancelMenuCommand, QStringLiteral("Cancel"), f0), 7, 0, 1, 4);
        // The panel reaches down to the command bar and across its column; its rows stay
        // together at the top and its cells at the width of a number.
        grid->setRowStretch(8, 1);
        grid->setColumnStretch(3, 1);
    }
    FrameF = new QGroupBox(QStringLiteral("Formula"), right);
    {
        auto* box = new QVBoxLayout(FrameF);
        for (int i = FirstFormulaLine; i <= FormulaLines; ++i) {
            auto* l = LabelF.add(i, new QLabel(FrameF));
            l->setWordWrap(true);
            l->setTextInteractionFlags(Qt::TextSelectableByMouse);
            box->addWidget(l);
        }
        LabelF(FirstFormulaLine)->setText(QStringLiteral("Basic Formula"));
        box->addStretch();
    }
    auto* f3 = Frame.add(CommandFrame, new QGroupBox(right));
    {
        auto* grid = new QGridLayout(f3);
        grid->addWidget(AddButton(Command, OpenCommand, QStringLiteral("Open .ADF File"), f3), 0, 0);
        grid->addWidget(AddButton(Command, SaveCommand, QStringLiteral("Save .ADF File"), f3), 0, 1);
        grid->addWidget(AddButton(Command, HelpCommand, QStringLiteral("Formulae"), f3), 1, 0);
        grid->addWidget(AddButton(Command, FormulaCommand, QStringLiteral("Formulae*"), f3), 1, 1);
        grid->addWidget(AddButton(Command, FdMenuCommand, QStringLiteral("Finite Difference Analysis Menu"), f3), 2, 0,
                        1, 2);
        checkNP()->setToolTip(QStringLiteral("Toggles Number Pad On/Off"));
        grid->addWidget(checkNP(), 3, 0);
        grid->addWidget(frameNP(), 3, 1);
    }
    // The menu and the formula panel each fill the column down to the command bar, as
    // the panels beside them reach the window's foot: whichever shows, no blank opens
    // between it and the commands, and the commands keep their place in every view.
    rightBox->addWidget(f0, 0, 0);
    rightBox->addWidget(FrameF, 0, 0);
    rightBox->setRowStretch(0, 1);
    rightBox->addWidget(f3, 1, 0);
    outer->addLayout(rightBox, 0, 2);
    // Width the window has beyond its columns' needs (grown for the number pad or the
    // table) widens the menu and formula column, the widest of the three: the formula
    // lines unwrap there instead of the inputs' panel spreading into a blank.
    outer->setColumnStretch(2, 1);

    // The uncertainty table, shown alone.
    auto* f5 = Frame.add(TableFrame, new QGroupBox(QStringLiteral("Time Distance - A/D Factor "), this));
    {
        auto* grid = new QGridLayout(f5);
        grid->setVerticalSpacing(1);
        // Columns left to right: variable, nominal, value, result, difference, squared.
        constexpr std::array<int, 6> order{1, 6, 2, 3, 4, 5};
        auto* title = TDA[0].add(0, new QLabel(f5));
        grid->addWidget(title, 0, 0, 1, 6);
        for (int col = 0; col < 6; ++col) {
            auto* r = TDA[0].add(col + 1, new QLabel(f5));
            grid->addWidget(r, 1, col);
        }
        for (int col = 0; col < 6; ++col) {
            const size_t a = size_t(order[size_t(col)]);
            for (int row = 0; row <= 15; ++row) {
                auto* l = TDA[a].add(row, new QLabel(f5));
                l->setObjectName(QStringLiteral("TDA%1_%2").arg(a).arg(row));
                // Blocks of five body rows with a small gap between them.
                const int at = row == 0 ? 2 : 3 + row + (row - 1) / 5;
                grid->addWidget(l, at, col);
            }
        }
        grid->setRowMinimumHeight(9, 8);
        grid->setRowMinimumHeight(15, 8);
        Label23 = new QLabel(f5);
        grid->addWidget(Label23, 22, 0, 1, 3);
        grid->addWidget(AddButton(CommandTA, TableReturnCommand, QStringLiteral("Return"), f5), 22, 5);
        grid->setRowStretch(23, 1);
    }
    outer->addWidget(f5, 0, 0, 1, 3);
    for (QWidget* panel :
         {static_cast<QWidget*>(f0), static_cast<QWidget*>(f1), static_cast<QWidget*>(f2), static_cast<QWidget*>(f3),
          static_cast<QWidget*>(f4), static_cast<QWidget*>(f5), static_cast<QWidget*>(FrameF)})
        KeepRoomWhenHidden(panel);

    resize(page()->sizeHint().expandedTo(QSize(900, 520)));

    // Design state: the time-distance mode.
    Frame(FdMenuFrame)->hide();
    Frame(SledFrame)->hide();
    Frame(TableFrame)->hide();
    FrameF->hide();
    Command(TransferCommand)->hide();
    Command(ExitCommand)->hide();
    Label(adf::Range)->setCaption(adf::InitialRangeText);
    ClearFiniteDifferenceTable();
}

QString frmTDADF::inputText(int i) const {
    const ValueLabel* l = Label(i);
    return l ? l->caption() : QString();
}

// ---- Life cycle -----------------------------------------------------------------------

void frmTDADF::Form_Load() {
    programServices().yieldEvents();
    // The open-file router switches AutoLoad off while it opens a case and keeps the
    // user's choice in SavedAutoLoad: that choice is the one to restore on closing.
    savedAutoLoad_ = (!openingCase().isEmpty() && !handoverFlags().AutoLoadOn) ? handoverFlags().SavedAutoLoad
                                                                               : handoverFlags().AutoLoadOn;
    handoverFlags().SavedAutoLoad = savedAutoLoad_;
    const bool offered = AdfTransferOffered();
    Command(TransferCommand)->setVisible(offered);
    Command(ExitCommand)->setVisible(offered);
    Command(FdMenuCommand)->setEnabled(true);
    Command(AnalysisCommand)->setEnabled(true);
}

void frmTDADF::Form_Resize() {
    programServices().yieldEvents();
    if (sessionFlags().SuppressEvents) return;
    raise();
    const bool sled = sledMode();
    Frame(FdMenuFrame)->hide();
    Frame(TableFrame)->hide();
    Command(FdMenuCommand)->setEnabled(true);
    Frame(TimeDistanceFrame)->setVisible(!sled);
    Frame(OutputFrame)->show();
    Frame(CommandFrame)->setVisible(!sled);
    // Every field in the units and decimals in force; no field changes.
    bindings().showInputsInUnits();
    if (sled) {
        enterSledMode();
        return;
    }
    recompute();
    endRedisplay(adf::SpeedInitial);
}

void frmTDADF::Form_Unload(bool&) {
    handoverFlags().SavedAutoLoad = savedAutoLoad_;
    AdfFormClosed(transferred_);
}

// ---- Solving ----------------------------------------------------------------------------

SolveStatus frmTDADF::solve() {
    const Settings& s = currentSettings();
    Result = sledMode() ? SolveSled(Case, s) : SolveFactor(Case, s);
    bindings().noteFields(Result.notes);
    // All four given: the value just typed says one is too many (the time, the last
    // counted, while another input is edited).
    if (Result.overDetermined()) bindings().noteFields(Result.known.notes(3, editedField()));
    // A result the form will not show takes its formula and the factor of the
    // transfer caption with it.
    Result.status = refuseImpossibleResults(Result.status);
    if (Result.status == SolveStatus::NoSolution && Result.notes.empty())
        bindings().noteInput(editLabelIndex(), Bindings::NoPossibleResult());
    if (!Result.solved()) Result.formulaLines.reset();
    if (sledMode()) {
        // The sled test shows the factor and its rates alone.
        for (int i = FactorOutput; i <= Outputs; ++i)
            LabelD(i)->setText(i <= LastSledOutput ? QString::fromLatin1(RunCaptions[i]) : QString());
    } else {
        showFactorRun();
    }
    Command(TransferCommand)->setText(TransferCaption(Result, s));
    return Result.status;
}

void frmTDADF::showFactorRun() {
    // Captions name what this run shows; with all four inputs given there is nothing.
    const bool run = Result.status != SolveStatus::NotEnoughInputs;
    for (int i = FactorOutput; i <= Outputs; ++i)
        LabelD(i)->setText(run && i <= LastRunOutput ? QString::fromLatin1(RunCaptions[i]) : QString());
    if (Result.counterpart != Counterpart::None) {
        const bool finals = Result.counterpart == Counterpart::FinalSpeeds;
        const int acc = finals ? SpeedFinalOutput : SpeedInitialOutput;
        for (int i : {acc, acc + 1})
            LabelD(i)->setText(finals ? QStringLiteral("Speed (vF-Acc):") : QStringLiteral("Speed (vI-Acc):"));
        for (int i : {OtherSpeedOutput, OtherSpeedSecondaryOutput})
            LabelD(i)->setText(finals ? QStringLiteral("Speed (vF-Dec):") : QStringLiteral("Speed (vI-Dec):"));
        LabelD(AltDistanceOutput)->setText(QStringLiteral("Distance (Alt):"));
    }
    // A speed that would have to be negative is shown in dark red.
    const bool negative[] = {Result.initialNegative, Result.finalNegative, Result.otherNegative};
    for (int i = SpeedInitialOutput; i <= OtherSpeedSecondaryOutput; ++i)
        SetColour(Dataout(i), negative[(i - SpeedInitialOutput) / 2] ? DarkRed : palette().color(QPalette::ButtonText));
    // The formula panel belongs to this run: without a formula it shows its heading alone.
    for (int i = FirstFormulaLine; i <= FormulaLines; ++i) {
        LabelF(i)->setText(Result.formulaLines ? (*Result.formulaLines)[size_t(i - FirstFormulaLine)]
                                               : (i == FirstFormulaLine ? QStringLiteral("Basic Formula") : QString()));
    }
}

// ---- Keys ---------------------------------------------------------------------------------

bool frmTDADF::Form_KeyPress(int ascii) { return ascii == key::Enter; }

// ---- Commands ---------------------------------------------------------------------------

TableMenuWindow frmTDADF::menuWindow() {
    TableMenuWindow m = MenuWindowOf(*this,
                                     {.menu = FdMenuCommand,
                                      .clearTable = ClearTableCommand,
                                      .autoFill = AutoFillCommand,
                                      .open = OpenCommand,
                                      .save = SaveCommand,
                                      .cancel = CancelMenuCommand},
                                     [this](int i) { Command_Click(i); });
    m.command = &Command;
    m.tables = tables_.get();
    m.menuPanel = FdMenuFrame;
    m.commandPanel = CommandFrame;
    m.formulaPanel = FrameF;
    m.firstInput = adf::SpeedInitial;
    return m;
}

void frmTDADF::Command_Click(int index) {
    if (RunTableMenuCommand(menuWindow(), index)) return;
    switch (index) {
        case HelpCommand:
            OpenHelpPdf(QStringLiteral("adfactor.pdf"));
            break;
        case FormulaCommand:
            Frame(FdMenuFrame)->hide();
            Command(FdMenuCommand)->setEnabled(true);
            FrameF->setVisible(FrameF->isHidden());
            break;
        case FdMenuCommand:
            openMenu();
            break;
        case SledModeCommand:
            enterSledMode();
            break;
        case TimeDistanceModeCommand:
            leaveSledMode();
            break;
        case AnalysisCommand:
            FiniteDifferenceAnalysis();
            break;
        case TransferCommand:
            transferFactor();
            break;
        case ExitCommand:
            exitWithoutTransfer();
            break;
        default:
            break;
    }
}

void frmTDADF::CommandTA_Click(int index) {
    if (index != TableReturnCommand) return;
    for (int f = FdMenuFrame; f <= CommandFrame; ++f) Frame(f)->show();
    Frame(TableFrame)->hide();
    Label_Click(adf::SpeedInitial);
}

std::vector<FormView> frmTDADF::layoutViews() {
    // A time-distance case with every output; each view starts from the re-displayed
    // time-distance inputs.
    const auto start = [this] {
        if (shown(Frame(SledFrame))) leaveSledMode();
        CommandTA_Click(TableReturnCommand);
        FrameF->hide();
        refresh();
    };
    const auto withCase = [this, start] {
        start();
        enterInput(adf::SpeedInitial, QStringLiteral("47.72727272727"));
        enterInput(adf::SpeedFinal, QStringLiteral("0"));
        enterInput(adf::Distance, QStringLiteral("90"));
        Label_Click(adf::SpeedInitial);
    };
    return {
        {QStringLiteral("inputs, empty"), start},
        {QStringLiteral("inputs and outputs"), withCase},
        {QStringLiteral("formula"), [this, withCase] { withCase(), Command_Click(FormulaCommand); }},
        {QStringLiteral("finite difference menu"), [this, withCase] { withCase(), Command_Click(FdMenuCommand); }},
        {QStringLiteral("finite difference table"),
         [this, withCase] {
             withCase();
             Command_Click(FdMenuCommand);
             Command_Click(AutoFillCommand);
             Command_Click(AnalysisCommand);
         }},
        {QStringLiteral("sled inputs"),
         [this, start] {
             start();
             Command_Click(SledModeCommand);
             enterInput(adf::SledPull, QStringLiteral("60"));
             enterInput(adf::SledWeight, QStringLiteral("100"));
         }},
    };
}

void frmTDADF::openMenu() {
    for (int i = adf::FirstCell; i <= adf::LastCell; ++i) Label(i)->setEnabled(true);
    ShowTableMenu(menuWindow());
    Label_Click(Case.speedInitial.blank() ? MinimumCell(SpeedFinalRow) : MinimumCell(SpeedInitialRow));
}

void frmTDADF::enterSledMode() {
    FrameF->hide();
    Frame(FdMenuFrame)->hide();
    Frame(CommandFrame)->hide();
    Frame(TableFrame)->hide();
    Command(FdMenuCommand)->setEnabled(true);
    Frame(TimeDistanceFrame)->hide();
    Frame(SledFrame)->show();
    recompute();
    programServices().yieldEvents();
    Label_Click(adf::SledWeight);
    Label_Click(adf::SledPull);
}

void frmTDADF::leaveSledMode() {
    Frame(CommandFrame)->show();
    Frame(SledFrame)->hide();
    Frame(TimeDistanceFrame)->show();
    Label_Click(adf::SpeedInitial);
    recompute();
}

// ---- Hand-back -----------------------------------------------------------------------------

void frmTDADF::transferFactor() {
    // The factor shown goes back with every digit it has, not cut to the shown
    // decimals; with none shown nothing is handed over, so the asking window never
    // receives a factor of 0 it did not ask for.
    const std::optional<double> factor = Result.shownFactor();
    if (!factor) {
        currentPrompter()->message({programTitle(), QStringLiteral("There is no factor to transfer."),
                                    MsgIcon::Information, MsgButtons::Ok, 0});
        return;
    }
    handoverFlags().SavedAutoLoad = savedAutoLoad_;
    const SaveResult written = TransferAdf(*factor);
    if (!written.ok) {
        // The request stays open: the user may try again or leave without a transfer.
        currentPrompter()->message({programTitle(), written.message, MsgIcon::Error, MsgButtons::Ok, 0});
        return;
    }
    transferred_ = true;
    closeWindow();
}

void frmTDADF::exitWithoutTransfer() {
    handoverFlags().SavedAutoLoad = savedAutoLoad_;
    ExitAdfWithoutTransfer();
    closeWindow();
}

// ---- Case file -----------------------------------------------------------------------------

void frmTDADF::resetCase() {
    // What a file that cannot be read leaves: every input blank, the range 5.
    ResetAdfCase(Case);
    for (int i : Label.indices())
        if (const InputField* f = bindings().inputField(i)) bindings().setBound(i, f->kept());
}

void frmTDADF::readCase(CaseReader& reader) { ReadAdfCase(reader, Case); }

void frmTDADF::writeCase(CaseWriter& writer) { WriteAdfCase(writer, Case); }

void frmTDADF::caseLoaded() { refresh(); }

// ---- Uncertainty ------------------------------------------------------------------------------

void frmTDADF::describeTables() {
    TableDescription d;
    // A Minimum and a Maximum cell per variable and no interval.
    TableMenuCellsLayout cells;
    cells.variables.resize(Variables);
    cells.hasInterval = false;
    cells.firstCell = adf::FirstCell;
    cells.rangeIndex = adf::Range;
    cells.intervalIndex = -1;
    DescribeMenuCells(d, cells, bindings());
    d.limits = AdfToleranceLimits;
    // AutoFill and the table both read the range by its leading number, so the initial
    // "1-100" stands for 1 %.
    d.autoFillReadsLeadingNumber = true;
    d.autoFillKeepsShown = true;
    d.nominal = [this](int row) {
        const double nominal = NominalOf(Case, row - 1).or0();
        return std::pair{AdfDisplayValue(row - 1, nominal, currentSettings()), nominal};
    };
    tables_ = std::make_unique<TableWorkflow>(*this, std::move(d));
}

void frmTDADF::FiniteDifferenceAnalysis() {
    // The question compares what the cells show with what AutoFill would show.
    if (!tables_->confirmTableValues()) return;
    Frame(FdMenuFrame)->hide();
    Frame(TimeDistanceFrame)->hide();
    Frame(OutputFrame)->hide();
    Frame(CommandFrame)->hide();  // the table covers the command bar too
    FrameF->hide();
    TextS->hide();
    Frame(TableFrame)->show();
    BuildFiniteDifferenceTable();
}

void frmTDADF::ClearFiniteDifferenceTable() {
    for (size_t a = 1; a <= 6; ++a)
        for (int row = 0; row <= 15; ++row)
            if (QLabel* l = TDA[a](row)) {
                l->clear();
                l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                SetBold(l, row == 0);
                SetColour(l, row == 0 ? DarkBlue : palette().color(QPalette::WindowText));
            }
    for (int i = 2; i <= 6; ++i)
        if (QLabel* l = TDA[0](i)) l->clear();
    for (int i : {1, 3, 5}) {
        QLabel* l = TDA[0](i);
        if (!l) continue;
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        SetBold(l, true);
        SetColour(l, DarkRed);
    }
    SetBold(TDA[0](0), true);
}

void frmTDADF::BuildFiniteDifferenceTable() {
    Label23->setText(QStringLiteral("Page 1 of 1"));
    Frame(CommandFrame)->hide();
    ClearFiniteDifferenceTable();
    // The table computes from the case; its nominal and value columns repeat the texts
    // of the inputs and cells as they stand (a "30.0" typed, AutoFill's "27.0000"), which
    // no value is read from.
    AdfShownTexts shownTexts;
    for (int v = SpeedInitialRow; v < Variables; ++v) {
        shownTexts.nominal[size_t(v)] = inputText(adf::SpeedInitial + v);
        shownTexts.cells[size_t(v)] = {inputText(MinimumCell(v)), inputText(MaximumCell(v))};
    }
    const AdfUncertaintyTable table = BuildAdfUncertaintyTable(Case, shownTexts, currentSettings());
    for (size_t a = 0; a <= 6; ++a)
        for (int row = 0; row <= 15; ++row)
            if (QLabel* l = TDA[a](row); l && !(a == 0 && row == 1)) l->setText(table.TDA[a][size_t(row)]);
    for (int row = 1; row <= 15; ++row) TDA[1](row)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    TDA[1](0)->setAlignment(Qt::AlignCenter);
    SetBold(TDA[6](11), true);
    SetBold(TDA[4](13), true);
    SetBold(TDA[4](15), true);
}

}  // namespace molvane::adf

#include "moc_adf_window.cpp"
