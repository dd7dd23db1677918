#include "statistics/range/range_window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "core/case_file.h"
#include "core/clock.h"
#include "core/launcher.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/program_context.h"
#include "core/prompter.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/text_fit.h"
#include "platform/help.h"
#include "statistics/range/monte_carlo.h"
#include "statistics/range/range_file.h"

namespace molvane::rmc {

namespace {
const QString SampleListFile = QStringLiteral("MonteCarlo.doc");
}

// One Monte Carlo run on a worker thread: it owns a copy of the statistics and hands
// its samples back through a queued call.
struct frmRMC::Run {
    MonteCarloControl control;
    std::optional<std::vector<double>> result;
    std::thread thread;
    int generation = 0;
    int M = 0;
    ~Run() {
        control.cancel = true;
        if (thread.joinable()) thread.join();
    }
};

frmRMC::frmRMC(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Range - Monte Carlo"));
    ApplyModuleInfo(*this, moduleInfo());
    Values.assign(PageSize, 0.0);
    build();
}

frmRMC::~frmRMC() { cancelRun(); }

ModuleInfo frmRMC::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("RMC");
    m.extensions = {QStringLiteral("rmc")};
    m.title = QStringLiteral("Range - Monte Carlo");
    m.formName = QStringLiteral("frmRMC");
    m.menu = {QStringLiteral("mnuRange"), QStringLiteral("Statistical Range (Monte Carlo)"),
              QStringLiteral("mnuMOLVANE"), QStringLiteral("RMC (%1) - Monte Carlo - Range")};
    m.openFilters = {QStringLiteral("Range - Monte Carlo (*.rmc) files")};
    m.dialogTitle = QStringLiteral("Monte Carlo File");
    m.dialogFilter = QStringLiteral("Monte Carlo (*.rmc) files|*.rmc");
    m.helpPdf = QStringLiteral("mormc.pdf");
    m.helpAnchor = QStringLiteral("#Module45");
    // A hand-over to an open default window shows the values handed over.
    m.receive = [](QObject* o) {
        if (auto* w = qobject_cast<frmRMC*>(o)) {
            w->cancelRun();
            w->loadCase(ctx().CaseFileName);
            w->refresh();
            w->raise();
        }
    };
    return m;
}

void frmRMC::build() {
    const auto [root, left, right] = TwoColumns(this);

    // Data.
    GridBuilder data(Frame.add(1, new QGroupBox(QStringLiteral("Range - Monte Carlo "), this)));
    data.text(QStringLiteral("Variable Description"));
    Combo1 = new QComboBox;
    Combo1->setEditable(true);
    Combo1->setProperty("freeText", true);
    Combo1->lineEdit()->setProperty("freeText", true);
    Combo1->setMinimumContentsLength(18);
    data.span(Combo1);
    data.text(QStringLiteral("Data Pts:"));
    for (int i = 1; i <= PageSize; ++i) data.input(Label, i, QString::number(i));
    Label1.add(10, data.text(QStringLiteral("1 - 15")));
    data.button(Command1, 0, QStringLiteral("<-----"));
    data.button(Command1, 1, QStringLiteral("----->"));
    data.button(Command, 1, QStringLiteral("Clear All Data"));
    left->addWidget(Frame(1));

    // Summary statistics.
    GridBuilder sum(Frame.add(2, new QGroupBox(QStringLiteral("Summary Statistics"), this)));
    const auto row = [&](GridBuilder& g, int i, const char* caption) {
        g.output(Data, i, QString::fromLatin1(caption));
    };
    row(sum, 1, "Count");
    row(sum, 2, "Sample Mean");
    row(sum, 3, "Sample Std.  Dev.");
    row(sum, 4, "Standard Error");
    row(sum, 5, "Variance");
    row(sum, 6, "Percent of Spread");
    sum.text(QStringLiteral("Significance (User)"));
    sum.input(Label, 0, QStringLiteral("Alpha (0<A<1)"));
    nameInput(0, QStringLiteral("Alpha"));
    QLabel* note = sum.text({});
    note->setWordWrap(true);
    setNoteLine(note);  // says when an alpha typed was not taken
    row(sum, 0, "Confidence");
    sum.text(QStringLiteral("Confidence Interval (Mean)"));
    row(sum, 7, "Student-t");
    row(sum, 8, "Low Mean");
    row(sum, 9, "High Mean");
    row(sum, 10, "Mean ");
    row(sum, 11, "&+ Interval");
    sum.text(QStringLiteral("Upper Bound (Variance)"));
    row(sum, 12, "Chi Squared Left");
    row(sum, 13, "Max. Variance");
    row(sum, 14, "Max. Std.  Dev.");
    right->addWidget(Frame(2));

    // Range estimation.
    GridBuilder est(Frame.add(3, new QGroupBox(QStringLiteral("Range Estimation based on"), this)));
    est.button(Command, 2, QStringLiteral("Compute Monte Carlo Results"));
    est.text(QStringLiteral("Monte Carlo Samples"));
    est.options(Option1, {{0, QStringLiteral("10K")},
                          {1, QStringLiteral("20K")},
                          {2, QStringLiteral("50K")},
                          {3, QStringLiteral("100K")}});
    Option1(0)->setChecked(true);
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setRange(0, 100);
    est.span(ProgressBar1);
    est.button(Command, 10, QStringLiteral("Computing Results"));
    ProgressBar1->hide();
    Command(10)->hide();
    est.text(QStringLiteral("Bootstrap (Monte Carlo) Results"));
    row(est, 15, "Lower Bound");
    row(est, 16, "Upper Bound");
    row(est, 17, "Mean");
    row(est, 18, "&+ Interval");
    row(est, 19, "Percent");
    est.text(QStringLiteral("Difference (Positive)"));
    row(est, 20, "Lower Bound");
    row(est, 21, "Upper Bound");
    est.text(QStringLiteral("Most Likely Normal Distribution"));
    row(est, 22, "Lower Bound");
    row(est, 23, "Upper Bound");
    row(est, 24, "Mean");
    row(est, 25, "&+ Interval");
    row(est, 26, "Percent");
    left->addWidget(Frame(3));

    GridBuilder cmd(Frame.add(4, new QGroupBox(QString(), this)));
    cmd.button(Command, 0, QStringLiteral("Help"));
    cmd.button(Command, 3, QStringLiteral("Open .RMC File"));
    cmd.button(Command, 4, QStringLiteral("Save .RMC File"));
    cmd.button(Command, 5, QStringLiteral("Graphics (FS)"));
    cmd.button(Command, 6, QStringLiteral("View Array"));
    cmd.button(Command, 7, QStringLiteral("Graphics (DS)"));
    cmd.span(checkNP());
    cmd.span(frameNP());
    right->addWidget(Frame(4));
    Command.onClick([this](int i) { Command_Click(i); });
    Command1.onClick([this](int i) { Command1_Click(i); });
    Option1.onClick([this](int i) { Option1_Click(i); });

    // Graphics: a panel beside the data (0) and one over the whole window (1).
    for (int g = 0; g < 2; ++g) {
        auto* pic = new PictureBox(this);
        Picture1[size_t(g)] = pic;
        if (g == 0)
            pic->setMinimumSize(253, 375);  // 3795 x 5625 twips
        else
            pic->setMinimumSize(640, 480);
        root->addWidget(pic, g == 1 ? 1 : 0);
        pic->hide();
        const int L[5] = {g, g + 2, g + 4, g + 6, g + 8};
        for (int k : L) {
            auto* l = Label2.add(k, new QLabel(pic));
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
            l->hide();
        }
        connect(pic, &PictureBox::MouseDown, this,
                [this, g](int b, int sh, double x, double y) { Picture1_MouseDown(g, b, sh, x, y); });
        connect(pic, &PictureBox::MouseMove, this,
                [pic](int b, int, double x, double y) { FreehandMove(*pic, b, x, y); });
    }
    Option2 = new QRadioButton(Picture1[1]);
    Option2->setToolTip(QStringLiteral("Click for Data Screen"));
    Option2->setAutoExclusive(false);
    Option2->move(6, 234);
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Command_Click(7);
    });

    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(50);
    connect(progressTimer_, &QTimer::timeout, this, [this] {
        if (run_ && run_->M > 0)
            ProgressBar1->setValue(int(std::min<long long>(100, run_->control.done.load() * 100 / run_->M)));
    });
}

// ---- Life cycle ----------------------------------------------------------------------

void frmRMC::Form_Load() { clsData(); }

void frmRMC::Form_Resize() {
    if (ctx().SuppressEvents) return;
    GraphPage = 0;
    GraphOn = 0;
    DrawRangeGraphics();
    ComputeRangeStatistics();
    if (Samples.empty() && !monteCarloRunning()) discardSamples();
    Label_Click(1);
}

void frmRMC::caseLoaded() {
    // The statistics of the file are computed by the refresh that follows.
}

// ---- Inputs ---------------------------------------------------------------------------

void frmRMC::inputChanged(int index, const QString&, double value) {
    bool changed = false;
    if (index >= 1 && index <= PageSize) {
        const size_t slot = size_t(PageSize * ValuePage + index - 1);
        if (slot >= Values.size()) Values.resize(slot + 1, 0.0);
        changed = Values[slot] != value;
        Values[slot] = value;
    } else if (index == 0) {
        const double alpha = Val(Label(0)->caption());
        changed = alpha != stats.Significance || Label(0)->caption().isEmpty();
    }
    // Opening the editor on an input (or a keypad entry that leaves the value as it
    // was) keeps the samples; any change of a value discards them.
    if (!changed) return;
    discardSamples();
    ComputeRangeStatistics();
}

void frmRMC::ComputeRangeStatistics() {
    const QString typedAlpha = Label(0)->caption().trimmed();
    const RangeResult r = rmc::ComputeRangeStatistics(Values, typedAlpha, ctx().settings);
    stats = r.stats;
    // An alpha typed that cannot be one is replaced by the usual 0.05: said, never silent.
    clearInputNotes();
    if (r.significanceText && !typedAlpha.isEmpty()) {
        bool number = false;
        Val(typedAlpha, &number);
        noteInput(0, number ? tr("Must be above 0, %1 taken").arg(*r.significanceText)
                            : tr("%1 taken").arg(*r.significanceText));
    }
    showInputNotes();
    if (r.significanceText) {
        const bool ready = ctx().ComputeReady;
        ctx().ComputeReady = false;
        Label(0)->setCaption(*r.significanceText);
        ctx().ComputeReady = ready;
    }
    // A significance of 1 or more blanks the value inputs (their values stay), all but
    // the one being typed into, which shows what is typed.
    if (r.blankInputs)
        for (int i = 1; i <= PageSize; ++i)
            if (i != editLabelIndex() || !TextS || !TextS->isVisible()) Label(i)->setCaption(QString());
    for (int i = 0; i < DataLabels; ++i)
        if (QLabel* l = Data(i)) l->setText(r.Data[size_t(i)]);
    ComputeBootstrapRange();
}

void frmRMC::ComputeBootstrapRange() {
    if (Samples.empty()) return;
    boot = rmc::ComputeBootstrapRange(Samples, stats, ctx().settings);
    for (int i = FirstBootLabel; i <= LastBootLabel; ++i) Data(i)->setText(boot.Data[size_t(i)]);
}

void frmRMC::showPage() {
    Label1(10)->setText(PlainNumberText(PageSize * ValuePage + 1) + QStringLiteral(" - ") +
                        PlainNumberText(PageSize * ValuePage + PageSize));
    const bool ready = ctx().ComputeReady;
    ctx().ComputeReady = false;
    for (int i = 1; i <= PageSize; ++i) {
        const size_t slot = size_t(PageSize * ValuePage + i - 1);
        const double v = slot < Values.size() ? Values[slot] : 0;
        Label(i)->setCaption(v != 0 ? PlainNumberText(v) : QString());
    }
    ctx().ComputeReady = ready;
}

void frmRMC::Command1_Click(int index) {
    if (TextS) TextS->hide();
    bool full = true;
    for (int i = 1; i <= PageSize; ++i)
        if (Val(Label(i)->caption()) == 0) full = false;
    if (index == 1 && full) ++ValuePage;
    if (index == 0 && ValuePage > 0) --ValuePage;
    const int last = PageSize * ValuePage + PageSize;
    if (valueCapacity() < last) Values.resize(size_t(last), 0.0);
    showPage();
}

void frmRMC::clsData() {
    cancelRun();
    if (TextS) {
        const bool ready = ctx().ComputeReady;
        ctx().ComputeReady = false;
        TextS->blockSignals(true);
        TextS->clear();
        TextS->blockSignals(false);
        TextS->hide();
        ctx().ComputeReady = ready;
    }
    for (int i = 0; i <= PageSize; ++i) Label(i)->setCaption(QString());
    for (int i = 0; i < DataLabels; ++i) Data(i)->clear();
    discardSamples();
    Values.assign(PageSize, 0.0);
    ValuePage = 0;
    Label1(10)->setText(QStringLiteral("1 - 15"));
}

// ---- Samples --------------------------------------------------------------------------

void frmRMC::discardSamples() {
    cancelRun();
    Samples.clear();
    boot = {};
    // The bootstrap results belonged to the samples: they go with them.
    for (int i = FirstBootLabel; i <= LastBootLabel; ++i)
        if (QLabel* l = Data(i)) l->clear();
    for (int i : {5, 6, 7}) Command(i)->setEnabled(false);
    for (PictureBox* p : Picture1) p->hide();
    GraphOn = 0;
    QFile::remove(ctx().programFile(SampleListFile));
}

int frmRMC::sampleCountOption() const {
    for (int k = 0; k < 4; ++k)
        if (Option1(k)->isChecked()) return SampleCountOptions[k];
    return SampleCountOptions[0];
}

void frmRMC::Option1_Click(int index) {
    if (QRadioButton* o = Option1(index)) {
        const QSignalBlocker block(o);
        o->setChecked(true);
    }
    discardSamples();
}

bool frmRMC::monteCarloRunning() const { return run_ != nullptr; }

void frmRMC::cancelRun() {
    if (!run_) return;
    ++generation_;
    run_.reset();  // cancels and joins
    if (progressTimer_) progressTimer_->stop();
    if (ProgressBar1) ProgressBar1->hide();
    if (Command(10)) Command(10)->hide();
}

void frmRMC::RunMonteCarlo() {
    discardSamples();
    for (int i = FirstBootLabel; i <= LastBootLabel; ++i) Data(i)->clear();
    if (stats.ValueCount < 2 || !stats.dispersionKnown) return;  // nothing to draw from
    auto run = std::make_unique<Run>();
    run->generation = ++generation_;
    run->M = sampleCountOption();
    MonteCarloInput in;
    in.N = stats.ValueCount;
    in.Mean = stats.Mean;
    in.Variance = stats.Variance;
    in.StdError = stats.StdError;
    in.M = run->M;
    // Seeded anew from the clock for every run.
    const ProgramContext& c = ctx();
    in.seed = c.clock
                  ? std::uint64_t(c.clock->now().toMSecsSinceEpoch()) ^ std::uint64_t(c.clock->monotonicSeconds() * 1e9)
                  : std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    Command(10)->show();
    Run* r = run.get();
    const QPointer<frmRMC> self(this);
    r->thread = std::thread([r, in, self, gen = r->generation] {
        r->result = rmc::RunMonteCarlo(in, &r->control);
        QMetaObject::invokeMethod(
            self.data(),
            [self, gen] {
                if (self) self->finishRun(gen);
            },
            Qt::QueuedConnection);
    });
    run_ = std::move(run);
    progressTimer_->start();
}

void frmRMC::finishRun(int generation) {
    if (!run_ || run_->generation != generation) return;  // superseded
    if (run_->thread.joinable()) run_->thread.join();
    const bool sampled = run_->result.has_value();
    std::vector<double> result = sampled ? std::move(*run_->result) : std::vector<double>{};
    run_.reset();
    progressTimer_->stop();
    ProgressBar1->hide();
    Command(10)->hide();
    if (!sampled) return;
    Samples = std::move(result);
    for (int i : {5, 6, 7}) Command(i)->setEnabled(true);
    ComputeBootstrapRange();
}

void frmRMC::waitForMonteCarlo() {
    for (int k = 0; run_ && k < 20000; ++k) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (run_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// ---- Commands -------------------------------------------------------------------------

void frmRMC::Command_Click(int index) {
    switch (index) {
        case 0:
            showHelp();
            break;
        case 1:
            clsData();
            ComputeRangeStatistics();
            Label_Click(1);
            break;
        case 2:
            RunMonteCarlo();
            break;
        case 3: {
            const QString name = askCaseFileName(true);
            if (name.isEmpty()) break;
            discardSamples();
            loadCase(name);
            refresh();
            break;
        }
        case 4: {
            waitForMonteCarlo();
            saveCaseCommand();
            break;
        }
        case 5:
            GraphOn = 1, GraphPicture = 1, GraphPage = 0;
            StepGraphicsPage();
            break;
        case 6:
            viewArray();
            break;
        case 7:
            GraphOn = GraphOn < 1 ? 1 : 0;
            GraphPage = 0;
            GraphPicture = 0;
            if (Option2) {
                const QSignalBlocker block(Option2);
                Option2->setChecked(false);
            }
            StepGraphicsPage();
            break;
        default:
            break;
    }
}

void frmRMC::showHelp() {
    ProgramContext& c = ctx();
    if (c.prompter)
        c.prompter->message({c.ProgramTitle,
                             QStringLiteral("The paper \"Finding a Range Using Statistics In Traffic Crash "
                                            "Reconstruction\" is the background of this section and is directly "
                                            "applicable to accident reconstruction.\r\rOur thanks to its author for "
                                            "the permission to use it."),
                             MsgIcon::None, MsgButtons::Ok, 0});
    OpenHelpPdf(QStringLiteral("Statistics-Range.pdf"));
}

void frmRMC::viewArray() {
    ProgramContext& c = ctx();
    CaseWriter w;
    for (size_t k = 0; k < Samples.size(); ++k) w.number(double(k + 1)).zone().number(Samples[k]).endLine();
    const QString path = c.programFile(SampleListFile);
    bool ok = SaveFileBytes(path, w.bytes()).ok;
    if (ok) ok = OpenInWordProcessor(path);
    if (!ok && c.prompter)
        c.prompter->message(
            {c.ProgramTitle, QStringLiteral("Unable to create Data file"), MsgIcon::Information, MsgButtons::Ok, 0});
}

// ---- Range file -----------------------------------------------------------------------

void frmRMC::resetCase() {
    cancelRun();
    clsData();
}

void frmRMC::readCase(CaseReader& reader) {
    const RangeFileRead f = ReadRangeFile(reader);
    Combo1->setEditText(f.data.description);
    Label(0)->setCaption(f.data.significance);
    Values = f.data.values;
    ValuePage = 0;
    // The inputs show the values cut to the configured decimals; the slots keep them whole.
    for (int i = 1; i <= PageSize; ++i) {
        double v = Values[size_t(i - 1)];
        Label(i)->setCaption(v != 0 ? FormatDecimals(v, NumberFormat::From(ctx().settings)) : QString());
    }
    if (!f.data.samples.empty()) {
        for (int k = 0; k < 4; ++k)
            if (SampleCountOptions[k] == int(f.data.samples.size())) {
                const QSignalBlocker block(Option1(k));
                Option1(k)->setChecked(true);
            }
        Samples = f.data.samples;
        for (int i : {5, 6, 7}) Command(i)->setEnabled(true);
    }
}

void frmRMC::writeCase(CaseWriter& writer) {
    RangeFileData d;
    d.description = Combo1->currentText();
    d.significance = Label(0)->caption();
    d.capacity = valueCapacity();
    d.values = Values;
    d.samples = Samples;
    WriteRangeFile(writer, d);
}

// ---- Graphics -------------------------------------------------------------------------

void frmRMC::StepGraphicsPage() {
    ++GraphPage;
    if (GraphPage > LastGraphicsPage) GraphOn = 0, GraphPage = 0;
    DrawRangeGraphics();
}

void frmRMC::DrawRangeGraphics() {
    if (GraphOn < 1) {
        for (PictureBox* p : Picture1) p->hide();
        if (Frame(1) && !Frame(1)->isVisible())
            for (int f = 1; f <= 4; ++f) Frame(f)->show();
        return;
    }
    ProgramContext& c = ctx();
    const int g = GraphPicture == 1 ? 1 : 0;
    PictureBox* pic = Picture1[size_t(g)];
    Picture1[size_t(1 - g)]->hide();
    if (g == 1) {
        if (TextS) TextS->hide();
        for (int f = 1; f <= 4; ++f) Frame(f)->hide();
    } else {
        for (int f = 1; f <= 4; ++f) Frame(f)->show();
    }
    pic->show();
    pic->raise();
    settleLayout();
    pic->SetAutoRedraw(true);
    pic->Cls();
    ApplyGraphicsScheme(*pic, c.settings, c.QbColorTable, c.GraphPalette);
    if (Option2) {
        QPalette p = Option2->palette();
        p.setColor(QPalette::Window, QColor(c.GraphPalette[0].r, c.GraphPalette[0].g, c.GraphPalette[0].b));
        Option2->setPalette(p);
    }
    std::vector<double> data(Values.begin(), Values.begin() + CountValues(Values));
    RangeGraphCase gc;
    gc.samples = Samples;
    gc.values = data;
    gc.alpha = stats.Significance;
    gc.Mean = stats.Mean;
    gc.StdDev = stats.StdDev;
    gc.BootLower = boot.BootLower;
    gc.BootUpper = boot.BootUpper;
    gc.BootMean = boot.BootMean;
    gc.BootVariance = boot.BootVariance;
    gc.NormLower = stats.NormLower;
    gc.NormUpper = stats.NormUpper;
    gc.NormMid = stats.NormMid;
    const RangeGraphLabels out = DrawRangePage(*pic, GraphPage, gc, c.GraphPalette, c.QbColorTable);

    const QColor fore(c.GraphPalette[1].r, c.GraphPalette[1].g, c.GraphPalette[1].b);
    const int w = pic->width(), h = pic->height();
    const struct {
        int index;
        QString text;
        int x, y;
        Qt::Alignment align;
    } labels[] = {
        {g, out.count, 4, 0, Qt::AlignLeft},
        {g + 2, out.centre, w / 2 - 68, h - 32, Qt::AlignHCenter},
        {g + 4, out.lower, 6, g == 1 ? h - 32 : 10, Qt::AlignLeft},
        {g + 6, out.upper, w - 140, h - 44, Qt::AlignRight},
        {g + 8, out.title, 6, 22, Qt::AlignLeft},
    };
    for (const auto& l : labels) {
        QLabel* label = Label2(l.index);
        label->setText(l.text);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, fore);
        label->setPalette(p);
        label->setAlignment(l.align | Qt::AlignVCenter);
        label->setGeometry(std::max(0, l.x), std::max(0, l.y), 135, 15);
        label->setVisible(!l.text.isEmpty() && (l.index != g + 8 || out.titleShown || !out.drawn));
    }
    FitPlacedLabels(pic);
}

void frmRMC::Picture1_MouseDown(int, int button, int, double x, double y) {
    FreehandDown(button, x, y);
    if (button == 1) return;
    if (button == 2)
        DrawRangeGraphics();
    else
        StepGraphicsPage();
}

bool frmRMC::Form_KeyPress(int ascii) {
    if (GraphOn >= 1 && graphPicture()->isVisible()) {
        if (ascii == 27 || ascii == 17) {
            Picture1_MouseDown(GraphPicture, 4, 0, 0, 0);
            return true;
        }
        if (ascii == 32) {
            Picture1_MouseDown(GraphPicture, 2, 0, 0, 0);
            return true;
        }
    }
    return Form::Form_KeyPress(ascii);
}

std::vector<FormView> frmRMC::layoutViews() {
    const auto withCase = [this] {
        GraphOn = 0;
        refresh();
        enterInput(1, QStringLiteral("10"));
        enterInput(2, QStringLiteral("20"));
        enterInput(3, QStringLiteral("30"));
        Command_Click(2);
        waitForMonteCarlo();
        Label_Click(1);
    };
    return {
        {QStringLiteral("inputs, empty"), [this] { refresh(); }},
        {QStringLiteral("statistics and Monte Carlo results"), withCase},
        {QStringLiteral("graphics beside the data"), [this, withCase] { withCase(), Command_Click(7); }},
        {QStringLiteral("graphics over the window"), [this, withCase] { withCase(), Command_Click(5); }},
    };
}

}  // namespace molvane::rmc
