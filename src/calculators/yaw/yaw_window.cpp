#include "calculators/yaw/yaw_window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "calculators/yaw/yaw_file.h"
#include "calculators/yaw/yaw_sketch.h"
#include "core/auto_cycler.h"
#include "core/case_file.h"
#include "core/graph_scheme.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/program_context.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "forms/copy_option.h"
#include "forms/form_builder.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "forms/value_label.h"
#include "platform/help.h"

namespace molvane::yaw {

namespace {

// The output formats the window's labels take beyond the shared ones.
QString Plain(double v, const Settings& s) { return FmtPlain(v, s).text; }
QString DegreesText(double v, const Settings& s) { return FmtDegreesText(v, s).text; }
QString FeetAsInches(double v, const Settings& s) { return FmtFeetAsInches(v, s).text; }
QString Seconds(double v, const Settings& s) { return FmtSeconds(v, s).text; }

}  // namespace

frmYaw::frmYaw(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Yaw/Critical Speed"));
    ApplyModuleInfo(*this, moduleInfo());
    actions_ = {[this] { DrawCurveGraphics(); }, [this] { AdvanceGraphView(); }};
    build();
    describeTables();
}

frmYaw::~frmYaw() = default;

void frmYaw::build() {
    const auto [root, left, right] = TwoColumns(this);

    // The binding table: every input, menu cell and output with its field and unit.
    GridBuilder in(Frame.add(1, new QGroupBox(QStringLiteral("Critical Speed"), this)));
    addInput(in, {Radius, InputUnit::Length, &Case.radius}, QStringLiteral("Radius"), QStringLiteral("Curve Radius"));
    Label7 = in.text(QStringLiteral("or"));
    addInput(in, {Chord, InputUnit::Length, &Case.chord}, QStringLiteral("Chord"), QStringLiteral("Chord"));
    addInput(in, {MiddleOrdinate, InputUnit::Length, &Case.middleOrdinate}, QStringLiteral("Middle Ordinate"),
             QStringLiteral("Middle Ordinate"));
    in.text(QStringLiteral("Surface"));
    addInput(in, {Mu, InputUnit::None, &Case.mu}, QStringLiteral("Mu"), QStringLiteral("Surface Friction"));
    Option4 = new QRadioButton(QStringLiteral("fa"));
    Option4->setToolTip(QStringLiteral("Drag Factor from the Drag Factor window"));
    Option4->setAutoExclusive(false);
    in.span(Option4);
    setDragFactorOption(Option4, Mu);
    in.text(QStringLiteral("+/-"));
    addInput(in, {Superelevation, InputUnit::None, &Case.superelevation}, QStringLiteral("Superelevation"),
             QStringLiteral("Superelevation"));
    in.text(QStringLiteral("Optional"));
    addInput(in, {Track, InputUnit::Depth, &Case.track}, QStringLiteral("Vehicle Track"),
             QStringLiteral("Vehicle Track"));
    auto* note = new QLabel(Frame(1));
    note->setWordWrap(true);
    in.span(note);
    setNoteLine(note);
    left->addWidget(Frame(1));

    GridBuilder out(Frame.add(2, new QGroupBox(QStringLiteral("Output"), this)));
    addOutput(out, Dataout, 0, &Result.adjustedRadius, shows::Length, QStringLiteral("Radius (Adj.):"));
    if (auto* grid = qobject_cast<QGridLayout*>(Frame(2)->layout())) {
        int row = 0, col = 0, rows = 0, cols = 0;
        grid->getItemPosition(grid->indexOf(Dataout(0)), &row, &col, &rows, &cols);
        if (QLayoutItem* item = grid->itemAtPosition(row, 0)) LabelA.add(0, qobject_cast<QLabel*>(item->widget()));
    }
    addOutput(out, Dataout, 1, &Result.chord, shows::Length, QStringLiteral("Chord:"));
    addOutput(out, Dataout, 2, &Result.middleOrdinate, shows::Length, QStringLiteral("Middle Ordinate:"));
    addOutput(out, Dataout, 3, &Result.track, FeetAsInches, QStringLiteral("Vehicle Track:"));
    addOutput(out, Dataout, 4, &Result.radius, shows::Length, QStringLiteral("Radius:"));
    addOutput(out, Dataout, 5, &Result.arcAngle, DegreesText, QStringLiteral("Arc Angle:"));
    addOutput(out, Dataout, 6, &Result.mu, Plain, QStringLiteral("Mu:"));
    addOutput(out, Dataout, 7, &Result.superelevation, Plain, QStringLiteral("Superelevation :"));
    addOutput(out, Dataout, 8, &Result.friction, Plain, QStringLiteral("Friction Factor:"));
    addOutput(out, Dataout, 9, &Result.friction, shows::AccelPrimary, QStringLiteral("Rate:"));
    addOutput(out, Dataout, 10, &Result.friction, shows::AccelSecondary, QStringLiteral("Rate:"));
    addOutput(out, Dataout, 11, &Result.time, Seconds, QStringLiteral("Time           (Sc):"));
    addOutput(out, Dataout, 12, &Result.arcLength, shows::Length, QStringLiteral("Distance     (Sc):"));
    addOutput(out, Dataout, 13, &Result.speed, shows::SpeedPrimary, QStringLiteral("Speed:"))
        ->setToolTip(QStringLiteral("Primary Speed"));
    addOutput(out, Dataout, 14, &Result.speed, shows::SpeedSecondary, QStringLiteral("Speed:"))
        ->setToolTip(QStringLiteral("Secondary Speed"));
    copy = new CopyOption(Dataout(13), Frame(2));
    out.span(copy->button());
    left->addWidget(Frame(2));

    GridBuilder cmd(Frame.add(3, new QGroupBox(this)));
    cmd.button(Command, 0, QStringLiteral("Graphics"));
    cmd.button(Command, 1, QStringLiteral("Formulae"));
    cmd.button(Command, 7, QStringLiteral("Formulae*"));
    cmd.button(Command, 2, QStringLiteral("Open .YAW File"));
    cmd.button(Command, 3, QStringLiteral("Save .YAW File"));
    cmd.button(Command, 4, QStringLiteral("Iteration / FDA"));
    cmd.span(checkNP());
    cmd.span(frameNP());
    right->addWidget(Frame(3));

    // Iteration / FDA menu.
    GridBuilder m(Frame.add(0, new QGroupBox(QStringLiteral("Iteration / FDA Menu"), this)));
    menu = new TableMenuCells({QStringLiteral("Radius"), QStringLiteral("Chord"), QStringLiteral("Mid. Ord."),
                               QStringLiteral("Friction (Mu)")},
                              true);
    menu->addTo(Label, FirstCell, 3, RangePercent, IntervalPercent);
    menu->rangeLabel()->setCaption(QStringLiteral("1-100"));
    menu->intervalLabel()->setCaption(QStringLiteral("1-200"));
    m.span(menu);
    std::vector<InputField> fields{{RangePercent, InputUnit::None, &Case.rangePercent, InputField::Kind::Kept},
                                   {IntervalPercent, InputUnit::None, &Case.intervalPercent, InputField::Kind::Kept}};
    for (int r = RadiusRow; r <= FrictionRow; ++r) {
        MenuCells& c = Case.cells[size_t(r)];
        const InputUnit unit = r == FrictionRow ? InputUnit::None : InputUnit::Length;
        fields.push_back({RowCell(r), unit, &c.minimum, InputField::Kind::Cell});
        fields.push_back({RowCell(r) + 1, unit, &c.maximum, InputField::Kind::Cell});
        fields.push_back({RowCell(r) + 2, unit, &c.interval, InputField::Kind::Cell});
        Label(RowCell(r) + 2)->setToolTip(QStringLiteral("Not Required for Finite Difference Analysis"));
    }
    addInputFields(fields);
    m.options(Option1, {{3, QStringLiteral("Radius")},
                        {4, QStringLiteral("Chord")},
                        {5, QStringLiteral("Mid. Ord.")},
                        {6, QStringLiteral("Friction (Mu)")}});
    Option1.onClick([this](int i) { Option1_Click(i); });
    Check1 = new QCheckBox(QStringLiteral("Send to Doc"));
    Check1->setToolTip(QStringLiteral("Use Report Form to OPEN document"));
    m.span(Check1);
    m.button(Command, 5, QStringLiteral("Iteration Tables"));
    m.button(Command, 8, QStringLiteral("Finite Difference"));
    m.button(Command, 6, QStringLiteral("Cancel"));
    connect(menu->autoFillButton(), &QPushButton::clicked, this, [this] { Command_Click(10); });
    connect(menu->clearTableButton(), &QPushButton::clicked, this, [this] { Command_Click(9); });
    Command.onClick([this](int i) { Command_Click(i); });
    right->addWidget(Frame(0));
    Frame(0)->hide();

    // Formula panel, in the menu's place.
    FrameF = new QGroupBox(QStringLiteral("Formula"), this);
    auto* fl = new QVBoxLayout(FrameF);
    for (int i = 1; i <= 4; ++i) {
        QLabel* l = LabelF.add(i, new QLabel(FrameF));
        l->setWordWrap(true);
        fl->addWidget(l);
    }
    right->addWidget(FrameF);
    FrameF->hide();

    // The first graphics page beside the command bar; the second, larger, in the
    // inputs' place.
    PictureBox* small = Picture1.add(0, new PictureBox(this));
    small->setMinimumSize(330, 330);
    right->addWidget(small);
    PictureBox* large = Picture1.add(1, new PictureBox(this));
    large->setMinimumSize(500, 500);
    root->addWidget(large);
    for (int i = 0; i <= 1; ++i) {
        ConnectPictureActions(*Picture1(i), *this, actions_);
        Picture1(i)->hide();
    }
    right->addStretch();

    // Tables page.
    auto* tablesFrame = Frame.add(5, new QGroupBox(QStringLiteral("Critical Speed Tables"), this));
    auto* tl = new QVBoxLayout(tablesFrame);
    table = new TablePanel(YawTableColumns, tablesFrame);
    tl->addWidget(table);
    root->addWidget(tablesFrame);
    tablesFrame->hide();
    if (QRadioButton* o = Option1(3)) {
        const QSignalBlocker block(o);
        o->setChecked(true);
    }
}

void frmYaw::describeTables() {
    TableDescription d;
    d.rows = MenuRows;
    d.firstCell = FirstCell;
    d.rangeIndex = RangePercent;
    d.intervalIndex = IntervalPercent;
    d.autoFillNumberTexts = true;
    d.nominal = [this](int r) { return AutoFillBase(r, Case, ctx().settings); };
    d.store = [this](int n, double v) { storeBound(n, v); };
    d.iterationOptions = MenuRows;
    d.iterationQualifies = [this](int r) { return AnyCellNonZero(tables->rowCaptions(r)); };
    d.selectIteration = [this](int r) { Option1_Click(r + 2); };
    d.buildPage = [this](int page, bool allRows) {
        const YawTable t = BuildYawTable(Case, TableRow, page, allRows, ctx().settings);
        return IterationTablePage{t.page, t.variableHeading, t.headings};
    };
    d.showFiniteDifference = [this](TablePanel& p) {
        const auto text = [this](int n) { return Label(n) ? Label(n)->caption() : QString(); };
        const YawFdGrid g = BuildYawFdTable(Case, text, ctx().settings);
        ShowFdGridPage(p, g, YawTableColumns);
        p.setCell(16, 4, g.cell[4][16]);
        p.setCell(16, 5, g.cell[5][16]);
        p.setCellBold(16, 4, true);
    };
    d.tablesFrame = Frame(5);
    d.panel = table;
    d.sendToDoc = Check1;
    d.hideInputs = [this] {
        for (int f = 0; f <= 3; ++f) Frame(f)->hide();
        FrameF->hide();
        hidePictures();
    };
    d.showInputs = [this] {
        ShowInputFrames();
        Frame(0)->show();
    };
    d.returnToMenu = [this] {
        ShowInputFrames();
        Frame(0)->show();
        Label_Click(Label(FirstCell) && !Label(FirstCell)->caption().isEmpty() ? FirstCell : RowCell(ChordRow));
    };
    d.iterationCommand = [this] { Command_Click(5); };
    d.fdCommand = [this] { Command_Click(8); };
    tables = std::make_unique<TableWorkflow>(*this, std::move(d));
}

// ---- Inputs -------------------------------------------------------------------------

void frmYaw::ShowInputFrames() {
    for (int f : {1, 2, 3}) Frame(f)->show();
}

void frmYaw::hidePictures() {
    for (int i = 0; i <= 1; ++i) Picture1(i)->hide();
    GraphView = 0;
}

void frmYaw::Form_Resize() {
    copy->reset();
    hidePictures();
    Frame(5)->hide();
    ShowInputFrames();
    if (ctx().SuppressEvents) return;
    showInputsInUnits();
    recompute();
    endRedisplay(Radius);
}

void frmYaw::inputChanged(int index, const QString& text, double) {
    copy->reset();
    if (index < Radius || index > Track) return;
    // The curve is a radius or a chord with its middle ordinate: typing one gives up
    // the other.
    if (index == Radius && !text.isEmpty()) {
        setBound(Chord, Quantity());
        setBound(MiddleOrdinate, Quantity());
    } else if ((index == Chord || index == MiddleOrdinate) && !text.isEmpty()) {
        setBound(Radius, Quantity());
    }
    Command(4)->setEnabled(true);
    Frame(0)->hide();
}

KeyWalk frmYaw::keyWalk() const {
    KeyWalk k;
    if (Frame(0)->isVisible())
        for (int i = FirstCell; i <= LastCell; ++i) k.order.push_back(i);
    else
        for (int i = Radius; i <= Track; ++i) k.order.push_back(i);
    return k;
}

bool frmYaw::keysWalk() const { return !(GraphView > 1 && Picture1(ActiveGraph)->isVisible()); }

SolveStatus frmYaw::solve() {
    Result = SolveCriticalSpeed(Case, ctx().settings);
    noteFields(Result.notes);
    Label7->setText(CurveMessage(Result));
    Frame(2)->setEnabled(Result.solved());
    const bool adjusted = Result.adjustedRadius.given();
    if (LabelA(0)) LabelA(0)->setVisible(adjusted);
    Dataout(0)->setVisible(adjusted);
    // A case that does not solve shows no formula of an earlier one.
    for (int i = 1; i <= 4; ++i) LabelF(i)->setText(Result.formula[size_t(i - 1)]);
    if (GraphView > 0 && Picture1(ActiveGraph)->isVisible()) DrawCurveGraphics();
    return Result.status;
}

bool frmYaw::Form_KeyPress(int ascii) {
    if (ascii == 13) return true;  // Enter only walks the inputs
    return PictureKeyPress(Picture1(ActiveGraph), actions_, ascii);
}

// ---- Graphics -----------------------------------------------------------------------

void frmYaw::AdvanceGraphView() {
    GraphView = GraphView == 2 ? 1 : GraphView + 1;
    Option4->setChecked(false);
    Command_Click(0);
}

void frmYaw::DrawCurveGraphics() {
    ProgramContext& c = ctx();
    Frame(0)->hide();
    Command(4)->setEnabled(true);
    if (GraphView > 1 && TextS) TextS->hide();
    PictureBox* pic = Picture1(ActiveGraph);
    pic->SetAutoRedraw(true);
    pic->Cls();
    ApplyGraphicsScheme(*pic, c.settings, c.QbColorTable, c.GraphPalette);
    pic->show();
    pic->raise();
    CurveSketch sketch;
    sketch.radius = Result.radius.or0();
    sketch.arcAngle = Result.arcAngle.or0();
    sketch.middleOrdinate = Case.middleOrdinate.or0();
    DrawCurveSketch(*pic, sketch, c.GraphPalette);
    pic->update();
}

// ---- Menu ----------------------------------------------------------------------------

void frmYaw::openMenu() {
    hidePictures();
    for (int i = FirstCell; i <= RowCell(MidOrdinateRow) + 2; ++i) Label(i)->setEnabled(true);
    for (int o : {3, 4, 5}) Option1(o)->setEnabled(true);
    if (!Frame(1)->isVisible()) ShowInputFrames();
    Frame(0)->show();
    FrameF->hide();
    Command(4)->setEnabled(false);
    // The menu offers the variables of the curve as it is given.
    if (Case.radius.nonZero()) {
        for (int i = RowCell(ChordRow); i <= RowCell(MidOrdinateRow) + 2; ++i) Label(i)->setEnabled(false);
        Option1(4)->setEnabled(false);
        Option1(5)->setEnabled(false);
        Option1_Click(3);
    } else {
        for (int i = FirstCell; i <= FirstCell + 2; ++i) Label(i)->setEnabled(false);
        Option1(3)->setEnabled(false);
        Option1_Click(4);
    }
    settleLayout();
}

void frmYaw::Option1_Click(int index) {
    if (index < 3 || index > 6) return;
    TableRow = index - 2;
    tables->cycleIteration = TableRow;
    if (QRadioButton* o = Option1(index)) {
        const QSignalBlocker block(o);
        o->setChecked(true);
    }
    if (Frame(0)->isVisible()) Label_Click(RowCell(TableRow));
}

void frmYaw::Command_Click(int index) {
    switch (index) {
        case 0:
            FrameF->hide();
            for (int i = 0; i <= 1; ++i) Picture1(i)->hide();
            GraphView = GraphView == 0 ? 1 : (GraphView == 1 ? 0 : 2);
            if (GraphView == 1) ActiveGraph = 0;
            if (GraphView == 2) {
                // The large page takes the inputs' place.
                ActiveGraph = 1;
                for (int f : {0, 1, 2, 3}) Frame(f)->hide();
                if (TextS) TextS->hide();
            } else {
                ShowInputFrames();
            }
            if (GraphView != 0) DrawCurveGraphics();
            settleLayout();
            if (GraphView <= 1) Label_Click(Radius);
            break;
        case 1:
            OpenHelpPdf(QStringLiteral("yaw.pdf"));
            break;
        case 2:
            openCaseCommand();
            break;
        case 3:
            saveCaseCommand();
            break;
        case 4:
            openMenu();
            break;
        case 5:
            tables->fdShown = false;
            FrameF->hide();
            tables->runIterationTables();
            break;
        case 6:
            Frame(0)->hide();
            Frame(3)->show();
            Command(4)->setEnabled(true);
            Label_Click(Radius);
            break;
        case 7:
            FrameF->setVisible(!FrameF->isVisible());
            hidePictures();
            ShowInputFrames();
            settleLayout();
            Label_Click(Radius);
            break;
        case 8:
            tables->fdShown = true;
            FrameF->hide();
            tables->runFiniteDifference();
            break;
        case 9:
            tables->clearTable();
            break;
        case 10:
            tables->autoFill();
            break;
        default:
            break;
    }
}

// ---- Views ---------------------------------------------------------------------------

std::vector<FormView> frmYaw::layoutViews() {
    const auto start = [this] {
        refresh();
        Command_Click(6);
        FrameF->hide();
    };
    const auto withCase = [this, start] {
        start();
        enterInput(Chord, QStringLiteral("200"));
        enterInput(MiddleOrdinate, QStringLiteral("20"));
        enterInput(Mu, QStringLiteral(".7"));
        enterInput(Superelevation, QStringLiteral(".02"));
        enterInput(Track, QStringLiteral("60"));
    };
    return {
        {QStringLiteral("inputs, empty"), start},
        {QStringLiteral("inputs and outputs"), withCase},
        {QStringLiteral("formulae"), [this, withCase] { withCase(), Command_Click(7); }},
        {QStringLiteral("menu"), [this, withCase] { withCase(), Command_Click(4), Command_Click(10); }},
        {QStringLiteral("iteration table"),
         [this, withCase] { withCase(), Command_Click(4), Command_Click(10), Command_Click(5); }},
        {QStringLiteral("finite difference"),
         [this, withCase] { withCase(), Command_Click(4), Command_Click(10), Command_Click(8); }},
        {QStringLiteral("graphics, first page"), [this, withCase] { withCase(), Command_Click(0); }},
        {QStringLiteral("graphics, second page"),
         [this, withCase] { withCase(), Command_Click(0), AdvanceGraphView(); }},
    };
}

// ---- Case file -----------------------------------------------------------------------

void frmYaw::resetCase() {}

void frmYaw::readCase(CaseReader& reader) { ReadYawFile(reader, Case); }

void frmYaw::writeCase(CaseWriter& writer) { WriteYawFile(writer, Case); }

ModuleInfo frmYaw::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("YAW");
    m.extensions = {QStringLiteral("yaw")};
    m.title = QStringLiteral("Yaw/Critical Speed");
    m.formName = QStringLiteral("frmYaw");
    m.menu = {QStringLiteral("mnuMOYCSC"), QStringLiteral("Critical Speed of Curve - Yaw"), QStringLiteral("mnuMOYC"),
              QStringLiteral("YAW (%1) - Yaw/Critical Speed")};
    m.openFilters = {QStringLiteral("Yaw/Critical Speed (*.yaw) files")};
    m.dialogTitle = QStringLiteral("Yaw - Critical Speed File");
    m.dialogFilter = QStringLiteral("Yaw - Critical Speed (*.yaw) files|*.yaw");
    m.helpPdf = QStringLiteral("moyaw.pdf");
    m.helpAnchor = QStringLiteral("#Module17");
    return m;
}

}  // namespace molvane::yaw
