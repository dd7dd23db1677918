/*
 * Drives the conversions window: it builds the controls, ties the five inputs to the fields of one
 * Case and shows what Convert returns. A choice of category or known unit changes Case and then
 * calls recompute(), which leads to solve(). There Case and the kept Memory go into Convert, and
 * the Result sets texts, visibility and notes. Memory feeds each result into the next run, so
 * conversions depend on the order in which they are run. Controls are created once in build() and
 * later only relabelled, shown or hidden, so their indexes stay valid for the window's life.
 */
#include "calculators/conversions/conversions_window.h"

#include <QtCore/QStandardPaths>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "calculators/common/calculator_views.h"
#include "core/current_settings.h"
#include "core/launcher.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/program_paths.h"
#include "core/prompter.h"
#include "core/session_flags.h"
#include "core/shown_formats.h"
#include "forms/kept_room.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"

namespace molvane::conv {

QString frmConvert::CalculatorProgram;
QStringList frmConvert::CalculatorSearchPath;

// A configured program is returned just as it was set, without a check that it exists, so a wrong
// path shows up only when Command1_Click tries to start it. A setting of nothing but blanks counts
// as not set.
QString frmConvert::CalculatorToStart() {
    if (!CalculatorProgram.trimmed().isEmpty()) return CalculatorProgram;
    // The order of the names is the order of preference: the first one found wins, even if several
    // are installed.
    for (const char* name : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name), CalculatorSearchPath);
        if (!found.isEmpty()) return found;
    }
    return QString();
}

namespace {

const QString CopyTip = QStringLiteral("Click to Capture on Clipboard - Paste using (Right) Mouse Button");

// An input shows the number as typed, cut to the decimals (blank stays blank).

void MarkOutput(QPushButton* b, bool marked) {
    QFont f = b->font();
    f.setBold(marked);
    b->setFont(f);
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, marked ? QColor(192, 0, 0) : QColor(Qt::black));
    b->setPalette(p);
}

}  // namespace

frmConvert::frmConvert(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Conversions"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
}

frmConvert::~frmConvert() = default;

// Creates the controls, binds the inputs and connects the click handlers last. No category is
// chosen here; Form_Load does that once everything exists.
void frmConvert::build() {
    auto* row = new QHBoxLayout(page());
    row->setSizeConstraint(QLayout::SetNoConstraint);

    // ---- Categories and the value inputs ----------------------------------------------
    auto* input = Frame.add(InputPanel, new QGroupBox(QStringLiteral("Conversions - Input"), this));
    auto* ig = new QGridLayout(input);
    for (int c = 1; c <= CategoryCount; ++c) {
        auto* o = Option1.add(c, new QRadioButton(CategoryCaption(c), input));
        o->setToolTip(CategoryTip(c));
        ig->addWidget(o, c - 1, 0, 1, 2);
    }
    // The index is at once the key in Label, the number in the object name and the input number
    // used by the bindings, so these three must stay the same. Inputs 1 to 3 go into the input
    // panel, 4 and 5 into the known panel.
    const auto valueIn = [this](QWidget* parent, int index, const QString& tip) {
        auto* l = Label.add(index, new ValueLabel(parent));
        l->setObjectName(QStringLiteral("Label%1").arg(index));
        l->setToolTip(tip);
        l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        KeepRoomWhenHidden(l);
        return l;
    };
    // The categories fill grid rows 0 to 7, so the first free row is 8. From there r runs on:
    // value in row 8, captions in 9, the pair in 10, the prompt in 11, and row 12 takes the spare
    // height.
    int r = CategoryCount;
    ig->addWidget(valueIn(input, Value, QStringLiteral("Known Value")), r++, 0, 1, 2);
    Label7 = new QLabel(QStringLiteral("Horizontal"), input);
    Label8 = new QLabel(QStringLiteral("Vertical"), input);
    for (QLabel* l : {Label7, Label8}) KeepRoomWhenHidden(l);
    ig->addWidget(Label7, r, 0);
    ig->addWidget(Label8, r++, 1);
    ig->addWidget(valueIn(input, First, QStringLiteral("Horizontal, Angle or Rise")), r, 0);
    ig->addWidget(valueIn(input, Second, QStringLiteral("Vertical, Distance or Run")), r++, 1);
    Label21 = new QLabel(QStringLiteral("Enter Known Value Above"), input);
    ig->addWidget(Label21, r++, 0, 1, 2);
    ig->setRowStretch(r, 1);
    row->addWidget(input, 0, Qt::AlignTop);

    // ---- Known units, fraction inputs; the outputs level with the units ------------------
    auto* known = Frame.add(KnownPanel, new QGroupBox(QStringLiteral("Known"), this));
    auto* kg = new QGridLayout(known);
    auto* output = Frame.add(OutputPanel, new QGroupBox(QStringLiteral("Output"), this));
    output->setToolTip(CopyTip);
    auto* og = new QGridLayout(output);
    for (int u = 1; u <= MaxUnits; ++u) {
        // The speed captions only fill the buttons for now; setCategoryRows() replaces them for
        // the chosen category.
        auto* o = Option2.add(u, new QRadioButton(UnitCaption(Speed, u), known));
        o->setObjectName(QStringLiteral("Option2_%1").arg(u));
        if (u == MaxUnits) o->setToolTip(QStringLiteral("Knots (Nautical Miles per Hour"));
        kg->addWidget(o, u - 1, 0, 1, 2);
        auto* out = Option3.add(u, new QPushButton(output));
        out->setObjectName(QStringLiteral("Option3_%1").arg(u));
        out->setToolTip(CopyTip);
        out->setFlat(true);
        out->setStyleSheet(QStringLiteral("text-align: left; padding: 0 4px;"));
        // Room for the longest text an output shows, so no output grows when it fills.
        out->setMinimumWidth(
            out->fontMetrics().horizontalAdvance(QStringLiteral("       -1234567.8912   :  -1234567.8912")));
        KeepRoomWhenHidden(out);
        og->addWidget(out, u - 1, 0, 1, 2);
        // The unit buttons and the outputs sit in two separate grids. Giving row u - 1 of both the
        // larger of the two heights keeps each output level with its unit.
        const int h = std::max(o->sizeHint().height(), out->sizeHint().height());
        kg->setRowMinimumHeight(u - 1, h);
        og->setRowMinimumHeight(u - 1, h);
        KeepRoomWhenHidden(o);
    }
    Label11 = new QLabel(QStringLiteral("Fraction"), known);
    Label9 = new QLabel(QStringLiteral("Numerator"), known);
    Label10 = new QLabel(QStringLiteral("Denominator"), known);
    for (QLabel* l : {Label9, Label10, Label11}) KeepRoomWhenHidden(l);
    kg->addWidget(Label11, MaxUnits, 0, 1, 2);
    kg->addWidget(Label9, MaxUnits + 1, 0);
    kg->addWidget(Label10, MaxUnits + 1, 1);
    kg->addWidget(valueIn(known, Numerator, QStringLiteral("Numerator")), MaxUnits + 2, 0);
    kg->addWidget(valueIn(known, Denominator, QStringLiteral("Denominator")), MaxUnits + 2, 1);
    kg->setRowStretch(MaxUnits + 3, 1);
    row->addWidget(known, 0, Qt::AlignTop);

    checkNP()->setToolTip(QStringLiteral("Toggles Number Pad On/Off"));
    og->addWidget(checkNP(), MaxUnits, 0);
    Command1 = new QPushButton(QStringLiteral("Calculator"), output);
    Command1->setToolTip(QStringLiteral("Calls Window's Calculator"));
    og->addWidget(Command1, MaxUnits, 1);
    og->addWidget(frameNP(), MaxUnits + 1, 0, 1, 2);
    og->setRowStretch(MaxUnits + 2, 1);
    // The panel keeps its place while it is hidden, so the layout doesn't jump when a run of 0 is
    // typed and then corrected.
    KeepRoomWhenHidden(output);
    row->addWidget(output, 0, Qt::AlignTop);
    row->addStretch();

    for (int i = Value; i <= Denominator; ++i) {
        // Slot 0 is only padding, so that input number i finds its field directly, for example 4
        // finds Case.numerator. The bindings hold these addresses, so Case may be assigned to but
        // must stay the same object.
        Quantity* fields[] = {nullptr, &Case.value, &Case.first, &Case.second, &Case.numerator, &Case.denominator};
        InputField f{i, InputUnit::None, fields[i]};
        f.format = shows::Number;
        bindings().addInputFields({f});
    }
    bindings().nameInput(Value, QStringLiteral("Value"));
    bindings().nameInput(First, QStringLiteral("First Value"));
    bindings().nameInput(Second, QStringLiteral("Second Value"));
    bindings().nameInput(Numerator, QStringLiteral("Numerator"));
    bindings().nameInput(Denominator, QStringLiteral("Denominator"));

    Option1.onClick([this](int i) { Option1_Click(i); });
    Option2.onClick([this](int i) { Option2_Click(i); });
    Option3.onClick([this](int i) { Option3_Click(i); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

// ---- Choices ------------------------------------------------------------------------------

void frmConvert::setCategoryRows() {
    const int count = UnitCount(Case.category);
    for (int u = 1; u <= MaxUnits; ++u) {
        if (u <= count) Option2(u)->setText(UnitCaption(Case.category, u));
        Option2(u)->setVisible(u <= count);
    }
}

// A number outside 1..8 still clears the inputs but leaves the category as it was. A kept known
// unit beyond the new category's list converts nothing until another is chosen.
void frmConvert::Option1_Click(int category) {
    // A new category starts with blank inputs; the known unit keeps its place.
    Case.value = Case.first = Case.second = Case.numerator = Case.denominator = Quantity();
    if (category >= 1 && category <= CategoryCount) {
        Case.category = category;
        Option1(category)->setChecked(true);
        setCategoryRows();
    }
    // Case was changed directly, so the inputs are shown again from it before the conversion runs.
    bindings().showInputsInUnits();
    recompute();
    Label_Click(firstInputShown());
}

// Typed values stay, so the same number is read anew in the chosen unit.
void frmConvert::Option2_Click(int unit) {
    if (unit < 1 || unit > MaxUnits) return;
    Option2(unit)->setChecked(true);
    Case.knownUnit = unit;
    recompute();
    // The input is entered after recompute(), because the run decides which inputs are visible.
    Label_Click(Case.category == Angular && unit == RiseRun ? First : firstInputShown());
}

void frmConvert::clearOutputMarks() {
    for (int i = 1; i <= MaxUnits; ++i) MarkOutput(Option3(i), false);
}

// Copies the text without its leading blanks, so "      29.3333" arrives as "29.3333". All marks
// are cleared first, which leaves just the last copied output in bold red.
void frmConvert::Option3_Click(int index) {
    QPushButton* out = Option3(index);
    if (!out) return;
    if (QClipboard* clip = QGuiApplication::clipboard()) clip->setText(out->text().trimmed());
    clearOutputMarks();
    MarkOutput(out, true);
}

// The program is looked up again at the click, so a setting changed since the last run is already
// used. With no program or no launcher the click does nothing.
void frmConvert::Command1_Click() {
    const QString program = CalculatorToStart();
    if (program.isEmpty() || !currentLauncher()) return;
    // The program by its path, with no arguments: nothing is looked up by name or
    // passed through a shell.
    if (!currentLauncher()->startDetached(program, {}, programPaths().ProgramFolder)) {
        currentPrompter()->message({programTitle(),
                                    QStringLiteral("The calculator \"%1\" could not be started.").arg(program),
                                    MsgIcon::Warning, MsgButtons::Ok, 0});
    }
}

// ---- Conversion ---------------------------------------------------------------------------

int frmConvert::firstInputShown() const {
    if (Case.category == Coordinate || (Case.category == Angular && Case.knownUnit == RiseRun)) return First;
    return Value;
}

void frmConvert::inputChanged(int index, const QString& text) {
    (void)index, (void)text;
    // New typing makes the copied output out of date, so its mark goes. While the editor is merely
    // being placed the marks stay.
    if (!placingEditor()) clearOutputMarks();
}

// Returns Solved in every case; a value that can't be converted is reported through the notes at
// its input instead.
SolveStatus frmConvert::solve() {
    Result = Convert(Case, Memory, NumberFormat::From(currentSettings()));
    // The next run starts from these values, so they are stored even when this run refused the
    // typed value.
    Memory = Result.memory;
    bindings().noteFields(Result.notes);
    // Result was computed before the blanking, so the rest of this run still shows what Convert
    // returned for the typed value. An input that is already blank is left alone.
    if (Result.valueRefused && Case.value.given()) {
        // The value is none of its unit: the input is blanked, the edit box keeps what
        // was typed, so the next keystroke is read again.
        bindings().setBound(Value, Quantity());
    }
    Label(Value)->setVisible(Result.valueShown);
    for (int i : {First, Second}) Label(i)->setVisible(Result.pairShown);
    Label7->setVisible(Result.pairShown);
    Label8->setVisible(Result.pairShown);
    Label7->setText(Result.firstCaption);
    Label8->setText(Result.secondCaption);
    for (int i : {Numerator, Denominator}) Label(i)->setVisible(Result.fractionShown);
    for (QLabel* l : {Label9, Label10, Label11}) l->setVisible(Result.fractionShown);
    Label21->setText(Result.prompt);
    // Hiding the panel also hides the outputs, the number pad and the calculator button inside it,
    // whatever their own visibility is set to below.
    Frame(OutputPanel)->setVisible(Result.outputFrameShown);
    for (int i = 1; i <= MaxUnits; ++i) {
        Option3(i)->setText(Result.outputs[size_t(i)]);
        Option3(i)->setVisible(Result.outputShown[size_t(i)]);
    }
    // The flag is needed besides the comparison: at first both strings can be empty and would look
    // equal although no search has been made.
    if (!calculatorLooked_ || calculatorLookedFor_ != CalculatorProgram) {
        // Looked up again only when the setting changes: the search walks the PATH.
        calculatorShown_ = !CalculatorToStart().isEmpty();
        calculatorLooked_ = true;
        calculatorLookedFor_ = CalculatorProgram;
    }
    Command1->setVisible(calculatorShown_);
    return SolveStatus::Solved;
}

// ---- Life cycle -----------------------------------------------------------------------------

void frmConvert::Form_Load() {
    Case = ConvertCase{};
    Option1_Click(Speed);
}

void frmConvert::Form_Resize() {
    // A resize, minimise or restore shows the window as it was: the typed values stay.
    if (sessionFlags().SuppressEvents) return;
    // Sets the button directly instead of calling Option1_Click, which would blank the typed
    // values.
    if (!Option1(Case.category)->isChecked()) Option1(Case.category)->setChecked(true);
    setCategoryRows();
    bindings().showInputsInUnits();
    recompute();
    endRedisplay(firstInputShown());
}

// Gives one view per sample case, each replaying what a user would do. The table covers all eight
// categories, with angle and fraction twice because their inputs differ by known unit.
std::vector<FormView> frmConvert::layoutViews() {
    std::vector<FormView> views;
    const struct {
        int category, unit;
        const char* name;
        calc::TypedCase typed;
    } steps[] = {
        {Speed, 4, "speed", {{Value, "60"}}},
        {Distance, 9, "distance", {{Value, "1"}}},
        {Angular, 1, "angle", {{Value, "30"}}},
        {Angular, RiseRun, "rise and run", {{First, "1"}, {Second, "2"}}},
        {Fraction, 1, "fraction", {{Value, "1"}, {Numerator, "3"}, {Denominator, "8"}}},
        {Fraction, HundredthsOfFoot, "tenths and hundredths", {{Value, "0.29"}}},
        {Coordinate, Rectangular, "coordinates", {{First, "-3"}, {Second, "4"}}},
        {Acceleration, 5, "acceleration", {{Value, "0.7"}}},
        {Weight, 2, "weight", {{Value, "100"}}},
        {Energy, 2, "energy", {{Value, "1000"}}},
    };
    for (const auto& s : steps) {
        // The order matters: choosing the category blanks the inputs, so the values come last. The
        // step is captured by copy because the table is gone once this method returns, while the
        // views run later and need the window to be alive.
        views.push_back({QString::fromLatin1(s.name), [this, s] {
                             Option1_Click(s.category);
                             Option2_Click(s.unit);
                             calc::EnterCase(*this, s.typed);
                         }});
    }
    // Only turns the pad on; the case shown by then stays as it is.
    views.push_back({QStringLiteral("number pad"), [this] { checkNP()->setChecked(true); }});
    return views;
}

// Static, so the module can be described without creating a window; the constructor applies the
// same data to itself.
ModuleInfo frmConvert::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("CNV");
    m.title = QStringLiteral("Conversions");
    m.formName = QStringLiteral("frmConvert");
    m.menu = {QStringLiteral("mnuMOConvSV"), QStringLiteral("Conversions"), QStringLiteral("mnuSolver"), QString()};
    m.helpPdf = QStringLiteral("mocon.pdf");
    m.helpAnchor = QStringLiteral("#Module42");
    return m;
}

}  // namespace molvane::conv

#include "moc_conversions_window.cpp"
