#include "avoidance/following/following_window.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "avoidance/common/avoidance_graph_view.h"
#include "avoidance/following/following_file.h"
#include "avoidance/following/following_graph.h"
#include "avoidance/following/following_handover.h"
#include "core/case_file.h"
#include "core/module_registry.h"
#include "core/program_context.h"
#include "core/table_output.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/key_codes.h"
#include "forms/label_grid.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "platform/report_output.h"
#include "timedistance/common/cursor_overlay.h"

namespace molvane::caf {

namespace {

struct InputRowText {
    int index;
    const char *caption, *tip, *valueTip;
    InputUnit unit;
};
// Inputs 1 to 11 top to bottom; the caption control of input 6 is LabelX(0).
const InputRowText InputRows[] = {
    {1, "V1 Speed (I) ", "Following Vehicle Speed at Start of Deceleration",
     "Following Vehicle Speed at Start of Deceleration", InputUnit::Speed},
    {2, "V2 Speed (I)", "Leading Vehicle Speed at Start of V1 Deceleration",
     "Leading Vehicle Speed at Start of V1 Deceleration", InputUnit::Speed},
    {3, "RSAVT (Rads/Sec)", "Relative Subtended Angular Velocity Threshold in Radians per Second", "", InputUnit::None},
    {4, "V2 Dimension", "Required - Height or Width Cue for Subtended Angular Rate Change Computation", "",
     InputUnit::Length},
    {5, "Min. Lat. Dist.", "Required - Minimum Lateral Distance to Avoid Collision", "", InputUnit::Length},
    {6, "Reaction Time", "Reaction Time (Tr) before V1 Decelerates at Maximum", "Reaction Time before V1 Decelerates",
     InputUnit::None},
    {7, "Safe Distance", "Final Separation Distance (Ds) between Vehicles at Speed Match", "", InputUnit::Length},
    {8, "V1 Acceleration", "Acceleration Factor (X-axis) Negative value if V2 Decelerating (+/-)", "", InputUnit::None},
    {9, "V1 Lat Acceleration", "Lateral (Y-axis) Acceleration Factor - Required", "", InputUnit::None},
    {10, "V2 Acceleration", "Acceleration Factor (X-axis) Negative value if V2 Decelerating (+/-)", "",
     InputUnit::None},
    {11, "V1 Max Decel (g)", "Maximum Available Deceleration (g)", "", InputUnit::None},
};

InputUnit UnitOf(int n) {
    if (n == V1SpeedInput || n == V2SpeedInput) return InputUnit::Speed;
    if (n == V2DimensionInput || n == MinLateralInput || n == SafeDistanceInput) return InputUnit::Length;
    return InputUnit::None;
}

const char* const OutputCaptions[23] = {"",
                                        "Speed (V1):",
                                        "",
                                        "Speed (V2):",
                                        "",
                                        "Speed (V1 Final):",
                                        "",
                                        "Speed (V2 Final):",
                                        "",
                                        "Speed (Closure I):",
                                        "",
                                        "Speed (Closure MD):",
                                        "",
                                        "Reaction Time:",
                                        "Safe Distance:",
                                        "Rate - V1 (+/-):",
                                        "",
                                        "Rate - V1 Lateral:",
                                        "",
                                        "Rate - V2 (+/-):",
                                        "",
                                        "Rate - Max Decel:",
                                        ""};

const QColor DarkRed(192, 0, 0);

void SetInk(QLabel* l, const std::optional<QColor>& ink) {
    if (!l) return;
    QPalette p = l->palette();
    if (ink)
        p.setColor(QPalette::WindowText, *ink);
    else
        p = l->parentWidget() ? l->parentWidget()->palette() : QApplication::palette();
    l->setPalette(p);
}

}  // namespace

frmTDcaF::frmTDcaF(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Collision Avoidance - Follow"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
}

frmTDcaF::~frmTDcaF() = default;

void frmTDcaF::build() {
    const auto [root, left, right] = TwoColumns(this);

    // Inputs.
    GridBuilder in(Frame.add(1, new QGroupBox(QStringLiteral("Collision Avoidance - Follow"), this)));
    for (const InputRowText& r : InputRows) {
        const InputRow row = addInput(in, {r.index, r.unit, &InputValues[size_t(r.index)]},
                                      QString::fromLatin1(r.caption), QString::fromLatin1(r.tip));
        LabelX.add(r.index == 6 ? 0 : r.index, row.caption);
        if (*r.valueTip) row.value->setToolTip(QString::fromLatin1(r.valueTip));
        if (r.index == ReactionTimeInput) row.unit->setText(QStringLiteral("sec"));
        if (r.index == RsavtInput) row.unit->setText(QStringLiteral("rad/s"));
        if (r.index >= V1AccelInput) {
            row.unit->setText(QStringLiteral("g"));
            auto* pick = Option3.add(r.index - 1, new QRadioButton(QStringLiteral("f")));
            pick->setToolTip(QStringLiteral("Click to Compute"));
            pick->setAutoExclusive(false);
            in.grid()->addWidget(pick, in.row() - 1, 3);
            setDragFactorOption(pick, r.index);
        }
    }
    left->addWidget(Frame(1));

    // The table request.
    GridBuilder tf(Frame.add(0, new QGroupBox(QStringLiteral("Time"), this)));
    addInput(tf, {TimeIntervalInput, InputUnit::None, &InputValues[0]}, QStringLiteral("Time Interval"))
        .unit->setText(QStringLiteral("seconds"));
    tf.options(Option1, {{1, QStringLiteral("Visual")}, {0, QStringLiteral("f/Clear")}});
    Option1(1)->setToolTip(QStringLiteral("Subtended Angle Rate Change in Radians/Second"));
    Option1(0)->setToolTip(
        QStringLiteral("f Required to Match Speeds at Contact / T/D to Decelerate at Maximum to "
                       "Match Speeds at Contact"));
    Option1(0)->setChecked(true);
    Check1 = new QCheckBox(QStringLiteral(" Send data to Document"));
    tf.span(Check1);
    tf.button(Command, 7, QStringLiteral("Execute"));
    tf.button(Command, 8, QStringLiteral("Cancel"));
    left->addWidget(Frame(0));
    Frame(0)->hide();

    // Output.
    GridBuilder out(Frame.add(2, new QGroupBox(QStringLiteral("Output"), this)));
    for (int i = 1; i <= 22; ++i) out.output(Dataout, i, QString::fromLatin1(OutputCaptions[i]));
    left->addWidget(Frame(2));

    // Result panels.
    auto* results = Frame.add(3, new QGroupBox(this));
    auto* rl = new QVBoxLayout(results);
    {
        GridBuilder a(Frame1.add(7, new QGroupBox(results)));
        const auto row = [&](GridBuilder& g, int value, int captionIndex, const char* text) {
            g.output(Labela, value, QString::fromLatin1(text));
            if (QLayoutItem* item = g.grid()->itemAtPosition(g.row() - 1, 0))
                if (auto* c = qobject_cast<QLabel*>(item->widget())) Labelsnr.add(captionIndex, c);
        };
        row(a, 0, 0, "V1 Dist@Contact:");
        row(a, 1, 12, "V2 Dist@Contact:");
        row(a, 2, 11, "V2 Acc Time:");
        row(a, 3, 15, "V1 - Dss:");
        row(a, 4, 13, "V1 - Tss:");
        row(a, 9, 19, "V1 Maximum f:");
        rl->addWidget(Frame1(7));
        GridBuilder b(Frame1.add(8, new QGroupBox(results)));
        row(b, 5, 14, "V1 Max Dec Dist.:");
        row(b, 6, 16, "V1 Max Dec Time:");
        row(b, 7, 17, "V1 @ V1 MaxD:");
        row(b, 8, 18, "V2 @ V1 MaxD:");
        row(b, 10, 20, "Event Max Dist:");
        row(b, 11, 21, "Event Max Time:");
        rl->addWidget(Frame1(8));
    }
    Frame2 = new QGroupBox(QStringLiteral("From Stop Distance (Dss)"), results);
    {
        GridBuilder s(Frame2);
        s.output(Labela, 12, QStringLiteral("Maximum Lateral Distance (Turn Only):"));
        s.output(Labela, 13, QStringLiteral("Maximum Lateral Distance (Lane Change):"));
    }
    rl->addWidget(Frame2);
    const char* const rows[11] = {"",      "Distance(X):", "Hypotenuse:", "Angle:", "Radius:", "Distance:",
                                  "Time:", "Distance(X):", "Time:",       "Speed:", "Speed:"};
    for (int f : {4, 5}) {
        GridBuilder p(Frame.add(f, new QGroupBox(results)));
        p.text(QStringLiteral("Combined Arcs"));
        for (int i = 1; i <= 10; ++i) {
            if (i == 7) {
                QLabel* head = p.text(QString());
                (f == 4 ? Labelsnr2 : Labelsar2) = head;
            }
            p.output(Labela, (f == 4 ? 20 : 30) + i, QString::fromLatin1(rows[i]));
        }
        rl->addWidget(Frame(f));
    }
    right->addWidget(results);

    Frame3 = new QGroupBox(QStringLiteral("Error"), this);
    {
        auto* el = new QVBoxLayout(Frame3);
        Label4 = new QLabel(NoSolutionText(), Frame3);
        Label4->setWordWrap(true);
        el->addWidget(Label4);
    }
    right->addWidget(Frame3);
    Frame3->hide();

    // Commands.
    GridBuilder cmd(Frame.add(6, new QGroupBox(this)));
    cmd.button(Command, 0, QStringLiteral("Animation"));
    cmd.button(Command, 1, QStringLiteral("Open .CAF File"));
    cmd.button(Command, 2, QStringLiteral("Save .CAF File"));
    cmd.button(Command, 3, QStringLiteral("Tables"));
    cmd.button(Command, 9, QStringLiteral("V1 > TDME"));
    cmd.button(Command, 10, QStringLiteral("V2 > OMNI"));
    checkNP()->setText(QStringLiteral("N"));
    cmd.span(checkNP());
    cmd.span(frameNP());
    right->addWidget(Frame(6));
    right->addStretch();

    // The time-table page.
    auto* page8 = Frame.add(8, new QGroupBox(this));
    {
        auto* tl = new QVBoxLayout(page8);
        auto* range = new QWidget(page8);
        auto* rg = new QHBoxLayout(range);
        rg->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i <= 6; ++i) rg->addWidget(TDA0.add(i, new QLabel(range)));
        rg->addStretch();
        tl->addWidget(range);
        TableGrid = new LabelGrid(TableRowsPerPage, TableColumns, page8);
        tl->addWidget(TableGrid);
        auto* buttons = new QWidget(page8);
        auto* bl = new QHBoxLayout(buttons);
        bl->setContentsMargins(0, 0, 0, 0);
        Label48 = new QLabel(buttons);
        bl->addWidget(Label48);
        bl->addStretch();
        bl->addWidget(Command.add(5, new QPushButton(QStringLiteral("Previous Page"), buttons)));
        bl->addWidget(Command.add(6, new QPushButton(QStringLiteral("Next Page"), buttons)));
        bl->addWidget(Command.add(4, new QPushButton(QStringLiteral("Return"), buttons)));
        tl->addWidget(buttons);
    }
    root->addWidget(page8);
    page8->hide();

    Command.onClick([this](int i) { Command_Click(i); });

    // The graph covers the window while it is shown.
    Picture1 = new PictureBox(page());
    Picture1->hide();
    graph_ = std::make_unique<AvoidanceGraphView>(this, Picture1);
    connect(Picture1, &PictureBox::MouseDown, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseDown(b, sh, x, y); });
    connect(Picture1, &PictureBox::MouseMove, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseMove(b, sh, x, y); });
}

// ---- Inputs and solver -----------------------------------------------------------------------

void frmTDcaF::inputChanged(int index, const QString& text, double value) {
    if (index < 0 || index > LastInput) return;
    double v = text.isEmpty() ? 0 : value;
    if (UnitOf(index) == InputUnit::Speed) InSpeed(v, ctx().settings);
    if (UnitOf(index) == InputUnit::Length) InLengthFt(v, ctx().settings);
    InputValues[size_t(index)] = v;
    Recompute();
}

void frmTDcaF::Recompute() { SolveFollowing(); }

void frmTDcaF::SolveFollowing() {
    const ProgramContext& c = ctx();
    solution = caf::SolveFollowing(InputValues, c.settings);
    // The solver's reading of the factors (their size) is what the window keeps.
    InputValues = solution.values;
    const FollowingDisplay& d = solution.display;
    for (int i : Dataout.indices()) {
        Dataout(i)->setText(d.Dataout[size_t(i)]);
        SetInk(Dataout(i), d.DataoutDarkRed[size_t(i)] ? std::optional<QColor>(DarkRed) : std::nullopt);
    }
    for (int i : Labela.indices()) {
        Labela(i)->setText(d.Labela[size_t(i)]);
        SetInk(Labela(i), d.LabelaDarkRed[size_t(i)] ? std::optional<QColor>(DarkRed) : std::nullopt);
    }
    if (!d.Labelsnr0.isEmpty()) {
        Labelsnr(0)->setText(d.Labelsnr0);
        Labelsnr(0)->setToolTip(d.Labelsnr0Tip);
        Labelsnr(12)->setText(d.Labelsnr12);
        Labelsnr(12)->setToolTip(d.Labelsnr12Tip);
        Labelsnr(11)->setText(d.Labelsnr11);
    }
    if (!d.Labelsnr2.isEmpty()) {
        Labelsnr2->setText(d.Labelsnr2);
        Labelsar2->setText(d.Labelsar2);
        Frame2->setTitle(d.StopFrameCaption);
    }
    Frame(4)->setTitle(d.TurnFrameCaption);
    Frame(5)->setTitle(d.LaneChangeFrameCaption);
    Frame3->setVisible(d.showError && !Frame(8)->isVisible() && !graphShown());
    Command(0)->setEnabled(d.commandsEnabled);
    Command(3)->setEnabled(d.commandsEnabled);
}

// ---- Views -------------------------------------------------------------------------------------

bool frmTDcaF::graphShown() const { return Picture1 && Picture1->isVisible(); }

void frmTDcaF::ShowInputFrames() {
    for (int f : {1, 2, 3, 4, 5, 6}) Frame(f)->show();
    Frame3->setVisible(solution.display.showError);
    if (graph_) graph_->stop();
    Picture1->hide();
    Frame(8)->hide();
    for (int k : Option3.indices()) Option3(k)->setChecked(false);
}

void frmTDcaF::HideInputFrames() {
    for (int f : {0, 1, 2, 3, 4, 5, 6}) Frame(f)->hide();
    Frame3->hide();
    for (int k : Option3.indices()) Option3(k)->setChecked(false);
}

void frmTDcaF::CloseGraphView() {
    if (graph_) graph_->stop();
    Picture1->hide();
    ShowInputFrames();
    Label_Click(1);
    SolveFollowing();
}

KeyWalk frmTDcaF::keyWalk() const { return {1, LastInput, {}}; }

bool frmTDcaF::keysWalk() const { return !graphShown(); }

bool frmTDcaF::Form_KeyDown(int keyCode, int shift) {
    if (keyCode == key::Control) CursorMode = 1 - CursorMode;
    return Form::Form_KeyDown(keyCode, shift);
}

bool frmTDcaF::Form_KeyPress(int ascii) {
    if (!graphShown()) return false;
    const int button = GraphKeyButton(ascii);
    if (button) Picture1_MouseDown(button, 1, 1, 1);
    return button != 0;
}

void frmTDcaF::Picture1_MouseDown(int button, int, double x, double y) {
    FreehandDown(button, x, y);
    if (button == 2) {
        graph_->pauseOrReplay();
    } else if (button != 1) {
        CloseGraphView();
    }
}

void frmTDcaF::Picture1_MouseMove(int button, int, double x, double y) { graph_->mouseMove(button, x, y); }

// ---- Graph -------------------------------------------------------------------------------------

void frmTDcaF::DrawFollowingGraph() {
    if (TextS) TextS->hide();
    HideInputFrames();
    settleLayout();
    Picture1->setGeometry(coverRect());
    Picture1->raise();
    Picture1->show();
    settleLayout();
    graph_->start(std::make_shared<FollowingGraphProvider>(InputValues, solution.results, ctx().settings), &CursorMode);
}

// ---- Tables ------------------------------------------------------------------------------------

TableMode frmTDcaF::tableMode() const { return Option1(0)->isChecked() ? TableMode::FClear : TableMode::Visual; }

void frmTDcaF::buildTablePage() {
    for (int f : {1, 2, 3, 4, 5, 6}) Frame(f)->hide();
    Frame3->hide();
    if (TextS) TextS->hide();
    Frame(8)->show();
    showTablePage();
}

void frmTDcaF::showTablePage() {
    TDA0(0)->setText(QStringLiteral("Time (Seconds)"));
    TDA0(1)->setText(QStringLiteral("Minimum:"));
    TDA0(2)->setText(QStringLiteral("0"));
    TDA0(3)->setText(QStringLiteral("Maximum:"));
    TDA0(4)->setText(table.maximumText);
    TDA0(5)->setText(QStringLiteral("Interval:"));
    TDA0(6)->setText(table.intervalText);
    QFont bold = TDA0(1)->font();
    bold.setBold(true);
    TDA0(1)->setFont(bold);
    SetInk(TDA0(1), DarkRed);
    QStringList heads;
    for (const QString& h : table.heads) heads << h;
    TableGrid->setHeadings(heads);
    TableGrid->clear();
    for (const TimeTableRow& r : table.rows) {
        QStringList cells;
        for (const QString& c : r.cells) cells << c;
        TableGrid->appendRow(cells);
    }
    const int pages = table.pageCount();
    TablePage = std::clamp(TablePage, 0, std::max(pages - 1, 0));
    TableGrid->setPage(TablePage);
    const ProgramContext& c = ctx();
    for (int row = 0; row < TableRowsPerPage; ++row) {
        const size_t i = size_t(TablePage * TableRowsPerPage + row);
        for (int col = 0; col < TableColumns; ++col) {
            QLabel* l = TableGrid->label(row, col);
            if (!l) continue;
            std::optional<QColor> ink;
            if (i < table.rows.size()) {
                if (table.rows[i].colour[size_t(col)] == CellColour::DarkRed) ink = DarkRed;
                if (table.rows[i].colour[size_t(col)] == CellColour::Green) ink = ToQColor(c.QbColorTable[2]);
            }
            SetInk(l, ink);
        }
    }
    Label48->setText(TablePageCaption(TablePage, pages));
    Command(5)->setEnabled(TablePage > 0);
    Command(6)->setEnabled(TablePage + 1 < pages);
}

void frmTDcaF::BuildTimeTables() {
    table = BuildTimeTable(InputValues, solution.results, tableMode(), ctx().settings);
    buildTablePage();
}

// ---- Commands ----------------------------------------------------------------------------------

void frmTDcaF::Command_Click(int index) {
    ProgramContext& c = ctx();
    if (index != 5 && index != 6) ShowInputFrames();
    switch (index) {
        case 0:
            if (solution.solved()) DrawFollowingGraph();
            break;
        case 1:
            openCaseCommand();
            break;
        case 2:
            saveCaseCommand();
            break;
        case 3:
            Frame(0)->show();
            settleLayout();
            Label_Click(0);
            TablePage = 0;
            break;
        case 4:
        case 8:
            Frame(0)->hide();
            Frame(8)->hide();
            Label_Click(1);
            break;
        case 5:
            if (TablePage > 0) --TablePage;
            showTablePage();
            break;
        case 6:
            if (TablePage + 1 < table.pageCount()) ++TablePage;
            showTablePage();
            break;
        case 7: {
            TablePage = 0;
            const TimeTable t = solution.solved()
                                    ? BuildTimeTable(InputValues, solution.results, tableMode(), c.settings)
                                    : TimeTable{};
            if (!t.usable) {
                // No positive interval at the shown decimals (or no solved case): refused.
                QApplication::beep();
                Frame(0)->show();
                Label_Click(0);
                return;
            }
            table = t;
            WriteFollowingOutputFiles(table, c.OutputFilesOn, c.ProgramFolder);
            if (Check1->isChecked()) {
                BeginReportOutput();
                activateWindow();
                if (c.ReportAborted) {
                    Check1->setChecked(false);
                    Frame(0)->show();
                    return;
                }
                ImageHolder picture;
                for (int page = 0; page < table.pageCount(); ++page) {
                    TablePage = page;
                    buildTablePage();
                    SendPictureToDocument(picture);
                    activateWindow();
                    if (c.ReportAborted) break;
                }
                Check1->setChecked(false);
                TablePage = 0;
            }
            buildTablePage();
            Frame(0)->hide();
            break;
        }
        case 9:
            HandOverV1();
            break;
        case 10:
            HandOverV2();
            break;
        default:
            break;
    }
}

bool frmTDcaF::HandOverV1() { return HandOverFollowingV1(InputValues, solution.results); }

bool frmTDcaF::HandOverV2() { return HandOverFollowingV2(InputValues, solution.results); }

// ---- Life cycle ----------------------------------------------------------------------------------

void frmTDcaF::Form_Load() {}

void frmTDcaF::Form_Activate() {}

void frmTDcaF::Form_Resize() {
    ProgramContext& c = ctx();
    ShowInputFrames();
    if (c.SuppressEvents) return;
    LabelX(0)->setText(QStringLiteral("Reaction Time"));
    showInputsInUnits();
    Frame(0)->hide();
    SolveFollowing();
    endRedisplay(1);
}

// ---- Case file -----------------------------------------------------------------------------------

void frmTDcaF::readCase(CaseReader& reader) {
    const CafRead read = ReadCafFile(reader);
    if (!read.started) return;
    const ProgramContext& c = ctx();
    for (int n = 0; n <= LastInput; ++n) {
        if (!read.present[size_t(n)]) break;
        ValueLabel* l = Label(n);
        const std::optional<double>& v = read.values[size_t(n)];
        if (!v) {
            // A blank interval leaves the current one; any other blank input empties.
            if (n >= 1) {
                InputValues[size_t(n)] = 0;
                if (l) l->setCaption(QString());
            }
            continue;
        }
        InputValues[size_t(n)] = *v;
        double shown = *v;
        if (UnitOf(n) == InputUnit::Speed) shown = FmtSpeedPrimary(*v, c.settings).display;
        if (UnitOf(n) == InputUnit::Length) shown = FmtLengthFt(*v, c.settings).display;
        if (l) l->setCaption(QString::number(shown, 'g', 15));
    }
}

void frmTDcaF::writeCase(CaseWriter& writer) {
    CaseInputs v{};
    for (int n = 0; n <= LastInput; ++n) {
        const ValueLabel* l = Label(n);
        if (l && !l->isBlank()) v[size_t(n)] = InputValues[size_t(n)];
    }
    WriteCafFile(writer, v);
}

void frmTDcaF::caseLoaded() {
    Form::caseLoaded();
    showInputsInUnits();
    SolveFollowing();
    Label_Click(1);
}

// ---- Views for the layout check ------------------------------------------------------------------

std::vector<FormView> frmTDcaF::layoutViews() {
    const auto start = [this] {
        refresh();
        Command_Click(4);
    };
    const auto withCase = [this, start] {
        start();
        enterInput(V1SpeedInput, QStringLiteral("88"));
        enterInput(V2SpeedInput, QStringLiteral("44"));
        enterInput(MinLateralInput, QStringLiteral("12"));
        enterInput(ReactionTimeInput, QStringLiteral("1.5"));
        enterInput(V1LateralInput, QStringLiteral(".5"));
        enterInput(V1MaxDecelInput, QStringLiteral(".7"));
        Label_Click(1);
    };
    return {
        {QStringLiteral("inputs, empty"), start},
        {QStringLiteral("inputs and results"), withCase},
        {QStringLiteral("no solution"),
         [this, withCase] {
             withCase();
             enterInput(V2SpeedInput, QStringLiteral("100"));
         }},
        {QStringLiteral("graph with its read-out grid"),
         [this, withCase] {
             withCase();
             Command_Click(0);
         }},
        {QStringLiteral("time request"),
         [this, withCase] {
             withCase();
             Command_Click(3);
         }},
        {QStringLiteral("time table"),
         [this] {
             enterInput(TimeIntervalInput, QStringLiteral(".1"));
             Command_Click(7);
         }},
    };
}

ModuleInfo frmTDcaF::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("CAF");
    m.extensions = {QStringLiteral("caf")};
    m.title = QStringLiteral("Collision Avoidance - Follow");
    m.formName = QStringLiteral("frmTDcaF");
    m.menu = {QStringLiteral("mnuMOTimeCAF"), QStringLiteral("Following Maneuvers*"), QStringLiteral("mnuMOTDCAM"),
              QStringLiteral("CAF (%1) - Following Maneuvers*")};
    m.openFilters = {QStringLiteral("Collision Avoidance-Vehicle Following (*.caf) files")};
    m.dialogTitle = QStringLiteral("Collision Avoidance File");
    m.dialogFilter = QStringLiteral("Collision Avoidance (*.CAF) files|*.CAF");
    m.helpPdf = QStringLiteral("mocaf.pdf");
    m.helpAnchor = QStringLiteral("#Module11");
    return m;
}

}  // namespace molvane::caf
