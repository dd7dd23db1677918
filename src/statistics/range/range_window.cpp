#include "statistics/range/range_window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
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
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/program_paths.h"
#include "core/prompter.h"
#include "core/save_result.h"
#include "core/session_flags.h"
#include "forms/control_colours.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/kept_room.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/text_fit.h"
#include "platform/help.h"
#include "statistics/range/monte_carlo.h"
#include "statistics/range/range_file.h"
#include "statistics/range/range_graphics.h"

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
    build();
    // A window wider than its two columns need flows its panels into more, so it opens
    // whole where the screen has room across.
    flowPanelsIntoRoom();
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
    m.receive = [](QObject* o, const CaseOpening& opening) {
        if (auto* w = qobject_cast<frmRMC*>(o)) {
            w->cancelRun();
            w->loadCase(opening.fileName);
            w->refresh();
            w->raise();
        }
    };
    return m;
}

void frmRMC::build() {
    const auto [root, left, right] = TwoColumns(this);

    // Data.
    GridBuilder data(Frame.add(DataPanel, new QGroupBox(QStringLiteral("Range - Monte Carlo "), this)));
    data.text(QStringLiteral("Variable Description"));
    Combo1 = new QComboBox;
    Combo1->setEditable(true);
    Combo1->setMinimumContentsLength(18);
    data.span(Combo1);
    connect(Combo1, &QComboBox::editTextChanged, this, [this](const QString& text) { Case.description = text; });
    data.text(QStringLiteral("Data Pts:"));
    // The binding table. The value inputs edit the slots of the page on show (bindPage
    // binds them anew when the page or the slots change); every arrival of a changed
    // value recomputes, whatever ComputeReady says, so they are stored as cells and
    // inputChanged solves. The significance keeps its text as typed until the window
    // puts in the usual one.
    for (int i = FirstValueInput; i <= LastValueInput; ++i) {
        data.input(Label, i, QString::number(i));
        bindings().addInputFields(
            {{i, InputUnit::None, &Case.values[size_t(i - FirstValueInput)], InputField::Kind::Cell, ValueShown}});
    }
    Label1.add(PageLabel, data.text(QStringLiteral("1 - 15")));
    data.button(Command1, PreviousPage, QStringLiteral("<-----"));
    data.button(Command1, NextPage, QStringLiteral("----->"));
    data.button(Command, ClearButton, QStringLiteral("Clear All Data"));
    left->addWidget(Frame(DataPanel));

    // Summary statistics.
    GridBuilder sum(Frame.add(SummaryPanel, new QGroupBox(QStringLiteral("Summary Statistics"), this)));
    const auto row = [&](GridBuilder& g, int i, const Quantity& result, ShowFormat format, const char* caption) {
        bindings().addOutput(g, Data, i, &result, format, QString::fromUtf8(caption));
    };
    const BootstrapResult& boot = Result.boot;
    row(sum, CountOutput, Result.count, CountShown, "Count");
    row(sum, MeanOutput, Result.mean, PlacesShown, "Sample Mean");
    row(sum, StdDevOutput, Result.stdDev, SixPlacesShown, "Sample Std.  Dev.");
    row(sum, StdErrorOutput, Result.stdError, SixPlacesShown, "Standard Error");
    row(sum, VarianceOutput, Result.variance, SixPlacesShown, "Variance");
    row(sum, SpreadOutput, Result.spreadPercent, PercentShown, "Percent of Spread");
    bindings().declareMagnitudes(Data, {CountOutput, StdDevOutput, StdErrorOutput, VarianceOutput});
    sum.text(QStringLiteral("Significance (User)"));
    sum.input(Label, SignificanceInput, QStringLiteral("Alpha (0<A<1)"));
    bindings().addInputFields(
        {{SignificanceInput, InputUnit::None, &Case.significance, InputField::Kind::Kept, SignificanceShown}});
    bindings().nameInput(SignificanceInput, QStringLiteral("Alpha"));
    QLabel* note = sum.text({});
    note->setWordWrap(true);
    setNoteLine(note);  // says when an alpha typed was not taken
    row(sum, ConfidenceOutput, Result.confidence, PercentShown, "Confidence");
    sum.text(QStringLiteral("Confidence Interval (Mean)"));
    row(sum, StudentTOutput, Result.studentT, PlacesShown, "Student-t");
    row(sum, LowMeanOutput, Result.lowMean, PlacesShown, "Low Mean");
    row(sum, HighMeanOutput, Result.highMean, PlacesShown, "High Mean");
    row(sum, IntervalMeanOutput, Result.intervalMean, PlacesShown, "Mean ");
    row(sum, MeanIntervalOutput, Result.meanInterval, SixPlacesIntervalShown, "± Interval");
    sum.text(QStringLiteral("Upper Bound (Variance)"));
    row(sum, ChiSquaredOutput, Result.chiSquared, SixPlacesShown, "Chi Squared Left");
    row(sum, MaxVarianceOutput, Result.maxVariance, SixPlacesShown, "Max. Variance");
    row(sum, MaxStdDevOutput, Result.maxStdDev, SixPlacesShown, "Max. Std.  Dev.");
    right->addWidget(Frame(SummaryPanel));

    // Range estimation.
    GridBuilder est(Frame.add(EstimationPanel, new QGroupBox(QStringLiteral("Range Estimation based on"), this)));
    est.button(Command, ComputeButton, QStringLiteral("Compute Monte Carlo Results"));
    samplesHeading_ = est.text(QStringLiteral("Monte Carlo Samples"));
    // While a run works, "Computing Results" stands in the place of the Compute button
    // and its progress in that of the heading below it: a Compute moves none of the
    // results and grows no window. Each pair keeps the room of the taller.
    {
        QGridLayout* grid = est.grid();
        int at = grid->indexOf(Command(ComputeButton)), row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(at, &row, &column, &rows, &columns);
        auto* computing = new QPushButton(QStringLiteral("Computing Results"), Frame(EstimationPanel));
        computing->setObjectName(QStringLiteral("Command%1").arg(ComputingButton));
        computing->setAutoDefault(false);
        Command.add(ComputingButton, computing);
        grid->addWidget(computing, row, column, rows, columns);
        ProgressBar1 = new QProgressBar(Frame(EstimationPanel));
        ProgressBar1->setRange(0, 100);
        grid->addWidget(ProgressBar1, row + 1, column, rows, columns);
    }
    for (QWidget* w : {static_cast<QWidget*>(Command(ComputeButton)), static_cast<QWidget*>(samplesHeading_),
                       static_cast<QWidget*>(ProgressBar1), static_cast<QWidget*>(Command(ComputingButton))})
        KeepRoomWhenHidden(w);
    // One option per entry of SampleCountOptions, in its order.
    est.options(Option1, {{TenThousand, QStringLiteral("10K")},
                          {TwentyThousand, QStringLiteral("20K")},
                          {FiftyThousand, QStringLiteral("50K")},
                          {HundredThousand, QStringLiteral("100K")}});
    Option1(TenThousand)->setChecked(true);
    showRunning(false);
    est.text(QStringLiteral("Bootstrap (Monte Carlo) Results"));
    row(est, BootLowerOutput, boot.lower, PlacesShown, "Lower Bound");
    row(est, BootUpperOutput, boot.upper, PlacesShown, "Upper Bound");
    row(est, BootMeanOutput, boot.mean, PlacesShown, "Mean");
    row(est, BootIntervalOutput, boot.halfWidth, SixPlacesIntervalShown, "± Interval");
    row(est, BootPercentOutput, boot.percent, PercentShown, "Percent");
    est.text(QStringLiteral("Difference (Positive)"));
    row(est, LowerDifferenceOutput, boot.lowerDifference, SixPlacesShown, "Lower Bound");
    row(est, UpperDifferenceOutput, boot.upperDifference, SixPlacesShown, "Upper Bound");
    est.text(QStringLiteral("Most Likely Normal Distribution"));
    row(est, NormLowerOutput, Result.normLower, PlacesShown, "Lower Bound");
    row(est, NormUpperOutput, Result.normUpper, PlacesShown, "Upper Bound");
    row(est, NormMeanOutput, Result.normMid, PlacesShown, "Mean");
    row(est, NormIntervalOutput, Result.normHalfWidth, IntervalShown, "± Interval");
    row(est, NormPercentOutput, Result.normPercent, PercentShown, "Percent");
    left->addWidget(Frame(EstimationPanel));

    GridBuilder cmd(Frame.add(CommandPanel, new QGroupBox(QString(), this)));
    cmd.button(Command, HelpButton, QStringLiteral("Help"));
    cmd.button(Command, OpenButton, QStringLiteral("Open .RMC File"));
    cmd.button(Command, SaveButton, QStringLiteral("Save .RMC File"));
    cmd.button(Command, GraphicsFullButton, QStringLiteral("Graphics (FS)"));
    cmd.button(Command, ViewArrayButton, QStringLiteral("View Array"));
    cmd.button(Command, GraphicsBesideButton, QStringLiteral("Graphics (DS)"));
    cmd.span(checkNP());
    cmd.span(frameNP());
    right->addWidget(Frame(CommandPanel));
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
        const int L[5] = {g + CountLabel, g + CentreLabel, g + LowerLabel, g + UpperLabel, g + TitleLabel};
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
    Option2 = new QRadioButton(Picture1[FullPicture]);
    Option2->setToolTip(QStringLiteral("Click for Data Screen"));
    Option2->setAutoExclusive(false);
    Option2->move(6, 234);
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Command_Click(GraphicsBesideButton);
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
    if (sessionFlags().SuppressEvents) return;
    GraphPage = 0;
    GraphOn = 0;
    DrawRangeGraphics();
    recompute();
    if (Case.samples.empty() && !monteCarloRunning()) discardSamples();
    Label_Click(FirstValueInput);
}

void frmRMC::layOutForSize() {
    Form::layOutForSize();
    // The page on show was drawn for its picture's size and its read-outs placed on
    // it: a picture the window's growth made larger or smaller is drawn again to fit.
    // The user's resizing has put the graphics away before this.
    if (GraphOn < 1) return;
    const PictureBox* pic = graphPicture();
    if (pic->isVisibleTo(this) && pic->size() != drawnSize_) DrawRangeGraphics();
}

void frmRMC::caseLoaded() {
    // The inputs show the values read cut to the configured decimals; the slots keep
    // them whole (paging away and back shows them whole). The statistics of the file
    // are computed by the refresh that follows.
    ComputeHold hold;
    const NumberFormat format = NumberFormat::From(currentSettings());
    for (int i = FirstValueInput; i <= LastValueInput; ++i) {
        const Quantity held = Case.values[size_t(i - FirstValueInput)];
        double v = held.or0();
        bindings().setBound(i, held, v != 0 ? FormatDecimals(v, format) : QString());
    }
}

// ---- Inputs ---------------------------------------------------------------------------

void frmRMC::inputChanged(int index, const QString&) {
    if (index < SignificanceInput || index > LastValueInput) return;
    // Opening the editor on an input (or a keypad entry that leaves the value as it
    // was) keeps the samples; any change of a value discards them. A significance the
    // window put in for one typed (".0" on the way to ".05") equals the next one typed:
    // the significance solves again all the same, so its note goes with its cause.
    const bool same = Case.values == solvedValues_ && Case.significance == solvedSignificance_;
    // A number still being typed ("12e") keeps the value typed on the way in its slot,
    // but is solved as none: the keystroke that begins its exponent solves again.
    if (same && index != SignificanceInput && !bindings().holdsNumberStillBeingTyped(index)) return;
    if (!same) discardSamples();
    recompute();
}

SolveStatus frmRMC::solve() {
    // A number still being typed ("12e") has no value of its own yet: the statistics see
    // its slot, or the alpha, empty as for a word there, and what they say of the case
    // waits until the number is complete. The values are cells and the alpha a kept row,
    // which the form does not set aside for a solve: the window names them.
    SolveStatus status = SolveStatus::NotEnoughInputs;
    asTheSolveSeesIt([&] { status = solveAsTyped(); },
                     [](const InputField& f) { return f.index >= SignificanceInput && f.index <= LastValueInput; });
    return status;
}

SolveStatus frmRMC::solveAsTyped() {
    bool stillTyped = false;
    for (int i = SignificanceInput; i <= LastValueInput; ++i)
        stillTyped = stillTyped || bindings().holdsNumberStillBeingTyped(i);
    Result = SolveRange(Case, currentSettings());
    bindings().noteFields(Result.notes);
    // Statistics too large to show grew from the value furthest from 0: it says so.
    Result.status = refuseImpossibleResults(Result.status, LargestValue(Case));
    if (stillTyped) bindings().clearInputNotes();
    // An alpha typed that cannot be one is replaced by the usual 0.05: said, never silent.
    if (Result.significanceTaken) {
        const QString taken = SignificanceShown(*Result.significanceTaken, currentSettings());
        if (!stillTyped && Case.significance.given())
            bindings().noteInput(SignificanceInput, tr("Must be above 0, %1 taken").arg(taken));
        else if (!stillTyped && !bindings().inputNote(SignificanceInput).isEmpty())  // typed, but no number
            bindings().noteInputBesideTyped(SignificanceInput, tr("%1 taken").arg(taken));
        // The input shows the significance taken, but a text typed there that holds no
        // number stands, its reason and what is taken said with it, until it is left.
        if (!bindings().holdsTextWithoutAValue(SignificanceInput)) {
            ComputeHold hold;
            bindings().setBound(SignificanceInput, *Result.significanceTaken);
        }
    }
    solvedValues_ = Case.values;
    solvedSignificance_ = Case.significance;
    return Result.status;
}

void frmRMC::bindPage() {
    for (int i = FirstValueInput; i <= LastValueInput; ++i) {
        const size_t slot = size_t(PageSize * ValuePage + i - FirstValueInput);
        if (slot >= Case.values.size()) Case.values.resize(slot + 1);
    }
    for (int i = FirstValueInput; i <= LastValueInput; ++i)
        bindings().rebindInput(i, &Case.values[size_t(PageSize * ValuePage + i - FirstValueInput)]);
}

void frmRMC::showPage() {
    Label1(PageLabel)->setText(PlainNumberText(PageSize * ValuePage + 1) + QStringLiteral(" - ") +
                               PlainNumberText(PageSize * ValuePage + PageSize));
    bindPage();
    ComputeHold hold;
    for (int i = FirstValueInput; i <= LastValueInput; ++i)
        bindings().setBound(i, Case.values[size_t(PageSize * ValuePage + i - FirstValueInput)]);
}

void frmRMC::Command1_Click(int index) {
    if (TextS) TextS->hide();
    bool full = true;
    for (int i = 0; i < PageSize; ++i)
        if (!Case.values[size_t(PageSize * ValuePage + i)].nonZero()) full = false;
    if (index == NextPage && full) ++ValuePage;
    if (index == PreviousPage && ValuePage > 0) --ValuePage;
    showPage();
}

void frmRMC::clsData() {
    cancelRun();
    if (TextS) {
        ComputeHold hold;
        TextS->blockSignals(true);
        TextS->clear();
        TextS->blockSignals(false);
        TextS->hide();
    }
    discardSamples();
    Case.significance = Quantity();
    Case.values.assign(PageSize, Quantity());
    ValuePage = 0;
    showPage();
    ComputeHold hold;
    bindings().setBound(SignificanceInput, Quantity());
    hold.end();
    for (int i = 0; i < DataLabels; ++i) Data(i)->clear();
}

// ---- Samples --------------------------------------------------------------------------

void frmRMC::setSamplesShown(bool on) {
    for (int i : {GraphicsFullButton, ViewArrayButton, GraphicsBesideButton}) Command(i)->setEnabled(on);
}

void frmRMC::discardSamples() {
    cancelRun();
    Case.samples.clear();
    Result.boot = {};
    // The bootstrap results belonged to the samples: they go with them.
    for (int i = BootLowerOutput; i <= UpperDifferenceOutput; ++i)
        if (QLabel* l = Data(i)) l->clear();
    setSamplesShown(false);
    for (PictureBox* p : Picture1) p->hide();
    GraphOn = 0;
    QFile::remove(programPaths().programFile(SampleListFile));
}

int frmRMC::sampleCountOption() const {
    for (int k = TenThousand; k <= HundredThousand; ++k)
        if (Option1(k)->isChecked()) return SampleCountOptions[k];
    return SampleCountOptions[TenThousand];
}

void frmRMC::Option1_Click(int index) {
    if (QRadioButton* o = Option1(index)) {
        const QSignalBlocker block(o);
        o->setChecked(true);
    }
    discardSamples();
}

bool frmRMC::monteCarloRunning() const { return run_ != nullptr; }

void frmRMC::showRunning(bool running) {
    if (!ProgressBar1 || !Command(ComputingButton)) return;
    Command(ComputeButton)->setVisible(!running);
    samplesHeading_->setVisible(!running);
    ProgressBar1->setVisible(running);
    Command(ComputingButton)->setVisible(running);
}

void frmRMC::cancelRun() {
    if (!run_) return;
    ++generation_;
    run_.reset();  // cancels and joins
    if (progressTimer_) progressTimer_->stop();
    showRunning(false);
}

void frmRMC::RunMonteCarlo() {
    discardSamples();
    const RangeStatistics& stats = Result.stats;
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
    in.seed = currentClock() ? std::uint64_t(currentClock()->now().toMSecsSinceEpoch()) ^
                                   std::uint64_t(currentClock()->monotonicSeconds() * 1e9)
                             : std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    ProgressBar1->setValue(0);
    showRunning(true);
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
    showRunning(false);
    if (!sampled) return;
    Case.samples = std::move(result);
    setSamplesShown(true);
    recompute();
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
        case HelpButton:
            showHelp();
            break;
        case ClearButton:
            clsData();
            recompute();
            Label_Click(FirstValueInput);
            break;
        case ComputeButton:
            RunMonteCarlo();
            break;
        case OpenButton:
            // The samples go with the case a file replaces (resetCase): a file refused
            // before anything was read keeps them, their results and the graphics.
            openCaseCommand();
            break;
        case SaveButton: {
            waitForMonteCarlo();
            saveCaseCommand();
            break;
        }
        case GraphicsFullButton:
            GraphOn = 1, GraphPicture = FullPicture, GraphPage = 0;
            StepGraphicsPage();
            break;
        case ViewArrayButton:
            viewArray();
            break;
        case GraphicsBesideButton:
            GraphOn = GraphOn < 1 ? 1 : 0;
            GraphPage = 0;
            GraphPicture = BesidePicture;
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
    if (currentPrompter())
        currentPrompter()->message(
            {programTitle(),
             QStringLiteral("The paper \"Finding a Range Using Statistics In Traffic Crash "
                            "Reconstruction\" is the background of this section and is directly "
                            "applicable to accident reconstruction.\r\rOur thanks to its author for "
                            "the permission to use it."),
             MsgIcon::None, MsgButtons::Ok, 0});
    OpenHelpPdf(QStringLiteral("Statistics-Range.pdf"));
}

void frmRMC::viewArray() {
    CaseWriter w;
    const std::vector<double>& samples = Case.samples;
    for (size_t k = 0; k < samples.size(); ++k) w.number(double(k + 1)).zone().number(samples[k]).endLine();
    const QString path = programPaths().programFile(SampleListFile);
    bool ok = SaveFileBytes(path, w.bytes()).ok;
    if (ok) ok = OpenInWordProcessor(path);
    if (!ok && currentPrompter())
        currentPrompter()->message(
            {programTitle(), QStringLiteral("Unable to create Data file"), MsgIcon::Information, MsgButtons::Ok, 0});
}

// ---- Range file -----------------------------------------------------------------------

void frmRMC::resetCase() {
    cancelRun();
    clsData();
}

void frmRMC::readCase(CaseReader& reader) {
    Case = ReadRangeFile(reader).data;
    Combo1->setEditText(Case.description);
    ValuePage = 0;
    bindPage();  // the form shows the fields read, then caseLoaded cuts the values shown
    if (!Case.samples.empty()) {
        for (int k = TenThousand; k <= HundredThousand; ++k)
            if (SampleCountOptions[k] == int(Case.samples.size())) {
                const QSignalBlocker block(Option1(k));
                Option1(k)->setChecked(true);
            }
        setSamplesShown(true);
    }
}

void frmRMC::writeCase(CaseWriter& writer) {
    // An alpha that holds no number is saved as the one the window takes in its place and
    // computes with, as an emptied alpha is: the file keeps no text that is no number.
    const Quantity typed = Case.significance;
    const auto restore = qScopeGuard([&] { Case.significance = typed; });
    if (typed.blank() && Result.significanceTaken) Case.significance = *Result.significanceTaken;
    WriteRangeFile(writer, Case);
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
        if (Frame(DataPanel) && !Frame(DataPanel)->isVisible())
            for (int f = DataPanel; f <= CommandPanel; ++f) Frame(f)->show();
        return;
    }
    const int g = GraphPicture == FullPicture ? FullPicture : BesidePicture;
    PictureBox* pic = Picture1[size_t(g)];
    Picture1[size_t(1 - g)]->hide();
    if (g == 1) {
        if (TextS) TextS->hide();
        for (int f = DataPanel; f <= CommandPanel; ++f) Frame(f)->hide();
    } else {
        for (int f = DataPanel; f <= CommandPanel; ++f) Frame(f)->show();
    }
    pic->show();
    pic->raise();
    settleLayout();
    drawnSize_ = pic->size();
    pic->SetAutoRedraw(true);
    pic->Cls();
    ApplyGraphicsScheme(*pic, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    if (Option2) {
        QPalette p = Option2->palette();
        p.setColor(QPalette::Window, ToQColor(graphicsPalette().GraphPalette[0]));
        Option2->setPalette(p);
    }
    const RangeStatistics& stats = Result.stats;
    const BootstrapResult& boot = Result.boot;
    std::vector<double> data;
    for (int i = 0, n = CountValues(Case.values); i < n; ++i) data.push_back(Case.values[size_t(i)].or0());
    RangeGraphCase gc;
    gc.samples = Case.samples;
    gc.values = data;
    gc.alpha = stats.Significance;
    gc.Mean = stats.Mean;
    gc.StdDev = stats.StdDev;
    gc.BootLower = boot.lower.or0();
    gc.BootUpper = boot.upper.or0();
    gc.BootMean = boot.mean.or0();
    gc.BootVariance = boot.variance.or0();
    gc.NormLower = stats.NormLower;
    gc.NormUpper = stats.NormUpper;
    gc.NormMid = stats.NormMid;
    const RangeGraphLabels out =
        DrawRangePage(*pic, GraphPage, gc, graphicsPalette().GraphPalette, graphicsPalette().QbColorTable);

    const QColor fore(graphicsPalette().GraphPalette[1].r, graphicsPalette().GraphPalette[1].g,
                      graphicsPalette().GraphPalette[1].b);
    const int w = pic->width(), h = pic->height();
    const struct {
        int index;
        QString text;
        int x, y;
        Qt::Alignment align;
    } labels[] = {
        {g + CountLabel, out.count, 4, 0, Qt::AlignLeft},
        {g + CentreLabel, out.centre, w / 2 - 68, h - 32, Qt::AlignHCenter},
        {g + LowerLabel, out.lower, 6, g == 1 ? h - 32 : 10, Qt::AlignLeft},
        {g + UpperLabel, out.upper, w - 140, h - 44, Qt::AlignRight},
        {g + TitleLabel, out.title, 6, 22, Qt::AlignLeft},
    };
    for (const auto& l : labels) {
        QLabel* label = Label2(l.index);
        label->setText(l.text);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, fore);
        label->setPalette(p);
        label->setAlignment(l.align | Qt::AlignVCenter);
        label->setGeometry(std::max(0, l.x), std::max(0, l.y), 135, 15);
        label->setVisible(!l.text.isEmpty() && (l.index != g + TitleLabel || out.titleShown || !out.drawn));
    }
    FitPlacedLabels(pic);
}

void frmRMC::Picture1_MouseDown(int index, int button, int, double x, double y) {
    if (index == 0 || index == 1) FreehandDown(*Picture1[size_t(index)], button, x, y);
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
        for (int k = 0; k < 3; ++k) enterInput(FirstValueInput + k, QString::number(10 * (k + 1)));
        Command_Click(ComputeButton);
        waitForMonteCarlo();
        Label_Click(FirstValueInput);
    };
    return {
        {QStringLiteral("inputs, empty"), [this] { refresh(); }},
        {QStringLiteral("statistics and Monte Carlo results"), withCase},
        {QStringLiteral("graphics beside the data"),
         [this, withCase] { withCase(), Command_Click(GraphicsBesideButton); }},
        {QStringLiteral("graphics over the window"),
         [this, withCase] { withCase(), Command_Click(GraphicsFullButton); }},
    };
}

}  // namespace molvane::rmc

#include "moc_range_window.cpp"
