#include "timedistance/acceleration/acceleration_window.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "core/auto_cycler.h"
#include "core/case_file.h"
#include "core/handover.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/program_context.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "forms/twips.h"
#include "platform/help.h"
#include "platform/report_output.h"
#include "timedistance/acceleration/acceleration_file.h"
#include "forms/freehand_marking.h"

namespace molvane::tda {

namespace {
constexpr int InputIndices[5] = {tda::Factor, tda::Distance, tda::Time, tda::SpeedInitial, tda::SpeedFinal};
QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }
}  // namespace

frmTDAcc::frmTDAcc(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Time Distance Acceleration*"));
    ApplyModuleInfo(*this, moduleInfo());
    for (int n = tda::FirstCell; n <= tda::LastCell; ++n) InputValues[size_t(n)] = 0;
    build();
}

void frmTDAcc::build() {
    auto* root = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    root->addLayout(left);
    root->addLayout(right);

    GridBuilder in(Frame.add(1, new QGroupBox(QStringLiteral("Time Distance - Acceleration"), this)));
    Label0.add(1, in.text(QStringLiteral("Inputs:  (2 of 4)")));
    const struct {
        int i;
        const char *caption, *tip;
    } rows[] = {{1, "Acceleration", "Acceleration Factor"},
                {5, "Distance", "Feet / Meters"},
                {6, "Time", "Seconds"},
                {7, "Speed (Initial) ", "Initial Speed"},
                {8, "Speed (Final)", "Final Speed"}};
    for (const auto& r : rows) {
        InputRow row = in.input(Label, r.i, QString::fromLatin1(r.caption), {}, QString::fromLatin1(r.tip));
        if (r.i == 1) row.unit->setText(QStringLiteral(" Factor"));
        if (r.i == 5) Label55 = row.unit;
        if (r.i == 6) row.unit->setText(QStringLiteral("seconds"));
        if (r.i == 7) Label77 = row.unit;
        if (r.i == 8) Label88 = row.unit;
    }
    Label0.add(2, in.text({}));
    Label0.add(3, in.text({}));
    Option4 = new QRadioButton(QStringLiteral("fa"));
    Option4->setToolTip(QStringLiteral("Click to Compute"));
    Option4->setAutoExclusive(false);
    in.span(Option4);
    connect(Option4, &QRadioButton::toggled, this, [this](bool on) {
        if (on) requestDragFactor(tda::Factor);
    });
    left->addWidget(Frame(1));

    GridBuilder out(Frame.add(2, new QGroupBox(QStringLiteral("Output"), this)));
    const char* titles[] = {"",
                            "Acceleration (fa):",
                            "Rate:",
                            "Rate:",
                            "Distance (Event):",
                            "Distance (0-->S2):",
                            "Time (Event):",
                            "Time (0-->S2):",
                            "Speed (Initial):",
                            "Speed (Initial):",
                            "Speed (Final):",
                            "Speed (Final):"};
    for (int i = 1; i <= 11; ++i) out.output(Dataout, i, QString::fromLatin1(titles[i]));
    OptionCopy = new QRadioButton(QStringLiteral("Copy"));
    OptionCopy->setToolTip(QStringLiteral("Copy Speed to Clipboard -  Paste using (Right) Mouse Button"));
    OptionCopy->setAutoExclusive(false);
    out.span(OptionCopy);
    connect(OptionCopy, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OptionCopy_Click();
    });
    left->addWidget(Frame(2));

    GridBuilder cmd(Frame.add(3, new QGroupBox(QStringLiteral("Tables and Graphics"), this)));
    cmd.button(Command, 2, QStringLiteral("Iteration / FDA Menu"));
    cmd.button(Command, 6, QStringLiteral("Graphics"));
    cmd.button(Command, 7, QStringLiteral("Formulae"));
    cmd.button(Command, 8, QStringLiteral("Open .TDA File"));
    cmd.button(Command, 9, QStringLiteral("Save .TDA File"));
    cmd.button(Command, 10, QStringLiteral("Formulae*"));
    cmd.span(checkNP());
    cmd.span(frameNP());
    right->addWidget(Frame(3));

    // Iteration / FD menu.
    GridBuilder m(Frame.add(0, new QGroupBox(QStringLiteral("Iteration/FD Menu"), this)));
    Label1.add(0, m.text({}));
    menu = new TableMenuCells({QStringLiteral("fa/Rate"), QStringLiteral("Distance"), QStringLiteral("Time"),
                               QStringLiteral("Speed (I)"), QStringLiteral("Speed (F)")},
                              true);
    menu->addTo(Label, tda::FirstCell, 3, tda::RangePercent, tda::IntervalPercent);
    menu->rangeLabel()->setCaption(QStringLiteral("1-100"));
    menu->intervalLabel()->setCaption(QStringLiteral("1-200"));
    m.span(menu);
    for (int c = 0; c < 3; ++c) Label1.add(c + 1, menu->columnHead(c));
    Label1(3)->setToolTip(QStringLiteral("Required For Iteration"));
    m.options(Option2, {{1, QStringLiteral("fa/Rate")},
                        {2, QStringLiteral("Distance")},
                        {3, QStringLiteral("Time")},
                        {4, QStringLiteral("Speed (I)")},
                        {5, QStringLiteral("Speed (F)")}});
    m.options(Option3, {{1, QStringLiteral("Distance")},
                        {2, QStringLiteral("Time")},
                        {3, QStringLiteral("Speed (I)")},
                        {4, QStringLiteral("Speed (F)")}});
    m.options(Option1, {{1, {}}, {2, {}}, {3, {}}});
    Option2.onClick([this](int i) { Option2_Click(i); });
    Option1.onClick([this](int i) { Option1_Click(i); });
    Option3.onClick([this](int i) { Option3_Click(i); });
    m.button(Command, 1, QStringLiteral("Iteration Tables"));
    m.button(Command, 12, QStringLiteral("Finite Differences"));
    m.button(Command, 0, QStringLiteral("Cancel"));
    Check1 = new QCheckBox(QStringLiteral("  Send to Doc"));
    m.span(Check1);
    connect(menu->autoFillButton(), &QPushButton::clicked, this, [this] { Command_Click(4); });
    connect(menu->clearTableButton(), &QPushButton::clicked, this, [this] { Command_Click(3); });
    Command.onClick([this](int i) { Command_Click(i); });
    right->addWidget(Frame(0));
    Frame(0)->hide();

    // Tables.
    auto* tablesFrame = Frame.add(5, new QGroupBox(QStringLiteral("Time Distance (Acceleration) Tables"), this));
    auto* tl = new QVBoxLayout(tablesFrame);
    table = new TablePanel(AccelerationTableColumns, tablesFrame);
    tl->addWidget(table);
    connect(table, &TablePanel::autoCyclerClicked, this, [this] { CommandTA_Click(0); });
    connect(table, &TablePanel::returnClicked, this, [this] { CommandTA_Click(1); });
    connect(table, &TablePanel::previousPageClicked, this, [this] { CommandTA_Click(2); });
    connect(table, &TablePanel::nextPageClicked, this, [this] { CommandTA_Click(3); });
    root->addWidget(tablesFrame);
    tablesFrame->hide();

    // Formulae.
    FrameF = new QGroupBox(QStringLiteral("Formulae"), this);
    auto* fl = new QVBoxLayout(FrameF);
    for (int i = 1; i <= 3; ++i) fl->addWidget(LabelF1.add(i, new QLabel(i == 1 ? "Basic Formula" : "", FrameF)));
    for (int i = 1; i <= 3; ++i) fl->addWidget(LabelF2.add(i, new QLabel(FrameF)));
    right->addWidget(FrameF);
    FrameF->hide();

    // Graph.
    Picture1 = new PictureBox(this);
    Picture1->setMinimumSize(781, 501);  // 11715 x 7515 twips
    root->addWidget(Picture1);
    Picture1->hide();
    for (int i = 0; i < 5; ++i) {
        Label26[size_t(i)] = new QLabel(Picture1);
        Label27[size_t(i)] = new QLabel(Picture1);
    }
    Label11 = new QLabel(Picture1);
    Label22 = new QLabel(Picture1);
    Label33 = new QLabel(Picture1);
    for (int i = 1; i <= 4; ++i) {
        auto* line = Line2.add(i, new QFrame(Picture1));
        line->setFrameShape(QFrame::NoFrame);
        line->setAutoFillBackground(true);
    }
    HideCursorLabels();
    connect(Picture1, &PictureBox::MouseDown, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseDown(b, sh, x, y); });
    connect(Picture1, &PictureBox::MouseMove, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseMove(b, sh, x, y); });
}

// ---- Inputs -------------------------------------------------------------------------

AccelerationCaptions frmTDAcc::captions() const {
    return {Label(1)->caption(), Label(5)->caption(), Label(6)->caption(), Label(7)->caption(), Label(8)->caption()};
}

AccelerationCaptionArray frmTDAcc::captionArray() const {
    AccelerationCaptionArray a;
    for (int n = 0; n < tda::ValueCount; ++n)
        if (const ValueLabel* l = Label(n)) a[size_t(n)] = l->caption();
    return a;
}

void frmTDAcc::Form_Load() {
    // The finite-difference command may have been switched off while a table ran in
    // an earlier life of these controls; a window always opens with it available.
    Command(12)->setEnabled(true);
    Option1_Click(1);
}

void frmTDAcc::Form_Activate() {}

void frmTDAcc::Form_Resize() {
    ProgramContext& c = ctx();
    Settings& s = c.settings;
    ClearCopySelection();
    Frame(5)->hide();
    Picture1->hide();
    ShowInputFrames();
    if (c.SuppressEvents) return;
    c.ComputeReady = false;
    Label55->setText(LblLengthFt(s));
    Label77->setText(LblSpeedPrimary(s));
    Label88->setText(LblSpeedPrimary(s));
    for (int n : InputIndices) {
        ValueLabel* l = Label(n);
        if (l->isBlank()) {
            InputValues[size_t(n)] = 0;
            continue;
        }
        const double v = InputValues[size_t(n)];
        const double d = n == 1   ? FmtAccel(v, s).display
                         : n == 5 ? FmtLengthFt(v, s).display
                         : n == 6 ? v
                                  : FmtSpeedPrimary(v, s).display;
        l->setCaption(TrimmedNumberText(d, s));
    }
    for (int n = tda::FirstCell; n <= tda::LastCell; ++n) {
        const double v = InputValues[size_t(n)];
        if (v == tda::BlankMarker) {
            Label(n)->setCaption({});
            continue;
        }
        const double d = n <= 18   ? FmtAccel(v, s).display
                         : n <= 21 ? FmtLengthFt(v, s).display
                         : n <= 24 ? v
                                   : FmtSpeedPrimary(v, s).display;
        Label(n)->setCaption(TrimmedNumberText(d, s));
    }
    c.ComputeReady = true;
    CheckInputCount();
    if (AdfReadyFor(this)) {
        takeDragFactor();
    } else {
        Label_Click(1);
        dragFactorDone(tda::Factor);
    }
}

void frmTDAcc::inputChanged(int index, const QString&, double) {
    ClearCopySelection();
    if (index >= 1 && index <= 8)
        CheckInputCount();
    else if (index == 9 || index == 10 || (index >= tda::FirstCell && index <= tda::LastCell))
        StoreInputValue(index);
}

void frmTDAcc::CheckInputCount() {
    const InputCount n = tda::CheckInputCount(captions());
    SpeedError = n.SpeedError;
    FactorGiven = n.FactorGiven;
    GivenCount = n.GivenCount;
    Label0(2)->setText(n.countMessage);
    Label0(3)->setText(n.speedMessage);
    if (SpeedError)
        for (int i = 1; i <= 11; ++i) Dataout(i)->clear();
    Command(2)->setEnabled(true);
    Frame(0)->hide();
    if (ctx().ComputeReady) SolveAcceleration();
}

void frmTDAcc::StoreInputValue(int index) {
    Settings& s = ctx().settings;
    double v = Val(Label(index)->caption());
    if (index >= 16 && index <= 18) InAccel(v, s);
    if (index >= 19 && index <= 21) InLengthFt(v, s);
    if (index >= 25 && index <= 30) InSpeed(v, s);
    if (index == 9 || index == 10 || (index >= 16 && index <= 30)) InputValues[size_t(index)] = v;
}

void frmTDAcc::SolveAcceleration() {
    Settings& s = ctx().settings;
    const AccelerationCaptions cap = captions();
    const AccelerationSolution r = tda::SolveAcceleration(cap, tda::CheckInputCount(cap), s);
    lastStatus = r.status;
    InputValues[tda::Factor] = r.fa;
    InputValues[tda::Distance] = r.D;
    InputValues[tda::Time] = r.T;
    InputValues[tda::SpeedInitial] = r.Vi;
    InputValues[tda::SpeedFinal] = r.Vf;
    // A case without a solution shows no results, never those of an earlier case.
    for (int i = 1; i <= 11; ++i) Dataout(i)->setText(r.Dataout[size_t(i)]);
    if (r.status == SolveStatus::Solved) {
        for (int i = 1; i <= 3; ++i) {
            LabelF1(i)->setText(r.formulae.first[size_t(i - 1)]);
            LabelF2(i)->setText(r.formulae.second[size_t(i - 1)]);
        }
    } else if (r.status == SolveStatus::NoSolution) {
        for (int i = 1; i <= 3; ++i) LabelF1(i)->clear(), LabelF2(i)->clear();
    }
}

void frmTDAcc::ShowInputFrames() {
    for (int f : {1, 2, 3}) Frame(f)->show();
}

void frmTDAcc::ClearCopySelection() {
    if (OptionCopy) {
        const QSignalBlocker block(OptionCopy);
        OptionCopy->setChecked(false);
    }
    if (QLabel* l = Dataout(10)) {
        QFont f = l->font();
        f.setBold(false);
        l->setFont(f);
        l->setStyleSheet({});
    }
}

void frmTDAcc::OptionCopy_Click() {
    QClipboard* clip = QGuiApplication::clipboard();
    if (clip) clip->clear();
    QLabel* l = Dataout(10);
    if (clip && !l->text().isEmpty()) {
        QString t = NumberText(Val(l->text()));
        clip->setText(t.startsWith(u' ') ? t.mid(1) : t);
    }
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0)"));
}

void frmTDAcc::dragFactorDone(int) {
    const QSignalBlocker block(Option4);
    Option4->setChecked(false);
}

// ---- Option groups ----------------------------------------------------------------

void frmTDAcc::Option2_Click(int index) {
    ctx().CycleOption2 = index;
    Option1_Click(1);
    for (int i = 1; i <= 3; ++i) {
        Option1(i)->show();
        Label1(i)->show();
    }
    // Minimum and Maximum cells show the panel through them; only the time row, which
    // iterates on its Interval alone, fills them in (below).
    for (int r = 1; r <= 5; ++r) {
        Label(tda::RowCell(r))->setAutoFillBackground(false);
        Label(tda::RowCell(r) + 1)->setAutoFillBackground(false);
    }
    ShowInputFrames();
    Frame(0)->show();
    Label1(0)->setText(index == 1   ? QStringLiteral("Solve for:")
                       : index == 3 ? QStringLiteral("As Interval")
                                    : QStringLiteral("Solve Using:"));
    if (QRadioButton* o = Option2(index)) {
        const QSignalBlocker block(o);
        o->setChecked(true);
    }
    switch (index) {
        case 1:
            IterationVariable = QStringLiteral("F");
            Option1(1)->setText(QStringLiteral("Initial Speed  [K: D and S2]"));
            Option1(1)->setToolTip(QStringLiteral("Caution - Distance and Final Speed held Constant"));
            Option1(2)->setText(QStringLiteral("Final Speed  [K: D and S1]"));
            Option1(2)->setToolTip(QStringLiteral("Caution - Distance and Initial Speed held Constant"));
            Option1(3)->setText(QStringLiteral("Dist + Time  [K: S1 and S2]"));
            Option1(3)->setToolTip(QStringLiteral("Caution - Initial and Final Speed held Constant"));
            Label_Click(16);
            break;
        case 2:
            IterationVariable = QStringLiteral("D");
            Option1(1)->setText(QStringLiteral("As Variable"));
            Option1(1)->setToolTip(QStringLiteral("Caution - Distance as Variable"));
            Option1(2)->setText(QStringLiteral("As Interval"));
            Option1(2)->setToolTip(QStringLiteral("Caution - Distance as Interval"));
            Option1(3)->hide();
            Label_Click(19);
            break;
        case 3:
            IterationVariable = QStringLiteral("T");
            for (int i = 1; i <= 3; ++i) Option1(i)->hide();
            Label1(1)->hide();
            Label1(2)->hide();
            Label(22)->setAutoFillBackground(true);
            Label(23)->setAutoFillBackground(true);
            Label_Click(24);
            break;
        case 4:
        case 5:
            IterationColumn = index - 4;
            IterationVariable = QStringLiteral("S");
            for (int i = 1; i <= 3; ++i) Option1(i)->hide();
            Label_Click(3 * index + 13);
            break;
        default:
            break;
    }
}

void frmTDAcc::Option1_Click(int index) {
    SolveFor = index;
    if (QRadioButton* o = Option1(index)) {
        const QSignalBlocker block(o);
        o->setChecked(true);
    }
    const bool asInterval = index == 2 && IterationVariable == u"D";
    Label(19)->setVisible(!asInterval);
    Label(20)->setVisible(!asInterval);
    if (asInterval && editLabelIndex() == 19) Label_Click(21);
    if (!asInterval && editLabelIndex() == 21 && IterationVariable == u"D") Label_Click(19);
}

void frmTDAcc::Option3_Click(int index) {
    ctx().CycleOption3 = index;
    FdResultChoice = index;
}

// ---- Commands ------------------------------------------------------------------------

void frmTDAcc::autoFill() {
    Settings& s = ctx().settings;
    if (TextS) TextS->hide();
    const Tolerances t =
        ReadTolerances(menu->rangeLabel()->caption(), menu->intervalLabel()->caption(), ToleranceReading::AutoFill);
    if (t.rangeCaption) menu->rangeLabel()->setCaption(*t.rangeCaption);
    if (t.intervalCaption) menu->intervalLabel()->setCaption(*t.intervalCaption);
    const AccelerationCaptionArray c = captionArray();
    for (int r = 1; r <= 5; ++r) {
        const auto [base, internal] = AutoFillBase(r, InputValues, c, s);
        const AutoFillCells cells = AutoFillRow(base, internal, t, s);
        const QSignalBlocker block(this);
        menu->fill(r - 1, cells);
        const int n = tda::RowCell(r);
        InputValues[size_t(n)] = cells.minimum;
        InputValues[size_t(n + 1)] = cells.maximum;
        InputValues[size_t(n + 2)] = cells.interval;
    }
}

void frmTDAcc::Command_Click(int index) {
    ProgramContext& c = ctx();
    c.FiniteDiffShown = false;
    for (int i = 1; i <= 3; ++i)
        Option1(i)->setVisible(IterationVariable == u"F" || (i < 3 && IterationVariable == u"D"));
    if (FrameF->isVisible()) {
        FrameF->hide();
        if (index == 10) return;
    }
    ShowInputFrames();
    switch (index) {
        case 0:
            Command(2)->setEnabled(true);
            Frame(0)->hide();
            Label_Click(1);
            break;
        case 1: {
            const bool toDoc = Check1->isChecked();
            for (int f = 0; f <= 3; ++f) Frame(f)->hide();
            Frame(5)->show();
            TablePage = 0;
            if (TextS) TextS->hide();
            AutoCycleStep = 0;
            if (c.OutputFilesOn && IterationVariable == u"T") FirstTablePass = true;
            if (toDoc) {
                BeginReportOutput();
                activateWindow();  // the pages are pictures of the active window
                if (c.ReportAborted) {
                    Check1->setChecked(false);
                    ShowInputFrames();
                    Frame(5)->hide();
                    break;
                }
            }
            BuildIterationTables();
            ImageHolder page;
            for (int guard = 0; toDoc && guard < MaxTableRows && Frame(5)->isVisible(); ++guard) {
                SendPictureToDocument(page);
                activateWindow();
                if (TablePage + 1 >= TablePageCount || c.ReportAborted) break;
                ++TablePage;
                BuildIterationTables();
            }
            Check1->setChecked(false);
            break;
        }
        case 2:
            IterationVariable = QStringLiteral("F");
            Label1(0)->setText(QStringLiteral("Solve for:"));
            Option2_Click(1);
            Command(2)->setEnabled(false);
            Frame(0)->show();
            Label_Click(16);
            break;
        case 3:
            if (TextS) TextS->hide();
            menu->clearCells();
            for (int n = tda::FirstCell; n <= tda::LastCell; ++n) InputValues[size_t(n)] = tda::BlankMarker;
            break;
        case 4:
            autoFill();
            break;
        case 6:
            for (int f = 0; f <= 3; ++f) Frame(f)->hide();
            DrawAccelerationGraph();
            break;
        case 7:
            OpenHelpPdf(QStringLiteral("tdist1a.pdf"));
            break;
        case 8:
            openCaseCommand();
            break;
        case 9:
            saveCaseCommand();
            break;
        case 10:
            FrameF->show();
            break;
        case 12: {
            c.FiniteDiffShown = true;
            Settings& s = c.settings;
            const Tolerances t = ReadTolerances(menu->rangeLabel()->caption(), menu->intervalLabel()->caption(),
                                                ToleranceReading::LeadingNumber);
            if (t.rangeCaption) menu->rangeLabel()->setCaption(*t.rangeCaption);
            if (t.intervalCaption) menu->intervalLabel()->setCaption(*t.intervalCaption);
            std::vector<double> bases;
            const AccelerationCaptionArray ca = captionArray();
            for (int r = 1; r <= 5; ++r) bases.push_back(AutoFillBase(r, InputValues, ca, s).first);
            if (!ConfirmTableValues(!menu->matchAutoFill(bases, t, s), t)) break;
            c.FiniteDiffShown = true;
            BuildFiniteDifferenceTable();
            break;
        }
        default:
            break;
    }
}

void frmTDAcc::CommandTA_Click(int index) {
    ProgramContext& c = ctx();
    switch (index) {
        case 0: {
            if (!c.FiniteDiffShown) {
                if (c.CycleOption2 < 1) c.CycleOption2 = 1;
                const int next = NextCycleOption(
                    c.CycleOption2, 5, [this](int r) { return AllCellsNumbersAnyNonZero(menu->rowCaptions(r - 1)); });
                if (next == 0) return;
                Option2_Click(next);
                Command_Click(1);
            } else {
                if (c.CycleOption3 < 1) c.CycleOption3 = 1;
                const int next = NextCycleOption(c.CycleOption3, 4, [this](int k) {
                    return NotVaried(Label(3 * k + 16)->caption(), Label(3 * k + 17)->caption());
                });
                if (next == 0) return;
                if (QRadioButton* o = Option3(next)) o->setChecked(true);
                Option3_Click(next);
                Command_Click(12);
            }
            break;
        }
        case 1:
            Frame(5)->hide();
            for (int f = 0; f <= 3; ++f) Frame(f)->show();
            Option2_Click(1);
            Label_Click(16);
            break;
        case 2:
            if (TablePage > 0) --TablePage;
            BuildIterationTables();
            break;
        case 3:
            if (TablePage + 1 < TablePageCount) ++TablePage;
            BuildIterationTables();
            break;
        default:
            break;
    }
}

// ---- Tables ----------------------------------------------------------------------------

void frmTDAcc::BuildIterationTables() {
    ProgramContext& c = ctx();
    Settings& s = c.settings;
    AccelerationTableRequest q;
    q.values = InputValues;
    q.captions = captionArray();
    q.variable = IterationVariable;
    q.SolveFor = SolveFor;
    q.IterationColumn = IterationColumn;
    q.page = TablePage;
    const bool pass = FirstTablePass && IterationVariable == u"T";
    q.allRows = pass;
    const AccelerationTable t = BuildAccelerationTable(q, s);
    if (!t.page.usable) {
        Frame(5)->hide();
        ShowInsufficientVariableData();
        ShowInputFrames();
        Label_Click(1);
        return;
    }
    if (pass) {
        WriteTableOutputFiles(AccelerationOutputFiles(t.page, c.clock->now(), s), c.OutputFilesOn, c.ProgramFolder);
        FirstTablePass = false;
        AutoCycleStep = 1;
    }
    TablePage = t.page.page;
    TablePageCount = t.page.pageCount;
    table->showIterationPage(t.variableHeading, t.headings, t.page);
}

void frmTDAcc::BuildFiniteDifferenceTable() {
    Settings& s = ctx().settings;
    for (int f = 0; f <= 3; ++f) Frame(f)->hide();
    Frame(5)->show();
    if (TextS) TextS->hide();
    for (int k = 1; k <= 4; ++k)
        if (Option3(k) && Option3(k)->isChecked()) FdResultChoice = k;
    const AccelerationFdGrid g = BuildAccelerationFdTable(InputValues, captionArray(), FdResultChoice, s);
    table->clearTable();
    QStringList headings;
    for (int col = 1; col <= 9; ++col) headings << g.cell[size_t(col)][0];
    table->setHeadings(headings);
    for (int col = 1; col <= 9; ++col)
        for (int row = 1; row <= 15; ++row) table->setCell(row, col - 1, g.cell[size_t(col)][size_t(row)]);
    table->setCellBold(14, 7, true);
    table->setCellBold(15, 7, true);
    for (int i = 0; i < TableSummaryPlaces; ++i) table->summary(i)->setText(g.summary[size_t(i)]);
    table->showSinglePage();
}

// ---- Graph -----------------------------------------------------------------------------

SpeedCurveCase frmTDAcc::graphCase() const {
    SpeedCurveCase gc;
    gc.time = InputValues[tda::Time];
    gc.distance = InputValues[tda::Distance];
    gc.Vi = InputValues[tda::SpeedInitial];
    gc.Vf = InputValues[tda::SpeedFinal];
    gc.factor = -InputValues[tda::Factor];  // speeding up: the negative of a drag
    gc.g = ctx().settings.Gravity;
    gc.accelerating = true;
    return gc;
}

bool frmTDAcc::graphVisible() const { return Picture1 && Picture1->isVisible(); }

void frmTDAcc::DrawAccelerationGraph() {
    ProgramContext& c = ctx();
    Settings& s = c.settings;
    Picture1->show();
    if (TextS) TextS->hide();
    Picture1->SetAutoRedraw(true);
    Picture1->Cls();
    ApplyGraphicsScheme(*Picture1, s, c.QbColorTable, c.GraphPalette);
    const SpeedCurveCase gc = graphCase();
    const double W = Picture1->Width(), H = Picture1->Height();
    layout_ = DrawSpeedCurves(*Picture1, gc, s, c.GraphPalette);
    Picture1->Box(W, H, 0, 0, c.GraphPalette[1]);
    Picture1->Box(W, H / 2, 0, 0, c.GraphPalette[1]);
    double t = gc.time;
    const QString time = FmtSeconds(t, s).text;
    const QString s1 = FmtSpeedPrimary(gc.Vi, s).text, s2 = FmtSpeedPrimary(gc.Vf, s).text;
    const QString avg = gc.time != 0 ? FmtSpeedPrimary(gc.distance / gc.time, s).text : QString();
    const QString dist = FmtLengthFt(gc.distance, s).text;
    const QString colour = QStringLiteral("color: %1; font: bold 8pt 'Tahoma'").arg(ToQColor(c.GraphPalette[1]).name());
    const double scaleX = W / 11715, scaleY = H / 7515;
    const int lefts[5] = {120, 2520, 4800, 7080, 9360}, widths[5] = {2415, 2295, 2295, 2295, 2175};
    for (int i = 0; i < 5; ++i) {
        for (auto* row : {Label26[size_t(i)], Label27[size_t(i)]}) {
            row->setStyleSheet(colour);
            const double top = row == Label26[size_t(i)] ? 60 : 3810;
            row->setGeometry(int(lefts[i] * scaleX / kTwipsPerPixel), int(top * scaleY / kTwipsPerPixel),
                             int(widths[i] * scaleX / kTwipsPerPixel), 17);
            row->show();
        }
    }
    const QString heads[4] = {QStringLiteral("TD - Acceleration"), "S1:  " + s1, "S2:  " + s2, "S(avg):  " + avg};
    for (int i = 0; i < 4; ++i) {
        Label26[size_t(i)]->setText(heads[i]);
        Label27[size_t(i)]->setText(heads[i]);
    }
    Label26[4]->setText("Time:  " + time);
    Label27[4]->setText("Dist:  " + dist);
    HideCursorLabels();
}

void frmTDAcc::HideCursorLabels() {
    for (QLabel* l : {Label11, Label22, Label33})
        if (l) l->hide();
    for (int i = 1; i <= 4; ++i)
        if (QFrame* l = Line2(i)) l->hide();
}

void frmTDAcc::ShowCursorLabels() {
    for (QLabel* l : {Label11, Label22, Label33})
        if (l) l->show();
    for (int i = 1; i <= 4; ++i) Line2(i)->show();
}

void frmTDAcc::CloseGraph() {
    Picture1->hide();
    ShowInputFrames();
    const QSignalBlocker block(Option4);
    Option4->setChecked(false);
    Label_Click(1);
}

void frmTDAcc::Picture1_MouseDown(int button, int, double x, double y) {
    FreehandDown(button, x, y);  // the left button starts a mark
    if (button == 2)
        DrawAccelerationGraph();
    else if (button != 1)
        CloseGraph();
}

void frmTDAcc::Picture1_MouseMove(int button, int, double x, double y) {
    ProgramContext& c = ctx();
    Settings& s = c.settings;
    if (FreehandMove(*Picture1, button, x, y)) return;  // marks, not a read-out
    if (c.EnhancedGraphics > 0 || CursorMode > 0) return;
    const double W = Picture1->Width(), H = Picture1->Height();
    LabelSizes z;
    z.height = Label11->height() * kTwipsPerPixel;
    z.width = Label11->width() * kTwipsPerPixel;
    z.speedWidth = Label33->width() * kTwipsPerPixel;
    const CursorReadout r = ReadSpeedCurves(x, y, W, H, graphCase(), layout_, 1, z, s);
    Label22->setText(r.distance);
    if (r.timeSet) Label11->setText(r.time);
    if (!r.speed.isEmpty()) Label33->setText(r.speed);
    if (!r.inside || x < 1) {
        HideCursorLabels();
        return;
    }
    auto px = [](double twips) { return int(twips / kTwipsPerPixel); };
    const QString ink = QStringLiteral("background: %1").arg(ToQColor(c.GraphPalette[1]).name());
    for (int i = 1; i <= 4; ++i) Line2(i)->setStyleSheet(ink);
    const int halfTop = px(H / 2 + 500), band = std::max(1, px(H / 2 - 500));
    Line2(1)->setGeometry(px(x), px(500), 1, band);
    Line2(3)->setGeometry(px(x), halfTop, 1, band);
    Line2(2)->setGeometry(0, px(y), px(W), 1);
    Line2(4)->setGeometry(0, halfTop, px(W), 1);
    auto place = [](QLabel* l, double left, double top) {
        l->move(int(left / kTwipsPerPixel), int(top / kTwipsPerPixel));
    };
    place(Label11, r.timeLeft, r.timeTop);
    place(Label22, r.timeLeft, r.distanceTop);
    place(Label33, r.speedLeft, r.speedTop);
    ShowCursorLabels();
}

// ---- Keys --------------------------------------------------------------------------------

bool frmTDAcc::Form_KeyDown(int keyCode, int shift) {
    if (keyCode == key::Control) {
        CursorMode = std::abs(CursorMode - 1);
        return false;
    }
    if (keyCode >= key::F1 && keyCode <= key::F9) return Form::Form_KeyDown(keyCode, shift);
    if (graphVisible()) return false;
    if (keyCode != key::Enter && keyCode != key::Down && keyCode != key::Up) return false;
    const bool forward = keyCode != key::Up;
    const int i = editLabelIndex();
    int next;
    if (Frame(0)->isVisible()) {
        // The menu walk runs over 16..30 and round; from the percentages it passes
        // 11 to 15, which have no cell, before it reaches 16.
        next = forward ? (i + 1 > 30 ? 16 : i + 1) : (i - 1 < 16 ? 30 : i - 1);
    } else if (forward) {
        // Inputs 1, 5, 6, 7, 8 and round: 2 to 4 have no label here.
        next = i + 1 > 8 ? 1 : i + 1 == 2 ? 5 : i + 1;
    } else {
        next = i - 1 < 1 ? 8 : i - 1 == 4 ? 1 : i - 1;
    }
    Label_Click(next);
    return true;
}

bool frmTDAcc::Form_KeyPress(int ascii) {
    if (!graphVisible()) return false;
    if (ascii == 27 || ascii == 17) {
        Picture1_MouseDown(4, 1, 1, 1);
        return true;
    }
    if (ascii == 32) {
        Picture1_MouseDown(2, 1, 1, 1);
        return true;
    }
    return false;
}

// ---- Case file ---------------------------------------------------------------------------

void frmTDAcc::resetCase() {
    for (int n = tda::FirstCell; n <= tda::LastCell; ++n) InputValues[size_t(n)] = tda::BlankMarker;
}

void frmTDAcc::readCase(CaseReader& reader) {
    TdaCase tc;
    tc.values = InputValues;
    for (int n = 0; n < tda::ValueCount; ++n) tc.blank[size_t(n)] = Label(n) && Label(n)->isBlank();
    ReadTdaFile(reader, tc);
    InputValues = tc.values;
    auto plain = [](double v) { return QString::number(v, 'g', 15); };
    for (int n = 1; n < tda::ValueCount; ++n) {
        ValueLabel* l = Label(n);
        if (!l || (n >= 11 && n <= 15)) continue;
        l->setCaption(tc.blank[size_t(n)] ? QString() : plain(tc.values[size_t(n)]));
    }
}

void frmTDAcc::writeCase(CaseWriter& writer) {
    TdaCase tc;
    tc.values = InputValues;
    for (int n = 0; n < tda::ValueCount; ++n) tc.blank[size_t(n)] = Label(n) && Label(n)->isBlank();
    WriteTdaFile(writer, tc);
}

ModuleInfo frmTDAcc::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("TDA");
    m.extensions = {QStringLiteral("tda")};
    m.title = QStringLiteral("Time Distance Acceleration");
    m.formName = QStringLiteral("frmTDAcc");
    m.dialogTitle = QStringLiteral("Time Distance Acceleration File");
    m.dialogFilter = QStringLiteral("Time Distance Acceleration (*.tda) files|*.tda");
    m.helpPdf = QStringLiteral("motda.pdf");
    m.helpAnchor = QStringLiteral("#Module2");
    return m;
}

}  // namespace molvane::tda
