/*
 * Takes what is typed in the window through to what it shows. solve checks the inputs held in
 * Case, runs ComputeDriverResponse into Result, and fills the labels, the comparison grid and the
 * range file from that one Result. Both windows share these methods and part ways on variant,
 * mostly through front(). Which panels stand on show follows from StudyPage, AdvancedPanelsOn and
 * the twilight panel's own visibility; the commands change these and showPage applies the first
 * two. Option buttons are set from Case inside a ComputeHold, and computing comes after the hold
 * ends.
 */
#include "driver_response/path_intrusion/path_intrusion_window.h"

#include <QtWidgets/QLineEdit>

#include "core/case_file.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/quantity.h"
#include "core/session_flags.h"
#include "core/settings.h"
#include "driver_response/path_intrusion/path_intrusion_file.h"
#include "forms/bindings.h"
#include "forms/module_window.h"
#include "forms/picture_box.h"
#include "statistics/range/range_file.h"

namespace molvane::pia {

using namespace duver3;

namespace {

constexpr char Inconsistent[] = "Data on Primary vehicle is inconsistent and needs attention";

}  // namespace

PathIntrusionWindow::PathIntrusionWindow(Variant v, QWidget* parent) : Duver3Form(parent), variant(v) {
    // Inputs start as a given 0, not as blank. The case file keeps the two apart, so a new window
    // and an emptied input are not the same case.
    for (int n = PrimarySpeed; n <= LastValueInput(v); ++n) Case.in(n) = 0.0;
    build();
    nameByIndex(Label4, QStringLiteral("Label4"));
    // The vehicle's and the intruder's speeds share the caption "Initial Speed" under
    // their headings, and the two computations' offsets theirs: a reason names which.
    bindings().nameInput(PrimarySpeed, QStringLiteral("Initial Speed (Primary Vehicle)"));
    bindings().nameInput(IntruderSpeed, QStringLiteral("Initial Speed (Intruder)"));
    if (front()) {
        bindings().nameInput(EccOffset, QStringLiteral("Offset Distance (Intruder) for Eccentricity"));
        bindings().nameInput(ApproachOffset, QStringLiteral("Offset Distance (Intruder) for Approach Angle"));
    }
}

// ---- Inputs ----------------------------------------------------------------------------

void PathIntrusionWindow::Form_Load() {
    // Setting the buttons one by one would otherwise compute on a half-shown case. The hold ends
    // first, then one recompute takes in all of them.
    ComputeHold hold;
    showOptions();
    select(RangeChoice, Case.rangeByPercent ? 1 : 2);
    // The boxes count from 1 and the groups from 0: box 1 shows groups[0].
    for (int k = 1; k <= 3; ++k) Check1(k)->setChecked(Case.groups[size_t(k - 1)]);
    hold.end();
    recompute();
}

// Copies the option indexes from Case to the buttons. Both callers hold computing around it, and a
// new caller needs to do the same. LastLook is touched for the side window only.
void PathIntrusionWindow::showOptions() {
    select(Option1, Case.transition);
    select(Option2, Case.anticipation);
    select(Option3, Case.experimentType);
    select(Option4, Case.drivingOption);
    select(Option5, Case.lighting);
    select(Option6, Case.contrast);
    select(Option7, Case.roadType);
    select(Option8, Case.topography);
    select(Option9, Case.stimuli);
    select(Option11, Case.equation);
    select(Option12, Case.turning);
    if (!front()) select(LastLook, Case.lastLookSide);
}

// Inputs are put into the units in force before the recompute, so that the outputs written by
// solve agree with the inputs beside them.
void PathIntrusionWindow::Form_Resize() {
    if (sessionFlags().SuppressEvents) return;
    bindings().showInputsInUnits();
    recompute();
    endRedisplay(Description);
}

// Turns a click on a link, or on an input that is computed elsewhere, into a click on the first
// input of the panel concerned. i is rewritten before the base class sees it, so the base goes to
// an input inside the panel just opened. Showing one panel hides the other, so the two never stand
// open together. The link to the eccentricity has number 14 in the front window and 12 in the side
// one.
void PathIntrusionWindow::Label_Click(int i) {
    if (i > HeadlightHeight) return;
    if (front() && (i == IntruderDistance || i == ApproachLink)) {
        Frame(EccentricityPanel)->hide();
        Frame(ApproachPanel)->show();
        i = ApproachOffset;
    } else if (i == eccentricityLink() || (!front() && i >= ApproachOffset && i <= ApproachLink)) {
        if (Frame(ApproachPanel)) Frame(ApproachPanel)->hide();
        Frame(EccentricityPanel)->show();
        i = EccOffset;
    }
    Form::Label_Click(i);
}

void PathIntrusionWindow::inputChanged(int index, const QString&) {
    switch (index) {
        case Threshold:
            // The threshold typed is the one in force now. Kept, not solved: the model
            // runs here, so what is said of it goes with it.
            Case.otherInForce = true;
            ComputeSightLine();
            recompute();
            break;
        // The headlight height feeds the twilight computation alone. Its sight line enters the
        // case only when ReturnWithSightLineCommand writes it into SightLineInput, so the response
        // is not recomputed here.
        case HeadlightHeight:
            ComputeSightLine();
            break;
        default:
            break;
    }
}

void PathIntrusionWindow::dragFactorDone(int index) {
    Form::dragFactorDone(index);
    // Not every input has a pick-up button beside it, hence the test for null. The blocker keeps
    // the unchecking from reaching any slot as if the user had clicked.
    if (QRadioButton* o = Option14(index)) {
        const QSignalBlocker quiet(o);
        o->setChecked(false);
    }
}

// ---- Solve -------------------------------------------------------------------------------

SolveStatus PathIntrusionWindow::solve() {
    // Result is replaced on every run, even when an input is refused: it is then an empty result
    // marked NoSolution with blank texts, so no figure of an earlier case stays on the labels.
    const Settings& s = currentSettings();
    // A speed, distance or time below 0, or a value larger than any result can be,
    // forms no case.
    const bool sizes = sizesNotBelowZero(
        Case.inputs, {PrimarySpeed, PrimaryDistance, IntruderSpeed, IntruderDistance, SightLineInput});
    // Both checks run, so every input at fault says why.
    const bool inRange = inputsWithinRange(Case.inputs);
    const bool within = sizes && inRange;
    noteEccentricity();
    noteSightLineInputs();
    // The front window's intruder distance comes from its approach: a linear distance
    // below 0 gives one below 0 there, and says so where it is typed.
    if (front() && Case.in(ApproachLinear).given() && Case.in(ApproachLinear).or0() < 0)
        bindings().noteInput(ApproachLinear, rule::MustNotBeBelowZero());
    Result = within ? ComputeDriverResponse(Case, variant, s) : PathIntrusionResult{};
    if (!within) Result.status = SolveStatus::NoSolution;
    bindings().noteFields(Result.notes);
    // The array is one longer than OutputCount so that a text's index equals its label's number;
    // entry 0 is not shown.
    const auto texts = within ? OutputTexts(Result, Case, s) : std::array<QString, OutputCount + 1>{};
    for (int i = 1; i <= OutputCount; ++i)
        if (QLabel* l = Label4(i)) l->setText(texts[size_t(i)]);
    const bool solved = Result.solved();
    // Outputs from 53 up are the Data To Impact and need a solved case. Of these, 53 to 56 are the
    // Last Look row and need lastLookShown as well.
    for (int i = 53; i <= OutputCount; ++i)
        if (QLabel* l = Label4(i)) l->setVisible(solved && (i >= 57 || Result.lastLookShown));
    // The study groups' headings show with their figures, inconsistent primary data or
    // not; the range row keeps its caption whatever its values, as the rows beside it do.
    for (int i = 1; i <= 8; ++i)
        if (QLabel* l = Label3(i); l && i != RangeCaption) l->setVisible(within);
    if (front()) Label3(LastLookCaption)->setVisible(Case.in(PrimaryDeceleration).or0() != 0);
    // The estimate's chosen pair in dark red.
    const bool sae = Case.equation == 1;
    // Labels 9 and 10 belong to equation 1, and 11 and 12 to the other. With equation 2, i = 9
    // compares true with false and stays plain, while i = 11 compares false with false and turns
    // red. The plain pair's style is cleared each time, so a changed choice leaves no red behind.
    for (int i = 9; i <= 12; ++i) {
        const bool chosen = (i <= 10) == sae;
        Label4(i)->setStyleSheet(chosen ? QStringLiteral("color: rgb(192,0,0)") : QString());
    }
    showGrid();
    // Depends on within, not on solved: inconsistent primary data still leave an estimate to hand
    // over. Refused inputs write nothing here.
    if (within) writeRangeFile();

    // Inconsistent primary data are met while the case is being typed: the message line
    // says so at once and for as long as they stay. No box asks anything meanwhile, so
    // the keys typed next go on into the inputs.
    MessageLine->setText(Result.inconsistentPrimary ? QString::fromLatin1(Inconsistent) : QString());
    return Result.status;
}

// Grid row r holds study r - 1 of the comparison, since row 0 is the header. Column 0 is the
// total, so factor c goes to column c + 1: cells[0][0] lands in Grid[1][1]. Texts and tips are
// both set on each run, so neither outlives the levels it came from.
void PathIntrusionWindow::showGrid() {
    const ComparisonGrid g = BuildComparisonGrid(Result.levels);
    for (int r = 1; r <= StudyCount; ++r) {
        Grid[size_t(r)][0]->setText(g.totals[size_t(r - 1)]);
        Grid[size_t(r)][0]->setToolTip(QStringLiteral("Seconds"));
        for (int c = 0; c < 12; ++c) {
            Grid[size_t(r)][size_t(c + 1)]->setText(g.cells[size_t(r - 1)][size_t(c)].text);
            Grid[size_t(r)][size_t(c + 1)]->setToolTip(g.cells[size_t(r - 1)][size_t(c)].tip);
        }
    }
    for (int c = 0; c < 12; ++c) {
        Grid[GridAdjustRow][size_t(c + 1)]->setText(g.adjustRow[size_t(c)]);
        Grid[GridCaseRow][size_t(c + 1)]->setText(g.caseRow[size_t(c)].text);
        Grid[GridCaseRow][size_t(c + 1)]->setToolTip(g.caseRow[size_t(c)].tip);
    }
}

void PathIntrusionWindow::writeRangeFile() {
    // The base class name is needed: the method here, which takes no arguments, hides the base one
    // of the same name.
    Duver3Form::writeRangeFile(QString::fromLatin1(RangeFileName(variant)), RangeOf(Result, variant));
}

// ---- Commands -----------------------------------------------------------------------------

void PathIntrusionWindow::showPage() {
    // Page 0 is the inputs with their results, 1 to LastStudyPage are the study pages, and
    // ComparisonPage is the grid, which also takes the place of the inputs. All study frames are
    // hidden first, so the page left behind need not be known. The twilight panel is not handled
    // here; callers hide it themselves.
    for (int p = FirstStudyPage; p <= ComparisonPage; ++p) Frame4(p)->hide();
    const bool grid = StudyPage == ComparisonPage;
    Frame(InputPanel)->setVisible(!grid);
    Frame3->setVisible(!grid);
    Frame5->setVisible(StudyPage == 0);
    Frame6->setVisible(StudyPage == 0);
    Frame1->setVisible(StudyPage == 0 && AdvancedPanelsOn);
    if (StudyPage > 0) Frame4(StudyPage)->show();
    if (grid && TextS) TextS->hide();
}

// For the front window only, where the approach link exists; both callers check. An offset of 3
// with a linear distance of 4 shows about 73.74 degrees and sets the intruder distance to about
// 5.36. An offset of 0 forms no arc: the link shows 0 degrees and the linear distance is used as
// it is. Callers compute the response afterwards.
void PathIntrusionWindow::computeApproach() {
    const Approach a = ApproachFrom(Case.in(ApproachOffset).or0(), Case.in(ApproachLinear).or0());
    ApproachAngle = a.angle;
    Link(ApproachLink)
        ->setText(a.arc ? TrimmedNumberText(a.shownAngle, currentSettings()) + QStringLiteral(" degrees")
                        : QStringLiteral("0 degrees"));
    bindings().setBound(IntruderDistance, a.distance);
}

void PathIntrusionWindow::studiesCommand() {
    // Steps 0, 1, up to LastStudyPage and back to 0. The comparison page lies above LastStudyPage,
    // so the next step from there also gives 0.
    StudyPage = StudyPage + 1 > LastStudyPage ? 0 : StudyPage + 1;
    showPage();
}

void PathIntrusionWindow::backgroundCommand() {
    AdvancedPanelsOn = !AdvancedPanelsOn;
    // Frame1 shares its place with the study pages and the twilight panel, so it waits while
    // either is up; the flag remembers the choice and showPage brings it back. Frame7 follows the
    // flag alone.
    Frame1->setVisible(AdvancedPanelsOn && StudyPage == 0 && !Frame(TwilightPanel)->isVisible());
    Frame7->setVisible(AdvancedPanelsOn);
}

void PathIntrusionWindow::Command1_Click(int index) {
    if (caseCommand(index)) return;
    switch (index) {
        case TwilightCommand:
            // StudyPage is left as it was, so that showPage in the return commands puts back the
            // page that stood here before.
            Frame5->hide(), Frame6->hide(), Frame1->hide();
            for (int p = FirstStudyPage; p <= ComparisonPage; ++p) Frame4(p)->hide();
            Frame(TwilightPanel)->show();
            ComputeSightLine();
            break;
        case ReturnWithSightLineCommand:
            // Only a sight line formed is handed on (the button is off meanwhile).
            if (!sightLineFormed_) break;
            // The sight line must be in the case before the recompute reads it. Control then falls
            // into the plain return, where index still tells the two apart and picks the input to
            // go to.
            bindings().setBound(SightLineInput, SightLine.levelCut);
            recompute();
            [[fallthrough]];
        case ReturnCommand:
            Frame(TwilightPanel)->hide();
            showGraphics(false);
            showPage();
            Label_Click(index == ReturnWithSightLineCommand ? SightLineInput : PrimarySpeed);
            break;
        case GraphicsCommand:
            showGraphics(!PlanPicture->isVisible());
            break;
        case ResultsCommand:
        case DataCommand:
            StudyPage = index == DataCommand ? ComparisonPage : 0;
            showPage();
            if (StudyPage == ComparisonPage) recompute();
            break;
        case ApproachCommand:
            if (!front()) break;
            computeApproach();
            recompute();
            Frame(ApproachPanel)->hide();
            // Goes to the speed and not to the distance just computed: in this window a click on
            // IntruderDistance would open the approach panel again.
            Label_Click(IntruderSpeed);
            break;
        default:
            break;
    }
}

// ---- Case file ---------------------------------------------------------------------------

QString PathIntrusionWindow::fileKind() const { return FileKind(variant); }

QStringList PathIntrusionWindow::otherFileKinds() const { return {FileKind(front() ? Variant::Side : Variant::Front)}; }

void PathIntrusionWindow::readCase(CaseReader& reader) { ReadPathIntrusionFile(reader, Case, variant); }

void PathIntrusionWindow::writeCase(CaseWriter& writer) { WritePathIntrusionFile(writer, Case, variant); }

// Brings the window into line with the case just read. In the front window computeApproach writes
// over the intruder distance, so it runs before refresh.
void PathIntrusionWindow::caseLoaded() {
    if (Case.thresholdOther.blank()) Label(Threshold)->setCaption(QStringLiteral("Other"));
    ComputeHold hold;
    showOptions();
    hold.end();
    researchChoice(Case.anticipation, 5);
    researchChoice(Case.experimentType, 4);
    researchChoice(Case.drivingOption, 1);
    // The front window's intruder distance follows its approach computation.
    if (front()) computeApproach();
    refresh();
}

// Only the headlight height lies on the twilight page. isVisibleTo asks whether the panel would
// show along with this window, so the answer holds even while the window itself is not on screen.
// The results page comes before the twilight command because that command does not show the input
// panel again after the grid has hidden it.
void PathIntrusionWindow::bringInputOnShow(int index) {
    if (index != HeadlightHeight || Frame(TwilightPanel)->isVisibleTo(this)) return;
    // The twilight page stands beside the inputs; the study comparison stands over the
    // buttons that open it.
    if (StudyPage == ComparisonPage) Command1_Click(ResultsCommand);
    Command1_Click(TwilightCommand);
}

// ---- Views -------------------------------------------------------------------------------

std::vector<FormView> PathIntrusionWindow::layoutViews() {
    // The views build on one another, so their order counts. start closes the twilight panel and
    // the graphics and goes to page 0, but leaves AdvancedPanelsOn as the background view set it.
    const auto start = [this] {
        Frame(TwilightPanel)->hide();
        showGraphics(false);
        StudyPage = 0;
        showPage();
        refresh();
    };
    // A case whose vehicle reaches the impact in feet and in metres alike: braking at .7
    // from 60 km/h it stops within 20 m, so 50 m would be inconsistent data.
    const auto withCase = [this, start] {
        start();
        enterInput(PrimarySpeed, QStringLiteral("60"));
        enterInput(PrimaryDeceleration, QStringLiteral(".7"));
        // In feet, 2 * 15 * 0.7 * 32.2 is about 676, well under 60 * 60 = 3600, so the vehicle is
        // still moving at the impact.
        enterInput(PrimaryDistance, QStringLiteral("15"));
        enterInput(IntruderSpeed, QStringLiteral("5"));
        if (!front()) enterInput(IntruderDistance, QStringLiteral("20"));
        enterInput(SightLineInput, QStringLiteral("150"));
        Label_Click(PrimarySpeed);
    };
    std::vector<FormView> views{
        {QStringLiteral("inputs"), start},
        {QStringLiteral("inputs and results"), withCase},
        {QStringLiteral("background data"), [this, withCase] { withCase(), Command1_Click(BackgroundCommand); }},
        {QStringLiteral("eccentricity computation"), [this] { Label_Click(eccentricityLink()); }},
    };
    if (front()) views.push_back({QStringLiteral("approach computation"), [this] { Label_Click(ApproachLink); }});
    // Each view gives the command once, so the p-th one reaches page p only when the run starts
    // from page 0 and keeps this order.
    for (int p = FirstStudyPage; p <= LastStudyPage; ++p)
        views.push_back({QStringLiteral("study page %1").arg(p), [this] { Command1_Click(StudiesCommand); }});
    views.push_back({QStringLiteral("study comparison"), [this, start] { start(), Command1_Click(DataCommand); }});
    views.push_back({QStringLiteral("twilight distance"), [this, start] { start(), Command1_Click(TwilightCommand); }});
    // The command toggles; it turns the displays on because start, in the view before, turned them
    // off.
    views.push_back({QStringLiteral("sight-line displays"), [this] { Command1_Click(GraphicsCommand); }});
    return views;
}

// ---- The two windows -----------------------------------------------------------------------

frmPathIF::frmPathIF(QWidget* parent) : PathIntrusionWindow(Variant::Front, parent) {
    setCaption(QStringLiteral("Path Intrusion (F)"));
    ApplyModuleInfo(*this, moduleInfo());
}

// Static, so the details can be read without building a window; the constructor applies the same
// set. The caption is set there separately and repeats the title, so a new title has to be changed
// in both places.
ModuleInfo frmPathIF::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("PIA");
    m.extensions = {QStringLiteral("pia")};
    m.title = QStringLiteral("Path Intrusion (F)");
    m.formName = QStringLiteral("frmPathIF");
    m.menu = {QStringLiteral("mnuPathIF"), QStringLiteral("Path Intrusion (Front)"), QStringLiteral("mnuDR3"),
              QStringLiteral("PIA (%1) - Path Intrusion (Front)")};
    m.openFilters = {QStringLiteral("Path Intrusion (Front) (*.pia) files")};
    m.dialogTitle = QStringLiteral("Path Intrusion (F)");
    m.dialogFilter = QStringLiteral("Path Intrusion (F) (*.pia) files|*.pia");
    m.helpPdf = QStringLiteral("d3pia.pdf");
    m.helpAnchor = QStringLiteral("#Module61");
    return m;
}

frmPathIS::frmPathIS(QWidget* parent) : PathIntrusionWindow(Variant::Side, parent) {
    setCaption(QStringLiteral("Path Intrusion"));
    ApplyModuleInfo(*this, moduleInfo());
}

// The tag and extension differ from the front window's, as do the file headers, DUVER3 PIN File
// against DUVER3 PIA File, so neither window takes the other's case for its own.
ModuleInfo frmPathIS::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("PIN");
    m.extensions = {QStringLiteral("pin")};
    m.title = QStringLiteral("Path Intrusion");
    m.formName = QStringLiteral("frmPathIS");
    m.menu = {QStringLiteral("mnuPathIS"), QStringLiteral("Path Intrusion (Side)"), QStringLiteral("mnuDR3"),
              QStringLiteral("PIN (%1) - Path Intrusion (Side)")};
    m.openFilters = {QStringLiteral("Path Intrusion  (Side) (*.pin) files")};
    m.dialogTitle = QStringLiteral("Path Intrusion");
    m.dialogFilter = QStringLiteral("Path Intrusion (*.pin) files|*.pin");
    m.helpPdf = QStringLiteral("d3pin.pdf");
    m.helpAnchor = QStringLiteral("#Module62");
    return m;
}

}  // namespace molvane::pia
