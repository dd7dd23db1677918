// The path-intrusion windows' layout: the inputs with their option rows, the results
// (response times, background data, Data To Impact), the twilight page and the study
// pages with the comparison grid.

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include "core/quantity.h"
#include "core/units.h"
#include "driver_response/path_intrusion/path_intrusion_window.h"
#include "forms/bindings.h"
#include "forms/form_builder.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"

namespace molvane::pia {

using namespace duver3;

namespace {

// Installs the grid on w itself, and a Qt widget takes just one layout, so it must be called with
// a widget that has none yet. The caller keeps the returned pointer only for adding cells, since w
// owns the layout.
QGridLayout* GridIn(QWidget* w) {
    auto* g = new QGridLayout(w);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(2);
    return g;
}

}  // namespace

// The order of the steps matters. buildInputs creates the links that the eccentricity panel is
// given, buildResults creates Frame6 and its layout for the message line, and buildTwilight
// creates the second picture that is connected at the end. A step moved ahead of the one it
// depends on would look up a widget that is not there yet.
void PathIntrusionWindow::build() {
    const auto [root, left, right] = TwoColumns(this);
    // The caption is the visible difference between the two windows here; one class serves both,
    // and front() decides at each place where the front and side variants differ.
    auto* inputs = Frame.add(InputPanel, new QGroupBox(front() ? QStringLiteral("DUVER3 - Path Intrusion (F) - Inputs")
                                                               : QStringLiteral("DUVER3 - Path Intrusion (S) - Inputs"),
                                                       this));
    buildInputs(inputs);
    left->addWidget(inputs);
    // The plan display shares the left column with the input panel. showGraphics shows one and
    // hides the other, and keysWalk reads this picture's visibility to decide whether the keys
    // walk the inputs, so it has to start hidden.
    PlanPicture = new PictureBox(this);
    PlanPicture->setMinimumSize(309, 488);  // 4635 x 7320 twips, about 1.6 times as high as wide
    left->addWidget(PlanPicture);
    PlanPicture->hide();

    // Link(eccentricityLink()) is looked up at once, so buildInputs must have added that link
    // already. The panel's two lengths and its result are separate inputs: EccOffset and EccLinear
    // feed the computation, and EccentricityInput is the one it fills.
    addEccentricityPanel(left, Command1,
                         {EccentricityPanel, EccOffset, EccLinear, &Case.in(EccOffset), &Case.in(EccLinear),
                          QStringLiteral("Offset Distance (Intruder)"), QStringLiteral("Linear Distance (Primary)"),
                          EccentricityInput, Link(eccentricityLink())});
    // Only the front window has this panel and its Compute button. Code that also runs for the
    // side window must not count on Frame(ApproachPanel), on ApproachCommand or on the labels of
    // these two inputs being there.
    if (front()) {
        GridBuilder app(Frame.add(ApproachPanel, new QGroupBox(QStringLiteral("Approach Angle Computation"), this)));
        // The input is given the address of the quantity inside Case, as the other inputs are. A
        // case must therefore be assigned into the existing Case, whose quantities have to stay
        // where they are while the window lives.
        bindings().addInput(app, {ApproachOffset, InputUnit::Length, &Case.in(ApproachOffset)},
                            QStringLiteral("Offset Distance (Intruder)"));
        bindings().addInput(app, {ApproachLinear, InputUnit::Length, &Case.in(ApproachLinear)},
                            QStringLiteral("Linear Distance (Intruder)"),
                            QStringLiteral("Longitudinal Distance of Intruder from Start of Intrusion to POI"));
        app.button(Command1, ApproachCommand, QStringLiteral("Compute"));
        left->addWidget(Frame(ApproachPanel));
        Frame(ApproachPanel)->hide();
    }
    left->addStretch(1);

    // The groups of the right column are stacked in one layout. Hidden widgets take no room in a
    // Qt layout, so the background data, the twilight page and the study pages can open in the
    // same column without being moved.
    buildResults(this);
    right->addWidget(Frame5);
    right->addWidget(Frame1);
    right->addWidget(Frame6);
    buildTwilight(this);
    right->addWidget(Frame(TwilightPanel));
    buildStudyPages(this);
    // buildStudyPages also makes the comparison page, but this loop leaves it out: its grid is too
    // wide for the column and goes into the root layout further down, beside both columns.
    for (int p = FirstStudyPage; p <= LastStudyPage; ++p) right->addWidget(Frame4(p));

    Frame3 = new QGroupBox(this);
    auto* bar = new QGridLayout(Frame3);
    const char* bottom = front() ? "PIA" : "PIN";
    // Each caption stands next to the command number its button is filed under, and that number is
    // what Command1_Click receives. The order of the list sets only the place on the bar, so
    // buttons can be reordered without touching the handler.
    const std::pair<int, QString> buttons[] = {{ResourcesCommand, QStringLiteral("Resources")},
                                               {StudiesCommand, QStringLiteral("Studies")},
                                               {OpenCommand, QStringLiteral("Open .%1 File").arg(bottom)},
                                               {SaveCommand, QStringLiteral("Save .%1 File").arg(bottom)},
                                               {BackgroundCommand, QStringLiteral("A")},
                                               {TwilightCommand, QStringLiteral("TDM")},
                                               {DataCommand, QStringLiteral("Data")}};
    int col = 0;
    for (const auto& [i, caption] : buttons)
        bar->addWidget(Command1.add(i, new QPushButton(caption, Frame3)), 0, col++);
    Command1(BackgroundCommand)->setToolTip(QStringLiteral("Background Data and Research Inputs"));
    Command1(TwilightCommand)->setToolTip(QStringLiteral("Twilight Distance Method"));
    // The seven buttons fill columns 0 to 6, so the check box lands in column 7 and col becomes 8.
    // The number pad's frame then spans those 8 columns in the row below, and follows by itself if
    // a button is added.
    bar->addWidget(checkNP(), 0, col++);
    bar->addWidget(frameNP(), 1, 0, 1, col);
    right->addWidget(Frame3);
    right->addStretch(1);
    root->addWidget(Frame4(ComparisonPage));
    Frame4(ComparisonPage)->hide();

    // Frame6 already has the vertical layout that buildResults gave it, so the line is appended
    // under the impact grid. Without that layout, Frame6->layout() would be null.
    MessageLine = new QLabel(Frame6);
    MessageLine->setWordWrap(true);
    Frame6->layout()->addWidget(MessageLine);
    // It says why the Data To Impact is empty (inconsistent primary data).
    bindings().declareMessageLine(MessageLine);
    // Connected after the panels, the pages and the bar have added their buttons, so a single
    // handler serves them all and tells them apart by number.
    Command1.onClick([this](int i) { Command1_Click(i); });
    // Both pictures get the same actions, so a key or mouse action closes or redraws the two
    // displays together, whichever of them it was made on.
    for (PictureBox* pic : {PlanPicture, SidePicture}) ConnectPictureActions(*pic, *this, graphActions());
}

// Builds the rows from top to bottom: description and transition, the hidden research choices, the
// surroundings, then one block for each vehicle. The front and side windows differ in the intruder
// block, where one has the approach link and the other the last look side.
void PathIntrusionWindow::buildInputs(QWidget* frame) {
    auto* v = new QVBoxLayout(frame);
    caseAndTransitionHead(v, Description, Case.description, Option1, Case.transition);

    // The research choices sit in a group of their own so that they can be shown and hidden as
    // one. They start hidden, while their fields remain part of the case and of its file.
    Frame7 = new QGroupBox(frame);
    auto* research = new QVBoxLayout(Frame7);
    // The comma in the handler runs researchChoice to its end before recompute, so the results are
    // formed after the choice has been dealt with. The two rows below follow the same pattern.
    optionRow(research, Option2, Case.anticipation, QStringLiteral("Anticipation (R)"),
              {{1, QStringLiteral("L1")},
               {2, QStringLiteral("L2")},
               {3, QStringLiteral("L3")},
               {4, QStringLiteral("L4")},
               {5, QStringLiteral("L5")}},
              [this](int i) { researchChoice(i, 5), recompute(); });
    // The empty first entry lets the option number serve as the index: option 1 takes entry 1 and
    // option 5 takes the last.
    const char* anticipationTips[] = {"",
                                      "Knows stimulus and response, several exposures",
                                      "Knows stimulus and response, single exposure",
                                      "Knows stimulus or response, several exposures",
                                      "Knows stimulus or response, single exposure",
                                      "Stimulus and response unknown"};
    for (int i = 1; i <= 5; ++i) Option2(i)->setToolTip(QString::fromLatin1(anticipationTips[i]));
    // The options are created without captions because captionExperimentTypes fills them in, and
    // it can do so only once the buttons exist. The driving row is built the same way.
    optionRow(research, Option3, Case.experimentType, QStringLiteral("Experiment Type"),
              {{1, QString()}, {2, QString()}, {3, QString()}, {4, QString()}},
              [this](int i) { researchChoice(i, 4), recompute(); });
    captionExperimentTypes(Option3);
    optionRow(research, Option4, Case.drivingOption, QStringLiteral("Driving"), {{1, QString()}, {2, QString()}},
              [this](int i) { researchChoice(i, 1), recompute(); });
    captionDriving(Option4, DrivingOption, NotDrivingOption);
    v->addWidget(Frame7);
    Frame7->hide();

    // The handler names Option6 although that row is created further down. This works because the
    // lambda holds only the window and looks the buttons up when an option is clicked, by which
    // time both rows exist.
    optionRow(v, Option5, Case.lighting, QStringLiteral("Lighting"),
              {{1, QStringLiteral("Day")}, {2, QStringLiteral("Dawn/Dusk")}, {3, QStringLiteral("Night")}},
              [this](int i) {
                  // Day brings the contrast back to "High"; the contrast itself takes no
                  // part in the model (its level is 2 in every study).
                  if (i == 1) Case.contrast = 2, select(Option6, 2);
                  recompute();
              });
    // The empty handler means that a change of contrast starts no computation. The row stays
    // hidden, but its field cannot simply be dropped: contrast has its own line among the option
    // groups of the case file, and removing it would shift the lines after it.
    ContrastRow = optionRow(v, Option6, Case.contrast, QStringLiteral("Contrast"),
                            {{1, QStringLiteral("Anticipated")},
                             {2, QStringLiteral("High")},
                             {3, QStringLiteral("Medium")},
                             {4, QStringLiteral("Low")}},
                            [](int) {});
    ContrastRow->hide();
    optionRow(v, Option7, Case.roadType, QStringLiteral("Road Type"),
              {{1, QStringLiteral("Rural")}, {2, QStringLiteral("Urban")}, {3, QStringLiteral("Highway")}});
    optionRow(v, Option8, Case.topography, QStringLiteral("Topographical Cues"),
              {{1, QStringLiteral("Straight Road")}, {2, QStringLiteral("Curves/Cues/Intersection")}});
    optionRow(v, Option9, Case.stimuli, QStringLiteral("Stimuli"),
              {{1, QStringLiteral("Single")}, {2, QStringLiteral("Multiple")}});

    // Each vehicle's rows stand close under the choices: the inputs fit a laptop's screen.
    auto* primary = new QWidget(frame);
    GridBuilder p(primary);
    IndentRows(p);
    p.text(QStringLiteral("Primary Vehicle"));
    bindings().addInput(p, {PrimarySpeed, InputUnit::Speed, &Case.in(PrimarySpeed)}, QStringLiteral("Initial Speed"));
    // The input has no unit of its own, so nothing converts it between imperial and metric, and
    // the word beside it is set by hand. The value is in gs and a negative one means the vehicle
    // speeds up.
    bindings()
        .addInput(p, {PrimaryDeceleration, InputUnit::None, &Case.in(PrimaryDeceleration)},
                  QStringLiteral("Deceleration"), QStringLiteral("In gs, enter [-] if accelerating"))
        .unit->setText(QStringLiteral("factor"));
    // The button is filed under the number of the input it fills, so the click handler can pass
    // its index straight on as the input waiting for a factor.
    auto* pick2 = Option14.add(PrimaryDeceleration, new QRadioButton(QStringLiteral("f"), primary));
    pick2->setToolTip(QStringLiteral("Click to Compute"));
    // Qt refuses to uncheck the checked button of an exclusive group. With auto-exclusion off,
    // this button stands outside any such group of its parent, so closeGraphics can clear it when
    // a pick-up is given up.
    pick2->setAutoExclusive(false);
    // row() has already moved on to the next free row once an input is added, so row() - 1 is the
    // Deceleration row. The button must be placed before the next addInput, or it would land
    // beside the wrong input.
    p.grid()->addWidget(pick2, p.row() - 1, 3);
    bindings().addInput(p, {PrimaryDistance, InputUnit::Length, &Case.in(PrimaryDistance)}, QStringLiteral("Distance"));
    bindings()
        .addInput(p, {Adjustment, InputUnit::None, &Case.in(Adjustment)}, QStringLiteral("Adjustments"),
                  QStringLiteral("Input (Zero or greater) for Air Brakes | ~ - 400 for foot over Brake"))
        .unit->setText(QStringLiteral("milliseconds"));
    // Turning runs from 0 to 1, not from 1 as the other groups do, and the file reader accepts the
    // same 0 to 1. The row is made without a layout of its own so that it can span the grid of the
    // vehicle's inputs.
    p.span(optionRow(nullptr, Option12, Case.turning, QStringLiteral("Turning"),
                     {{0, QStringLiteral("No")}, {1, QStringLiteral("Yes")}}));
    v->addWidget(primary);

    auto* intruder = new QWidget(frame);
    GridBuilder in(intruder);
    IndentRows(in);
    // The computations open from links beside the inputs they fill: they are no
    // inputs themselves, so no edit box is ever laid over them.
    const auto addLink = [this](QWidget* parent, int index, const QString& caption, const QString& tip) {
        // Link is a collection apart from Label, although both lead to Label_Click. The index
        // given here is the number Label_Click receives, so it must not be one that an input uses
        // for something else.
        auto* b = Link.add(index, new QPushButton(caption, parent));
        b->setFlat(true);
        b->setToolTip(tip);
        return b;
    };
    // The variants part here: the front window computes the approach angle and distance, while the
    // side window asks on which side the last look fell. This matches the files, where only the
    // side file has a line for the last look side.
    if (front()) {
        auto* row = new QWidget(intruder);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new QLabel(QStringLiteral("Intruder   Approach Trajectory"), row));
        h->addWidget(addLink(row, ApproachLink, QStringLiteral("   Click to Compute"),
                             QStringLiteral("Computes Angle and Distance of approach")));
        h->addStretch(1);
        in.span(row);
    } else {
        in.span(optionRow(nullptr, LastLook, Case.lastLookSide, QStringLiteral("Intruder   Last Look Side"),
                          {{1, QStringLiteral("Same")}, {2, QStringLiteral("Opp")}}));
    }
    bindings().addInput(in, {IntruderSpeed, InputUnit::Speed, &Case.in(IntruderSpeed)}, QStringLiteral("Initial Speed"),
                        QStringLiteral("Any number above Zero will result in a reduction in Response Time"));
    bindings()
        .addInput(in, {IntruderAcceleration, InputUnit::None, &Case.in(IntruderAcceleration)},
                  QStringLiteral("Acceleration (+/-)"), QStringLiteral("Blank or Zero if Intruder at constant speed"))
        .unit->setText(QStringLiteral("factor"));
    auto* pick6 = Option14.add(IntruderAcceleration, new QRadioButton(QStringLiteral("f"), intruder));
    pick6->setToolTip(QStringLiteral("Click to Compute"));
    pick6->setAutoExclusive(false);
    in.grid()->addWidget(pick6, in.row() - 1, 3);
    // The tip speaks of the approach computation, which only the front window has; on the side
    // window the distance is typed and the tip is empty.
    bindings().addInput(
        in, {IntruderDistance, InputUnit::Length, &Case.in(IntruderDistance)},
        QStringLiteral("Distance (Start to AOI)"),
        front() ? QStringLiteral("Click to Compute - Computed Automatically from Approach Angle Computation")
                : QString());
    bindings()
        .addInput(in, EccentricityRow(EccentricityInput, &Case.in(EccentricityInput)),
                  QStringLiteral("Eccentricity (0-50)"))
        .unit->setText(QStringLiteral("degrees"));
    // The link goes on the eccentricity row just added, again by row() - 1. Its number comes from
    // eccentricityLink(), the same call build uses to find it for the panel, so the two cannot
    // drift apart.
    in.grid()->addWidget(
        addLink(intruder, eccentricityLink(), QStringLiteral("Compute"), QStringLiteral("Click to Compute")),
        in.row() - 1, 3);
    Link.onClick([this](int i) { Label_Click(i); });
    // The front window's intruder distance is the approach computation's: it shows the
    // value and takes no typing.
    if (front()) Label(IntruderDistance)->setEnabled(false);
    bindings().addInput(
        in, {SightLineInput, InputUnit::Length, &Case.in(SightLineInput)}, QStringLiteral("Sight Line"),
        QStringLiteral("AASHTO: Furthest distance the intruder can see from eye height to a 2 ft (.7 m) object"));
    v->addWidget(intruder);

    // A click can also switch one of these buttons off, because they are not exclusive. Only a
    // button that is on after the click asks for a drag factor.
    Option14.onClick([this](int i) {
        if (QRadioButton* o = Option14(i); o && o->isChecked()) requestDragFactor(i);
    });
}

// Lays out the result cells, which other code reaches by their number in Label4. The numbers run
// on without gaps: 1 to 8 for the response times, 9 to 12 for the estimates, 13 to 52 for the
// studies and 53 to 72 for the impact data. Changing the size of one block shifts the cells of the
// next.
void PathIntrusionWindow::buildResults(QWidget* parent) {
    Frame5 = new QGroupBox(QStringLiteral("Response Times"), parent);
    auto* g = GridIn(Frame5);
    const struct {
        int heading;
        const char* caption;
        const char* tip;
    } rows[] = {{20, "Normal Response Time", "Average of Adjustment to Baseline and DRT Equation"},
                {RangeCaption, "Range (+/-)", "See Options"},
                {19, "Maximum Time before Response", "Time from Start of Intrusion to 1st Vehicle Maneuver"},
                {21, "85th Percentile Response", "Overall Average plus Standard Range Precision"}};
    // Row r owns cells 2r + 1 and 2r + 2: the normal response time has 1 and 2, the 85th
    // percentile 7 and 8. The heading numbers follow no such rule and come from the table above.
    for (int r = 0; r < 4; ++r) {
        Label3.add(rows[r].heading, GridLabel(g, r, 0, QString::fromLatin1(rows[r].caption)))
            ->setToolTip(QString::fromLatin1(rows[r].tip));
        Label4.add(2 * r + 1, GridLabel(g, r, 1));
        Label4.add(2 * r + 2, GridLabel(g, r, 2));
    }
    auto* range = new QWidget(Frame5);
    auto* rl = new QVBoxLayout(range);
    rl->setContentsMargins(0, 0, 0, 0);
    // The buttons keep their choice in rangeOption_, a member of the window, and the handler turns
    // it into the yes or no that the case holds. The comparison is evaluated first, then the
    // assignment, and recompute runs last with the new value.
    optionRow(rl, RangeChoice, rangeOption_, {},
              {{PercentRangeOption, front() ? QStringLiteral("+/- 35%") : QStringLiteral("+/-35%")},
               {StudiesRangeOption, QStringLiteral("Max in Studies")}},
              [this](int i) { Case.rangeByPercent = i == PercentRangeOption, recompute(); });
    RangeChoice(PercentRangeOption)
        ->setToolTip(QStringLiteral("+/-35% of Overall Average or 68.7% of Real Life Responders"));
    RangeChoice(StudiesRangeOption)->setToolTip(QStringLiteral("Maximum error seen with Real Life Responders"));
    g->addWidget(range, 4, 0, 1, 3);

    Frame1 = new QGroupBox(QStringLiteral("Background Data / Adjustment to Baseline"), parent);
    auto* b = new QVBoxLayout(Frame1);
    optionRow(b, Option11, Case.equation, {},
              {{1, QStringLiteral("Estimated from SAE DRT Equation")},
               {2, QStringLiteral("Estimated from 2006 DRT Equation")}});
    Option11(SaeEquationOption)->setToolTip(QStringLiteral("DRT (SAE) = 392T + 24E + 467Dn + 761S - 408To - 320"));
    Option11(DrtEquationOption)
        ->setToolTip(QStringLiteral(
            "DRT (2006) = 413Tr + 30Ecc + 224Lt + 716Stim - 496Top - 164Mov + 261Trn + 350(Dr - 1) + 7 + ADJ"));
    auto* est = new QWidget(Frame1);
    auto* eg = GridIn(est);
    // Fills a two by two block row by row: 9 and 10 on the first line, 11 and 12 on the second.
    for (int i = 9; i <= 12; ++i) Label4.add(i, GridLabel(eg, (i - 9) / 2, (i - 9) % 2));
    b->addWidget(est);
    auto* groups = new QWidget(Frame1);
    auto* gh = new QHBoxLayout(groups);
    gh->setContentsMargins(0, 0, 0, 0);
    // A group of n studies uses 2n cells and two more for its averages. The first group, with 8
    // studies, takes 13 to 28 and then 29 and 30, so the second starts at 31; with 5 studies that
    // one ends at 42 and the third starts at 43. A study added to a group means new starting
    // numbers here and for the impact cells.
    const int firstCell[3] = {13, 31, 43};
    // The "Reported" and "Adjusted" headings of the first two groups show with results.
    const int headings[3][2] = {{1, 3}, {6, 7}, {0, 0}};
    for (size_t grp = 0; grp < StudyGroups.size(); ++grp) {
        auto* box = new QWidget(groups);
        auto* bg = GridIn(box);
        // Check boxes are numbered from 1 while the groups of the case are counted from 0, hence
        // the i - 1 in the click handler below.
        const int k = int(grp) + 1;
        auto* tick = Check1.add(k, new QCheckBox(QString::fromLatin1(StudyGroups[grp].heading), box));
        tick->setChecked(true);
        bg->addWidget(tick, 0, 0);
        // A pair of zeros marks a group whose headings are plain labels: they are not filed in
        // Label3, so they cannot be reached by number later and simply stay on show.
        if (headings[grp][0] > 0) {
            Label3.add(headings[grp][0], GridLabel(bg, 0, 1, QStringLiteral("Reported")));
            Label3.add(headings[grp][1], GridLabel(bg, 0, 2, QStringLiteral("Adjusted")));
        } else {
            GridLabel(bg, 0, 1, QStringLiteral("Reported"));
            GridLabel(bg, 0, 2, QStringLiteral("Adjusted"));
        }
        int cell = firstCell[grp];
        for (int s = 0; s < StudyGroups[grp].count; ++s) {
            // The index runs through all studies and not just those of the group, because captions
            // and tips sit in tables shared by the three groups.
            const size_t study = size_t(StudyGroups[grp].first + s);
            GridLabel(bg, s + 1, 0, QString::fromLatin1(StudyCaptions[study]))
                ->setToolTip(QString::fromLatin1(StudyTips[study]));
            // Two cells for each study, reported first and adjusted second, so in the first group
            // the reported values have the odd numbers from 13 and the adjusted ones the even
            // numbers from 14.
            for (int c = 1; c <= 2; ++c) {
                Label4.add(cell, GridLabel(bg, s + 1, c))->setToolTip(QString::fromLatin1(StudyTips[study]));
                ++cell;
            }
        }
        GridLabel(bg, StudyGroups[grp].count + 1, 0, QStringLiteral("<Avg>"));
        Label4.add(cell, GridLabel(bg, StudyGroups[grp].count + 1, 1));
        Label4.add(cell + 1, GridLabel(bg, StudyGroups[grp].count + 1, 2));
        // Gives the spare height to row 9, so that the shorter groups keep their rows at the top,
        // level with their neighbours. With 5 studies the average is in row 6 and row 9 is empty;
        // with 8 studies row 9 is the average itself.
        bg->setRowStretch(9, 1);
        gh->addWidget(box);
    }
    b->addWidget(groups);
    Check1.onClick([this](int i) {
        if (QCheckBox* c = Check1(i)) Case.groups[size_t(i - 1)] = c->isChecked();
        recompute();
    });
    Frame1->hide();

    Frame6 = new QGroupBox(QStringLiteral("Data To Impact"), parent);
    auto* d = new QVBoxLayout(Frame6);
    auto* grid = new QWidget(Frame6);
    auto* dg = GridIn(grid);
    Label3.add(ImpactHeading, GridLabel(dg, 0, 0, QStringLiteral("Data to Impact")));
    const char* cols[] = {"Vehicle", "Intruder", "Time", "< Sight Line"};
    // The column headings need consecutive numbers from FirstImpactColumn on, and SightLineColumn
    // has to be one of them, since its label is looked up right after the loop.
    for (int c = 0; c < 4; ++c)
        Label3.add(FirstImpactColumn + c, GridLabel(dg, 0, c + 1, QString::fromLatin1(cols[c])));
    Label3(SightLineColumn)->setToolTip(QStringLiteral("Less Than Sight Line "));
    const char* rowsCaptions[] = {"Last Look", "Decision Point", "Start of Intrusion", "1st Vehicle Maneuver",
                                  " Impact"};
    for (int r = 0; r < 5; ++r) {
        Label3.add(LastLookCaption + r, GridLabel(dg, r + 1, 0, QString::fromLatin1(rowsCaptions[r])));
        // Row r and column c give cell 53 + 4r + c: "Last Look" has 53 to 56 and "Impact" ends at
        // 72. The explicit hide keeps a cell out of sight even when its group is shown, until
        // something shows the cell itself.
        for (int c = 0; c < 4; ++c) Label4.add(53 + 4 * r + c, GridLabel(dg, r + 1, c + 1))->hide();
    }
    Label3(LastLookCaption)->setToolTip(QStringLiteral("1.4 +/- 0.5 second Delay from Last Look to Vehicle Movement"));
    Label3(DecisionPointCaption)
        ->setToolTip(QStringLiteral("1.3 +/- 0.6 second Delay from Last Look to Vehicle Movement"));
    d->addWidget(grid);
}

// Creates the labels and pictures that ComputeSightLine and DrawSightLineGraphics write to without
// checking them, so neither may run before this. The texts given here are starting values;
// ComputeSightLine replaces the headings and option captions with ones in the current units.
void PathIntrusionWindow::buildTwilight(QWidget* parent) {
    auto* f = Frame.add(TwilightPanel, new QGroupBox(QStringLiteral("Twilight Distance Method"), parent));
    auto* v = new QVBoxLayout(f);
    auto* th = new QWidget(f);
    auto* thl = new QVBoxLayout(th);
    thl->setContentsMargins(0, 0, 0, 0);
    ThresholdHeading = new QLabel(QStringLiteral("Illumination Threshold"), th);
    thl->addWidget(ThresholdHeading);
    optionRow(thl, Thresholds, thresholdOption_, {},
              {{0, QStringLiteral("0.30 fc")},
               {1, QStringLiteral("0.25 fc")},
               {2, QStringLiteral("0.20 fc")},
               {3, QStringLiteral("0.15 fc")},
               {4, QStringLiteral("0.10 fc")}},
              [this](int i) {
                  // The option number is the index into ThresholdOptions, so captions and table
                  // must keep the same order. Clearing otherInForce matters as much as the value:
                  // left set, a text in "Other" that is no number would still keep the sight line
                  // from being formed.
                  Case.threshold = ThresholdOptions[size_t(i)];
                  Case.otherInForce = false;
                  ComputeSightLine();
                  recompute();
              });
    v->addWidget(th);
    auto* ins = new QWidget(f);
    GridBuilder g(ins);
    // The typed threshold has a quantity of its own, apart from Case.threshold, so choosing one of
    // the five options does not overwrite what was typed under "Other".
    bindings().addInputFields({{Threshold, InputUnit::Illuminance, &Case.thresholdOther, InputField::Kind::Kept}});
    g.input(Label, Threshold, QStringLiteral("Illumination Threshold"), {},
            QStringLiteral("Illumination Threshold (fc)"));
    Label(Threshold)->setCaption(QStringLiteral("Other"));
    HeightHeading = new QLabel(QStringLiteral("Headlight Height (in)"), ins);
    // The file has no blank for the height: an empty one is the 0 the sight line and
    // the file take, and the input says so until it shows it; a new window shows it.
    InputField height{HeadlightHeight, InputUnit::Inches, &Case.headlightHeight};
    height.meaning.blankTakenAs = 0;
    bindings().addInput(g, height, QStringLiteral("Headlight Height"), QStringLiteral("Headlight Height"));
    bindings().setBound(HeadlightHeight, Quantity(0.0));
    g.span(HeightHeading);
    v->addWidget(ins);

    auto* table = new QWidget(f);
    auto* tg = GridIn(table);
    const char* heads[] = {"+U / -D", "+R / -L", "Cd", "X-Max", "X-Surface", "Y-Surface", "Z-Change"};
    const char* tips[] = {"Up = Positive / Down = Negative",
                          "Right = Positive / Left = Negative",
                          "Candela",
                          "Illumination Threshold Absolute Maximum Distance",
                          "Illumination Threshold Longitudinal Distance on Level Surface",
                          "Illumination Threshold Lateral Distance on Level Surface",
                          "Change from Headlight Height"};
    for (int c = 0; c < 7; ++c)
        GridLabel(tg, 0, c, QString::fromLatin1(heads[c]))->setToolTip(QString::fromLatin1(tips[c]));
    // Table rows count from 1 because row 0 holds the headings, while LampTable counts from 0. The
    // label arrays use the table row as index and leave slot 0 unused; ComputeSightLine marks the
    // extreme rows by the same number, so the two must agree.
    for (int k = 1; k <= LampRows; ++k) {
        const LampDirection& d = LampTable[size_t(k - 1)];
        GridLabel(tg, k, 0, QStringLiteral("%1 deg").arg(d.upDeg, 0, 'f', 1));
        GridLabel(tg, k, 1, QStringLiteral("%1 deg").arg(d.rightDeg, 0, 'f', 1));
        GridLabel(tg, k, 2, QString::number(d.candela));
        // The first three columns are fixed properties of the lamp direction and are written once.
        // The four kept in arrays depend on the threshold and the headlight height, and are filled
        // or blanked by ComputeSightLine.
        LabelFT[size_t(k)] = GridLabel(tg, k, 3);
        LabelX[size_t(k)] = GridLabel(tg, k, 4);
        LabelY[size_t(k)] = GridLabel(tg, k, 5);
        LabelZ[size_t(k)] = GridLabel(tg, k, 6);
    }
    v->addWidget(table);
    Formula = new QLabel(f);
    SightResult = new QLabel(f);
    SightResult->setToolTip(QStringLiteral("Level Surface Sight Line Distance"));
    v->addWidget(Formula);
    v->addWidget(SightResult);
    Legend = new QLabel(QStringLiteral("<-- X,Y Display                                         X,Z Display"), f);
    v->addWidget(Legend);
    Legend->hide();
    // This display lives inside the twilight page, while the plan display is in the left column.
    // showGraphics switches both, but this one is really visible only while the twilight page is
    // open.
    SidePicture = new PictureBox(f);
    SidePicture->setMinimumSize(440, 110);  // about four times as wide as high
    v->addWidget(SidePicture);
    SidePicture->hide();
    auto* buttons = new QWidget(f);
    auto* bh = new QHBoxLayout(buttons);
    bh->addWidget(Command1.add(ReturnCommand, new QPushButton(QStringLiteral("Return"), buttons)));
    // ComputeSightLine enables this button only while a sight line is formed, so that an unusable
    // threshold or height cannot be carried back. The plain "Return" stays available throughout.
    bh->addWidget(Command1.add(ReturnWithSightLineCommand,
                               new QPushButton(QStringLiteral("Return with Sight Line Data"), buttons)));
    bh->addWidget(Command1.add(GraphicsCommand, new QPushButton(QStringLiteral("Graphics"), buttons)));
    v->addWidget(buttons);
    f->hide();
}

// Fills four text pages and the comparison grid. The text is composed once from the study tables,
// so the pages do not change with the case; of the grid only the names, headings and colours are
// set here.
void PathIntrusionWindow::buildStudyPages(QWidget* parent) {
    const char* titles[] = {"", "Pedestrian Path Intrusion Studies", "Vehicle Path Intrusion Studies",
                            "Related Research", "Decision Point Studies"};
    for (int p = FirstStudyPage; p <= LastStudyPage; ++p) {
        auto* f = Frame4.add(p, new QGroupBox(QString::fromLatin1(titles[p]), parent));
        auto* v = new QVBoxLayout(f);
        QString text;
        const auto studies = [&text](int first, int count) {
            for (int r = first; r < first + count; ++r)
                text +=
                    QStringLiteral("%1  %2: reported %3 ms\n")
                        .arg(QString::fromLatin1(StudyCaptions[size_t(r)]), QString::fromLatin1(StudyTips[size_t(r)]))
                        .arg(ReportedResponse[size_t(r)]);
        };
        // The ranges cut the shared study tables into 0 to 7 for pedestrians, 8 to 12 for vehicles
        // and 13 to 16 for objects. The grid colours below rely on the same cuts, so a study
        // inserted in the tables has to be followed in both places.
        if (p == 1) studies(0, 8);
        if (p == 2) {
            studies(8, 5);
            text += QStringLiteral("\n Object Path Intrusion Studies\n");
            studies(13, 4);
        }
        if (p == 3)
            text = QStringLiteral(
                "The DUVER3 method adjusts each study's reported response time to the case by the "
                "adjustment to baseline of every factor (see \"Data\").");
        if (p == 4)
            text = QStringLiteral(
                "Together the decision-point studies give an average start-up (decision) time of "
                "1.3 s (SD 0.6 s).");
        auto* l = new QLabel(text, f);
        l->setWordWrap(true);
        v->addWidget(l);
        f->hide();
    }
    auto* f = Frame4.add(ComparisonPage, new QGroupBox(QStringLiteral("Study Comparison"), parent));
    auto* g = GridIn(f);
    for (int r = 0; r <= 19; ++r) {
        QString name;
        // Row 0 is no study, so study r has its name at r - 1. Rows that match none of the three
        // conditions keep an empty name.
        if (r >= 1 && r <= StudyCount) name = QString::fromLatin1(StudyNames[size_t(r - 1)]);
        if (r == GridAdjustRow) name = QStringLiteral("A2B Adjust");
        if (r == GridCaseRow) name = QStringLiteral("Your Case");
        GridLabel(g, r, 0, name);
        for (int c = 0; c < 13; ++c) {
            // The name takes layout column 0, so value column c stands in layout column c + 1.
            // Grid itself is indexed without that shift.
            Grid[size_t(r)][size_t(c)] = GridLabel(g, r, c + 1);
            // A label does not paint its own background by default; without this the group colours
            // put into the palette below would not show.
            Grid[size_t(r)][size_t(c)]->setAutoFillBackground(true);
        }
    }
    Grid[GridHeadRow][0]->setText(QStringLiteral("Adj. Total"));
    // Column 0 is the adjusted total, so each header moves one to the right: GridHeaders[0] heads
    // column 1, and GridHeaders[5] heads column 6, the one hidden next.
    for (int c = 0; c < 12; ++c) Grid[GridHeadRow][size_t(c + 1)]->setText(QString::fromLatin1(GridHeaders[size_t(c)]));
    // Headway is 0 in every study and in the case: its column stays out of sight.
    for (int r = 0; r <= 19; ++r) Grid[size_t(r)][6]->hide();
    // Rows by group: pedestrian, vehicle and object studies.
    for (int r = 1; r <= StudyCount; ++r) {
        // Rows count from 1, so row 8 is the last pedestrian study, row 9 the first vehicle study
        // and row 14 the first object study.
        const QColor colour =
            r <= 8 ? QColor(192, 192, 255) : (r <= 13 ? QColor(192, 255, 255) : QColor(255, 192, 255));
        for (QLabel* cell : Grid[size_t(r)]) {
            QPalette p = cell->palette();
            p.setColor(QPalette::Window, colour);
            cell->setPalette(p);
        }
    }
    // Row 20 is the first one below the grid, whose rows end at 19. Filing the button in Command1
    // is enough to make it work, because build connects the handler after this page is made.
    g->addWidget(Command1.add(ResultsCommand, new QPushButton(QStringLiteral("Results"), f)), 20, 0);
}

}  // namespace molvane::pia
