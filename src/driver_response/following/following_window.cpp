/*
 * Lays out the Vehicle Following window and keeps it in step with one Case, which the input rows
 * and option groups are bound to. A choice or command that alters what is shown ends in a
 * recompute, and solve() then checks the Case, may fill in an empty headway, runs the model and
 * puts its texts into the numbered labels, the study grid and the range file. The labels are
 * addressed by number, so the numbers given while building must agree with those the model fills.
 * Panels for background data, studies and the comparison grid are built once and then shown or
 * hidden. Loading a case writes the Case first and then brings the option buttons after it.
 */
#include "driver_response/following/following_window.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "core/case_file.h"
#include "core/compute_flags.h"
#include "core/module_registry.h"
#include "core/settings.h"
#include "driver_response/following/following_file.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "statistics/range/range_file.h"

namespace molvane::vfl {

using namespace duver3;

namespace {

// Red marks a headway typed by hand and a threshold other than the nominal; blue marks a computed
// headway and the nominal threshold.
const QString DarkRed = QStringLiteral("color: rgb(192,0,0)");
const QString DarkBlue = QStringLiteral("color: rgb(0,0,192)");

// The colour goes into the label's own palette and appears because buildGrid() turns on
// autoFillBackground for the cells; a plain QLabel would not paint it.
void Paint(QLabel* l, QColor back) {
    QPalette p = l->palette();
    p.setColor(QPalette::Window, back);
    l->setPalette(p);
}

}  // namespace

// The numeric inputs start at 0 from DiscernibleSize on; element 0 is skipped because the
// description is text and is bound to its own string. The values are set before build() binds
// them, and the Label4 names are given after it, when the labels exist.
frmVehF::frmVehF(QWidget* parent) : Duver3Form(parent) {
    for (int n = DiscernibleSize; n <= LastInput; ++n) Case.in(n) = 0.0;
    build();
    nameByIndex(Label4, QStringLiteral("Label4"));
    setCaption(QStringLiteral("Vehicle Following"));
    ApplyModuleInfo(*this, moduleInfo());
}

// The order matters in three places: the eccentricity panel needs the link button from
// buildInputs(), the right column needs the frames from buildResults(), and keepTopographyRoom()
// needs controls from both.
void frmVehF::build() {
    const auto [root, left, right] = TwoColumns(this);
    auto* inputs = Frame.add(InputPanel, new QGroupBox(QStringLiteral("DUVER3 - Vehicle Following - Inputs"), this));
    buildInputs(inputs);
    left->addWidget(inputs);
    // The panel works on the Offset and Linear inputs and is tied to EccentricityInput.
    // Link(EccLink) looks up the "Compute" button, so this call cannot move ahead of
    // buildInputs().
    addEccentricityPanel(left, Command1,
                         {EccentricityPanel, EccOffset, EccLinear, &Case.in(EccOffset), &Case.in(EccLinear),
                          QStringLiteral("Offset  (Driver to Object)"), QStringLiteral("Linear (Driver to Object)"),
                          EccentricityInput, Link(EccLink)});
    left->addStretch(1);

    buildResults();
    right->addWidget(Frame5);
    right->addWidget(Frame1);
    right->addWidget(Frame6);
    right->addWidget(Frame4(StudiesPage));
    Frame3 = new QGroupBox(this);
    auto* bar = new QGridLayout(Frame3);
    // Pairs of command index and caption, in order from left to right. The index is what
    // Command1_Click() receives, so the bar can be reordered here without touching the handler.
    const std::pair<int, const char*> buttons[] = {{ResourcesCommand, "Resources"}, {StudiesCommand, "Studies"},
                                                   {OpenCommand, "Open .VFL File"}, {SaveCommand, "Save .VFL File"},
                                                   {BackgroundCommand, "A"},        {DataCommand, "Data"}};
    int col = 0;
    for (const auto& [i, caption] : buttons)
        bar->addWidget(Command1.add(i, new QPushButton(QString::fromLatin1(caption), Frame3)), 0, col++);
    Command1(BackgroundCommand)->setToolTip(QStringLiteral("Background Data and Research Inputs"));
    // The six buttons take columns 0 to 5 and this check box column 6. That leaves col at 7, so
    // the frame in the row below spans the full bar, and still would after a button is added.
    bar->addWidget(checkNP(), 0, col++);
    bar->addWidget(frameNP(), 1, 0, 1, col);
    right->addWidget(Frame3);
    right->addStretch(1);
    buildGrid();
    keepTopographyRoom();
    // The grid goes into the root layout beside both columns and stays hidden until the Data
    // button shows it.
    root->addWidget(Frame4(ComparisonPage));
    Frame4(ComparisonPage)->hide();
    Command1.onClick([this](int i) { Command1_Click(i); });
}

// Builds the input column from top to bottom. Option groups write their index straight into the
// Case and numeric rows are bound to its inputs, so no separate step collects the values before a
// run. Rows whose caption, unit or visibility changes later are kept in members.
void frmVehF::buildInputs(QWidget* frame) {
    auto* v = new QVBoxLayout(frame);
    auto* head = new QWidget(frame);
    GridBuilder top(head);
    IndentRows(top);
    top.input(Label, Description, QStringLiteral("Case"), {}, QStringLiteral("Case Name"));
    bindings().bindText(Description, &Case.description);
    v->addWidget(head);

    // Transition and response complexity are kept with the case but never shown.
    optionRow(v, Option1, Case.transition, QStringLiteral("Transition"),
              {{1, QStringLiteral("1st Reaction")},
               {2, QStringLiteral("1st Response")},
               {3, QStringLiteral("1st Vehicle Maneuver")}})
        ->hide();
    // The two research groups sit in a frame of their own so that showPanels() can show or hide
    // them together with the background data.
    Frame7 = new QGroupBox(frame);
    auto* research = new QVBoxLayout(Frame7);
    const QString researchTip = QStringLiteral("Research Input - Use with Caution");
    // The 4 given to researchChoice() is the experiment type a new VflCase starts with, as 1 is
    // for driving and 3 for complexity. caseLoaded() repeats the same pairs, so a changed default
    // has to be altered in VflCase, here and there.
    optionRow(research, Option2, Case.experimentType, QStringLiteral("Experiment Type"),
              {{1, QString()}, {2, QString()}, {3, QString()}, {4, QString()}},
              [this](int i) { researchChoice(i, 4), recompute(); })
        ->setToolTip(researchTip);
    optionRow(research, Option3, Case.driving, QStringLiteral("Driving"), {{1, QString()}, {2, QString()}},
              [this](int i) { researchChoice(i, 1), recompute(); })
        ->setToolTip(researchTip);
    // The two groups above were made with empty captions; these calls supply the texts and
    // therefore have to follow them.
    captionExperimentTypes(Option2);
    captionDriving(Option3, DrivingOption, NotDrivingOption);
    v->addWidget(Frame7);
    Frame7->hide();
    optionRow(v, Option4, Case.complexity, QStringLiteral("Response Complexity"),
              {{1, QStringLiteral("Press Button or Verbal")},
               {2, QStringLiteral("Brake or Steer Only")},
               {3, QStringLiteral("Brake or Steer")},
               {4, QStringLiteral("Brake & Steer")}},
              [this](int i) { researchChoice(i, 3), recompute(); })
        ->hide();

    optionRow(v, Option5, Case.lighting, QStringLiteral("Lighting"),
              {{1, QStringLiteral("Day")}, {2, QStringLiteral("Dawn/Dusk")}, {3, QStringLiteral("Night")}});
    optionRow(v, Option6, Case.roadType, QStringLiteral("Road Type"),
              {{1, QStringLiteral("Rural")}, {2, QStringLiteral("Urban")}, {3, QStringLiteral("Highway")}})
        ->setToolTip(QStringLiteral("Select the road type that best describes your scene"));
    // This group has its own handler because the choice may also change the headway and decides
    // which controls are visible.
    optionRow(v, Option7, Case.topography, QStringLiteral("Topographical Cues"),
              {{1, QStringLiteral("Straight Road - (RSAVT)")}, {2, QStringLiteral("Curves/Cues/Intersection")}},
              [this](int i) { topographyChosen(i); });
    optionRow(v, Option8, Case.stimuli, QStringLiteral("Stimuli"),
              {{1, QStringLiteral("Single")}, {2, QStringLiteral("Multiple")}})
        ->setToolTip(QStringLiteral("Spatially separate objects that were mentally processed"));

    auto* vehicles = new QWidget(frame);
    GridBuilder p(vehicles);
    IndentRows(p);
    // With no layout given, optionRow() only returns the group, and span() places it across the
    // grid among the numeric rows.
    p.span(optionRow(nullptr, Option9, Case.brakeLights, QStringLiteral("Lead Vehicle:      Brake Lights "),
                     {{1, QStringLiteral("On")}, {2, QStringLiteral("Off")}}));
    // The row is kept because loomingControls() hides its caption, value and unit together.
    sizeRow_ = bindings().addInput(p, {DiscernibleSize, InputUnit::Length, &Case.in(DiscernibleSize)},
                                   QStringLiteral("Discernible Size"), QStringLiteral("Width or Diameter"));
    sizeRow_.caption->setToolTip(QStringLiteral("Width or Diameter"));
    bindings().addInput(p, {LeadSpeed, InputUnit::Speed, &Case.in(LeadSpeed)}, QStringLiteral("Average Speed"));

    RsavtRow = new QWidget(vehicles);
    auto* rh = new QHBoxLayout(RsavtRow);
    rh->setContentsMargins(0, 0, 0, 0);
    rh->addWidget(new QLabel(QStringLiteral("Following Vehicle"), RsavtRow));
    RsavtHeading = new QLabel(QStringLiteral("RSAVT"), RsavtRow);
    RsavtHeading->setToolTip(QStringLiteral("Relative Subtended Angular Velocity Threshold in Radians per Second"));
    rh->addWidget(RsavtHeading);
    auto* rsavtButtons = new QVBoxLayout;
    rh->addLayout(rsavtButtons);
    // The group stores the button number in rsavtChoice and the handler stores the matching
    // threshold in rsavt. Both are part of the Case and must change together: button 2 gives
    // 0.0045 rad/s, button 4 gives 0.0075.
    optionRow(rsavtButtons, Option10, Case.rsavtChoice, {},
              {{1, QString()}, {2, QString()}, {3, QString()}, {4, QString()}}, [this](int i) {
                  Case.rsavt = RsavtThresholds[size_t(i)];
                  recompute();
              });
    const char* rsavtTips[] = {"", "0.003 Radians/Second", "0.0045 Radians/Second", "Nominal - 0.006 Radians/Second",
                               "0.0075 Radians/Second"};
    // Each threshold button reads as its threshold.
    const char* rsavtCaptions[] = {"", ".003", ".0045", ".006", ".0075"};
    // The lists have an empty element 0 so that the button number, 1 to 4, is the index, as in
    // RsavtThresholds.
    for (int i = 1; i <= 4; ++i) {
        Option10(i)->setText(QString::fromLatin1(rsavtCaptions[i]));
        Option10(i)->setToolTip(QString::fromLatin1(rsavtTips[i]));
    }
    p.span(RsavtRow);

    bindings()
        .addInput(p, {InitialSpeed, InputUnit::Speed, &Case.in(InitialSpeed)}, QStringLiteral("Initial Speed"))
        .caption->setToolTip(QStringLiteral("Responding Vehicle"));
    InputRow dec =
        bindings().addInput(p, {Deceleration, InputUnit::None, &Case.in(Deceleration)}, QStringLiteral("Deceleration"),
                            QStringLiteral("In gs, enter [-] if accelerating"));
    dec.unit->setText(QStringLiteral("factor"));
    dec.caption->setToolTip(QStringLiteral("In gs, enter [-] if accelerating"));
    Option11 = new QRadioButton(QStringLiteral("f"), vehicles);
    Option11->setToolTip(QStringLiteral("Click to Compute"));
    // Radio buttons under one parent exclude each other by default, and a checked one cannot be
    // clicked off. This one acts as a switch beside the input, so that behaviour is turned off.
    Option11->setAutoExclusive(false);
    // addInput() has already moved on to the next row, so row() - 1 is the Deceleration row;
    // column 3 puts the button after the unit. The eccentricity link further down is placed the
    // same way.
    p.grid()->addWidget(Option11, p.row() - 1, 3);
    setDragFactorOption(Option11, Deceleration);
    bindings().addInput(p, {Distance, InputUnit::Length, &Case.in(Distance)}, QStringLiteral("Distance"));
    const QString headwayTip = QStringLiteral("Normal Range: Minimum = .3 seconds | Maximum = 5.1 seconds");
    InputRow headway =
        bindings().addInput(p, {Headway, InputUnit::None, &Case.in(Headway)}, QStringLiteral("Headway*"), headwayTip);
    headway.unit->setText(QStringLiteral("seconds"));
    // Kept because setHeadwayCaption() changes its text and colour to tell a typed headway from a
    // computed one.
    HeadwayCaption = headway.caption;
    HeadwayCaption->setToolTip(headwayTip);
    // Room for the longest of its captions, so a change of caption moves no input.
    const QFontMetrics metrics(HeadwayCaption->font());
    // The three captions are the first one and the two that inputChanged() and solve() set. A new
    // wording must be added to this list, or it may widen the column when it appears.
    int widest = 0;
    for (const char* caption : {"Headway*", "Headway (Manual)*", "Headway (Computed)"})
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromLatin1(caption)));
    HeadwayCaption->setMinimumWidth(widest + 2);
    bindings()
        .addInput(p, {Adjustment, InputUnit::None, &Case.in(Adjustment)}, QStringLiteral("Adjustments"),
                  QStringLiteral("Input (Zero or greater) for Air Brakes | ~ - 400 for foot over Brake"))
        .unit->setText(QStringLiteral("milliseconds"));
    bindings()
        .addInput(p, EccentricityRow(EccentricityInput, &Case.in(EccentricityInput)),
                  QStringLiteral("Eccentricity (0-50)"))
        .unit->setText(QStringLiteral("degrees"));
    // The button is registered under EccLink, one above the last real input number, so
    // Label_Click() can tell it from an input caption.
    auto* link = Link.add(EccLink, new QPushButton(QStringLiteral("Compute"), vehicles));
    link->setFlat(true);
    link->setToolTip(QStringLiteral("Click to Compute"));
    p.grid()->addWidget(link, p.row() - 1, 3);
    Link.onClick([this](int i) { Label_Click(i); });
    bindings().nameInput(Headway, QStringLiteral("Headway"));
    // Kept, like the size row, to be hidden when the looming threshold takes no part.
    sightRow_ = bindings().addInput(
        p, {SightLineInput, InputUnit::Length, &Case.in(SightLineInput)}, QStringLiteral("Sight Line"),
        QStringLiteral("AASHTO: Furthest distance to see from eye height to a 2 ft (.7 m) object"));
    v->addWidget(vehicles);
    precisionRow(v, Option0);
    // This line is handed to setNoteLine() as the form's place for notes on inputs; it wraps, so a
    // long reason does not widen the column.
    MessageLine = new QLabel(frame);
    MessageLine->setWordWrap(true);
    MessageLine->setStyleSheet(DarkRed);
    v->addWidget(MessageLine);
    setNoteLine(MessageLine);
}

// Builds the response, background, impact and studies panels. The numbers given to Label4 are the
// positions OutputTexts() fills, so a label may move on screen but must keep its number; a wrong
// number would show another result's text without any error.
void frmVehF::buildResults() {
    Frame5 = new QGroupBox(QStringLiteral("Response"), this);
    auto* g = new QGridLayout(Frame5);
    const QString p85 = QStringLiteral("Overall Average plus Standard Range Precision");
    const struct {
        int caption, first;
        const char *text, *tip;
    } rows[] = {
        {19, 23, "Normal Response Time", "Average of Adjustment to Baseline and DRT Equation"},
        {20, 3, "Range (+/-)", "+/-35% of Overall Average or 68.7% of Real Life Responders"},
        {21, 25, "Average Response Distance Before Impact ", "Time from Start of Intrusion to 1st Vehicle Maneuver"},
        {22, 27, "Maximum Time before Response", "Time from Start of Intrusion to 1st Vehicle Maneuver"},
        {23, 29, "85th Percentile Response", "Overall Average plus Standard Range Precision"}};
    // Each row has two value labels with consecutive numbers: "Normal Response Time" starts at 23
    // and so takes 23 and 24, in columns 1 and 2.
    int r = 0;
    for (const auto& row : rows) {
        Label3.add(row.caption, GridLabel(g, r, 0, QString::fromLatin1(row.text)))
            ->setToolTip(QString::fromLatin1(row.tip));
        Label4.add(row.first, GridLabel(g, r, 1));
        Label4.add(row.first + 1, GridLabel(g, r, 2));
        ++r;
    }
    // The labels looked up here and in the next two loops were added by the loop above, so these
    // lines must stay after it.
    for (int i : {3, 4})
        Label4(i)->setToolTip(QStringLiteral("+/-35% of Overall Average or 68.4% of Real Life Responders"));
    for (int i : {25, 26, 29, 30}) Label4(i)->setToolTip(p85);
    for (int i : {23, 24}) Label4(i)->setStyleSheet(DarkRed);
    // r is now 5, the first free row. The threshold caption goes there and the headway message
    // into row 6, across all three columns.
    RsavtLabel = GridLabel(g, r, 0);
    HeadwayMessage = new QLabel(Frame5);
    HeadwayMessage->setWordWrap(true);
    HeadwayMessage->setStyleSheet(DarkBlue);
    g->addWidget(HeadwayMessage, r + 1, 0, 1, 3);

    Frame1 = new QGroupBox(QStringLiteral("Background Data"), this);
    auto* b = new QGridLayout(Frame1);
    GridLabel(b, 0, 0, QStringLiteral("Estimated from DRT Equation (Study #4)"))
        ->setToolTip(QStringLiteral(
            "DRT = 393 * H + 509 * S + 26 * E - 703 * TOPO + 1335 -  Abs(TOPO - 2) * 351225 * (RSAVT - 0.0045) + ADJ"));
    Label4.add(1, GridLabel(b, 0, 1));
    Label4.add(2, GridLabel(b, 0, 2));
    GridLabel(b, 1, 0, QStringLiteral("Similar Studies (Studies #5 & #8)"));
    GridLabel(b, 2, 1, QStringLiteral("Reported"));
    GridLabel(b, 2, 2, QStringLiteral("Adjusted"));
    // The first label of each study, in the order of SourceStudies: it shows the reported mean and
    // the next number the adjusted one. S #6 is k = 2 and so uses labels 13 and 14.
    const int values[4] = {5, 9, 13, 17};
    for (int k = 0; k < 4; ++k) {
        const SourceStudy& st = SourceStudies[size_t(k)];
        // The tick boxes are numbered from 1 while SourceStudies and Case.included count from 0,
        // so the click handler subtracts 1: box 3 switches included[2], which is S #6.
        auto* tick = Check1.add(k + 1, new QCheckBox(QString::fromLatin1(st.caption), Frame1));
        tick->setToolTip(QString::fromLatin1(st.tip));
        // The ticks start on to match the default of Case.included, which is not read from a case
        // file.
        tick->setChecked(true);
        b->addWidget(tick, 3 + k, 0);
        Label4.add(values[k], GridLabel(b, 3 + k, 1));
        Label4.add(values[k] + 1, GridLabel(b, 3 + k, 2));
    }
    Check1.onClick([this](int i) {
        if (QCheckBox* c = Check1(i)) Case.included[size_t(i - 1)] = c->isChecked();
        recompute();
    });
    GridLabel(b, 7, 0, QStringLiteral("Average (All A2B entries) Reported/Adjusted  "));
    Label4.add(21, GridLabel(b, 7, 1));
    Label4.add(22, GridLabel(b, 7, 2));
    // Hidden until the background command asks showPanels() for it.
    Frame1->hide();

    Frame6 = new QGroupBox(QStringLiteral("Data To Impact"), this);
    auto* d = new QGridLayout(Frame6);
    Label3.add(24, GridLabel(d, 0, 0, QStringLiteral("Data to Impact")));
    Label3.add(25, GridLabel(d, 0, 1));
    Label3.add(26, GridLabel(d, 0, 2));
    Label3.add(27, GridLabel(d, 0, 3, QStringLiteral("Distance")));
    Label3.add(28, GridLabel(d, 0, 4, QStringLiteral("Time")))->setToolTip(QStringLiteral("Less Than Sight Line "));
    const struct {
        int caption, first;
        const char* text;
    } impact[] = {{SightLineCaption, 31, "Sight Line"},
                  {1, 33, "Absolute Threshold  -  Impact"},
                  {18, 35, "Headway"},
                  {32, 37, "1st Vehicle Maneuver"},
                  {33, 41, " Impact"}};
    // Row 0 holds the headings, so the five impact rows take rows 1 to 5, with the distance in
    // column 3 and the time in column 4.
    r = 1;
    for (const auto& row : impact) {
        Label3.add(row.caption, GridLabel(d, r, 0, QString::fromLatin1(row.text)));
        Label4.add(row.first, GridLabel(d, r, 3));
        Label4.add(row.first + 1, GridLabel(d, r, 4));
        ++r;
    }
    Label3(SightLineCaption)
        ->setToolTip(QStringLiteral("AASHTO: Furthest distance to see from eye height to a 2 ft (.7 m) object"));
    // These two belong to the "Impact" row, the fifth, and stand under the headings Label3(25) and
    // Label3(26). Inserting a row in the table above would shift "Impact" but not this fixed 5.
    Label4.add(39, GridLabel(d, 5, 1));
    Label4.add(40, GridLabel(d, 5, 2));

    // Registered under StudiesPage in the same group as the comparison grid, so build() and
    // showPanels() find it by that number.
    auto* studies = Frame4.add(StudiesPage, new QGroupBox(QStringLiteral("Studies"), this));
    auto* sv = new QVBoxLayout(studies);
    auto* list = new QLabel(
        QStringLiteral(
            "1. Duzuzez, E. R., & Verezezi, R. G. (1996). Scaling of relative velocity between vehicles. Accident "
            "Analysis and Prevention, 28, 415-421.\n"
            "2. Vove, M. J., Zeravi, K. D., Vireror, P. A., Revadar, S. F., & Rorado, C. B. (1999). Investigating "
            "differences in driver accident involvement: the influence of perceptual motor competence, competitive "
            "athletics, and gender. University of Minnesota, Human Factors Research Laboratory.\n"
            "3. RoRovov, D. V., Rivor, T. L., Rarozi, T. B., & Zozod, M. (1998). Examination of driver's collision "
            "avoidance behavior in a lead vehicle stopped scenario using a front-to-rear-end collision warning system "
            "(Contract DTNH22-93-C-07326). Washington, D.C.: National Highway Traffic safety Administration.\n"
            "4. Zidarir, J. W. (2003). Development and evaluation of driver perception-response equations based upon "
            "meta-analysis (AIRP Paper No. 2003-01-0885). Warrendale, PA: Society of Automotive Engineers.\n"
            "5. Zidarir, J. W. (2003). Evaluation of Methods for Estimating Driver Response Times. Institute of "
            "Traffic "
            "Accident Investigators 2003 Proceedings.\n"
            "6. Deredid, H., Divuru, D., & Zadeda, M. (1998). Driving Experience and perception of the lead car's "
            "braking when looking at in-car targets. Accident Analysis and Prevention, 30(4), 401-407.\n"
            "7. Van Zeziva, W. (1998). Preferred time headway in car-following and individual differences in "
            "perceptual "
            "motor skills. Perceptual and Motor Skills, 87, 863-873.\n"
            "8. Zidarir, J. W. (2004). DUVER3: A Simplified method for estimating driver Response. Australasian & "
            "South "
            "Pacific Association of Collision Investigators Biennial Conference Proceedings, Auckland, NZ: ASPACI."),
        studies);
    list->setWordWrap(true);
    sv->addWidget(list);
    sv->addStretch(1);
    studies->hide();
}

// Creates the cells once; turning a page only changes their texts and colours. Column 0 is the
// author and columns 1 to 15 are the model's columns 0 to 14. The headings list needs GridColumns
// + 1 entries for that reason.
void frmVehF::buildGrid() {
    auto* f = Frame4.add(ComparisonPage, new QGroupBox(QStringLiteral("Study Comparison"), this));
    auto* g = new QGridLayout(f);
    g->setHorizontalSpacing(2);
    g->setVerticalSpacing(2);
    const char* headings[] = {"Author",  "Adj(Total)", "BrkLight", "Driving", "Lighting",   "Ecc",
                              "ExpType", "Headway",    "Road",     "Stumuli", "Topography", "Transition",
                              "SoLV",    "MuFV",       "SoFV",     "RT"};
    // On screen: headings, the weights row, the case row, then the study rows.
    const auto screenRow = [](int r) { return r == 0 ? 0 : (r == 17 ? 1 : (r == 18 ? 2 : r + 2)); };
    // Grid is indexed by the model's row numbers, and only the screen position is rearranged: row
    // 17 lands on screen row 1, row 18 on 2, row 1 on 3 and row 16 on 18.
    for (int r = 0; r <= 18; ++r)
        for (int c = 0; c <= GridColumns; ++c) {
            auto* cell = GridLabel(g, screenRow(r), c);
            cell->setAutoFillBackground(true);
            Grid[size_t(r)][size_t(c)] = cell;
        }
    for (int c = 0; c <= GridColumns; ++c) Grid[GridHeadRow][size_t(c)]->setText(QString::fromLatin1(headings[c]));
    Grid[GridAdjustRow][0]->setText(QStringLiteral("A2B Adjust"));
    Grid[GridCaseRow][0]->setText(QStringLiteral("Your Case"));
    auto* buttons = new QWidget(f);
    auto* h = new QHBoxLayout(buttons);
    h->addWidget(Command1.add(PreviousPageCommand, new QPushButton(QStringLiteral("Previous Page"), buttons)));
    h->addWidget(Command1.add(NextPageCommand, new QPushButton(QStringLiteral("Next Page"), buttons)));
    h->addWidget(Command1.add(ResultsCommand, new QPushButton(QStringLiteral("Results"), buttons)));
    h->addStretch(1);
    Label6 = new QLabel(buttons);
    h->addWidget(Label6);
    // Screen rows 0 to 18 are taken by the cells, so the buttons get 19, and the empty row 20
    // takes up spare height so that the cells keep theirs.
    g->addWidget(buttons, 19, 0, 1, GridColumns + 1);
    g->setRowStretch(20, 1);
}

// ---- Inputs ----------------------------------------------------------------------------

void frmVehF::showOptions() {
    // The buttons follow the Case here, not the other way round. This is needed at the start and
    // after a case is read, when the Case changed without a click.
    select(Option1, Case.transition);
    select(Option2, Case.experimentType);
    select(Option3, Case.driving);
    select(Option4, Case.complexity);
    select(Option5, Case.lighting);
    select(Option6, Case.roadType);
    select(Option7, Case.topography);
    select(Option8, Case.stimuli);
    select(Option9, Case.brakeLights);
    select(Option10, Case.rsavtChoice);
}

void frmVehF::Form_Load() {
    showOptions();
    showPrecision(Option0);
    recompute();
}

void frmVehF::Form_Resize() { redisplay(); }

// The link and anything numbered above it open the eccentricity panel and continue as a click on
// its first input: 12 becomes 10, EccOffset. Numbers below 12 go to the base class unchanged. The
// panel is shown first, so the input is visible when it is selected.
void frmVehF::Label_Click(int i) {
    if (i >= EccLink) {
        Frame(EccentricityPanel)->show();
        i = EccOffset;
    }
    Form::Label_Click(i);
}

// Sets text and colour together, so the caption cannot say "Computed" in the colour of a typed
// value.
void frmVehF::setHeadwayCaption(const QString& text, bool computed) {
    HeadwayCaption->setText(text);
    HeadwayCaption->setStyleSheet(computed ? DarkBlue : DarkRed);
}

// A headway the user types replaces a computed one, so the caption changes and the message about
// the computed value goes. Other inputs leave both as they are.
void frmVehF::inputChanged(int index, const QString&) {
    if (index != Headway) return;
    setHeadwayCaption(QStringLiteral("Headway (Manual)*"), false);
    HeadwayMessage->clear();
}

// Choosing curves or an intersection replaces the headway, even one typed before, with 1.5 s and
// tells the user why. This waits for ComputeReady. The value is bound before recompute(), so the
// run that follows already uses it.
void frmVehF::topographyChosen(int index) {
    if (index == 2 && computeFlags().ComputeReady) {
        bindings().setBound(Headway, 1.5);
        tell(QStringLiteral("Due to the cues available at an intersection or curve, a headway entry of 1.5 second will "
                            "produce a more accurate driver response time estimate that is also more consistent with "
                            "available research"),
             QStringLiteral("DUVER3 - Caution"));
    }
    showTopography();
    recompute();
    // The selection moves to an input that is visible in the chosen mode: Discernible Size is
    // hidden for index 2, so Headway takes its place there.
    Label_Click(index == 2 ? Headway : DiscernibleSize);
}

// ---- Solve -------------------------------------------------------------------------------

SolveStatus frmVehF::solve() {
    // One run from Case to screen: check the inputs, propose a headway, add the notes, solve, then
    // fill labels, grid and range file. Deceleration and Adjustment are left out of the check for
    // values below 0 because a minus has a meaning there: an accelerating vehicle, or about -400
    // ms for a foot over the brake.
    const Settings s = shownSettings();
    // A speed, distance or size below 0, or a value larger than any result can be,
    // forms no case. A headway below 0 is used as typed, with the warning of a value
    // outside its normal range.
    // Both checks run, so every input at fault says why.
    const bool sizes =
        sizesNotBelowZero(Case.inputs, {DiscernibleSize, LeadSpeed, InitialSpeed, Distance, SightLineInput});
    const bool inRange = inputsWithinRange(Case.inputs);
    // When this is false, no model run is made, the outputs are cleared, the status becomes
    // NoSolution and no range file is written. The notes, the threshold display and the grid are
    // still brought up to date.
    const bool within = sizes && inRange;
    noteEccentricity();
    // An empty headway takes the computed one before the run; the window says so
    // until the headway is typed. A text there that is no number is neither empty nor
    // 0: it stands as typed with its reason, and no headway is proposed over it.
    if (const std::optional<double> h = ProposedHeadway(Case, s); h && !bindings().holdsTextThatIsNoNumber(Headway)) {
        // A threshold distance of 240 ft at a follower's speed of 80 ft/s proposes 3 s; 1000 ft at
        // 100 ft/s would be 10 s, above the limit of 8, and proposes nothing. Once bound, the
        // value counts as entered, so later runs keep it until the input is empty or 0 again.
        // Binding it ahead of SolveFollowing() makes the run use the headway that is shown.
        bindings().setBound(Headway, *h);
        HeadwayMessage->setText(ProposedHeadwayMessage(*h, s));
        setHeadwayCaption(QStringLiteral("Headway (Computed)"), true);
    }
    // Values outside the normal range are used as typed, and said so.
    if (Case.in(DiscernibleSize).or0() > 14)
        bindings().noteInput(DiscernibleSize, QStringLiteral("Entered value is outside of normal parameters!"));
    // Read after the proposal, so it is the headway the run will use. A blank counts as 0 and gets
    // no note; 0.2, 9 and -1 do, while 0.3 and 8 themselves pass.
    const double h = Case.in(Headway).or0();
    if (h < 0 || (h > 0 && (h < 0.3 || h > 8)))
        bindings().noteInput(
            Headway,
            QStringLiteral("Entered Headway value is outside of normal parameters of .3 seconds and 8 seconds!"));
    // A follower at rest brakes over no distance: the maneuver row stays empty, and the
    // speed says why.
    if (within && AtRestOverADistance(Case))
        bindings().noteInput(InitialSpeed, QStringLiteral("Must be above 0 to brake over the Distance"));
    Result = within ? SolveFollowing(Case, s) : VflResult{};
    // A fresh VflResult says Solved, so a case that was not run has to be marked here.
    if (!within) Result.status = SolveStatus::NoSolution;
    const auto texts = within ? OutputTexts(Result, Case, s) : std::array<QString, OutputCount + 1>{};
    // Not every output has a label: buildResults() adds none for 7 or 8, for example, hence the
    // test. The count starts at 1 because element 0 of the texts is unused. When the case was not
    // run the texts are empty strings, which clears the previous results.
    for (int i = 1; i <= OutputCount; ++i)
        if (QLabel* l = Label4(i)) l->setText(texts[size_t(i)]);
    // Comparing doubles with == works for a clicked button because its handler copies the
    // threshold from this same table, with no arithmetic in between.
    const QString rsavtColour = Case.rsavt == RsavtThresholds[NominalRsavt] ? DarkBlue : DarkRed;
    RsavtHeading->setStyleSheet(rsavtColour);
    RsavtLabel->setStyleSheet(rsavtColour);
    RsavtLabel->setText(RsavtCaption(Case.rsavt));
    showTopography();
    // Must follow the assignment of Result, since the grid's case row takes its headway from
    // there.
    showGrid();
    // Skipped for a case that was not run, so empty results are not handed on as a range.
    if (within) writeRangeFile(QString::fromLatin1(RangeFileName), RangeOf(Result, Case, s));
    return Result.status;
}

// The one list of controls that belong to the looming threshold. showTopography() and
// keepTopographyRoom() both walk it, so a control added here is hidden and also keeps its room.
// Entries may be null, which both callers test.
std::vector<QWidget*> frmVehF::loomingControls() {
    std::vector<QWidget*> w{sizeRow_.caption, sizeRow_.value, sizeRow_.unit, sightRow_.caption,
                            sightRow_.value,  sightRow_.unit, RsavtHeading,  RsavtLabel};
    for (int i = 1; i <= 4; ++i) w.push_back(Option10(i));
    // Label3 15 is the "Sight Line" caption and 24 the "Data to Impact" heading. Label4 25 and 26
    // are the values of the average response distance, 31 and 32 those of the sight line.
    for (int i : {15, 24}) w.push_back(Label3(i));
    for (int i : {25, 26, 31, 32}) w.push_back(Label4(i));
    return w;
}

// Called from solve() as well as from the topography choice, so a case read from a file also shows
// the right controls.
void frmVehF::showTopography() {
    // At curves, cues or an intersection the looming threshold takes no part.
    for (QWidget* w : loomingControls())
        if (w) w->setVisible(Case.topography != 2);
}

// Done once while building, so that hiding these controls later does not make the rows around them
// jump.
void frmVehF::keepTopographyRoom() {
    for (QWidget* w : loomingControls())
        if (w) KeepRoomWhenHidden(w);
}

// Refills the cells of the current page from the last Result. When the case was not run, Result is
// a fresh one, and the case row is then coded with a headway of 0.
void frmVehF::showGrid() {
    const Settings s = shownSettings();
    const StudyCodes codes = CaseCodes(Case, Result.headway);
    // The case row shows the two speeds as their inputs show them again.
    const auto shown = [this, &s](int i) {
        // An input number without a field gives an empty text, not a null access.
        const InputField* f = bindings().inputField(i);
        return f ? f->shownText(f->kept(), s) : QString();
    };
    const StudyGridPage page = BuildStudyGridPage(StudyPage, codes, shown(LeadSpeed), shown(InitialSpeed), s);
    // Starts at row 1 and column 1 because the headings are fixed and the authors are set when a
    // page is turned. The model's columns begin at 0, so "Adj(Total)" in column 1 comes from
    // element 0.
    for (int r = 1; r <= 18; ++r)
        for (int c = 1; c <= GridColumns; ++c)
            Grid[size_t(r)][size_t(c)]->setText(page.cells[size_t(r)][size_t(c - 1)]);
    // The buttons match the limits of the clamp in Command1_Click(): no previous page on page 0,
    // no next page on page 2.
    Command1(PreviousPageCommand)->setEnabled(StudyPage >= 1);
    Command1(NextPageCommand)->setEnabled(StudyPage < 2);
}

// ---- Commands -----------------------------------------------------------------------------

void frmVehF::showPanels() {
    // Puts the panels into the state the two flags describe. The command handlers below only flip
    // a flag and call this, so visibility is decided in one place.
    ShowResultPanels({{Frame5, Frame6}, Frame1, Frame7, Frame4(StudiesPage), Command1(StudiesCommand)},
                     ResultsShown == 1, BackgroundDataShown == 1);
}

void frmVehF::studiesCommand() {
    ResultsShown = ResultsShown ? 0 : 1;
    showPanels();
}

void frmVehF::backgroundCommand() {
    BackgroundDataShown = BackgroundDataShown ? 0 : 1;
    showPanels();
}

// The commands shared with the other case windows are tried first; the switch sees just those
// caseCommand() did not take.
void frmVehF::Command1_Click(int index) {
    if (caseCommand(index)) return;
    switch (index) {
        case DataCommand:
        case NextPageCommand:
        case PreviousPageCommand: {
            // Data opens the first page whatever was shown last, while Next and Previous move by
            // one and stop at the ends: Next on page 2 stays on 2.
            StudyPage = index == DataCommand ? 0 : std::clamp(StudyPage + (index == NextPageCommand ? 1 : -1), 0, 2);
            if (TextS) TextS->hide();
            // Only the page counter and the authors are used from this copy, and they do not
            // depend on the case, so the codes and speed texts are left empty. The cell texts come
            // from showGrid() with the real case.
            const StudyGridPage page = BuildStudyGridPage(StudyPage, {}, {}, {}, shownSettings());
            Label6->setText(page.counter);
            const QColor window = palette().color(QPalette::Window);
            // Authors and colours change with the page and not with the inputs, so they are set
            // here and not in each run. The heading, weights and case rows and the author column
            // take the window colour; the data cells of rows 1 to 16 take their study's colour.
            for (int r = 0; r <= 18; ++r) {
                if (r >= 1 && r <= 16) Grid[size_t(r)][0]->setText(page.authors[size_t(r)]);
                const bool study = r >= 1 && r <= 16;
                const QColor colour = study ? QColor::fromRgb(RowColour(StudyPage, r)) : window;
                Paint(Grid[size_t(r)][0], window);
                for (int c = 1; c <= GridColumns; ++c) Paint(Grid[size_t(r)][size_t(c)], colour);
            }
            Frame4(ComparisonPage)->show();
            // StudyPage is already the new page here, so the run fills the grid with that page's
            // cells.
            recompute();
            break;
        }
        case ResultsCommand:
            // Only hides the grid; the results beside it were kept up to date by each run.
            Frame4(ComparisonPage)->hide();
            break;
        default:
            break;
    }
}

// ---- Case file ---------------------------------------------------------------------------

QString frmVehF::fileKind() const { return QString::fromLatin1(FileKind); }

void frmVehF::readCase(CaseReader& reader) { ReadVflFile(reader, Case); }

void frmVehF::writeCase(CaseWriter& writer) { WriteVflFile(writer, Case); }

// Runs after the file has been read into Case. The buttons are set first, then the three research
// choices are checked against their defaults just as a click would do, and refresh() comes last so
// that it sees the finished state.
void frmVehF::caseLoaded() {
    showOptions();
    researchChoice(Case.experimentType, 4);
    researchChoice(Case.driving, 1);
    researchChoice(Case.complexity, 3);
    refresh();
}

// The views build on one another and have to be shown in this order. Studies is a toggle, so the
// first comparison view clicks it again to close the list before opening the grid. The last two
// views share the same action and differ only because each moves one page on, from 0 to 1 and from
// 1 to 2.
std::vector<FormView> frmVehF::layoutViews() {
    const auto withCase = [this] {
        // The headway is entered before the follower's speed. While that speed is 0 the follower
        // does not close and no headway is proposed, and by the time it is 88 the input already
        // holds 1.5, so the view shows the typed headway.
        refresh();
        enterInput(DiscernibleSize, QStringLiteral("6"));
        enterInput(LeadSpeed, QStringLiteral("44"));
        enterInput(Deceleration, QStringLiteral(".7"));
        enterInput(Distance, QStringLiteral("100"));
        enterInput(SightLineInput, QStringLiteral("500"));
        enterInput(Headway, QStringLiteral("1.5"));
        enterInput(InitialSpeed, QStringLiteral("88"));
        Label_Click(InitialSpeed);
    };
    return {
        {QStringLiteral("inputs"), [this] { refresh(); }},
        {QStringLiteral("inputs and results"), withCase},
        {QStringLiteral("background data"), [this] { Command1_Click(BackgroundCommand); }},
        {QStringLiteral("eccentricity computation"), [this] { Label_Click(EccLink); }},
        {QStringLiteral("studies"), [this] { Command1_Click(StudiesCommand); }},
        {QStringLiteral("study comparison page 1"),
         [this] { Command1_Click(StudiesCommand), Command1_Click(DataCommand); }},
        {QStringLiteral("study comparison page 2"), [this] { Command1_Click(NextPageCommand); }},
        {QStringLiteral("study comparison page 3"), [this] { Command1_Click(NextPageCommand); }},
    };
}

// Names the module for the menu, the file dialogs and the help; the constructor applies the same
// data to the window. The vfl extension appears in extensions, openFilters and dialogFilter, so a
// change has to be made in all three.
ModuleInfo frmVehF::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("VFL");
    m.extensions = {QStringLiteral("vfl")};
    m.title = QStringLiteral("Vehicle Following");
    m.formName = QStringLiteral("frmVehF");
    m.menu = {QStringLiteral("mnuVF"), QStringLiteral("Vehicle Following"), QStringLiteral("mnuDR3"),
              QStringLiteral("VFL (%1) - Vehicle Following")};
    m.openFilters = {QStringLiteral("Vehicle Following (*.vfl) files")};
    m.dialogTitle = QStringLiteral("Vehicle Following");
    m.dialogFilter = QStringLiteral("Vehicle Following (*.vfl) files|*.vfl");
    m.helpPdf = QStringLiteral("d3vfl.pdf");
    m.helpAnchor = QStringLiteral("#Module65");
    return m;
}

}  // namespace molvane::vfl

#include "moc_following_window.cpp"
