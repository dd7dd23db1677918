#include "momentum/vector/vector_window.h"

#include <QtCore/QEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "core/auto_cycler.h"
#include "core/case_file.h"
#include "core/handover.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/program_context.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "forms/text_fit.h"
#include "forms/twips.h"
#include "momentum/pdof/pdof_file.h"
#include "momentum/vector/vec_file.h"
#include "momentum/vector/vec_transfer.h"

namespace molvane::vec {

namespace {

// Caption colours of the mode boxes: the chosen mode in dark red.
const char* const ChosenStyle = "color: rgb(192, 0, 0);";
const char* const PlainStyle = "color: rgb(0, 0, 0);";

// The grid row of a widget laid out in `g`.
int GridRow(QGridLayout* g, QWidget* w) {
    int row = 0, column = 0, rows = 0, columns = 0;
    const int i = g->indexOf(w);
    if (i >= 0) g->getItemPosition(i, &row, &column, &rows, &columns);
    return row;
}

// Moves a row's value and unit into the row of another input, so the two share one
// place and the mode shows one of them.
void ShareRow(QGridLayout* g, const InputRow& moved, int row) {
    g->removeWidget(moved.value);
    g->removeWidget(moved.unit);
    g->addWidget(moved.value, row, 1);
    g->addWidget(moved.unit, row, 2);
    moved.caption->hide();
}

// The display texts of the speed legend, the formulae and the angle lines sit in the
// picture: their labels, by index, with where the design puts them (twips).
struct PictureLabel {
    int index;
    int left, top;
    bool rightAligned = false;
};

}  // namespace

frmVector::frmVector(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Vectors (EDR - Momentum)"));
    ApplyModuleInfo(*this, moduleInfo());
    ResetVecCase(Case);
    build();
    describeTables();
}

frmVector::~frmVector() = default;

ModuleInfo frmVector::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("VEC");
    m.extensions = {QStringLiteral("vec")};
    m.title = QStringLiteral("Vectors (EDR - Momentum)");
    m.formName = QStringLiteral("frmVector");
    m.menu = {QStringLiteral("mnuVector"), QStringLiteral("Vectors (EDR - Momentum)"), QStringLiteral("mnuVectors"),
              QStringLiteral("Vectors (EDR-Momentum) (%1)")};
    m.openFilters = {QStringLiteral("Vectors (EDM-DeltaV) (*.vec) files")};
    m.dialogTitle = QStringLiteral("Vector File");
    m.dialogFilter = QStringLiteral("Vector (*.vec) files|*.vec");
    m.helpPdf = QStringLiteral("movec.pdf");
    m.helpAnchor = QStringLiteral("#Module58");
    // A case handed over while the default window is open is read there and then.
    m.receive = [](QObject* window) {
        auto* w = qobject_cast<frmVector*>(window);
        if (!w) return;
        ProgramContext& c = ctx();
        const QString name = c.CaseFileName;
        c.LoadOnOpen = false;
        w->loadCase(name);
        w->refresh();
        w->raise();
    };
    return m;
}

// ---- Layout: the binding table ---------------------------------------------------------

void frmVector::build() {
    QWidget* page = this->page();
    const auto [root, left, right] = TwoColumns(this);
    buildInputs(page);
    for (int f : {1, 2, 3, 4}) left->addWidget(Frame(f));
    MessageLine = new QLabel(page);
    MessageLine->setWordWrap(true);
    MessageLine->setStyleSheet(QString::fromLatin1(ChosenStyle));
    setNoteLine(MessageLine);
    left->addWidget(MessageLine);
    left->addStretch(1);

    buildPicture(page);
    right->addWidget(Picture1, 1);
    buildMenu(page);
    right->addWidget(Frame(5));
    Frame(5)->hide();
    right->addStretch(1);

    auto* tablesFrame = Frame.add(8, new QGroupBox(QStringLiteral("Vectors (EDR - Momentum) Tables"), page));
    auto* tl = new QVBoxLayout(tablesFrame);
    table = new TablePanel(VectorTableColumns, tablesFrame);
    tl->addWidget(table);
    root->addWidget(tablesFrame);
    tablesFrame->hide();
}

void frmVector::buildInputs(QWidget* page) {
    const InputUnit speed = InputUnit::Speed, angle = InputUnit::None, weight = InputUnit::Weight;
    GridBuilder dv(Frame.add(1, new QGroupBox(QStringLiteral("DeltaV (EDR)"), page)));
    Label2.add(0, addInput(dv, {DV1Lng, speed, &Case.input(DV1Lng)}, QStringLiteral("Lng. DeltaV1 (X):"),
                           QStringLiteral("Longitudinal DeltaV1 (X):"))
                      .caption);
    Label2.add(1, addInput(dv, {DV1Lat, speed, &Case.input(DV1Lat)}, QStringLiteral("Lat. DeltaV1 (Y):"),
                           QStringLiteral("Lateral DeltaV1 (Y):"))
                      .caption);
    const QString pdofTip =
        QStringLiteral("PDOF1 (User Specified) - Measured from Extended Horizontal clockwise to Extended PDOF");
    Label2.add(2,
               addInput(dv, {Pdof1, angle, &Case.input(Pdof1)}, QStringLiteral("PDOF1 (Degrees):"), pdofTip).caption);
    Label2(2)->setToolTip(pdofTip);

    // Angles: the mode boxes stand where the captions of Angle2 and Angle3 stand, and
    // each speed shares the place of the angle it replaces.
    GridBuilder an(Frame.add(2, new QGroupBox(QStringLiteral("Angles (LHCS)"), page)));
    QGridLayout* ag = an.grid();
    const InputRow a2 = addInput(an, {Angle2, angle, &Case.input(Angle2)}, QStringLiteral("Angle2:"),
                                 QStringLiteral("Angle2 (LHCS Only)"));
    const InputRow a3 = addInput(an, {Angle3, angle, &Case.input(Angle3)}, QStringLiteral("Angle3:"),
                                 QStringLiteral("Angle3 (LHCS Only)"));
    const InputRow a4 = addInput(an, {Angle4, angle, &Case.input(Angle4)}, QStringLiteral("Angle4 (Degrees):"),
                                 QStringLiteral("Angle4 (LHCS Only)"));
    Label2.add(5, a4.caption);
    const InputRow v1 = addInput(an, {SpeedV1, speed, &Case.speedV1}, QStringLiteral("Speed V1:"));
    const InputRow v3 = addInput(an, {SpeedV3, speed, &Case.speedV3}, QStringLiteral("Speed V3:"));
    const InputRow diff =
        addInput(an, {AngleDifference, angle, &Case.angleDifference}, QStringLiteral("Angle Difference: (A2 - A4):"));
    ShareRow(ag, v1, GridRow(ag, a2.value));
    ShareRow(ag, v3, GridRow(ag, a3.value));
    ShareRow(ag, diff, GridRow(ag, a4.value));
    for (int k = 0; k < 2; ++k) {
        const InputRow& r = k == 0 ? a2 : a3;
        auto* box = Check3.add(k, new QCheckBox(page));
        ag->addWidget(box, GridRow(ag, r.value), 0);
        r.caption->hide();
    }
    Check3.onClick([this](int i) { Check3_Click(i); });

    GridBuilder wt(Frame.add(3, new QGroupBox(QStringLiteral("Slip Angle and Weights"), page)));
    QGridLayout* wg = wt.grid();
    const InputRow slip = addInput(wt, {SlipAngle, angle, &Case.input(SlipAngle)}, QStringLiteral("Slip Angle:"),
                                   QStringLiteral("Angle between the Longitudinal Axis of Vehicle 1 and its "
                                                  "Pre-Impact Direction of Travel"));
    const InputRow adjust =
        addInput(wt, {AdjustmentAngle, angle, &Case.adjustmentAngle}, QStringLiteral("Adjustment Angle:"));
    ShareRow(wg, adjust, GridRow(wg, slip.value));
    slip.caption->hide();
    Check4 = new QCheckBox(page);
    wg->addWidget(Check4, GridRow(wg, slip.value), 0);
    connect(Check4, &QCheckBox::clicked, this, [this] { Check4_Click(); });
    Label2.add(7, addInput(wt, {Weight1, weight, &Case.input(Weight1)}, QStringLiteral("Weight (1):"),
                           QStringLiteral("Weight of Vehicle 1"))
                      .caption);
    Label2.add(8, addInput(wt, {Weight2, weight, &Case.input(Weight2)}, QStringLiteral("Weight (2):"),
                           QStringLiteral("Weight of Vehicle 2"))
                      .caption);

    // Commands.
    auto* commands = Frame.add(4, new QGroupBox(QStringLiteral("Vectors"), page));
    auto* cg = new QGridLayout(commands);
    const struct {
        int index;
        const char* caption;
        const char* tip;
    } buttons[] = {{1, "Iteration/FDA", "Iteration Tables and Finite Difference Analysis"},
                   {2, "Formulae*", "Toggles the Formulae page"},
                   {3, "C", "Clears every input"},
                   {4, "Open  .VEC File", "Open a Vector File"},
                   {5, "Save  .VEC File", "Save a Vector File"},
                   {6, ">LMO", "Transfer to 360 Linear Momentum"},
                   {7, ">DLM", "Transfer to the Digital Momentum Diagram"},
                   {8, ">DI Ruzi", "Transfer to 360 Momentum Omni"}};
    for (const auto& b : buttons) {
        auto* button = Command.add(b.index, new QPushButton(QString::fromLatin1(b.caption), commands));
        button->setAutoDefault(false);
        button->setToolTip(QString::fromLatin1(b.tip));
        cg->addWidget(button, (b.index - 1) / 3, (b.index - 1) % 3);
    }
    Command.onClick([this](int i) { Command_Click(i); });
    checkNP()->setText(QStringLiteral("N"));
    checkNP()->setToolTip(QStringLiteral("Number pad"));
    cg->addWidget(checkNP(), 2, 2);
    cg->addWidget(frameNP(), 3, 0, 1, 3);
    showModes();
}

void frmVector::buildPicture(QWidget* page) {
    Picture1 = new PictureBox(page);
    Picture1->setMinimumSize(560, 380);
    // The picture's labels: restitution, speed legend, formulae, the angles.
    std::vector<PictureLabel> places{{0, 60, 4860}, {41, 60, 4500}, {42, 9000, 4500}};
    for (int k = 0; k < 12; ++k) places.push_back({7 + k, 30 + 1950 * (k / 2), 5490 + 300 * (k % 2)});
    const int tops[10] = {90, 450, 1020, 1380, 1920, 2280, 2820, 3180, 3720, 4080};
    for (int k = 0; k < 10; ++k) places.push_back({19 + k, 60, tops[k]});
    for (int k = 0; k < 10; ++k) places.push_back({29 + k, 11625, tops[k], true});
    for (int k = 0; k < 5; ++k) places.push_back({50 + k, 8700, 90 + 270 * k});
    for (const PictureLabel& p : places) {
        auto* l = Label1.add(p.index, new QLabel(Picture1));
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setProperty("left", p.left);
        l->setProperty("top", p.top);
        l->setProperty("rightAligned", p.rightAligned);
    }
    Label1(0)->setToolTip(QStringLiteral("Coefficient of Restored System Velocity (Restitution)"));
    Picture1->installEventFilter(this);
    connect(Picture1, &PictureBox::MouseDown, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseDown(b, sh, x, y); });
    connect(Picture1, &PictureBox::MouseMove, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseMove(b, sh, x, y); });
}

void frmVector::buildMenu(QWidget* page) {
    auto* frame = Frame.add(5, new QGroupBox(QStringLiteral("Iteration Menu"), page));
    auto* fl = new QGridLayout(frame);
    const QStringList names{QStringLiteral("DV1x"), QStringLiteral("A2"),    QStringLiteral("A3"),
                            QStringLiteral("A4"),   QStringLiteral("PDOF1"), QStringLiteral("SlipA"),
                            QStringLiteral("W1"),   QStringLiteral("W2")};
    menu = new TableMenuCells(names, true);
    menu->addTo(Label, FirstCell, 3, RangePercent, IntervalPercent);
    const InputField::Kind cell = InputField::Kind::Cell, kept = InputField::Kind::Kept;
    std::vector<InputField> fields{{RangePercent, InputUnit::None, &Case.rangePercent, kept},
                                   {IntervalPercent, InputUnit::None, &Case.intervalPercent, kept}};
    for (int r = DV1LngRow; r <= W2Row; ++r) {
        const InputUnit unit = r == DV1LngRow               ? InputUnit::Speed
                               : (r == W1Row || r == W2Row) ? InputUnit::Weight
                                                            : InputUnit::None;
        MenuCells& c = Case.cells[size_t(r)];
        fields.push_back({RowCell(r), unit, &c.minimum, cell});
        fields.push_back({RowCell(r) + 1, unit, &c.maximum, cell});
        fields.push_back({RowCell(r) + 2, unit, &c.interval, cell});
    }
    addInputFields(fields);
    // The slip-angle line stays out of sight: the Auto~Cycler alone reaches it.
    for (int col = 0; col < 3; ++col) menu->cell(SlipRow - 1, col)->hide();
    fl->addWidget(menu, 0, 0, 1, 3);

    // The two variable columns "1" and "2" ("N/A" for no second variable).
    auto* first = new QGroupBox(QStringLiteral("1"), frame);
    auto* second = new QGroupBox(QStringLiteral("2"), frame);
    auto* g1 = new QVBoxLayout(first);
    auto* g2 = new QVBoxLayout(second);
    for (int k = DV1LngRow; k <= W2Row; ++k) {
        auto* o6 = Option6.add(k, new QRadioButton(names[k - 1], first));
        auto* o7 = Option7.add(k, new QRadioButton(names[k - 1], second));
        g1->addWidget(o6);
        g2->addWidget(o7);
        if (k == SlipRow) o6->hide(), o7->hide();
    }
    g2->addWidget(Option7.add(0, new QRadioButton(QStringLiteral("N/A"), second)));
    Option6(DV1LngRow)->setChecked(true);
    Option6.onClick([this](int i) { Option6_Click(i); });
    Option7.onClick([this](int i) { Option7_Click(i); });
    fl->addWidget(first, 1, 0);
    fl->addWidget(second, 1, 1);

    auto* buttons = new QWidget(frame);
    auto* bl = new QVBoxLayout(buttons);
    for (auto [index, caption] : {std::pair{1, "Iteration Tables"}, {2, "Finite Difference"}, {0, "Cancel"}}) {
        auto* b = Command3.add(index, new QPushButton(QString::fromLatin1(caption), buttons));
        b->setAutoDefault(false);
        bl->addWidget(b);
    }
    Check2 = new QCheckBox(QStringLiteral("Send to Doc"), buttons);
    bl->addWidget(Check2);
    bl->addStretch(1);
    Command3.onClick([this](int i) { Command3_Click(i); });
    fl->addWidget(buttons, 1, 2);
    connect(menu->autoFillButton(), &QPushButton::clicked, this, [this] { Command_Click(10); });
    connect(menu->clearTableButton(), &QPushButton::clicked, this, [this] { Command_Click(9); });
}

void frmVector::describeTables() {
    TableDescription d;
    d.rows = MenuRows;
    d.firstCell = FirstCell;
    d.rangeIndex = RangePercent;
    d.intervalIndex = IntervalPercent;
    d.autoFillKeepsPercentages = true;
    d.autoFillNumberTexts = true;
    d.nominal = [this](int r) { return AutoFillBase(r, Result, ctx().settings); };
    d.autoFillKind = [](int r) {
        return r >= A2Row && r <= SlipRow ? AutoFillKind::AdditiveDegrees : AutoFillKind::Percent;
    };
    // A slip angle of 0 varies nothing: its line stays empty.
    d.autoFillSkips = [this](int r) { return r == SlipRow && Result.slipAngle == 0; };
    d.store = [this](int n, double v) { storeBound(n, v); };
    d.iterationOptions = MenuRows;
    d.iterationQualifies = [this](int r) { return AllCellsNumbersAnyNonZero(tables->rowCaptions(r)); };
    d.selectIteration = [this](int r) {
        if (QRadioButton* o = Option6(r)) {
            const QSignalBlocker block(o);
            o->setChecked(true);
        }
        Option6_Click(r);
    };
    d.buildPage = [this](int page, bool) {
        const VectorTable t = BuildVectorTable(Case, Result, TableVar1, TableVar2, page, ctx().settings);
        IterationTablePage p{t.page, t.title, t.headings};
        return p;
    };
    d.afterPage = [this](TablePanel& p) {
        // The restitution column in bold blue.
        for (int row = 1; row <= TableRowsPerPage; ++row) p.setCellBold(row, 6, true);
    };
    d.firstPageButton = true;
    d.fdComparesInterval = true;
    d.showFiniteDifference = [this](TablePanel& p) { showFiniteDifference(p); };
    d.tablesFrame = Frame(8);
    d.panel = table;
    d.sendToDoc = Check2;
    d.firstInput = RowCell(TableVar1);
    d.beforeTables = [this] { Result = SolveVectorMomentum(Case, ctx().settings); };
    d.hideInputs = [this] {
        for (int f : {1, 2, 3, 4, 5}) Frame(f)->hide();
        Picture1->hide();
    };
    d.showInputs = [this] {
        for (int f : {1, 2, 3, 4, 5}) Frame(f)->show();
    };
    d.returnToMenu = [this] {
        for (int f : {1, 2, 3, 4, 5}) Frame(f)->show();
        Picture1->hide();
        Label_Click(RowCell(TableVar1));
    };
    d.iterationCommand = [this] { Command3_Click(1); };
    d.fdCommand = [this] { Command3_Click(2); };
    tables = std::make_unique<TableWorkflow>(*this, std::move(d));
}

// ---- Life cycle and inputs -------------------------------------------------------------------

void frmVector::Form_Load() {
    ctx().PictureRefreshHold = false;
    refresh();
}

void frmVector::Form_Resize() {
    ProgramContext& c = ctx();
    if (c.SuppressEvents) return;
    c.PictureRefreshHold = false;
    showModes();
    // The inputs are shown again in the units in force; their values stay as typed.
    showInputsInUnits();
    recompute();
    if (!Frame(8)->isVisible()) endRedisplay(menuOpen() ? RowCell(TableVar1) : DV1Lng);
}

void frmVector::inputChanged(int index, const QString&, double) {
    ProgramContext& c = ctx();
    // A change of the case is drawn again, also after a hand-over held the drawing.
    c.PictureRefreshHold = false;
    if (placingEditor()) return;
    const double lng = Case.input(DV1Lng).or0(), slip = Case.input(SlipAngle).or0();
    if (index == DV1Lat) {
        // A lateral delta-V gives PDOF1 with the longitudinal one.
        const double lat = Case.input(DV1Lat).or0();
        if (lng != 0 && lat != 0) setBound(Pdof1, PdofFromComponents(lng, lat, slip));
    } else if (index == DV1Lng || index == Pdof1 || index == SlipAngle) {
        // The lateral delta-V follows the longitudinal one, PDOF1 and the slip angle.
        setBound(DV1Lat, lng != 0 ? LateralDeltaV(lng, Case.input(Pdof1).or0(), slip) : Quantity());
    }
}

KeyWalk frmVector::keyWalk() const {
    // With the menu open the keys walk its visible cells; otherwise the inputs on show,
    // in screen order, round at either end.
    if (menuOpen()) {
        KeyWalk k;
        k.order = {RangePercent, IntervalPercent};
        for (int r = DV1LngRow; r <= W2Row; ++r)
            if (r != SlipRow)
                for (int col = 0; col < 3; ++col) k.order.push_back(RowCell(r) + col);
        return k;
    }
    KeyWalk k;
    const bool angles = Case.mode == InputMode::Angles;
    k.order = {DV1Lng, DV1Lat, Pdof1};
    k.order.push_back(Case.mode == InputMode::SpeedV1 ? SpeedV1 : Angle2);
    k.order.push_back(Case.mode == InputMode::SpeedV3 ? SpeedV3 : Angle3);
    k.order.push_back(angles ? Angle4 : AngleDifference);
    k.order.push_back(Case.adjustMode ? AdjustmentAngle : SlipAngle);
    k.order.push_back(Weight1);
    k.order.push_back(Weight2);
    return k;
}

bool frmVector::menuOpen() const { return Frame(5) && Frame(5)->isVisible(); }

SolveStatus frmVector::solve() {
    Result = SolveVectorMomentum(Case, ctx().settings);
    MessageLine->setText(Result.message);
    ShowPicture();
    return Result.status;
}

// ---- Modes ---------------------------------------------------------------------------------------

void frmVector::showModes() {
    const Settings& s = ctx().settings;
    const QString unit = LblSpeedPrimary(s).trimmed();
    const InputMode mode = Case.mode;
    QCheckBox* b0 = Check3(0);
    QCheckBox* b1 = Check3(1);
    {
        const QSignalBlocker k0(b0), k1(b1), k4(Check4);
        b0->setChecked(mode == InputMode::SpeedV1);
        b1->setChecked(mode == InputMode::SpeedV3);
        Check4->setChecked(Case.adjustMode);
    }
    if (mode == InputMode::SpeedV1) {
        b0->setText(QStringLiteral("Speed V1 (") + unit + QStringLiteral("):"));
        b0->setToolTip(QStringLiteral("Uncheck to Enter Angle2"));
        b0->setStyleSheet(QString::fromLatin1(ChosenStyle));
    } else {
        b0->setText(mode == InputMode::SpeedV3 ? QString() : QStringLiteral("Angle2 (Degrees):"));
        b0->setToolTip(QStringLiteral("Check to Enter Speed of V1"));
        b0->setStyleSheet(QString::fromLatin1(PlainStyle));
    }
    if (mode == InputMode::SpeedV3) {
        b1->setText(QStringLiteral("Speed V3 (") + unit + QStringLiteral("):"));
        b1->setToolTip(QStringLiteral("Uncheck to Enter Angle3"));
        b1->setStyleSheet(QString::fromLatin1(ChosenStyle));
    } else {
        b1->setText(mode == InputMode::SpeedV1 ? QString() : QStringLiteral("Angle3 (Degrees):"));
        b1->setToolTip(QStringLiteral("Check to Enter Speed of V3"));
        b1->setStyleSheet(QString::fromLatin1(PlainStyle));
    }
    const bool angles = mode == InputMode::Angles;
    Label(Angle2)->setVisible(mode != InputMode::SpeedV1);
    Label(SpeedV1)->setVisible(mode == InputMode::SpeedV1);
    Label(Angle3)->setVisible(mode != InputMode::SpeedV3);
    Label(SpeedV3)->setVisible(mode == InputMode::SpeedV3);
    Label(Angle4)->setVisible(angles);
    Label(AngleDifference)->setVisible(!angles);
    Label2(5)->setText(angles ? QStringLiteral(" Angle4 (Degrees):") : QStringLiteral("Angle Change (A2 to A4):"));
    const QString diffTip = QStringLiteral("Angular Difference Between Angle2 and Angle4");
    Label2(5)->setToolTip(angles ? QStringLiteral("Angle4 (LHCS Only)") : diffTip);
    Label(AngleDifference)->setToolTip(diffTip);
    Label(SpeedV1)->setToolTip(b0->text());
    Label(SpeedV3)->setToolTip(b1->text());
    // Each speed's unit label stands with it.
    for (int i : {SpeedV1, SpeedV3})
        if (QGridLayout* g = qobject_cast<QGridLayout*>(Frame(2)->layout())) {
            const int row = GridRow(g, Label(i));
            if (QLayoutItem* item = g->itemAtPosition(row, 2); item && item->widget())
                item->widget()->setVisible(Label(i)->isVisible());
        }

    Check4->setText(Case.adjustMode ? QStringLiteral("Adjustment Angle:") : QStringLiteral("Slip Angle (Deg):"));
    Check4->setStyleSheet(QString::fromLatin1(Case.adjustMode ? ChosenStyle : PlainStyle));
    Check4->setToolTip(Case.adjustMode ? QStringLiteral("Uncheck to Enter Slip Angle of Vehicle1 at collision")
                                       : QStringLiteral("Check to Enter Adjustment Angle"));
    Label(SlipAngle)->setVisible(!Case.adjustMode);
    Label(AdjustmentAngle)->setVisible(Case.adjustMode);
    Label(AdjustmentAngle)
        ->setToolTip(QStringLiteral("Adjustment Angle: Adjusts (+/-) the Approach and Departure Angles of Vehicle 2"));
}

void frmVector::Check3_Click(int index) {
    QCheckBox* box = Check3(index);
    if (!box) return;
    const InputMode before = Case.mode;
    if (box->isChecked())
        Case.mode = index == 0 ? InputMode::SpeedV1 : InputMode::SpeedV3;
    else if (!Check3(1 - index)->isChecked())
        Case.mode = InputMode::Angles;
    if (Case.mode != InputMode::Angles && before == InputMode::Angles) {
        // The difference of the two angles the speed mode replaces, as it stands.
        setBound(AngleDifference, Quantity(std::fabs(Case.input(Angle2).or0() - Case.input(Angle4).or0())));
    }
    if (before == InputMode::SpeedV3 && Case.mode != InputMode::SpeedV3 && Result.a3.given()) {
        // Back from V3 given: Angle3 takes the angle that V3 gave, as shown.
        double a3 = Result.a3.or0();
        FormatDecimals(a3, ctx().settings);
        setBound(Angle3, Quantity(a3));
    }
    ctx().PictureRefreshHold = false;
    showModes();
    recompute();
    Label_Click(Case.mode == InputMode::SpeedV1 ? SpeedV1 : Case.mode == InputMode::SpeedV3 ? SpeedV3 : Angle2);
}

void frmVector::Check4_Click() {
    Case.adjustMode = Check4->isChecked();
    ctx().PictureRefreshHold = false;
    showModes();
    recompute();
    Label_Click(Case.adjustMode ? AdjustmentAngle : SlipAngle);
}

// ---- Commands --------------------------------------------------------------------------------

void frmVector::Command_Click(int index) {
    switch (index) {
        case 1:  // "Iteration/FDA": opens or closes the menu
            if (menuOpen()) {
                Frame(5)->hide();
                Picture1->show();
                recompute();
                Label_Click(DV1Lng);
            } else {
                Frame(8)->hide();
                Picture1->hide();
                Frame(5)->show();
                Label_Click(RowCell(TableVar1));
            }
            break;
        case 2:  // "Formulae*"
            FormulaeShown = !FormulaeShown;
            ShowPicture();
            break;
        case 3: {  // "C": every input and cell empty; the modes and their inputs stay
            for (int i = 0; i < MainInputs; ++i) setBound(i, Quantity());
            setBound(RangePercent, Quantity());
            setBound(IntervalPercent, Quantity());
            for (int r = DV1LngRow; r <= W2Row; ++r)
                for (int col = 0; col < 3; ++col) setBound(RowCell(r) + col, Quantity());
            recompute();
            Label_Click(DV1Lng);
            break;
        }
        case 4:
            openCaseCommand();
            break;
        case 5:
            saveCaseCommand();
            break;
        case 6:
        case 7:
        case 8:
            handOver(index);
            break;
        case 9:
            tables->clearTable();
            break;
        case 10:
            tables->autoFill();
            Label_Click(RowCell(TableVar1));
            break;
        default:
            break;
    }
}

void frmVector::Command3_Click(int index) {
    tables->page = 0;
    switch (index) {
        case 0:  // "Cancel"
            Frame(5)->hide();
            for (int f : {1, 2, 3, 4}) Frame(f)->show();
            Picture1->show();
            recompute();
            Label_Click(Pdof1);
            break;
        case 1:
            tables->cycleIteration = TableVar1;
            tables->runIterationTables();
            break;
        case 2:
            tables->runFiniteDifference();
            break;
        default:
            break;
    }
}

void frmVector::Option6_Click(int index) {
    if (index < DV1LngRow || index > W2Row) return;
    TableVar1 = index;
    tables->cycleIteration = index;
    // Neither column offers the variable the other one holds.
    if (TableVar2 == index) {
        TableVar2 = 0;
        if (QRadioButton* na = Option7(0)) na->setChecked(true);
    }
    for (int k = DV1LngRow; k <= W2Row; ++k) {
        Option6(k)->setEnabled(k != TableVar2);
        Option7(k)->setEnabled(k != TableVar1);
    }
    Label_Click(RowCell(index));
}

void frmVector::Option7_Click(int index) {
    if (index < 0 || index > W2Row) return;
    TableVar2 = index;
    for (int k = DV1LngRow; k <= W2Row; ++k) {
        Option6(k)->setEnabled(k != TableVar2);
        Option7(k)->setEnabled(k != TableVar1);
    }
    Label_Click(RowCell(index ? index : TableVar1));
}

// ---- Picture --------------------------------------------------------------------------------

void frmVector::clearPictureLabels() {
    for (int i : Label1.indices()) Label1(i)->clear();
}

void frmVector::ShowPicture() {
    ProgramContext& c = ctx();
    if (c.PictureRefreshHold) return;
    if (menuOpen() || Frame(8)->isVisible()) {
        Picture1->hide();
        return;
    }
    Picture1->show();
    const Settings& s = c.settings;
    clearPictureLabels();
    Picture1->SetAutoRedraw(true);
    LastDrawing = TrianglesShown ? DrawVectorTriangles(*Picture1, Result, s, c.QbColorTable)
                                 : DrawVectorDiagram(*Picture1, Result, s, c.QbColorTable);
    c.GraphPalette = LastDrawing.palette;
    if (!Result.solved()) return;  // no solution: an empty picture, no stale texts

    const auto legend = SpeedLegend(Result, s);
    for (int k = 0; k < 6; ++k) {
        Label1(7 + 2 * k)->setText(legend[size_t(k)][0]);
        Label1(8 + 2 * k)->setText(legend[size_t(k)][1]);
    }
    const LmAngleLines lm = LmAngles(Case, Result, s);
    Label1(50)->setText(lm.adjustment);
    Label1(51)->setText(lm.a1);
    Label1(52)->setText(lm.a2);
    Label1(53)->setText(lm.a3);
    Label1(54)->setText(lm.a4);
    for (int i : {52, 54}) Label1(i)->setProperty("chosen", lm.adjusted);
    if (FormulaeShown) {
        const auto rows = VectorFormulaRows(Result, s);
        for (int k = 0; k < FormulaRows; ++k) {
            const int symbols = 19 + 2 * k, numbers = 20 + 2 * k;
            Label1(symbols)->setText(rows[size_t(k)].symbols);
            Label1(symbols)->setToolTip(rows[size_t(k)].tip);
            Label1(numbers)->setText(rows[size_t(k)].numbers);
            for (int i : {symbols, numbers}) {
                Label1(i)->setProperty("chosen", rows[size_t(k)].mark == FormulaMark::Entered);
                Label1(i)->setProperty("bold", rows[size_t(k)].mark != FormulaMark::Plain);
            }
        }
        Label1(41)->setText(lm.pdof1);
        Label1(42)->setText(lm.pdof2);
    }
    Label1(0)->setText(RestitutionText(Result.restitution, s));

    // Colours of the picture, and every label at its design place scaled to the picture.
    const Rgb fore = LastDrawing.palette[1];
    const QString plain =
        QStringLiteral("background: transparent; color: %1;").arg(QColor(fore.r, fore.g, fore.b).name());
    const double sx = Picture1->width() / (11745.0 / TwipsPerPixel), sy = Picture1->height() / (6165.0 / TwipsPerPixel);
    for (int i : Label1.indices()) {
        QLabel* l = Label1(i);
        QString style = plain;
        if (l->property("chosen").toBool() || i == 41 || i == 42 || i == 50)
            style = QStringLiteral("background: transparent; color: rgb(192, 0, 0);");
        if (i == 0) style = QStringLiteral("background: transparent; color: rgb(0, 0, 255);");
        if (l->property("bold").toBool() || l->property("chosen").toBool() || i == 0 || i == 41 || i == 42 || i == 50)
            style += QStringLiteral(" font-weight: bold;");
        l->setStyleSheet(style);
        l->adjustSize();
        const double x = l->property("left").toDouble() / TwipsPerPixel * sx;
        const double y = l->property("top").toDouble() / TwipsPerPixel * sy;
        l->move(int(l->property("rightAligned").toBool() ? x - l->width() : x), int(y));
    }
    FitPlacedLabels(Picture1);
}

bool frmVector::eventFilter(QObject* watched, QEvent* e) {
    // The diagram is fitted to the picture's size: a picture the layout resized is
    // drawn again.
    if (watched == Picture1 && e->type() == QEvent::Resize && Picture1->isVisible()) ShowPicture();
    return Form::eventFilter(watched, e);
}

void frmVector::Picture1_MouseDown(int button, int, double x, double y) {
    FreehandDown(button, x, y);  // the left button starts a mark
    if (button == 2) {
        // The right button turns between the diagram and the velocity triangles (and
        // wipes the marks).
        TrianglesShown = !TrianglesShown;
        ShowPicture();
    } else if (button != 1) {
        TrianglesShown = false;
        ShowPicture();
    }
}

void frmVector::Picture1_MouseMove(int button, int, double x, double y) { FreehandMove(*Picture1, button, x, y); }

bool frmVector::Form_KeyPress(int ascii) {
    // While the picture is on show, Esc, Ctrl+Q and the space bar draw it again (and
    // wipe the freehand marks); the key goes no further.
    if (!Picture1->isVisible()) return false;
    if (ascii != key::Escape && ascii != 17 && ascii != key::Space) return false;
    ctx().PictureRefreshHold = false;
    ShowPicture();
    return true;
}

// ---- Uncertainty grid ---------------------------------------------------------------------------

void frmVector::showFiniteDifference(TablePanel& P) {
    const Settings& s = ctx().settings;
    Result = SolveVectorMomentum(Case, s);
    const auto captionOf = [this](int n) { return Label(n) ? Label(n)->caption() : QString(); };
    const VectorFdTable fd = RunVectorFiniteDifference(Case, Result, captionOf, s);
    P.clearTable();
    P.setHeadings({QStringLiteral("Variable"), QStringLiteral("High"), QStringLiteral("Speed"),
                   QStringLiteral("Difference"), QStringLiteral("Diff^2"), QString(), QStringLiteral("Low"),
                   QStringLiteral("Speed"), QStringLiteral("Difference"), QStringLiteral("Diff^2"),
                   QStringLiteral("Avg Sqrs")});
    const auto decimals = [&s](double v) { return FormatDecimals(v, s); };
    const QString v1Names[MenuRows] = {QStringLiteral("V1 - DV1x"), QStringLiteral("A2"),    QStringLiteral("A3"),
                                       QStringLiteral("A4"),        QStringLiteral("PDOF1"), QStringLiteral("SlipA"),
                                       QStringLiteral("W1"),        QStringLiteral("W2")};
    const QString v2Names[MenuRows] = {QStringLiteral("V2 - DV2x"), QStringLiteral("A2"),    QStringLiteral("A3"),
                                       QStringLiteral("A4"),        QStringLiteral("PDOF2"), QStringLiteral("SlipA"),
                                       QStringLiteral("W1"),        QStringLiteral("W2")};
    // The V1 block on rows 1..8 (the grid's 15 rows leave no gap line), the V2 block
    // below it.
    const auto block = [&](const FdResult& r, const QString* names, int firstRow, int rows) {
        for (int i = 0; i < MenuRows && i < rows; ++i) {
            const int row = firstRow + i;
            P.setCell(row, 0, names[i]);
            const FdInputSummary& sum = r.inputs.size() > size_t(i) ? r.inputs[size_t(i)] : FdInputSummary{};
            if (!sum.varied) continue;
            const auto side = [&](bool high, int column) {
                const FdRow* fr = r.row(i, high);
                if (!fr) return;
                P.setCell(row, column, fr->valueText);
                if (fr->status == FdRowStatus::Failed) {
                    P.setCell(row, column + 1, FdFailedText());
                    return;
                }
                P.setCell(row, column + 1, decimals(fr->result));
                P.setCell(row, column + 2, decimals(fr->difference));
                P.setCell(row, column + 3, decimals(fr->square));
            };
            side(true, 1);
            side(false, 6);
            P.setCell(row, 10, decimals(sum.average));
        }
    };
    block(fd.v1, v1Names, 1, 8);
    block(fd.v2, v2Names, 9, 7);  // the 15-row grid holds the V2 block without its last line
    const auto uncertainty = [&s](const FdResult& r) {
        double u = r.uncertainty;
        InSpeed(u, s);
        return FmtSpeedPrimary(u, s).text;
    };
    const auto nominal = [&s](const FdResult& r) {
        double v = r.nominal;
        InSpeed(v, s);
        return r.nominalSolved ? FmtSpeedPrimary(v, s).text : FdFailedText();
    };
    const QString summary[] = {
        QStringLiteral("Finite Difference Analysis"), QStringLiteral("V1 Nominal =") + nominal(fd.v1),
        QStringLiteral("V2 Nominal =") + nominal(fd.v2), QStringLiteral("V1 Uncertainty (+/-) =") + uncertainty(fd.v1),
        QStringLiteral("V2 Uncertainty (+/-) =") + uncertainty(fd.v2)};
    for (int i = 0; i < TableSummaryPlaces && i < 5; ++i) P.summary(i)->setText(summary[i]);
    P.showSinglePage();
    P.pageLabel()->setText(QStringLiteral("Page 1 of 1"));
    P.autoCyclerButton()->hide();
}

// ---- Hand-overs ---------------------------------------------------------------------------------

void frmVector::handOver(int index) {
    ProgramContext& c = ctx();
    const Settings& s = c.settings;
    Result = SolveVectorMomentum(Case, s);
    HandOverRequest h;
    h.transferFileName = momentum::transfer_sender::VectorFile;
    const char* form = "";
    if (index == 6) {
        form = "frmLM";
        h.receiverFlag = &ProgramContext::TransferToLM;
        h.writeTransfer = [f = LmTransferOf(Result, s), s](CaseWriter& w) { momentum::WriteTransferFile(w, f, s); };
    } else if (index == 7) {
        form = "frmDigitalMomentum";
        h.receiverFlag = &ProgramContext::VectorToDlm;
        h.writeTransfer = [f = DlmTransferOf(Result, s)](CaseWriter& w) { dlm::WriteDlmFile(w, f); };
    } else {
        form = "frmPDOF";
        h.receiverFlag = &ProgramContext::VectorToPdof;
        h.writeTransfer = [r = Result, s](CaseWriter& w) { WritePdofTransfer(w, r, s); };
    }
    const ModuleInfo* receiver = c.modules ? c.modules->byFormName(QString::fromLatin1(form)) : nullptr;
    if (!receiver) {
        if (c.prompter)
            c.prompter->message(
                {c.ProgramTitle, QStringLiteral("That window is not available."), MsgIcon::Error, MsgButtons::Ok, 0});
        return;
    }
    h.receiverTag = receiver->tag;
    const HandOverResult r = HandOver(h);
    if (!r.written && !r.message.isEmpty() && c.prompter)
        c.prompter->message({c.ProgramTitle, r.message, MsgIcon::Error, MsgButtons::Ok, 0});
    // A flag no window took would make the receiver's next window read this file
    // instead of its own case.
    if (!r.received) c.*(h.receiverFlag) = false;
    c.PictureRefreshHold = true;
}

// ---- Case file ------------------------------------------------------------------------------------

void frmVector::resetCase() { ResetVecCase(Case); }

void frmVector::readCase(CaseReader& reader) { ReadVecFile(reader, Case); }

void frmVector::writeCase(CaseWriter& writer) { WriteVecFile(writer, Case); }

void frmVector::caseLoaded() {
    // The modes of the file, the menu closed, editing on the lateral delta-V.
    showModes();
    if (menuOpen()) Frame(5)->hide();
    Form::caseLoaded();
}

// ---- Views ----------------------------------------------------------------------------------------

std::vector<FormView> frmVector::layoutViews() {
    const auto normal = [this] {
        tables->returnFromTables();
        Frame(5)->hide();
        for (int f : {1, 2, 3, 4}) Frame(f)->show();
        FormulaeShown = false;
        refresh();
    };
    const auto withCase = [this, normal] {
        normal();
        const std::pair<int, const char*> typed[] = {{DV1Lng, "20"},   {Pdof1, "30"},  {Angle2, "150"},
                                                     {Angle3, "20"},   {Angle4, "60"}, {Weight1, "3000"},
                                                     {Weight2, "3500"}};
        for (const auto& [i, text] : typed) enterInput(i, QString::fromLatin1(text));
        Label_Click(DV1Lng);
    };
    const auto withMenu = [this, withCase] {
        withCase();
        Command_Click(1);
        enterInput(RangePercent, QStringLiteral("10"));
        enterInput(IntervalPercent, QStringLiteral("5"));
        Command_Click(10);
    };
    return {
        {QStringLiteral("inputs, empty"), [normal] { normal(); }},
        {QStringLiteral("inputs and diagram"), withCase},
        {QStringLiteral("formulae"), [this, withCase] { withCase(), Command_Click(2); }},
        {QStringLiteral("speed V1 mode"),
         [this, withCase] {
             withCase();
             Check3(0)->setChecked(true);
             Check3_Click(0);
         }},
        {QStringLiteral("menu"), withMenu},
        {QStringLiteral("iteration table"), [this, withMenu] { withMenu(), Command3_Click(1); }},
        {QStringLiteral("finite difference"), [this, withMenu] { withMenu(), Command3_Click(2); }},
    };
}

}  // namespace molvane::vec
