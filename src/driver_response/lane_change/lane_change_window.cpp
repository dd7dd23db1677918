/*
 * Builds the lane-change window and keeps its controls and the typed case in step. The inputs and
 * option groups are bound to addresses inside Case, so an edit lands there directly; solve then
 * checks the sizes, calls SolveLaneChange and writes the texts from OutputTexts into Label4 by
 * number. Opening a case file fills the same Case without any click, which is why caseLoaded has
 * to set the option buttons and research choices again before it refreshes. Two flags,
 * ResultsShown and BackgroundDataShown, decide which result panels are visible, and showPanels
 * applies them.
 */
#include "driver_response/lane_change/lane_change_window.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QVBoxLayout>

#include "core/case_file.h"
#include "core/module_registry.h"
#include "core/settings.h"
#include "driver_response/lane_change/lane_change_file.h"
#include "forms/form_builder.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"

namespace molvane::vcl {

using namespace duver3;

namespace {

constexpr char RangeTip[] = "+/-35% of Overall Average or 68.4% of Real Life Responders";

}  // namespace

frmVCL::frmVCL(QWidget* parent) : Duver3Form(parent) {
    // A new Quantity is blank, not 0. The inputs start as given zeros, the state in which
    // SolveLaneChange can tell an untouched form from a speed left at 0.
    for (int n = InitialSpeed; n <= LastInput; ++n) Case.in(n) = 0.0;
    build();
    // Has to follow build, which creates the labels being named.
    nameByIndex(Label4, QStringLiteral("Label4"));
    setCaption(QStringLiteral("Vehicle Changing Lanes"));
    ApplyModuleInfo(*this, moduleInfo());
}

void frmVCL::build() {
    const auto [root, left, right] = TwoColumns(this);
    auto* inputs =
        Frame.add(InputPanel, new QGroupBox(QStringLiteral("DUVER3 - Vehicle Changing Lanes - Inputs"), this));
    buildInputs(inputs);
    left->addWidget(inputs);
    // The panel receives the addresses of the offset and linear distance in Case and the number of
    // the eccentricity input they serve. It also takes the link button's place in the Link array,
    // which buildInputs fills later through the same array.
    addEccentricityPanel(left, Command1,
                         {EccentricityPanel, EccOffset, EccLinear, &Case.in(EccOffset), &Case.in(EccLinear),
                          QStringLiteral("Offset Distance (Intruder)"), QStringLiteral("Linear Distance (Primary)"),
                          EccentricityInput, Link(EccLink)});
    left->addStretch(1);

    // Creates the four result frames that the next lines put in the right column, so it must come
    // first.
    buildResults();
    right->addWidget(Frame5);
    right->addWidget(Frame1);
    right->addWidget(Frame6);
    right->addWidget(Frame4);
    Frame3 = new QGroupBox(this);
    auto* bar = new QGridLayout(Frame3);
    const std::pair<int, const char*> buttons[] = {{ResourcesCommand, "Resources"},
                                                   {StudiesCommand, "Studies"},
                                                   {OpenCommand, "Open .VCL File"},
                                                   {SaveCommand, "Save .VCL File"},
                                                   {BackgroundCommand, "A"}};
    // The five buttons take columns 0 to 4 and the number pad's check box column 5. That leaves
    // col at 6, which is the width the number pad's frame spans in the row below.
    int col = 0;
    for (const auto& [i, caption] : buttons)
        bar->addWidget(Command1.add(i, new QPushButton(QString::fromLatin1(caption), Frame3)), 0, col++);
    Command1(BackgroundCommand)->setToolTip(QStringLiteral("Background Data and Research Inputs"));
    bar->addWidget(checkNP(), 0, col++);
    bar->addWidget(frameNP(), 1, 0, 1, col);
    right->addWidget(Frame3);
    right->addStretch(1);
    // The buttons carry the shared command numbers, not their positions in the row, so they can be
    // reordered in the table without touching the handler.
    Command1.onClick([this](int i) { Command1_Click(i); });
}

void frmVCL::buildInputs(QWidget* frame) {
    auto* v = new QVBoxLayout(frame);
    caseAndTransitionHead(v, Description, Case.description, Option1, Case.transition);

    Frame7 = new QGroupBox(frame);
    auto* research = new QVBoxLayout(Frame7);
    const QString researchTip = QStringLiteral("Research Input - Use with Caution");
    // The helper itself is used only inside this method and may capture by reference. The inner
    // handler runs on later clicks, so it takes this and the default level by value. The research
    // choice is handled before the recompute.
    const auto researchRow = [&](ControlArray<QRadioButton>& group, int& field, const char* caption,
                                 std::initializer_list<std::pair<int, QString>> items, int defaultLevel) {
        QWidget* row = optionRow(research, group, field, QString::fromLatin1(caption), items,
                                 [this, defaultLevel](int i) { researchChoice(i, defaultLevel), recompute(); });
        row->setToolTip(researchTip);
    };
    // The last argument of each research row is the default level. It repeats the initial value in
    // VclCase (5, 4 and 1) and appears again in caseLoaded; the three places must agree.
    researchRow(Option2, Case.anticipation, "Anticipation (R)",
                {{1, QStringLiteral("L1")},
                 {2, QStringLiteral("L2")},
                 {3, QStringLiteral("L3")},
                 {4, QStringLiteral("L4")},
                 {5, QStringLiteral("L5")}},
                5);
    researchRow(Option3, Case.experimentType, "Experiment Type",
                {{1, QString()}, {2, QString()}, {3, QString()}, {4, QString()}}, 4);
    researchRow(Option4, Case.driving, "Driving", {{DrivingOption, QString()}, {NotDrivingOption, QString()}},
                DrivingOption);
    // The experiment and driving buttons were added with empty captions; they get their texts
    // here, once they exist.
    captionExperimentTypes(Option3);
    captionDriving(Option4, DrivingOption, NotDrivingOption);
    v->addWidget(Frame7);
    // Hidden at the start to match BackgroundDataShown = 0; showPanels controls it from then on.
    Frame7->hide();

    optionRow(v, Option5, Case.lighting, QStringLiteral("Lighting"),
              {{1, QStringLiteral("Day")}, {2, QStringLiteral("Dawn/Dusk")}, {3, QStringLiteral("Night")}});
    optionRow(v, Option6, Case.roadType, QStringLiteral("Road Type"),
              {{1, QStringLiteral("Rural")}, {2, QStringLiteral("Urban")}, {3, QStringLiteral("Highway")}})
        ->setToolTip(QStringLiteral("Select the road type that best describes your scene"));
    optionRow(v, Option7, Case.topography, QStringLiteral("Topographical Cues"),
              {{1, QStringLiteral("Straight Road")}, {2, QStringLiteral("Curves/Cues/Intersection")}});
    optionRow(v, Option8, Case.stimuli, QStringLiteral("Stimuli"),
              {{1, QStringLiteral("Single")}, {2, QStringLiteral("Multiple")}})
        ->setToolTip(QStringLiteral("Spatially separate objects that were mentally processed"));
    optionRow(v, Option9, Case.lanes, QStringLiteral("Number of Lanes Crossed"),
              {{1, QStringLiteral("One")}, {2, QStringLiteral("Two(+)")}})
        ->setToolTip(QStringLiteral("Intruder"));

    auto* primary = new QWidget(frame);
    GridBuilder p(primary);
    IndentRows(p);
    p.text(QStringLiteral("Primary Vehicle"));
    // Each input is tied to a number, a unit and an address in Case. The number is what
    // Label_Click, enterInput and the case file use, so it must match the constants in the model
    // header.
    bindings().addInput(p, {InitialSpeed, InputUnit::Speed, &Case.in(InitialSpeed)}, QStringLiteral("Initial Speed"));
    bindings()
        .addInput(p, {Deceleration, InputUnit::None, &Case.in(Deceleration)}, QStringLiteral("Deceleration"),
                  QStringLiteral("In gs, enter [-] if accelerating"))
        .unit->setText(QStringLiteral("factor"));
    Option11 = new QRadioButton(QStringLiteral("f"), primary);
    Option11->setToolTip(QStringLiteral("Click to Compute"));
    // Qt makes radio buttons of one parent exclusive by default, and a checked button that is
    // alone there could not be unchecked again.
    Option11->setAutoExclusive(false);
    // addInput has already moved the builder to the next row, so row() - 1 is the deceleration
    // row. This must stay directly after that addInput, or the button lands beside another input.
    p.grid()->addWidget(Option11, p.row() - 1, 3);
    setDragFactorOption(Option11, Deceleration);
    bindings().addInput(p, {Distance, InputUnit::Length, &Case.in(Distance)}, QStringLiteral("Distance"),
                        QStringLiteral("Distance to Intruder at Intrusion Point"));
    // Negative adjustments are valid, so this input is left out of the below-zero check in solve.
    // A value of -400 takes 400 ms off every baseline and both equations, and so off the normal
    // response.
    bindings()
        .addInput(p, {Adjustment, InputUnit::None, &Case.in(Adjustment)}, QStringLiteral("Adjustments"),
                  QStringLiteral("Input (Zero or greater) for Air Brakes | ~ - 400 for foot over Brake"))
        .unit->setText(QStringLiteral("milliseconds"));
    // SolveLaneChange clamps its own copy of this value and leaves the input alone: 75 is
    // calculated as 50 while Case keeps 75. solve calls noteEccentricity for it separately.
    bindings()
        .addInput(p, EccentricityRow(EccentricityInput, &Case.in(EccentricityInput)),
                  QStringLiteral("Eccentricity (0-50)"))
        .unit->setText(QStringLiteral("degrees"));
    auto* link = Link.add(EccLink, new QPushButton(QStringLiteral("Compute"), primary));
    link->setFlat(true);
    link->setToolTip(QStringLiteral("Click to Compute"));
    // Same rule as the drag-factor button: row() - 1 is the eccentricity row just added.
    p.grid()->addWidget(link, p.row() - 1, 3);
    Link.onClick([this](int i) { Label_Click(i); });
    bindings().addInput(
        p, {SightLineInput, InputUnit::Length, &Case.in(SightLineInput)}, QStringLiteral("Sight Line"),
        QStringLiteral("AASHTO: Furthest distance the intruder can see from eye height to a 2 ft (.7 m) object"));
    v->addWidget(primary);
    precisionRow(v, Option0);
}

void frmVCL::buildResults() {
    Frame5 = new QGroupBox(QStringLiteral("Response Times"), this);
    auto* g = new QGridLayout(Frame5);
    // Each row names its caption in Label3 and its two values in Label4. The numbers are those of
    // OutputTexts and do not follow the screen order: the first row shows labels 9 and 10.
    const struct {
        int caption, ms, s;
        const char *text, *tip, *valueTip;
    } rows[] = {{1, 9, 10, "Normal Response Time", "Average of Adjustment to Baseline and DRT Equation", ""},
                {2, 3, 4, "Range (+/-)", "+/-35% of Overall Average or 68.7% of Real Life Responders", RangeTip},
                {3, 23, 24, "85th Percentile Response", "Overall Average plus Standard Range Precision",
                 "Overall Average plus Standard Range Precision"}};
    int r = 0;
    for (const auto& row : rows) {
        Label3.add(row.caption, GridLabel(g, r, 0, QString::fromLatin1(row.text)))
            ->setToolTip(QString::fromLatin1(row.tip));
        // Milliseconds go to column 1 and seconds to column 2.
        for (int i : {row.ms, row.s})
            Label4.add(i, GridLabel(g, r, i == row.ms ? 1 : 2))->setToolTip(QString::fromLatin1(row.valueTip));
        ++r;
    }
    // The normal response in dark red, the spread in dark green.
    for (int i : {9, 10}) Label4(i)->setStyleSheet(QStringLiteral("color: rgb(192,0,0)"));
    for (int i : {3, 4, 23, 24}) Label4(i)->setStyleSheet(QStringLiteral("color: rgb(0,128,0)"));

    Frame1 = new QGroupBox(QStringLiteral("Background Data"), this);
    auto* b = new QGridLayout(Frame1);
    auto* eq = new QWidget(Frame1);
    auto* ev = new QVBoxLayout(eq);
    ev->setContentsMargins(0, 0, 0, 0);
    // SAE is listed first so that the two buttons, spanning grid rows 0 and 1, stand level with
    // their values: labels 21 and 22 above, 1 and 2 below.
    optionRow(ev, Option10, Case.equation, {},
              {{SaeEquationOption, QStringLiteral("Estimated from SAE DRT Equation")},
               {DrtEquationOption, QStringLiteral("Estimated from 2003 DRT Equation")}});
    // Both tips repeat the coefficients written in SolveLaneChange, so a change there needs one
    // here. The shown times also include the adjustment, which the tips do not mention.
    Option10(SaeEquationOption)->setToolTip(QStringLiteral("DRT (SAE) = 331Dn + 254L + 14E + 199"));
    Option10(DrtEquationOption)->setToolTip(QStringLiteral("DRT (2003) = 303Dn + 340L + 13E + 113"));
    b->addWidget(eq, 0, 0, 2, 1);
    Label4.add(21, GridLabel(b, 0, 1));
    Label4.add(22, GridLabel(b, 0, 2));
    Label4.add(1, GridLabel(b, 1, 1));
    Label4.add(2, GridLabel(b, 1, 2));
    Label3.add(4, GridLabel(b, 2, 0, QStringLiteral("Adjustment to Baseline (#1, 2 & 3)")));
    Label4.add(5, GridLabel(b, 2, 1));
    Label4.add(6, GridLabel(b, 2, 2));
    Label3.add(5, GridLabel(b, 3, 0, QStringLiteral("Standard Deviation")));
    Label4.add(7, GridLabel(b, 3, 1));
    Label4.add(8, GridLabel(b, 3, 2));
    for (int i : {7, 8}) Label4(i)->setStyleSheet(QStringLiteral("color: rgb(0,128,0)"));
    // Starts hidden, as BackgroundDataShown is 0.
    Frame1->hide();

    Frame6 = new QGroupBox(QStringLiteral("Data To Impact"), this);
    auto* d = new QGridLayout(Frame6);
    const QString impactTip =
        QStringLiteral("Impact if Intruder has no Speed in Direction of Travel of Primary Vehicle");
    Label3.add(6, GridLabel(d, 0, 0, QStringLiteral("Data to Intrusion Point/Impact")))->setToolTip(impactTip);
    GridLabel(d, 0, 3, QStringLiteral("Distance"));
    GridLabel(d, 0, 4, QStringLiteral("Time"))->setToolTip(QStringLiteral("Less Than Sight Line "));
    // Only the first label number is listed: it holds the distance and the next one the time, as
    // with 13 and 14 for the first perception.
    const struct {
        int caption, first;
        const char* text;
    } impact[] = {{7, 11, "Sight Line"},
                  {8, 13, "First Perception (Average Driver)"},
                  {9, 15, "1st Vehicle Maneuver"},
                  {10, 19, " Intrusion Point/Impact"}};
    // Row 0 holds the headings.
    r = 1;
    for (const auto& row : impact) {
        Label3.add(row.caption, GridLabel(d, r, 0, QString::fromLatin1(row.text)));
        Label4.add(row.first, GridLabel(d, r, 3));
        Label4.add(row.first + 1, GridLabel(d, r, 4));
        ++r;
    }
    // Captions 7 and 10 are created by the loop above, so their tips can only be set after it.
    Label3(SightLineCaption)
        ->setToolTip(QStringLiteral("AASHTO: Furthest distance to see from eye height to a 2 ft (.7 m) object"));
    Label3(ImpactCaption)->setToolTip(impactTip);
    // The impact speed in its primary and secondary unit. It shares grid row 4 with labels 19 and
    // 20, in the two columns the other rows leave empty.
    Label4.add(17, GridLabel(d, 4, 1));
    Label4.add(18, GridLabel(d, 4, 2));

    Frame4 = new QGroupBox(QStringLiteral("Studies"), this);
    auto* sv = new QVBoxLayout(Frame4);
    auto* studies = new QLabel(
        QStringLiteral(
            "Zidarir, J. W. (2004). DUVER3: A Simplified method for estimating driver Response. Australasian & South "
            "Pacific Association of Collision Investigators Biennial Conference Proceedings, Auckland, NZ: ASPACI.\n\n"
            "1. Zoreza, L. (1969). The perception of danger in a simulated driving task. Ergonomics, 12, 841-849.\n\n"
            "2. Zidarir, J. W. (2003). Development and evaluation of driver perception-response equations based upon "
            "meta-analysis (AIRP Paper No. 2003-01-0885). Warrendale, PA: Society of Automotive Engineers.\n\n"
            "3. Zidarir, J. W. (2003). Evaluation of Methods for Estimating Driver Response Times. Institute of "
            "Traffic "
            "Accident Investigators 2003 Proceedings."),
        Frame4);
    studies->setWordWrap(true);
    sv->addWidget(studies);
    sv->addStretch(1);
    // Starts hidden because ResultsShown is 1; the studies take the place of the results on
    // request.
    Frame4->hide();
}

// ---- Inputs ----------------------------------------------------------------------------

void frmVCL::showOptions() {
    // Carries the choices from Case to the buttons, the opposite way to a click. Needed whenever
    // Case was set by code, as at loading and after a file is read.
    select(Option1, Case.transition);
    select(Option2, Case.anticipation);
    select(Option3, Case.experimentType);
    select(Option4, Case.driving);
    select(Option5, Case.lighting);
    select(Option6, Case.roadType);
    select(Option7, Case.topography);
    select(Option8, Case.stimuli);
    select(Option9, Case.lanes);
    select(Option10, Case.equation);
}

void frmVCL::Form_Load() {
    // The buttons are set from the defaults before the first recompute, so the window opens with
    // choices and results that agree.
    showOptions();
    showPrecision(Option0);
    recompute();
}

void frmVCL::Form_Resize() { redisplay(); }

void frmVCL::Label_Click(int i) {
    // The link number 9 is not an input. It opens the eccentricity panel and carries on as 7, so
    // the base class handles the click as one on the offset distance; numbers below 9 pass through
    // unchanged.
    if (i >= EccLink) {
        Frame(EccentricityPanel)->show();
        i = EccOffset;
    }
    Form::Label_Click(i);
}

// ---- Solve -------------------------------------------------------------------------------

SolveStatus frmVCL::solve() {
    const Settings s = shownSettings();
    // A speed, distance or time below 0, or a value larger than any result can be,
    // forms no case.
    // Both checks run, so every input at fault says why.
    const bool sizes = sizesNotBelowZero(Case.inputs, {InitialSpeed, Distance, SightLineInput});
    const bool inRange = inputsWithinRange(Case.inputs);
    const bool within = sizes && inRange;
    noteEccentricity();
    // A refused case gets a fresh result, so no earlier notes or times survive. A vehicle that
    // stops short is not refused: its status stays Solved and the response times are still shown.
    Result = within ? SolveLaneChange(Case, s) : VclResult{};
    if (!within) Result.status = SolveStatus::NoSolution;
    // The notes refer to inputs by their address in Case. SolveLaneChange must therefore be given
    // the member itself, not a temporary copy.
    bindings().noteFields(Result.notes);
    // A refused case yields 25 empty strings, which clear every label in the loop below.
    const auto texts = within ? OutputTexts(Result, Case, s) : std::array<QString, OutputCount + 1>{};
    for (int i = 1; i <= OutputCount; ++i)
        if (QLabel* l = Label4(i)) l->setText(texts[size_t(i)]);
    // The chosen equation's pair in dark red.
    const QString chosen = QStringLiteral("color: rgb(192,0,0)");
    // Both pairs are set on each solve, as the pair chosen before must lose its colour; an empty
    // style sheet does that.
    for (int i : {21, 22}) Label4(i)->setStyleSheet(Case.equation == 1 ? chosen : QString());
    for (int i : {1, 2}) Label4(i)->setStyleSheet(Case.equation == 1 ? QString() : chosen);
    return Result.status;
}

// ---- Commands -----------------------------------------------------------------------------

void frmVCL::showPanels() {
    // The frames are passed by role: results, background data, research inputs and studies,
    // followed by the button that switches to the studies. The background flag starts at 0 and the
    // results flag at 1, matching the frames hidden while building.
    ShowResultPanels({{Frame5, Frame6}, Frame1, Frame7, Frame4, Command1(StudiesCommand)}, ResultsShown == 1,
                     BackgroundDataShown == 1);
}

void frmVCL::Command1_Click(int index) { caseCommand(index); }

void frmVCL::studiesCommand() {
    ResultsShown = ResultsShown ? 0 : 1;
    showPanels();
}

void frmVCL::backgroundCommand() {
    BackgroundDataShown = BackgroundDataShown ? 0 : 1;
    showPanels();
}

// ---- Case file ---------------------------------------------------------------------------

QString frmVCL::fileKind() const { return QString::fromLatin1(FileKind); }

// Case is filled in place, so the addresses held by the input bindings stay valid.
void frmVCL::readCase(CaseReader& reader) { ReadVclFile(reader, Case); }

void frmVCL::writeCase(CaseWriter& writer) { WriteVclFile(writer, Case); }

void frmVCL::caseLoaded() {
    showOptions();
    // Reading a file triggers no click handler, so the three research choices are checked against
    // their defaults here. The single refresh comes last, when the whole case and its buttons are
    // settled.
    researchChoice(Case.anticipation, 5);
    researchChoice(Case.experimentType, 4);
    researchChoice(Case.driving, 1);
    refresh();
}

std::vector<FormView> frmVCL::layoutViews() {
    // With every input at 0 the Data To Impact panel is empty, so a speed, factor, distance and
    // sight line are entered to fill it.
    const auto withCase = [this] {
        refresh();
        enterInput(InitialSpeed, QStringLiteral("44"));
        enterInput(Deceleration, QStringLiteral(".7"));
        enterInput(Distance, QStringLiteral("30"));
        enterInput(SightLineInput, QStringLiteral("300"));
        Label_Click(InitialSpeed);
    };
    // The views go through the same handlers as the user. The background and studies commands are
    // toggles, so what they show depends on the flags at that moment. The functions capture this
    // and must not be run after the window is gone.
    return {
        {QStringLiteral("inputs"), [this] { refresh(); }},
        {QStringLiteral("inputs and results"), withCase},
        {QStringLiteral("background data"), [this] { Command1_Click(BackgroundCommand); }},
        {QStringLiteral("eccentricity computation"), [this] { Label_Click(EccLink); }},
        {QStringLiteral("studies"), [this] { Command1_Click(StudiesCommand); }},
    };
}

// Static, because the description must be available without a window; the constructor applies the
// same one to itself.
ModuleInfo frmVCL::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("VCL");
    m.extensions = {QStringLiteral("vcl")};
    m.title = QStringLiteral("Vehicle Changing Lanes");
    m.formName = QStringLiteral("frmVCL");
    // The %1 in the last text is the place for the window's number.
    m.menu = {QStringLiteral("mnuVCL"), QStringLiteral("Vehicle Changing Lanes"), QStringLiteral("mnuDR3"),
              QStringLiteral("VCL (%1) - Vehicle Changing Lanes")};
    m.openFilters = {QStringLiteral("Vehicle Changing Lanes (*.vcl) files")};
    m.dialogTitle = QStringLiteral("Vehicle Changing Lanes");
    m.dialogFilter = QStringLiteral("Vehicle Changing Lanes (*.vcl) files|*.vcl");
    m.helpPdf = QStringLiteral("d3vcl.pdf");
    m.helpAnchor = QStringLiteral("#Module64");
    return m;
}

}  // namespace molvane::vcl

#include "moc_lane_change_window.cpp"
