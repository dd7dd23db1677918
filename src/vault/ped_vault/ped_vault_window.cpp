/*
 * Builds and drives a calculator window that works out speeds by the formulae of several authors
 * from one set of inputs. The inputs are bound to places inside Case; solve() makes Result from
 * Case, and the output rows, compare pages, graph, colour marks and details panel are filled from
 * that one Result. Clicks on variants, exclusions, braking and the wizard change Case first and
 * then recompute. Iteration and uncertainty tables go through a TableWorkflow that calls back into
 * the window and follows TableAuthor and IterationVariable. The controls must exist before that
 * workflow is described, and the workflow before a menu choice of author or variable is handled.
 */
#include "vault/ped_vault/ped_vault_window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <utility>

#include "core/auto_cycler.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/input_rules.h"
#include "core/module_registry.h"
#include "core/prompter.h"
#include "core/shown_formats.h"
#include "core/typed_number.h"
#include "forms/compare_bars.h"
#include "forms/form_builder.h"
#include "forms/input_commands.h"
#include "forms/kept_room.h"
#include "forms/label_grid.h"
#include "forms/result_label.h"
#include "forms/table_menu.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "statistics/range/range_file.h"
#include "vault/ped_vault/ped_vault_file.h"
#include "vault/ped_vault/ped_vault_tables.h"

namespace molvane::p2d {

using namespace vault;

namespace {

// The menu's commands that run only the table workflow.
constexpr TableMenuCommands TableCommands = AnalysisMenuCommands<frmPedVault2>();

// A label shows a caption's doubled ampersand ("Fall && Slide") as one.
QString LabelText(const QString& caption) {
    return QString(caption).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// Each author's own colour: the name takes it and the other name controls follow.
QColor AuthorColour(int a) {
    // The tests run upwards and the first that holds wins, so each limit is the last author of its
    // group: author 7 fails the first test, passes the second and is blue, while 19 falls through
    // to teal. Swapping the tests would swallow the smaller groups.
    if (a <= 6) return {0, 128, 0};
    if (a <= 10) return {0, 0, 192};
    if (a <= 18) return {192, 0, 192};
    return {0, 128, 128};
}

// One shade for all warnings: showMarks, showDetails and markTablePage use it, so a marked author
// looks the same in the results, the details and the tables.
const QColor DarkRed(192, 0, 0);

// The colour of a control while it is enabled: a disabled one (an author left out)
// keeps the style's grey on every panel, whatever mark its author has.
void SetTextColour(QWidget* w, const QColor& c) {
    if (!w) return;
    QPalette p = w->palette();
    // Labels draw with WindowText, push buttons with ButtonText and edit boxes with Text, so
    // setting all three lets one helper serve each kind of control. The Disabled group is left out
    // on purpose of the loop: adding it would colour excluded authors too.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) p.setColor(g, r, c);
    w->setPalette(p);
}

// Returns early when the weight is already right. showMarks calls this for four labels per author
// at every solve, and setting a font makes Qt work out the widget's size again, so unchanged
// labels are left alone.
void SetBold(QWidget* w, bool bold) {
    if (!w || w->font().bold() == bold) return;
    QFont f = w->font();
    f.setBold(bold);
    w->setFont(f);
}

// One input row as build() needs it. The index serves both as the input's number in Case and as
// its number in the bindings, so a row can move in the list without changing what it is bound to.
// The texts are plain Latin-1 literals, converted when the row is made.
struct InputRowSpec {
    int index;
    InputUnit unit;
    const char* caption;
    const char* tip;
};

// Inputs 1 to 18 from top to bottom.
constexpr InputRowSpec InputRows[] = {
    {F, InputUnit::None, "Vehicle (f)", "Required "},
    {Dt, InputUnit::Length, "Throw Distance (Dt)", "Separation to Final Rest"},
    {Pcg, InputUnit::Length, "C/G  (Pcg)", "Center of Mass of Pedestrian"},
    {A, InputUnit::None, "Launch Angle (A)", "Searle (A), Rich and Schmidt Equations Only"},
    {Cf2mu, InputUnit::None, "Correction (Cf2mu)",
     "f  (Vehicle) -> Mu ( Pedestrian):   Correction Factor applied to f (Vehicle Drag Factor) as advised by Author "
     "of Formula"},
    {Dlat, InputUnit::Length, "P Dist (Dlat)",
     "Eubanks -  Distance from the Initial Contact Point of the Pedestrian on the Hood to the Side of the Vehicle "
     "where the Pedestrian Exits the Vehicle - Maximum Distance is Width of Vehicle. "},
    {Phi, InputUnit::None, "P Angle (Phi)", "Eubanks - Pedestrian Angle relative to Vehicle"},
    {Pv, InputUnit::Speed, "P Velocity (Pv)", "Eubanks -  Pedestrian Velocity at Impact)"},
    {Pch, InputUnit::Length, "P  H. Contact (Pch)", "Galli - Pedestrian Total Contact Distance on Hood"},
    {Pcz, InputUnit::Length, "P  V. Contact (Pcz)",
     "Eubanks - Mavimum Vertical Height of Signifant Contact between Pedestriam and Vehicle"},
    {Pw, InputUnit::Weight, "P Weight (Pw)", "Wood -  Pedestrian Weight"},
    {Range, InputUnit::Length, "P Range (Range)",
     "Clark - Distance traveled by Pedestrian while above Leading Edge of Vehicle"},
    {Dc, InputUnit::Length, "P Carry (Dc)", "Distance Pedestrian Carried on Vehicle before Release"},
    {AMu, InputUnit::None, "P Mu (aMu)", " Searle & Parkka:  Pedestrian Road Friction factor (Author)"},
    {Vle, InputUnit::Length, "V LE Height (Vle)", "Casteel, Eubanks - Height of Vehicle Leading Edge"},
    {Vw, InputUnit::Weight, "V Weight (Vw)", "Wood - Vehicle Weight"},
    {Prt, InputUnit::None, "V PR Time (PRT)", "Higgins - Perception Time"},
    {Aws, InputUnit::None, "V WS Angle (Aws)", "Clark - Angle of Windshield of Vehicle measured from Horizontal"},
};

// The screen order of the menu's inputs: each variable's Minimum, Maximum and
// Interval, then the two percentages.
const std::vector<int>& MenuOrder() {
    // Built once, on the first call, and kept for the life of the program, which is why a
    // reference to it can be returned. With four variables of three cells and the two percentages
    // it holds 14 indexes: the three cells of f, then those of Dt, Pcg and A, then the
    // percentages.
    static const std::vector<int> order = [] {
        std::vector<int> o;
        for (int v = VariableF; v <= VariableA; ++v)
            for (int column = 0; column < 3; ++column) o.push_back(MenuCell(v, column));
        o.push_back(RangePercent);
        o.push_back(IntervalPercent);
        return o;
    }();
    return order;
}

}  // namespace

// The order matters. The case is reset first because build() stores addresses inside Case and
// reads Case.variant to check the variant buttons. describeTables() comes last because it hands
// over the table panel and Check1, which build() creates.
frmPedVault2::frmPedVault2(QWidget* parent) : CalculatorWindow(moduleInfo(), parent) {
    setCaption(QStringLiteral("Pedestrian-Cyclist Vault II"));
    ResetP2dCase(Case);
    ResetChoices(Case);
    setWalk({F, Aws});
    setCommands({Open, Save, -1, -1, {}});
    build();
    describeTables();
}

// Defined here, where TableWorkflow is a complete type, as deleting it through the owning pointer
// tables requires.
frmPedVault2::~frmPedVault2() = default;

// Makes the inputs and commands in the left column, the results in the second and the graph,
// details and tables menu in the third, then the compare and table pages. Panels not part of the
// main view are made like the rest and hidden at the end, so later code only shows and hides them.
void frmPedVault2::build() {
    const auto [root, left, right] = TwoColumns(this);

    // ---- Inputs ----------------------------------------------------------------------
    GridBuilder in(Frame.add(InputFrame, new QGroupBox(QStringLiteral("Pedestrian-Cyclist Vault II"), this)));
    for (const InputRowSpec& r : InputRows) {
        // The field holds the address of the input inside Case, so Case has to be reset and filled
        // in place, as ResetP2dCase and ReadP2dFile are given it. For the correction, a typed 0.8
        // is kept as 1 while 1.2 is kept as it is.
        InputField field{r.index, r.unit, &Case.input(r.index)};
        // A correction below 1 is held to 1: the input shows what was typed and says so.
        if (r.index == Cf2mu) field.conversion.keptAs = [](double typed) { return typed < 1 ? 1.0 : typed; };
        bindings().addInput(in, field, QString::fromLatin1(r.caption), QString::fromLatin1(r.tip));
    }
    auto* pickUp = new QRadioButton(QStringLiteral("f"), Frame(InputFrame));
    pickUp->setToolTip(QStringLiteral("Click to Compute"));
    // Radio buttons under one parent exclude each other by default. With that off, this one stands
    // alone and a click can switch it off as well as on.
    pickUp->setAutoExclusive(false);
    in.span(pickUp);
    setDragFactorOption(pickUp, F);
    Check3 = new QCheckBox(QStringLiteral("No Pre-Impact Braking"), Frame(InputFrame));
    Check3->setToolTip(QStringLiteral("Click if there is Evidence of Pre-Impact Braking"));
    in.span(Check3);
    // The toggled signal comes from a click and from a change made by code alike, so Case.braking
    // and the caption follow the box in both cases.
    connect(Check3, &QCheckBox::toggled, this, [this] { Check3_Click(); });
    // The results come and go with every keystroke: the message line keeps room for two
    // lines, the speeds and the hand-over keep theirs, so nothing moves when they empty.
    QLabel* note = in.text({});
    KeepRoomForLines(note, 2);
    setNoteLine(note);
    in.button(Command, Clear, QStringLiteral("Clear"));
    left->addWidget(Frame(InputFrame));
    left->addWidget(addCommandFrame(CommandFrame, {{RangeMonteCarlo, QStringLiteral("Range - Monte Carlo Analysis")},
                                                   {TablesMenu, QStringLiteral("Iteration / FD Analysis")},
                                                   {Open, QStringLiteral("Open .PED2 File")},
                                                   {Compare, QStringLiteral("Compare Formulae*")},
                                                   {Save, QStringLiteral("Save .PED2 File")},
                                                   {Graphics, QStringLiteral("Graphics")}}));
    Command(RangeMonteCarlo)->setToolTip(QStringLiteral("Send Primary Speed Data to Range - Monte Carlo Analysis"));
    KeepRoomWhenHidden(Command(RangeMonteCarlo));
    Command(RangeMonteCarlo)->hide();
    left->addStretch();

    // The two percentages have no unit and are kept as typed. ClearAll() depends on this: it has
    // to empty their rows itself, after the other inputs have been shown again from the case.
    const InputField::Kind kept = InputField::Kind::Kept;
    std::vector<InputField> fields{{RangePercent, InputUnit::None, &Case.rangePercent, kept},
                                   {IntervalPercent, InputUnit::None, &Case.intervalPercent, kept}};
    // Each menu cell takes its unit from its row, whatever its column: the Minimum, Maximum and
    // Interval of Dt and Pcg are lengths, those of f and A plain numbers.
    AppendMenuCellFields(fields, Case.cells, VariableF, VariableA, MenuCell, [](int v) {
        return v == VariableDt || v == VariablePcg ? InputUnit::Length : InputUnit::None;
    });
    bindings().addInputFields(fields);

    // ---- Output ------------------------------------------------------------------------
    auto* output = Frame.add(OutputFrame, new QGroupBox(QStringLiteral("Output"), this));
    buildOutput(output);
    right->addWidget(output);

    // ---- The third column: graphics, details, the tables menu ---------------------------
    auto* third = new QVBoxLayout;
    root->addLayout(third);
    QStringList graphCaptions;
    // The same names go raw to the author buttons of the menu, where a doubled ampersand is needed
    // to show one. The graph shows them in labels, so they are reduced first.
    for (int a = 1; a <= AuthorCount; ++a) graphCaptions << LabelText(AuthorName(a));
    auto* graphFrame = Frame.add(GraphicsFrame, new QGroupBox(QStringLiteral("Graphics"), this));
    graphics = new CompareBars(graphCaptions, CompareBars::Layout::BarsOnly, graphFrame);
    (new QVBoxLayout(graphFrame))->addWidget(graphics);
    third->addWidget(graphFrame);

    Frame4 = new QGroupBox(QStringLiteral("Details"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* dl = new QVBoxLayout(Frame4);
    // The numbers are those of the detail lines: 1 and 2, 3 to 11, 12 and 13. showDetails() writes
    // line k straight into Label4(k) without testing the pointer, so these ranges together must
    // cover 1 to DetailLineCount with no gap.
    const struct {
        int first, last;
        const char* heading;
    } sections[] = {{1, 2, "Comments & Restrictions:"}, {3, 11, "Required Inputs:"}, {12, 13, "Formula:"}};
    for (const auto& sec : sections) {
        auto* heading = new QLabel(QString::fromLatin1(sec.heading), Frame4);
        SetBold(heading, true);
        dl->addWidget(heading);
        for (int k = sec.first; k <= sec.last; ++k) {
            auto* l = Label4.add(k, new QLabel(Frame4));
            l->setWordWrap(true);
            dl->addWidget(l);
        }
    }
    third->addWidget(Frame4);

    GridBuilder m(
        Frame.add(MenuFrame, new QGroupBox(QStringLiteral("Iteration/Finite Difference Analysis Menu"), this)));
    auto* variables = new QGroupBox(QStringLiteral("Variable"), Frame(MenuFrame));
    GridBuilder vm(variables);
    vm.options(Option1, {{VariableF, QStringLiteral("f  (Vehicle)")},
                         {VariableDt, QStringLiteral("Throw Dist")},
                         {VariablePcg, QStringLiteral("C/G  (Ped)")},
                         {VariableA, QStringLiteral("L. Angle*")}});
    Option1(VariableA)->setToolTip(QStringLiteral("Rich, Schmidt, and Searle (A) Equations Only"));
    m.span(variables);
    auto* authors = new QGroupBox(QStringLiteral("Author"), Frame(MenuFrame));
    auto* ag = new QGridLayout(authors);
    // Index 0 is the Reset button and the authors follow from 1, three to a row: author 7 lands in
    // row 2, column 1, counted from 0. Option2_Click relies on 0 meaning Reset.
    for (int a = 0; a <= AuthorCount; ++a) {
        auto* o = Option2.add(a, new QRadioButton(a == 0 ? QStringLiteral("Reset") : AuthorName(a), authors));
        ag->addWidget(o, a / 3, a % 3);
    }
    m.span(authors);
    Option1.onClick([this](int i) { Option1_Click(i); });
    Option2.onClick([this](int i) { Option2_Click(i); });
    menu = AddMenuCellsAt(m, {QStringLiteral("f"), QStringLiteral("Dt"), QStringLiteral("Pcg"), QStringLiteral("A")},
                          MenuCell, RangePercent, IntervalPercent, menuWindow());
    Check1 = AddAnalysisMenuCommands(m, menuWindow());
    third->addWidget(Frame(MenuFrame));
    third->addStretch();

    buildPages();
    for (int f : {ComparePage1, GraphicsFrame, MenuFrame, TablesFrame, ComparePage2}) Frame(f)->hide();
    Frame4->hide();
    // The starting choices are checked with signals blocked. The handlers behind Option1 and
    // Option2 write to tables, which is still null here and is made later by describeTables(); the
    // wizard's handler would start a recompute while the window is half built.
    for (QRadioButton* o : {Option1(VariableF), Option2(FirstAuthor), Option6(WizardOn)}) {
        const QSignalBlocker block(o);
        o->setChecked(true);
    }
}

// Lays out one grid row per author: exclusion box, name button, speed in the primary and in the
// secondary unit, and the variant buttons where there are any. The two speeds of author a are
// numbered 2a - 1 and 2a, so author 3 has Dataout(5) and Dataout(6); showMarks and Check2_Click
// use the same rule.
void frmPedVault2::buildOutput(QWidget* output) {
    auto* og = new QGridLayout(output);
    og->setVerticalSpacing(1);
    for (int a = 1; a <= AuthorCount; ++a) {
        const int row = a - 1;
        auto* exclude = Check2.add(a, new QCheckBox(output));
        exclude->setToolTip(QStringLiteral("Check to Disable"));
        og->addWidget(exclude, row, 0);
        auto* name = Labeln.add(a, new QPushButton(AuthorLabel(a), output));
        name->setFlat(true);
        name->setToolTip(QStringLiteral("Click for Details"));
        name->setStyleSheet(QStringLiteral("text-align: left; padding: 0px 2px;"));
        SetTextColour(name, AuthorColour(a));
        og->addWidget(name, row, 1);
        og->addWidget(Dataout.add(2 * a - 1, new ResultLabel(output)), row, 2);
        og->addWidget(Dataout.add(2 * a, new ResultLabel(output)), row, 3);
        for (int i : {2 * a - 1, 2 * a}) {
            Dataout(i)->setObjectName(QStringLiteral("Dataout%1").arg(i));
            KeepColumnRoomFor(Dataout(i), QStringLiteral(" 8888.8888  NM/H"));
        }
        // Both labels of an author are bound to the one speed in Result and differ only in the
        // unit shown. The binding keeps an address, so solve() has to assign into Result rather
        // than put another object in its place. Authors count from 1, so element 0 of speeds is
        // not bound.
        bindings().bindOutput(Dataout, 2 * a - 1, &Result.speeds[size_t(a)], shows::SpeedPrimary,
                              QStringLiteral("N/A"));
        bindings().bindOutput(Dataout, 2 * a, &Result.speeds[size_t(a)], shows::SpeedSecondary, QStringLiteral("N/A"));
        // An author's speed is what the formula gives, a sign below 0 included: no
        // output here is a declared size.
        bindings().declareMagnitudes(Dataout, {});
        // The author's formula variants, one small button each (the tool tip names it).
        const VariantRange vr = VariantsOf(a);
        // A first variant of 0 means that the author has a single formula and gets no buttons.
        if (vr.first) {
            // Each author's buttons have a parent widget of their own. Qt makes radio buttons
            // under one parent exclusive, so with output as the common parent, choosing a variant
            // of one author would clear the choice of another.
            auto* group = new QWidget(output);
            auto* gl = new QHBoxLayout(group);
            gl->setContentsMargins(0, 0, 0, 0);
            gl->setSpacing(2);
            for (int v = vr.first; v <= vr.last; ++v) {
                auto* o = Option5.add(v, new QRadioButton(group));
                o->setToolTip(VariantTip(v));
                // Checked before Option5 gets its handler further down, so setting the starting
                // variant opens no details panel and starts no recompute.
                if (v == Case.variant[size_t(a)]) o->setChecked(true);
                gl->addWidget(o);
            }
            gl->addStretch();
            og->addWidget(group, row, 4);
        }
    }
    Check2.onClick([this](int a) { Check2_Click(a); });
    Labeln.onClick([this](int a) { Labeln_Click(a); });
    Option5.onClick([this](int v) { Option5_Click(v); });
    og->setColumnStretch(2, 1);
    og->setColumnStretch(3, 1);

    // Author rows run from 0 to AuthorCount - 1, so this is the first free row under them.
    const int below = AuthorCount;
    // The wizard pair also needs its own parent, so that On and Off exclude only each other.
    auto* wizard = new QWidget(output);
    auto* wl = new QHBoxLayout(wizard);
    wl->setContentsMargins(0, 0, 0, 0);
    Option6.add(WizardOn, new QRadioButton(wizard))->setToolTip(QStringLiteral("Wizard ON"));
    Option6.add(WizardOff, new QRadioButton(QStringLiteral(" Wizard"), wizard))
        ->setToolTip(QStringLiteral("Wizard OFF"));
    wl->addWidget(Option6(WizardOn));
    wl->addWidget(Option6(WizardOff));
    Option6.onClick([this](int i) { Option6_Click(i); });
    og->addWidget(wizard, below, 1);
    auto* clearChecks = new QPushButton(QStringLiteral("Clear Check Boxes"), output);
    connect(clearChecks, &QPushButton::clicked, this, [this] { Option3_Click(); });
    og->addWidget(clearChecks, below, 2, 1, 3);
}

// Finds the window's main row again through the page, so it can run only after build() has given
// the page its layout. If that layout were not a QHBoxLayout, the cast would give null and the
// frames could not be added.
void frmPedVault2::buildPages() {
    QHBoxLayout* root = qobject_cast<QHBoxLayout*>(page()->layout());
    // ---- The compare pages: authors 1 to 10, then 11 to 20 --------------------------------
    const struct {
        int frame;
        const char* title;
        int first;
        std::pair<int, const char*> next, back;
    } pages[] = {{ComparePage1,
                  "Pedestria-Cyclist Vault II   Formulae Comparison I",
                  1,
                  {NextCompare, "Next -->"},
                  {ReturnFromCompare, "Return"}},
                 {ComparePage2,
                  "Pedestrian-Cyclist Vault II   Formulae Comparison II",
                  11,
                  {PreviousCompare, "<-- Previous"},
                  {ReturnFromCompare2, "Return"}}};
    for (int p = 0; p < 2; ++p) {
        const auto& pg = pages[p];
        auto* frame = Frame.add(pg.frame, new QGroupBox(QString::fromLatin1(pg.title), this));
        auto* cl = new QVBoxLayout(frame);
        QStringList captions;
        for (int a = pg.first; a < pg.first + 10; ++a) captions << LabelText(CompareName(a));
        compare[p] = new CompareBars(captions, CompareBars::Layout::WithFormulae, frame);
        cl->addWidget(compare[p]);
        for (int a = pg.first; a < pg.first + 10; ++a) {
            // Rows on a compare page count from 1 on both pages, while labels keep the author's
            // own number. Author 14 is row 4 of the second page, with its speeds in Label7(27) and
            // Label7(28). They are bound to the same Result entries as the output rows, so the two
            // views cannot differ in value.
            const int row = a - pg.first + 1;
            Label5.add(a, compare[p]->caption(row));
            Label8.add(a, compare[p]->symbols(row));
            LabelF.add(a, compare[p]->numbers(row));
            Label7.add(2 * a - 1, compare[p]->primary(row));
            Label7.add(2 * a, compare[p]->secondary(row));
            bindings().bindOutput(Label7, 2 * a - 1, &Result.speeds[size_t(a)], shows::SpeedPrimary,
                                  QStringLiteral("N/A"));
            bindings().bindOutput(Label7, 2 * a, &Result.speeds[size_t(a)], shows::SpeedSecondary,
                                  QStringLiteral("N/A"));
            bindings().declareMagnitudes(Label7, {});
        }
        auto* buttons = new QHBoxLayout;
        for (const auto& [index, caption] : {pg.next, pg.back}) {
            auto* b = new QPushButton(QString::fromLatin1(caption), frame);
            Command.add(index, b);
            buttons->addWidget(b);
        }
        cl->addLayout(buttons);
        root->addWidget(frame);
    }

    // ---- Tables page -------------------------------------------------------------------
    table = AddTablesPage(*this, root, TablesFrame, QStringLiteral("Pedestrian-Cyclist Vault II"), TableColumns);
}

// Tells the shared table workflow what this window tabulates and how to call back. The callbacks
// capture the window and read Case, TableAuthor, IterationVariable and the settings when they run,
// so a table shows the values of that moment and not those of this call.
void frmPedVault2::describeTables() {
    TableDescription d;
    DescribeMenuCellsAt(d, VariableCount, MenuCell, RangePercent, IntervalPercent, bindings());
    d.autoFillKeepsPercentages = true;
    d.autoFillKind = [](int row) { return row == VariableA ? AutoFillKind::AdditiveDegrees : AutoFillKind::Percent; };
    d.nominal = [this](int r) { return P2dAutoFillBase(r, Case, currentSettings()); };
    d.iterationOptions = VariableCount;
    // A variable qualifies by its own row: every cell a number and one not 0.
    d.iterationQualifies = [this](int v) { return AllCellsNumbersAnyNonZero(tables->rowValues(v)); };
    d.selectIteration = [this](int v) { chooseVariable(v); };
    // Every page is computed afresh for the current author and variable, and the frame's title is
    // set with it, so the title changes along with the table when the workflow moves on to another
    // variable.
    d.buildPage = [this](int page, bool) {
        const P2dIterationTable t =
            BuildP2dIterationTable(Case, TableAuthor, IterationVariable, page, currentSettings());
        Frame(TablesFrame)->setTitle(t.title);
        return IterationTablePage{t.page, t.variableHeading, t.headings};
    };
    d.afterPage = [this](TablePanel& p) { markTablePage(p); };
    d.fdOptions = AuthorCount;
    // An author excluded in the output list does not qualify for an uncertainty table. Author
    // numbers index Case.excluded directly, without subtracting 1.
    d.fdQualifies = [this](int a) { return !Case.excluded[size_t(a)]; };
    d.selectFd = [this](int a) { chooseAuthor(a); };
    d.showFiniteDifference = [this](TablePanel& p) { showFiniteDifference(p); };
    d.sendToDoc = Check1;
    d.firstInput = MenuCell(VariableF, 0);
    DescribeTablesPage(d, menuWindow(), TablesFrame, table, [] { return MenuCell(VariableF, 0); });
    tables = std::make_unique<TableWorkflow>(*this, std::move(d));
    // The workflow keeps its own copy of the current variable and author. These two start equal to
    // the window's and are kept so by Option1_Click and Option2_Click; code that changes one copy
    // has to change the other.
    tables->cycleIteration = IterationVariable;
    tables->cycleFd = TableAuthor;
}

// ---- Re-display and solve ------------------------------------------------------------------

void frmPedVault2::showMainFrames() {
    for (int f : {InputFrame, OutputFrame, CommandFrame}) Frame(f)->show();
}

// Made anew at each call, so it is a snapshot: m.tables is whatever tables holds at that moment,
// which is null until describeTables() has created the workflow. The callbacks capture the window
// itself and so stay current.
TableMenuWindow frmPedVault2::menuWindow() {
    TableMenuWindow m = MenuWindowOf(*this, TableCommands, [this](int i) { Command_Click(i); });
    m.command = &Command;
    m.tables = tables.get();
    m.menuPanel = MenuFrame;
    m.showMain = [this] { showMainFrames(); };
    // A table covers the compare pages, the inputs, outputs, graphics and the menu, and
    // closes an author's details.
    m.hideMain = [this] {
        // Goes by frame number, so renumbering the frames changes what a table covers.
        // DetailsShown is set to 0 together with hiding the panel; otherwise the next solve would
        // call showDetails() and bring it back over the table.
        for (int f = ComparePage1; f <= MenuFrame; ++f) Frame(f)->hide();
        Frame(ComparePage2)->hide();
        Frame4->hide();
        DetailsShown = 0;
    };
    return m;
}

void frmPedVault2::beforeSolve() {
    // Every re-display returns to the main view; compare page II and the details panel
    // keep their state.
    for (int f : {ComparePage1, GraphicsFrame, MenuFrame, TablesFrame}) Frame(f)->hide();
    showMainFrames();
}

// Works out all authors at once and refreshes whatever is not bound directly. The refusal test has
// to come before anything is read from Result, because it may replace it with an empty one; the
// bars, formulae, marks and details then all see the same state.
SolveStatus frmPedVault2::solve() {
    Result = SolvePedVault(Case, currentSettings());
    bindings().noteFields(Result.notes);
    // A correction typed below 1 is worked with as 1, and says so while it stands.
    if (const TypedNumber typed = readInput(Cf2mu); typed.isNumber() && typed.value < 1)
        bindings().noteInput(Cf2mu, rule::HeldToItsLimit(QStringLiteral("1")));
    // Speeds grown from an overflow are no result: nor are their formulae and bars.
    if (refuseImpossibleResults(Result.status) != Result.status) Result = PedVaultResult{};
    // Read after Result may have been emptied, so this one flag also covers refused results: no
    // bars, a disabled output frame and no hand-over button.
    const bool solved = Result.solved();
    // One entry per author, empty where there is no speed, so that positions stay fixed: author 1
    // is entry 0 and author 11 is entry 10, the first bar of the second compare page. Leaving out
    // an author without a speed would shift every later bar to the wrong name.
    std::vector<std::optional<double>> bars;
    for (int a = 1; a <= AuthorCount; ++a) {
        const size_t i = size_t(a);
        const FormulaLines& lines = Result.lines[i];
        Label8(a)->setText(lines.symbols);
        LabelF(a)->setText(lines.numbers);
        // A variant with a name of its own shows it; the others the author's name.
        Labeln(a)->setText(lines.nameCaption.isEmpty() ? AuthorLabel(a) : lines.nameCaption);
        bars.push_back(solved && Result.hasSpeed(a) ? Result.speeds[i].optional() : std::nullopt);
    }
    // Every bar of both pages and of the graph stands against the fastest author.
    const std::optional<double> scale = Result.largest.optional();
    compare[0]->setValues({bars.begin(), bars.begin() + 10}, scale);
    compare[1]->setValues({bars.begin() + 10, bars.end()}, scale);
    graphics->setValues(bars, scale);
    Frame(OutputFrame)->setEnabled(solved);
    // The hand-over sends what is on show, so it is offered only while results are.
    Command(RangeMonteCarlo)->setVisible(solved);
    showMarks();
    // An open panel quotes the inputs and results, so it is rebuilt at every solve. This is also
    // how Labeln_Click opens one: it sets DetailsShown and recomputes.
    if (DetailsShown) showDetails();
    return Result.status;
}

// Colours names and numbers from the current Result, and runs at every solve so that old marks go
// as well as new ones come. A broken criterion outranks being fastest or slowest: such an author
// is dark red throughout. A fastest author with no broken criterion has its name in black and its
// speeds in bold black; the others keep their own colour and plain numbers.
void frmPedVault2::showMarks() {
    for (int a = 1; a <= AuthorCount; ++a) {
        const size_t i = size_t(a);
        const bool highLow = Result.solved() && (a == Result.fastest || a == Result.slowest);
        const bool marked = Result.solved() && Result.breaksCriteria[i];
        const QColor name = marked ? DarkRed : highLow ? QColor(Qt::black) : AuthorColour(a);
        for (QWidget* w : {static_cast<QWidget*>(Label5(a)), static_cast<QWidget*>(graphics->caption(a)),
                           static_cast<QWidget*>(Option2(a))})
            SetTextColour(w, name);
        for (QLabel* l : {Dataout(2 * a - 1), Dataout(2 * a), Label7(2 * a - 1), Label7(2 * a)}) {
            SetTextColour(l, marked ? DarkRed : QColor(Qt::black));
            SetBold(l, highLow || marked);
        }
    }
}

void frmPedVault2::showDetails() {
    const int a = DetailsShown;
    if (a < 1 || a > AuthorCount) return;
    Details = BuildAuthorDetails(a, Case, Result, currentSettings());
    Frame4->setTitle(Labeln(a)->text());
    SetTextColour(Frame4, AuthorColour(a));
    // The base size is read back from a label that the loop below also sets. It stays the same
    // from one display to the next as long as that line asks for no reduction of its own; 9 points
    // serve if the label does not exist.
    QLabel* const first = Label4(FirstDetailLine);
    const int base = first ? QFontInfo(first->font()).pointSize() : 9;
    for (int k = 1; k <= DetailLineCount; ++k) {
        QLabel* l = Label4(k);
        const DetailLine& line = Details.lines[size_t(k)];
        // Line breaks inside a detail text are carriage returns; they become line feeds, at which
        // a label breaks its text.
        l->setText(QString(line.text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        SetTextColour(l, line.darkRed ? DarkRed : QColor(Qt::black));
        QFont f = l->font();
        f.setBold(line.bold);
        // The reduction counts from the base and stops at 5 points: with a base of 9, a reduction
        // of 2 gives 7, and one of 6 would give 3 and is held at 5. Qt does not accept a point
        // size of 0 or less.
        f.setPointSize(std::max(5, base - line.smaller));
        l->setFont(f);
    }
    Frame4->show();
    Frame4->raise();
}

KeyWalk frmPedVault2::keyWalk() const {
    // The tables menu's inputs follow the main ones.
    if (Frame(MenuFrame)->isVisible()) return walkThen(MenuOrder());
    return CalculatorWindow::keyWalk();
}

// ---- Authors, variants, exclusions ----------------------------------------------------------

void frmPedVault2::Labeln_Click(int author) {
    // Acts as a switch. A click on the author whose panel is open closes it and forgets the
    // author, so the tables menu will not pick it up; a click on another name moves the panel to
    // that author.
    if (author < 1 || author > AuthorCount) return;
    if (DetailsShown == author) {
        DetailsShown = DetailsAuthor = 0;
        Frame4->hide();
        return;
    }
    // Set before the recompute, because solve() fills and shows the panel only while DetailsShown
    // is not 0. DetailsAuthor is kept apart: it outlives a panel closed by another command.
    DetailsAuthor = DetailsShown = author;
    // With the wizard off Rich's panel chooses Rich's variant by the launch angle.
    if (author == Rich) selectVariant(RichVariantForAngle(Case, currentSettings()));
    Frame(GraphicsFrame)->hide();
    recompute();
}

// Stores the variant under its author and checks the button to match, but does not recompute; the
// caller has to. A number that belongs to no author gives 0 and changes nothing.
void frmPedVault2::selectVariant(int v) {
    const int a = AuthorOfVariant(v);
    if (!a) return;
    Case.variant[size_t(a)] = v;
    CheckQuietly(Option5(v));
}

void frmPedVault2::Option5_Click(int v) {
    const int a = AuthorOfVariant(v);
    if (!a) return;
    Case.variant[size_t(a)] = v;
    // The variant's author shows its panel, opened afresh.
    DetailsShown = 0;
    // Labeln_Click closes a panel that is already open for the same author, which is why
    // DetailsShown is cleared first. It also recomputes, so the variant just stored is worked out
    // without a second call here.
    Labeln_Click(a);
}

// Records the exclusion and greys the author in all views: output row, both compare labels and
// speeds, graph and tables menu. Disabling is enough for the grey, since SetTextColour leaves the
// disabled colours alone.
void frmPedVault2::Check2_Click(int a) {
    if (a < 1 || a > AuthorCount || !Check2(a)) return;
    const bool excluded = Check2(a)->isChecked();
    Case.excluded[size_t(a)] = excluded;
    for (QWidget* w : {static_cast<QWidget*>(Labeln(a)), static_cast<QWidget*>(Dataout(2 * a - 1)),
                       static_cast<QWidget*>(Dataout(2 * a)), static_cast<QWidget*>(Label5(a)),
                       static_cast<QWidget*>(Label7(2 * a - 1)), static_cast<QWidget*>(Label7(2 * a)),
                       static_cast<QWidget*>(graphics->caption(a)), static_cast<QWidget*>(Option2(a))})
        if (w) w->setEnabled(!excluded);
    // During a bulk clear the caller raises this flag and recomputes once itself, so clearing five
    // boxes does not mean five solves.
    if (!clearingChecks_) recompute();
}

void frmPedVault2::Option3_Click() {
    // One recomputation for the whole clear.
    clearingChecks_ = true;
    for (int a = 1; a <= AuthorCount; ++a)
        if (QCheckBox* c = Check2(a)) c->setChecked(false);
    // Has to be lowered again here, or later clicks on a box would be recorded without a
    // recompute.
    clearingChecks_ = false;
    recompute();
}

void frmPedVault2::Check3_Click() {
    Case.braking = Check3->isChecked();
    Check3->setText(Case.braking ? QStringLiteral("Pre-Impact Braking") : QStringLiteral("No Pre-Impact Braking"));
    Check3->setToolTip(Case.braking ? QStringLiteral("Click if there is No Evidence of Pre-Impact Braking")
                                    : QStringLiteral("Click if there is Evidence of Pre-Impact Braking"));
    recompute();
}

void frmPedVault2::Option6_Click(int index) {
    Case.wizard = index == WizardOn;
    recompute();
}

// ---- Menu rules --------------------------------------------------------------------------

void frmPedVault2::Option1_Click(int index) {
    if (index < VariableF || index > VariableA) return;
    // Both copies of the stepped variable change together: the workflow's, from which it goes on,
    // and the window's, from which buildPage builds the table. The test above keeps out any number
    // that is not one of the four menu rows.
    tables->cycleIteration = index;
    IterationVariable = index;
}

void frmPedVault2::Option2_Click(int index) {
    // Makes an author the subject of both kinds of table and then sees that the stepped variable
    // suits it. Choosing Fall and Slide moves to Dt. For an author numbered below Schmidt only the
    // launch angle is replaced: with A chosen, 4 is greater than 3 and the choice goes back to f,
    // while f, Dt and Pcg stay.
    if (index < 0 || index > AuthorCount) return;
    // "Reset" tabulates the first author.
    TableAuthor = index == 0 ? 1 : index;
    tables->cycleFd = index;
    for (int v = VariableF; v <= VariableA; ++v)
        if (Option1(v)) Option1(v)->setEnabled(true);
    if (index == FallAndSlide)
        chooseVariable(VariableDt);
    else if (index < Schmidt && IterationVariable > VariablePcg)
        chooseVariable(VariableF);
}

void frmPedVault2::chooseVariable(int v) {
    // The button is only checked here, and the handler is then called by hand, so a variable
    // chosen by code has the same effects as a clicked one. chooseAuthor works the same way, and
    // through Option2_Click may change the variable too.
    CheckQuietly(Option1(v));
    Option1_Click(v);
}

void frmPedVault2::chooseAuthor(int a) {
    CheckQuietly(Option2(a));
    Option2_Click(a);
}

// ---- Commands ------------------------------------------------------------------------

void frmPedVault2::command(int index) {
    // The shared table commands are tried first, and an index handled there does not reach the
    // switch. A new command of this window therefore needs a number that TableCommands does not
    // use.
    if (RunTableCommand(*this, *tables, nullptr, TableCommands, index)) return;
    switch (index) {
        case ReturnFromCompare:
        case ReturnFromCompare2:
            for (int f : {ComparePage1, TablesFrame, ComparePage2}) Frame(f)->hide();
            showMainFrames();
            Label_Click(F);
            break;
        case Clear:
            ClearAll();
            break;
        case Compare:
            for (int f = InputFrame; f <= TablesFrame; ++f) Frame(f)->hide();
            Frame4->hide();
            DetailsShown = 0;  // a click on a name opens the panel again
            Frame(ComparePage1)->show();
            TextS->hide();
            break;
        case NextCompare:
            Frame(ComparePage1)->hide();
            Frame(ComparePage2)->show();
            break;
        case PreviousCompare:
            Frame(ComparePage2)->hide();
            Frame(ComparePage1)->show();
            break;
        case Graphics:
            // Graph, details and tables menu share the third column, so showing one hides the
            // other two. Opening details keeps to this as well: Labeln_Click hides the graph, and
            // its recompute hides the menu through beforeSolve().
            if (Frame(GraphicsFrame)->isVisible()) {
                Frame(GraphicsFrame)->hide();
            } else {
                Frame(GraphicsFrame)->show();
                Frame(MenuFrame)->hide();
                Frame4->hide();
                DetailsShown = 0;
            }
            Label_Click(F);
            break;
        case Cancel:
            Frame(MenuFrame)->hide();
            TextS->hide();
            Label_Click(F);
            break;
        case TablesMenu:
            // The command closes the menu only when the menu is all that is showing. With a
            // details panel open beside it, the first press closes the details and leaves the menu
            // up.
            if (Frame(MenuFrame)->isVisible() && !Frame4->isVisible()) {
                Frame(MenuFrame)->hide();
                Label_Click(F);
            } else {
                Frame4->hide();
                // Only DetailsShown is cleared. DetailsAuthor keeps its value for the test below,
                // so an author whose panel was closed by the Graphics command, say, is still taken
                // over as the tables' author.
                DetailsShown = 0;
                Frame(MenuFrame)->show();
                Frame(GraphicsFrame)->hide();
                // The author whose details were open becomes the tables' author.
                if (DetailsAuthor >= 1) chooseAuthor(DetailsAuthor);
                Label_Click(MenuCell(VariableF, 0));
            }
            break;
        case RangeMonteCarlo:
            HandOverToRange();
            break;
        default:
            break;
    }
}

void frmPedVault2::ClearAll() {
    // Everything the user typed goes, the menu and the percentages included, so that
    // nothing a later table or save reads is left over from the cleared case.
    ResetP2dCase(Case);
    TextS->clear();
    clearingChecks_ = true;
    for (int a = 1; a <= AuthorCount; ++a)
        if (QCheckBox* c = Check2(a)) c->setChecked(false);
    clearingChecks_ = false;
    // The input boxes do not change just because the case was reset; this shows them again from
    // the emptied case. It therefore has to follow ResetP2dCase, and the recompute comes after
    // both.
    bindings().showInputsInUnits();
    // The percentages are kept as typed, so the re-display leaves them: they are emptied
    // through their rows.
    for (int i : {RangePercent, IntervalPercent}) bindings().setBound(i, Quantity());
    recompute();
    Label_Click(F);
}

void frmPedVault2::HandOverToRange() {
    // The button is hidden without results, but the method checks for itself, so that another
    // caller cannot send an empty set of speeds.
    if (!Result.solved()) return;
    // Success is silent; the message appears only when the file was not written and there is a
    // prompter to show it.
    const HandOverResult r = rmc::HandOverRange(QString::fromLatin1(RangeFileName), P2dRangeHandOver(Result));
    if (!r.written && currentPrompter())
        currentPrompter()->message({programTitle(), r.message, MsgIcon::Error, MsgButtons::Ok, 0});
}

// ---- Tables ------------------------------------------------------------------------------------

void frmPedVault2::markTablePage(TablePanel& P) {
    // An author the criteria wizard marked shows its numbers dark red and bold.
    const bool marked = Result.solved() && Result.breaksCriteria[size_t(TableAuthor)];
    for (int row = 1; row <= TableRowsPerPage; ++row)
        for (int col = 0; col < TableColumns; ++col) {
            // Rows are counted from 1 here and from 0 in the grid. Labels are reused from page to
            // page, so cells that are blank or "N/A" are set back to plain black rather than
            // skipped; otherwise they would keep the mark of an earlier page.
            QLabel* l = P.grid()->label(row - 1, col);
            if (!l) continue;
            const bool mark = marked && l->text() != QStringLiteral("N/A") && !l->text().isEmpty();
            SetTextColour(l, mark ? DarkRed : QColor(Qt::black));
            SetBold(l, mark);
        }
}

void frmPedVault2::showFiniteDifference(TablePanel& P) {
    // Gives the table the text an input shows on the screen, so the Nominal and Value columns read
    // as typed. An input number without a label gives an empty text.
    const auto caption = [this](int n) { return Label(n) ? Label(n)->caption() : QString(); };
    const P2dFdGrid g = BuildP2dFdTable(Case, TableAuthor, caption, currentSettings());
    ShowFdGridPage(P, g, TableColumns);
    Frame(TablesFrame)->setTitle(g.title);
}

// ---- Views ---------------------------------------------------------------------------------

std::vector<FormView> frmPedVault2::layoutViews() {
    // The helpers are captured by copy in the functions returned below, because those run after
    // this method has ended and its locals are gone. Each view begins with refresh() and enters
    // the same values, so a view does not depend on which one was shown before it.
    const auto withCase = [this] {
        refresh();
        const std::pair<int, const char*> typed[] = {{F, "0.7"},     {Dt, "50"},   {Pcg, "3"},    {A, "10"},
                                                     {Cf2mu, "1.2"}, {AMu, ".66"}, {Range, "10"}, {Aws, "30"}};
        for (const auto& [i, text] : typed) enterInput(i, QString::fromLatin1(text));
        Label_Click(F);
    };
    const auto withMenu = [this, withCase] {
        withCase();
        Command_Click(TablesMenu);
        // The percentages are entered before AutoFill runs, since it fills the Minimum, Maximum
        // and Interval cells from them and the nominal inputs. Both table views need those cells
        // filled.
        enterInput(RangePercent, QStringLiteral("10"));
        enterInput(IntervalPercent, QStringLiteral("5"));
        Command_Click(AutoFill);
    };
    return {
        {QStringLiteral("inputs, empty"), [this] { refresh(); }},
        {QStringLiteral("inputs and results"), withCase},
        {QStringLiteral("details"), [this, withCase] { withCase(), Labeln_Click(Rich); }},
        {QStringLiteral("graphics"), [this, withCase] { withCase(), Command_Click(Graphics); }},
        {QStringLiteral("compare page I"), [this, withCase] { withCase(), Command_Click(Compare); }},
        {QStringLiteral("compare page II"),
         [this, withCase] { withCase(), Command_Click(Compare), Command_Click(NextCompare); }},
        {QStringLiteral("tables menu"), withMenu},
        {QStringLiteral("iteration table"), [this, withMenu] { withMenu(), Command_Click(Iteration); }},
        {QStringLiteral("uncertainty table"), [this, withMenu] { withMenu(), Command_Click(FdAnalysis); }},
    };
}

// ---- Case file ---------------------------------------------------------------------------

// A correction cleared is 1: the case keeps 1 at once, so every result uses it, and
// the input shows 1 once the editor leaves it (a box cleared on the way to "1.2" is
// never turned into 1 under the user's keys). One typed below 1 is held to 1 by its
// row and stands as typed, saying so, until a re-display shows the 1 it holds.
void frmPedVault2::inputChanged(int index, const QString& text) {
    if (index != Cf2mu) return;
    // Follows the box at every change. Clearing "1.5" sets the flag and puts 1 in the case; typing
    // the first digit of "1.2" drops the flag again, so leaving the box then does not rewrite it.
    correctionCleared_ = text.isEmpty();
    if (correctionCleared_) Case.input(Cf2mu) = 1.0;
}

bool frmPedVault2::inputLeft(int left, int next) {
    // The exchange stands last, so the flag is used up only when the user really moves from the
    // correction to another input. With no next input, or a return to the same box, it stays set
    // and the 1 is shown at the next real move.
    if (next >= 0 && next != Cf2mu && left == Cf2mu && std::exchange(correctionCleared_, false))
        bindings().showBoundField(Cf2mu);
    return true;
}

void frmPedVault2::resetCase() { ResetP2dCase(Case); }
void frmPedVault2::readCase(CaseReader& reader) {
    ReadP2dFile(reader, Case);
    // A file's correction below 1 is 1, as typed, so the input shows what the results use.
    Quantity& correction = Case.input(Cf2mu);
    // A blank correction stays blank: or0() gives 0 for it, so without the test for given() it
    // would become 1. From a file, 0.7 becomes 1 and 1.2 is kept.
    if (correction.given() && correction.or0() < 1) correction = 1.0;
    // The flag belongs to what was typed before the file was opened and must not carry over to the
    // case just read.
    correctionCleared_ = false;
}
void frmPedVault2::writeCase(CaseWriter& writer) { WriteP2dFile(writer, Case); }

// Uses no member of the window, and has to stay that way: the constructor calls it to initialise
// its base class, before the window's own members exist.
ModuleInfo frmPedVault2::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("P2D");
    // The older pedestrian vault's files open here too.
    m.extensions = {QStringLiteral("p2d"), QStringLiteral("ped")};
    m.title = QStringLiteral("Pedestrian-Cyclist Vault II");
    m.formName = QStringLiteral("frmPedVault2");
    m.menu = {QStringLiteral("mnuMOFVPed"), QStringLiteral("Pedestrian-Cyclist Vault II"), QStringLiteral("mnuMOFV"),
              QStringLiteral("P2D  (%1) - Pedestrian-Cyclist Vault II")};
    m.openFilters = {QStringLiteral("Pedestrian-Cyclist Vault II (*.p2d) files"),
                     QStringLiteral("Pedestrian Vault (*.ped) files")};
    m.dialogTitle = QStringLiteral("Pedestrian Vault File");
    m.dialogFilter = QStringLiteral("Pedestrian Vault (*.P2D) files|*.P2D");
    m.helpPdf = QStringLiteral("moped.pdf");
    m.helpAnchor = QStringLiteral("#Module15");
    return m;
}

}  // namespace molvane::p2d

#include "moc_ped_vault_window.cpp"
