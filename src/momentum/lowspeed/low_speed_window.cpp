#include "momentum/lowspeed/low_speed_window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/input_rules.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/session_flags.h"
#include "core/shown_formats.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"
#include "forms/label_grid.h"
#include "forms/label_style.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "momentum/core/no_result_note.h"
#include "momentum/lowspeed/low_speed_file.h"
#include "momentum/lowspeed/low_speed_tables.h"

namespace molvane::lsc {

namespace {

const QColor LscDarkRed(192, 0, 0), LscDarkBlue(0, 0, 128), LscRed(255, 0, 0), LscBlue(0, 0, 255),
    LscYellow(255, 255, 0);

void LscInk(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

// The table grid: a column of dT headings before the 18 restitution columns, and an
// empty row between each group of five rows.
constexpr int LscGridColumns = TableColumns + 1;
constexpr int LscGridRows = TableRows + (TableRows - 1) / 5;

// Where the labels of each formula block sit in the window's label arrays.
struct LscBlockLabels {
    int heading, leftSide, bar, numerator, denominator, formula, numbers;
};
constexpr LscBlockLabels LscBlockIndices[FormulaBlocks] = {
    {1, 1, 2, 1, 2, 1, 2},  // Vclosure (dV1)
    {2, 5, 6, 5, 6, 3, 4},  // Vclosure (dV2)
    {3, 7, 8, 7, 8, 5, 6},  // Delta V1
    {4, 3, 4, 3, 4, 7, 8},  // Delta V2
};

}  // namespace

frmLSC::frmLSC(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Low Speed Collisions"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
}

frmLSC::~frmLSC() = default;

void frmLSC::build() {
    auto* root = new QVBoxLayout(page());
    // The window keeps its size when panels show or hide.
    root->setSizeConstraint(QLayout::SetNoConstraint);
    mainPanels_ = new QWidget(page());
    auto* columns = new QHBoxLayout(mainPanels_);
    columns->setContentsMargins(0, 0, 0, 0);
    root->addWidget(mainPanels_);

    // Each frame is as tall as what it holds, and the room a taller window gives lies
    // below them. The commands head the right-hand column and the formulae show below
    // them when asked for: the window grows to show them rather than keeping a blank
    // room for them, and nothing above them moves.
    auto* left = new QVBoxLayout;
    buildInputs();
    left->addWidget(Frame(frame::Inputs), 0, Qt::AlignTop);
    left->addStretch();
    columns->addLayout(left);

    auto* middle = new QVBoxLayout;
    buildData();
    middle->addWidget(Frame(frame::Data), 0, Qt::AlignTop);
    middle->addStretch();
    columns->addLayout(middle);

    auto* right = new QVBoxLayout;

    // The command buttons.
    auto* commands = Frame.add(frame::Commands, new QGroupBox(QStringLiteral("Tables"), this));
    auto* grid = new QGridLayout(commands);
    const auto button = [this, grid](int index, const char* caption, int row, int column) {
        auto* b = Command.add(index, new QPushButton(QString::fromLatin1(caption)));
        b->setObjectName(QStringLiteral("Command%1").arg(index));
        b->setAutoDefault(false);
        grid->addWidget(b, row, column);
    };
    button(1, "Delta V1 - Constant Vc", 0, 0);
    button(2, "Delta V2 - Constant Vc", 1, 0);
    button(3, " Vclosure - Constant Delta V1", 0, 1);
    button(4, "Vclosure - Constant Delta V2", 1, 1);
    button(0, "Formulae*", 2, 0);
    checkNP()->setText(QStringLiteral("N"));
    checkNP()->setToolTip(QStringLiteral("Toggles Number Pad On/Off"));
    grid->addWidget(checkNP(), 2, 1);
    button(9, "Open .LSC File", 3, 0);
    button(10, "Save .LSC File", 3, 1);
    grid->addWidget(frameNP(), 4, 0, 1, 2);
    Command.onClick([this](int i) { Command_Click(i); });
    right->addWidget(commands);
    buildFormulae();
    right->addWidget(Frame(frame::Formulae));
    right->addStretch();
    columns->addLayout(right);

    buildTables();
    root->addWidget(Frame(frame::Tables));
    Frame(frame::Tables)->hide();
}

void frmLSC::buildInputs() {
    // The binding table: each input with its field and unit; the control indices are
    // written here and nowhere else.
    GridBuilder in(Frame.add(frame::Inputs, new QGroupBox(QStringLiteral("Low Speed Collisions"), this)));
    const struct {
        int index, captionIndex;
        Quantity* field;
        InputUnit unit;
        const char *caption, *captionTip, *tip;
    } rows[] = {
        {Friction, 37, &Case.friction, InputUnit::None, "Friction", "Sum of the External Friction Forces",
         "Sum of the External Friction Forces"},
        {DeltaT, 38, &Case.deltaT, InputUnit::None, "Delta T", "Time of Collision", "Time of Collision"},
        {Restitution, 39, &Case.restitution, InputUnit::None, "Restitution (e)", "0 to 1 ",
         "Restitution Value for the Collision"},
        {Weight1, 41, &Case.weight1, InputUnit::Weight, "Weight 1", "Required", "Weight of Vehicle 1"},
        {Weight2, 42, &Case.weight2, InputUnit::Weight, "Weight 2", "Required", "Weight of Vehicle 2"},
        {DeltaV1, 43, &Case.deltaV1, InputUnit::Speed, "Delta V1", "Change of Velocity for Vehicle 1",
         "Change of Velocity for Vehicle 1"},
        {DeltaV2, 44, &Case.deltaV2, InputUnit::Speed, "Delta V2", "Change of Velocity for Vehicle 2",
         "Change of Velocity for Vehicle 2"},
    };
    for (const auto& r : rows) {
        if (r.index == DeltaV1) {
            // Of the two delta-Vs exactly one is given.
            Label3 = in.text(QStringLiteral("Select 1 of 2"));
            Label3->setAlignment(Qt::AlignCenter);
            SetLabelBold(Label3, true);
            LscInk(Label3, LscRed);
        }
        const InputRow row = bindings().addInput(in, {r.index, r.unit, r.field}, QString::fromLatin1(r.caption),
                                                 QString::fromLatin1(r.tip));
        LabelZ.add(r.captionIndex, row.caption)->setToolTip(QString::fromLatin1(r.captionTip));
        if (r.index == DeltaT) row.unit->setText(QStringLiteral("seconds"));
        if (r.index == Friction) {
            row.unit->setText(QStringLiteral(" External"));
            row.unit->setToolTip(QStringLiteral("Sum of the External Forces"));
            LscInk(row.unit, LscDarkRed);
            Option4 = new QRadioButton(Frame(frame::Inputs));
            Option4->setToolTip(QStringLiteral("Click to Compute"));
            Option4->setAutoExclusive(false);
            in.grid()->addWidget(Option4, in.row() - 1, 3);
            setDragFactorOption(Option4, Friction);
        }
    }
    in.stretch();
}

void frmLSC::buildData() {
    GridBuilder out(Frame.add(frame::Data, new QGroupBox(QStringLiteral("Data"), this)));
    const struct {
        int index, captionIndex;
        const char *caption, *tip;
        const Quantity* result;
        ShowFormat format;
    } rows[] = {
        {1, 4, "Friction:", "Sum of the External (Friction) Forces", nullptr, nullptr},
        {2, 5, "Time (Collision):", "Time of the Collision", nullptr, nullptr},
        {3, 6, "Restitution (e):", "Restitution Value for the Collision", nullptr, nullptr},
        {4, 7, "Weight 1", "Weight of Vehicle 1", nullptr, nullptr},
        {5, 8, "Weight 2", "Weight of Vehicle 2", nullptr, nullptr},
        {7, 11, "Delta V1:", "Change of Speed of Vehicle 1 (Primary)", &Result.deltaV1, shows::SpeedPrimary},
        {11, 12, "Delta V1:", "Change of Speed of Vehicle 1 (Secondary)", &Result.deltaV1, shows::SpeedSecondary},
        {8, 13, "Delta V2:", "Change of Speed of Vehicle 2 (Primary)", &Result.deltaV2, shows::SpeedPrimary},
        {12, 14, "Delta V2:", "Change of Speed of Vehicle 2 (Secondary)", &Result.deltaV2, shows::SpeedSecondary},
        {9, 15, "Vclosure:", "Closure Speed of Vehicles (Primary)", &Result.closingSpeed, shows::SpeedPrimary},
        {13, 16, "Vclosure:", "Closure Speed of Vehicles (Secondary)", &Result.closingSpeed, shows::SpeedSecondary},
    };
    for (const auto& r : rows) {
        // The echo of the inputs (1 to 5) is written by the solve whatever it finds;
        // the speeds are bound to the result and shown only when it solved, and each is
        // a size.
        if (r.result) {
            bindings().addOutput(out, Dataout, r.index, r.result, r.format, QString::fromLatin1(r.caption));
            bindings().declareMagnitudes(Dataout, {r.index});
        } else
            out.output(Dataout, r.index, QString::fromLatin1(r.caption));
        if (QLayoutItem* item = out.grid()->itemAtPosition(out.row() - 1, 0))
            if (auto* caption = qobject_cast<QLabel*>(item->widget()))
                Label1.add(r.captionIndex, caption)->setToolTip(QString::fromLatin1(r.tip));
    }
    out.stretch();

    // The error panel: both delta-Vs given, or neither.
    // The caption stands above the red area, as every panel's caption does, never on it.
    Frame1 = new QGroupBox(QStringLiteral("Error Message"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* box = new QVBoxLayout(Frame1);
    auto* red = new QFrame(Frame1);
    QPalette back = red->palette();
    back.setColor(QPalette::Window, LscRed);
    red->setPalette(back);
    red->setAutoFillBackground(true);
    box->addWidget(red);
    auto* errors = new QVBoxLayout(red);
    for (const auto& [k, text] : {std::pair{0, "Incorrect Number of Inputs"}, {1, "No Computations Possible"}}) {
        auto* l = Label16.add(k, new QLabel(QString::fromLatin1(text), red));
        l->setAlignment(Qt::AlignCenter);
        SetLabelBold(l, true);
        LscInk(l, LscYellow);
        errors->addWidget(l);
        bindings().declareMessageLine(l);  // the reason the results are gone, while it shows
    }
    // It stands in the data panel's foot, where the results it replaces would show.
    out.span(Frame1);
    // It keeps its room while hidden, so showing it moves nothing beside it.
    KeepRoomWhenHidden(Frame1);
    Frame1->hide();
}

void frmLSC::buildFormulae() {
    auto* panel = Frame.add(frame::Formulae, new QGroupBox(QStringLiteral("Formulae"), this));
    auto* v = new QVBoxLayout(panel);
    for (int b = 0; b < FormulaBlocks; ++b) {
        const LscBlockLabels& n = LscBlockIndices[b];
        const SymbolicFormula f = SymbolicFormulaOf(FormulaBlock(b));
        QLabel* heading = Label2.add(n.heading, new QLabel(f.heading, panel));
        SetLabelBold(heading, true);
        LscInk(heading, LscBlue);
        v->addWidget(heading);

        // Each block stands either in symbols or as its two lines, in the same room.
        auto* stack = new QStackedWidget(panel);
        formulaStacks_[size_t(b)] = stack;
        auto* symbols = new QWidget(stack);
        auto* g = new QGridLayout(symbols);
        g->setContentsMargins(0, 0, 0, 0);
        g->setVerticalSpacing(0);
        const auto bold = [symbols](ControlArray<QLabel>& array, int index, const QString& text) {
            QLabel* l = array.add(index, new QLabel(text, symbols));
            SetLabelBold(l, true);
            return l;
        };
        g->addWidget(bold(Label5, n.leftSide, f.leftSide), 0, 0, 3, 1, Qt::AlignVCenter);
        g->addWidget(bold(LabelF, n.numerator, f.numerator), 0, 1, Qt::AlignHCenter);
        g->addWidget(bold(Label5, n.bar, FormulaBar()), 1, 1, Qt::AlignHCenter);
        g->addWidget(bold(LabelF, n.denominator, f.denominator), 2, 1, Qt::AlignHCenter);
        g->setColumnStretch(1, 1);
        stack->addWidget(symbols);

        auto* lines = new QWidget(stack);
        auto* l = new QVBoxLayout(lines);
        l->setContentsMargins(0, 0, 0, 0);
        for (int k : {n.formula, n.numbers}) {
            QLabel* line = LabelF1.add(k, new QLabel(lines));
            LscInk(line, LscBlue);
            SetSelectableByMouse(line);
            l->addWidget(line);
        }
        l->addStretch();
        stack->addWidget(lines);
        v->addWidget(stack);
    }
    panel->hide();
}

void frmLSC::buildTables() {
    auto* panel = Frame.add(frame::Tables, new QGroupBox(QStringLiteral("Low Speed Collision Tables"), this));
    auto* v = new QVBoxLayout(panel);
    auto* title = new QHBoxLayout;
    for (int k : {1, 2, 3, 6}) {
        QLabel* l = TDD0.add(k, new QLabel(panel));
        LscInk(l, k == 6 ? LscRed : LscDarkBlue);
        if (k == 6) title->addStretch();
        title->addWidget(l);
        if (k != 6) title->addSpacing(24);
    }
    v->addLayout(title);

    TableGrid = new LabelGrid(LscGridRows, LscGridColumns, panel);
    QStringList headings{QStringLiteral("dT")};
    for (int column = 1; column <= TableColumns; ++column) headings << TableColumnHeading(column);
    TableGrid->setHeadings(headings);
    for (int column = 0; column < LscGridColumns; ++column)
        LscInk(TableGrid->heading(column), column == 0 ? LscDarkBlue : LscDarkRed);
    for (int row = 0; row < LscGridRows; ++row) LscInk(TableGrid->label(row, 0), LscDarkBlue);
    v->addWidget(TableGrid);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* back = CommandTA.add(1, new QPushButton(QStringLiteral("Return"), panel));
    back->setAutoDefault(false);
    buttons->addWidget(back);
    v->addLayout(buttons);
    CommandTA.onClick([this](int i) { CommandTA_Click(i); });
}

// ---- Inputs and the solve ------------------------------------------------------------

void frmLSC::Form_Resize() {
    ShowMainPanels();
    if (sessionFlags().SuppressEvents) return;
    bindings().showInputsInUnits();
    recompute();
    endRedisplay(Friction);
}

KeyWalk frmLSC::keyWalk() const { return {Friction, DeltaV2, {SpeedV2Slot}}; }

SolveStatus frmLSC::solve() {
    const Settings& s = currentSettings();
    Result = SolveLowSpeedCollision(Case, s);
    bindings().noteFields(Result.notes);
    if (Result.status == SolveStatus::NoSolution && Result.notes.empty()) momentum::NoteNoPossibleResult(*this);
    // The echo of the inputs stands beside the results: a case without a possible
    // result (1e308 typed) echoes nothing either. An input whose echo cannot be written
    // plainly (1e308, a weight grown into exponent form) is no case: it is not echoed,
    // its input says so and the window shows no results; any other size is a case,
    // however large.
    const std::array<QString, 5> echo = EchoTexts(Case, s);
    std::array<bool, 5> plain{};
    for (int i = 1; i <= 5; ++i) {
        plain[size_t(i - 1)] = IsPlainNumberText(echo[size_t(i - 1)]);
        if (plain[size_t(i - 1)]) continue;
        bindings().noteInput(i, Bindings::NoPossibleResult());  // echo i repeats input i
        if (Result.solved()) Result.status = SolveStatus::NoSolution;
    }
    // Nor is there a case while an input holds a number whose exponent is still to be
    // typed ("12e"): the echoes are the window's own texts, which the form's refusal of
    // results does not empty.
    const bool echoed = Result.status != SolveStatus::NoSolution && !bindings().holdsTextThatIsNoNumber() &&
                        !bindings().holdsNumberStillBeingTyped();
    for (int i = 1; i <= 5; ++i) Dataout(i)->setText(echoed && plain[size_t(i - 1)] ? echo[size_t(i - 1)] : QString());
    // A case that gives both delta-Vs or neither computes nothing: its results are
    // emptied with the others (the form does it) and the error panel says why, once
    // something is typed. A window with no input yet is no wrong case: no error there.
    bool anyTyped = false;
    for (int i : Label.indices()) anyTyped = anyTyped || !Label(i)->caption().trimmed().isEmpty();
    const bool wrongCount = Result.wrongInputCount() && Result.notes.empty();
    Frame1->setVisible(anyTyped && wrongCount);
    if (wrongCount) noteDeltaVCount();
    // The formula lines with numbers go with the results the form refuses (a speed
    // below 0, a case while an input holds text that is no number or a number still
    // being typed).
    const SolveStatus status = refuseImpossibleResults(Result.status);
    showFormulae(FormulaPanelFor(Case, status == SolveStatus::Solved ? Result : LowSpeedResult{}, s));
    return status;
}

void frmLSC::noteDeltaVCount() {
    // The message line names the delta-V that leaves the case without one given or with
    // both: a typed 0 or below is one not given, which its input says; of two given, the
    // one being edited (else Delta V2) says that the other is given too.
    const Quantity* typed[] = {&Case.deltaV1, &Case.deltaV2};
    if (Result.given == GivenDeltaV::Neither) {
        for (int k = 0; k < 2; ++k)
            if (typed[k]->given() && !(typed[k]->or0() > 0))
                bindings().noteInput(k == 0 ? DeltaV1 : DeltaV2, rule::CountsAsNotGiven());
    } else if (Result.given == GivenDeltaV::Both) {
        const int at = editLabelIndex() == DeltaV1 ? DeltaV1 : DeltaV2;
        bindings().noteInput(at, bindings().inputName(at == DeltaV1 ? DeltaV2 : DeltaV1) +
                                     QStringLiteral(" is given too (give one only)"));
    }
}

void frmLSC::showFormulae(const FormulaPanel& p) {
    for (int b = 0; b < FormulaBlocks; ++b) {
        const LscBlockLabels& n = LscBlockIndices[b];
        formulaStacks_[size_t(b)]->setCurrentIndex(p.symbolic[size_t(b)] ? 0 : 1);
        LabelF1(n.formula)->setText(p.formula[size_t(b)]);
        LabelF1(n.numbers)->setText(p.numbers[size_t(b)]);
    }
}

// ---- Commands and panels ---------------------------------------------------------------

void frmLSC::Command_Click(int index) {
    SelectedTable = index;
    ShowMainPanels();
    switch (index) {
        case 0:
            Frame(frame::Formulae)->setHidden(!Frame(frame::Formulae)->isHidden());
            Label_Click(Friction);
            break;
        case 1:
        case 2:
        case 3:
        case 4:
            // A table is always built from a fresh solve of the inputs on show.
            recompute();
            ShowTablePanel();
            if (TextS) TextS->hide();
            BuildCollisionTables();
            break;
        case 9:
            openCaseCommand();
            break;
        case 10:
            saveCaseCommand();
            break;
        default:
            break;
    }
}

void frmLSC::CommandTA_Click(int) {
    ShowMainPanels();
    Label_Click(Friction);
}

void frmLSC::ShowMainPanels() {
    mainPanels_->show();
    for (int f : {1, 2, 3}) Frame(f)->show();
    Frame(frame::Tables)->hide();
}

void frmLSC::ShowTablePanel() {
    for (int f : {0, 1, 2, 3}) Frame(f)->hide();
    mainPanels_->hide();
    Frame(frame::Tables)->show();
}

bool frmLSC::tablesShown() const { return !Frame(frame::Tables)->isHidden(); }

void frmLSC::BuildCollisionTables() {
    const CollisionTableView v = BuildCollisionTable(TableOfCommand(SelectedTable), Case, Result, currentSettings());
    Frame(frame::Tables)->setTitle(v.caption);
    TDD0(cmd::FrictionTitle)->setText(v.friction);
    TDD0(cmd::Weight1Title)->setText(v.weight1);
    TDD0(cmd::Weight2Title)->setText(v.weight2);
    TDD0(cmd::ConstantTitle)->setText(v.constant);
    TableGrid->clear();
    for (int row = 1; row <= TableRows; ++row) {
        if (row > 1 && (row - 1) % 5 == 0) TableGrid->appendRow({});
        QStringList cells{TableRowHeading(row)};
        for (const QString& cell : v.cells[size_t(row - 1)]) cells << cell;
        TableGrid->appendRow(cells);
    }
}

// ---- Views ----------------------------------------------------------------------------

std::vector<FormView> frmLSC::layoutViews() {
    // A case with every result; each view starts from the re-displayed inputs with the
    // formulae closed.
    const auto start = [this] {
        refresh();
        Frame(frame::Formulae)->hide();
    };
    const auto withCase = [this, start] {
        start();
        for (const auto& [i, text] : {std::pair{Friction, ".25"},
                                      {DeltaT, ".12"},
                                      {Restitution, ".2"},
                                      {Weight1, "3500"},
                                      {Weight2, "3000"},
                                      {DeltaV1, "6"},
                                      {DeltaV2, ""}})
            enterInput(i, QString::fromLatin1(text));
        Label_Click(Friction);
    };
    return {
        {QStringLiteral("inputs, empty"), start},
        {QStringLiteral("inputs and results"), withCase},
        {QStringLiteral("formulae"), [this, withCase] { withCase(), Command_Click(cmd::Formulae); }},
        {QStringLiteral("error panel"),
         [this, withCase] {
             withCase();
             enterInput(DeltaV2, QStringLiteral("6"));
             Command_Click(cmd::Formulae);
         }},
        {QStringLiteral("table"), [this, withCase] { withCase(), Command_Click(cmd::FirstTable); }},
    };
}

// ---- Case file -------------------------------------------------------------------------

void frmLSC::readCase(CaseReader& reader) { ReadLscFile(reader, Case); }

void frmLSC::writeCase(CaseWriter& writer) { WriteLscFile(writer, Case); }

ModuleInfo frmLSC::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("LSC");
    m.extensions = {QStringLiteral("lsc")};
    m.title = QStringLiteral("Low Speed Collisions");
    m.formName = QStringLiteral("frmLSC");
    m.menu = {QStringLiteral("mnuLSC"), QStringLiteral("Low Speed Collisions"), QStringLiteral("mnuMOMom"),
              QStringLiteral("LSC (%1) - Low Speed Collisions")};
    m.openFilters = {QStringLiteral("Low Speed Inline Collisions (*.lsc) files")};
    m.dialogTitle = QStringLiteral("Low Speed Collision File");
    m.dialogFilter = QStringLiteral("Low Speed Collision (*.lsc) files|*.lsc");
    m.helpPdf = QStringLiteral("molsc.pdf");
    m.helpAnchor = QStringLiteral("#Module27");
    return m;
}

}  // namespace molvane::lsc

#include "moc_low_speed_window.cpp"
