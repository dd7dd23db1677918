#include "calculators/hydroplane/hydroplane_window.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "calculators/hydroplane/hydroplane_file.h"
#include "core/auto_cycler.h"
#include "core/case_file.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/program_context.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/key_codes.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "forms/value_label.h"
#include "platform/help.h"

namespace molvane::h2o {

namespace {

QString Psi(double v, const Settings& s) { return TrimmedNumberText(v, s) + QStringLiteral("  PSI"); }

QString Plain(double v, const Settings& s) { return TrimmedNumberText(v, s); }

}  // namespace

frmH2O::frmH2O(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Hydroplane"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
    describeTables();
}

frmH2O::~frmH2O() = default;

void frmH2O::build() {
    const auto [root, left, right] = TwoColumns(this);

    GridBuilder in(Frame.add(1, new QGroupBox(QStringLiteral("Speed - Hydroplane"), this)));
    const QString pressureTip = QStringLiteral("Tire Air Pressure (PSI) - Navin : (Range 16 to 36 PSI)");
    const QString aspectTip = QStringLiteral("Tire Footprint (Width / Length) - Navin: (Range .6 to 1.4 Aspect Ratio)");
    addInput(in, {Pressure, InputUnit::None, &Case.pressure}, QStringLiteral("Air Pressure (PSI)"), pressureTip)
        .caption->setToolTip(pressureTip);
    addInput(in, {AspectRatio, InputUnit::None, &Case.aspectRatio}, QStringLiteral("Aspect Ratio"), aspectTip)
        .caption->setToolTip(aspectTip);
    in.text(QStringLiteral("If Aspect Ratio Unknown Use"))->setToolTip(QStringLiteral("Use to Compute Aspect Ratio"));
    addInput(in, {Width, InputUnit::Inches, &Case.width}, QStringLiteral("Width"),
             QStringLiteral("Width of Tire Footprint"));
    addInput(in, {Length, InputUnit::Inches, &Case.length}, QStringLiteral("Length"),
             QStringLiteral("Length of Tire Footprint"));
    in.text(QStringLiteral("If Length Unknown Use"))
        ->setToolTip(QStringLiteral("Use to Compute Length of Tire Footprint"));
    addInput(in, {DiameterH, InputUnit::Inches, &Case.diameterH}, QStringLiteral("H. Diameter"),
             QStringLiteral("Horizontal Diameter"))
        .caption->setToolTip(QStringLiteral("Measure from 9 to 3 (clock positions)"));
    addInput(in, {DiameterV, InputUnit::Inches, &Case.diameterV}, QStringLiteral("V. Diameter"),
             QStringLiteral("Vertical Diameter"))
        .caption->setToolTip(QStringLiteral("Measure from 6 to 12 (clock positions)"));
    in.options(Option1, {{0, QStringLiteral("Normal wear")}, {1, QStringLiteral("Bald tires")}});
    Option1(0)->setToolTip(QStringLiteral("NASA-Horne (Aircraft Spin-Down or \"Normal Wear\") Formula"));
    Option1(1)->setToolTip(QStringLiteral("NASA-Horne (Aircraft Spin-Up or \"Bald Tires\") Formula"));
    Option1(0)->setChecked(true);
    Option1.onClick([this](int i) { Option1_Click(i); });
    message = in.text({});
    message->setWordWrap(true);
    setNoteLine(message);
    left->addWidget(Frame(1));

    GridBuilder out(Frame.add(2, new QGroupBox(QStringLiteral("Output"), this)));
    out.output(Dataout, 0, QStringLiteral("Tire (NASA)"))->setToolTip(QStringLiteral("Normal/Bald"));
    addOutput(out, Dataout, 1, &Result.pressure, Psi, QStringLiteral("Air Pressure:"));
    addOutput(out, Dataout, 2, &Result.aspectRatio, Plain, QStringLiteral("Aspect Ratio:"));
    const struct {
        int title;
        const char* caption;
        const Quantity* speed;
    } speeds[] = {{8, "NASA-Horne (Aircraft) Formula", &Result.nasa},
                  {9, "Horne (Truck) Formula", &Result.truck},
                  {10, "Horne (Linear-Car) Formula", &Result.car},
                  {11, "Navin (Linear) Formula", &Result.navin}};
    int k = 3;
    for (const auto& sp : speeds) {
        LabelA.add(sp.title, out.text(QString::fromLatin1(sp.caption)));
        addOutput(out, Dataout, k, sp.speed, shows::SpeedPrimary, QStringLiteral("Speed:"))
            ->setToolTip(QStringLiteral("Primary Speed"));
        addOutput(out, Dataout, k + 1, sp.speed, shows::SpeedSecondary, QStringLiteral("Speed:"))
            ->setToolTip(QStringLiteral("Secondary Speed"));
        k += 2;
    }
    left->addWidget(Frame(2));

    GridBuilder cmd(Frame.add(3, new QGroupBox(this)));
    cmd.button(Command, 0, QStringLiteral("Open .H2O File"));
    cmd.button(Command, 1, QStringLiteral("Save .H2O File"));
    cmd.button(Command, 2, QStringLiteral("Formulae"));
    cmd.button(Command, 3, QStringLiteral("Compare Formulae*"));
    cmd.button(Command, 4, QStringLiteral("Finite Difference Analysis Menu"));
    cmd.span(checkNP());
    cmd.span(frameNP());
    right->addWidget(Frame(3));

    // The analysis menu: Minimum and Maximum of each variable, the range, the formula.
    GridBuilder m(Frame.add(0, new QGroupBox(QStringLiteral("Finite Difference Analysis Menu"), this)));
    menu = new TableMenuCells({QStringLiteral("Air Pressure"), QStringLiteral("Aspect Ratio"), QStringLiteral("Width"),
                               QStringLiteral("Length")},
                              false);
    menu->addTo(Label, FirstCell, 2, RangePercent, 0);
    menu->rangeLabel()->setCaption(QStringLiteral("1-100"));
    menu->rangeLabel()->setToolTip(QStringLiteral("Range Above and Below Baseline"));
    m.span(menu);
    std::vector<InputField> fields{{RangePercent, InputUnit::None, &Case.rangePercent, InputField::Kind::Kept}};
    for (int r = PressureRow; r <= LengthRow; ++r) {
        const InputUnit unit = r >= WidthRow ? InputUnit::Inches : InputUnit::None;
        fields.push_back({RowCell(r), unit, &Case.cells[size_t(r)].minimum, InputField::Kind::Cell});
        fields.push_back({RowCell(r) + 1, unit, &Case.cells[size_t(r)].maximum, InputField::Kind::Cell});
    }
    addInputFields(fields);
    m.options(Option2, {{1, QStringLiteral("NASA/Horne SD")},
                        {2, QStringLiteral("NASA/Horne SU")},
                        {3, QStringLiteral("Horne (Truck)")},
                        {4, QStringLiteral("Horne (Linear-Car)")},
                        {5, QStringLiteral("Navin (Linear)")}});
    Option2(1)->setToolTip(QStringLiteral("NASA-Horne (Aircraft Spin-Down or \"Normal Wear\") Formula"));
    Option2(2)->setToolTip(QStringLiteral("NASA-Horne (Aircraft Spin-Up or \"Bald Tires\") Formula"));
    Option2(3)->setToolTip(QStringLiteral("Horne (Truck) Formula"));
    Option2(4)->setToolTip(QStringLiteral("Horne (Linear-Car) Formula"));
    Option2(5)->setToolTip(QStringLiteral("Navin (Linear) Formula"));
    Option2(5)->setChecked(true);
    Option2.onClick([this](int i) { Option2_Click(i); });
    m.button(Command, 8, QStringLiteral("Finite Difference Analysis"));
    m.button(Command, 6, QStringLiteral("Cancel"));
    connect(menu->autoFillButton(), &QPushButton::clicked, this, [this] { Command_Click(10); });
    connect(menu->clearTableButton(), &QPushButton::clicked, this, [this] { Command_Click(9); });
    Command.onClick([this](int i) { Command_Click(i); });
    right->addWidget(Frame(0));
    Frame(0)->hide();

    FrameF = new QGroupBox(QStringLiteral("Formula"), this);
    auto* fl = new QVBoxLayout(FrameF);
    // Titles above their four lines: NASA/Horne, truck, car, Navin.
    const int order[] = {0, 1, 2, 3, 4, 17, 5, 6, 7, 8, 18, 9, 10, 11, 12, 19, 13, 14, 15, 16};
    for (int i : order) {
        QLabel* l = LabelF.add(i, new QLabel(FrameF));
        l->setWordWrap(true);
        fl->addWidget(l);
    }
    LabelF(0)->setText(QStringLiteral("NASA-Horne (Aircraft Spin Down) Formula"));
    right->addWidget(FrameF);
    FrameF->hide();

    auto* tablesFrame = Frame.add(5, new QGroupBox(QStringLiteral("Speed - Hydroplane"), this));
    auto* tl = new QVBoxLayout(tablesFrame);
    table = new TablePanel(H2oTableColumns, tablesFrame);
    tl->addWidget(table);
    root->addWidget(tablesFrame);
    tablesFrame->hide();
}

void frmH2O::describeTables() {
    TableDescription d;
    d.rows = MenuRows;
    d.cellAt = [](int row, int column) { return column < 2 ? RowCell(row) + column : -1; };
    d.firstCell = FirstCell;
    d.rangeIndex = RangePercent;
    d.intervalIndex = -1;
    d.limits.hasInterval = false;
    d.autoFillNumberTexts = true;
    d.nominal = [this](int r) { return AutoFillBase(r, Case, ctx().settings); };
    d.store = [this](int n, double v) { storeBound(n, v); };
    d.fdOptions = 5;
    d.fdQualifies = [](int) { return true; };
    d.selectFd = [this](int k) { Option2_Click(k); };
    d.showFiniteDifference = [this](TablePanel& p) {
        const auto text = [this](int n) { return Label(n) ? Label(n)->caption() : QString(); };
        const H2oFdGrid g = BuildH2oFdTable(Case, Formula(FdaFormula), text, ctx().settings);
        ShowFdGridPage(p, g, H2oTableColumns);
    };
    d.tablesFrame = Frame(5);
    d.panel = table;
    d.hideInputs = [this] {
        for (int f = 0; f <= 3; ++f) Frame(f)->hide();
        FrameF->hide();
    };
    d.showInputs = [this] {
        ShowMainFrames();
        Frame(0)->show();
    };
    d.returnToMenu = [this] {
        ShowMainFrames();
        Frame(0)->show();
        Label_Click(Pressure);
    };
    d.fdCommand = [this] { Command_Click(8); };
    tables = std::make_unique<TableWorkflow>(*this, std::move(d));
    tables->cycleFd = FdaFormula;
}

void frmH2O::ShowMainFrames() {
    for (int f : {1, 2, 3}) Frame(f)->show();
}

void frmH2O::Form_Resize() {
    ProgramContext& c = ctx();
    if (c.SuppressEvents) return;
    Frame(0)->hide();
    Frame(5)->hide();
    Command(4)->setEnabled(true);
    ShowMainFrames();
    showInputsInUnits();
    recompute();
    endRedisplay(Pressure);
}

void frmH2O::inputChanged(int, const QString&, double) {}

KeyWalk frmH2O::keyWalk() const {
    if (Frame(0)->isVisible()) return {Pressure, LastCell, {}};
    return {Pressure, DiameterV, {}};
}

SolveStatus frmH2O::solve() {
    const Settings& s = ctx().settings;
    Result = SolveH2o(Case, s);
    noteFields(Result.notes);
    // A length from the diameters is the case's length; an aspect ratio from the
    // footprint stands in for a typed one, which is given up as the window shows it.
    if (Result.derivedLength.given() && !(Case.length == Result.derivedLength)) {
        Case.length = Result.derivedLength;
        if (editLabelIndex() != Length) setBound(Length, Result.derivedLength);
    }
    if (Result.aspectFromFootprint && Case.aspectRatio.given() && editLabelIndex() != AspectRatio)
        setBound(AspectRatio, Quantity());
    Dataout(0)->setText(Case.normalWear ? QStringLiteral("Normal") : QStringLiteral("Bald"));
    LabelA(8)->setText(Result.nasaTitle);
    if (Result.solved()) {
        for (int i = 0; i < 20; ++i)
            if (QLabel* l = LabelF(i)) l->setText(Result.formula[size_t(i)]);
    } else {
        for (int i = 1; i <= 16; ++i) LabelF(i)->clear();
    }
    return Result.status;
}

bool frmH2O::Form_KeyPress(int ascii) { return ascii == key::Enter; }

void frmH2O::Option1_Click(int index) {
    Case.normalWear = index == 0;
    recompute();
}

void frmH2O::Option2_Click(int index) {
    if (index < NasaSpinDown || index > Navin) return;
    FdaFormula = index;
    tables->cycleFd = index;
    if (QRadioButton* o = Option2(index)) {
        const QSignalBlocker block(o);
        o->setChecked(true);
    }
}

void frmH2O::Command_Click(int index) {
    switch (index) {
        case 0:
            openCaseCommand();
            break;
        case 1:
            saveCaseCommand();
            break;
        case 2:
            OpenHelpPdf(QStringLiteral("SpeedH20.pdf"));
            break;
        case 3:
            Frame(0)->hide();
            Command(4)->setEnabled(true);
            FrameF->setVisible(!FrameF->isVisible());
            Label_Click(Pressure);
            break;
        case 4:
            Frame(0)->show();
            FrameF->hide();
            Command(4)->setEnabled(false);
            // A variable whose input is empty has nothing to vary: its bounds rest.
            for (int r = PressureRow; r <= LengthRow; ++r)
                for (int n : {RowCell(r), RowCell(r) + 1})
                    if (ValueLabel* l = Label(n)) l->setEnabled(!Label(r)->caption().isEmpty());
            Label_Click(FirstCell);
            break;
        case 6:
            Frame(0)->hide();
            Frame(3)->show();
            Command(4)->setEnabled(true);
            Label_Click(Pressure);
            break;
        case 8:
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

std::vector<FormView> frmH2O::layoutViews() {
    const auto start = [this] {
        refresh();
        FrameF->hide();
    };
    const auto withCase = [this, start] {
        start();
        enterInput(Pressure, QStringLiteral("35"));
        enterInput(AspectRatio, QStringLiteral(".7"));
    };
    return {
        {QStringLiteral("inputs, empty"), start},
        {QStringLiteral("inputs and outputs"), withCase},
        {QStringLiteral("formulae"), [this, withCase] { withCase(), Command_Click(3); }},
        {QStringLiteral("menu"), [this, withCase] { withCase(), Command_Click(4), Command_Click(10); }},
        {QStringLiteral("finite difference"),
         [this, withCase] { withCase(), Command_Click(4), Command_Click(10), Command_Click(8); }},
    };
}

void frmH2O::resetCase() {}

void frmH2O::readCase(CaseReader& reader) { ReadH2oFile(reader, Case); }

void frmH2O::writeCase(CaseWriter& writer) { WriteH2oFile(writer, Case); }

void frmH2O::caseLoaded() {
    if (QRadioButton* o = Option1(Case.normalWear ? 0 : 1)) {
        const QSignalBlocker block(o);
        o->setChecked(true);
    }
    Form::caseLoaded();
}

ModuleInfo frmH2O::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("H2O");
    m.extensions = {QStringLiteral("h2o")};
    m.title = QStringLiteral("Hydroplane Speed");
    m.formName = QStringLiteral("frmH2O");
    m.menu = {QStringLiteral("mnuSPDH2O"), QStringLiteral("Speed - Hydroplane"), QStringLiteral("mnuMOMisc"),
              QStringLiteral("H2O (%1) - Hydroplane Speed")};
    m.openFilters = {QStringLiteral("Hydroplaning Speed (*.h2o) files")};
    m.dialogTitle = QStringLiteral("Speed - Hydroplane File");
    m.dialogFilter = QStringLiteral("Speed - Hydroplane (*.h2o) files|*.h2o");
    m.helpPdf = QStringLiteral("moh2o.pdf");
    m.helpAnchor = QStringLiteral("#Module34");
    return m;
}

}  // namespace molvane::h2o
