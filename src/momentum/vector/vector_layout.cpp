// The vector window laid out: the inputs of the delta-V, angle, slip and weight panels
// with the binding table of each, the commands, the picture and its panels, and the
// iteration menu with its variable columns.
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "forms/form_builder.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/table_menu.h"
#include "forms/table_panel.h"
#include "forms/value_label.h"
#include "momentum/vector/vector_tables.h"
#include "momentum/vector/vector_window.h"

namespace molvane::vec {

namespace {

// The menu cells' AutoFill and "Clear Table", which the command handler runs.
constexpr TableMenuCommands CellCommands{.clearTable = cmd::ClearTable, .autoFill = cmd::AutoFill};

}  // namespace

// Builds the window in dependency order. buildInputs, buildPicture and buildMenu create the
// widgets and register their group boxes in Frame, and only then can Frame(...) hand a box to a
// column. Moving a build call below the lines that place its boxes would look up entries that do
// not exist yet.
void frmVector::build() {
    QWidget* page = this->page();
    const auto [root, left, right] = TwoColumns(this);
    buildInputs(page);
    for (int f : {panel::DeltaV, panel::Angles, panel::SlipAndWeights, panel::Commands}) left->addWidget(Frame(f));
    MessageLine = new QLabel(page);
    MessageLine->setWordWrap(true);
    // The line wraps, so a long message grows downwards, and the stretch added below it gives up
    // the room. setNoteLine then makes this label the window's line for notes.
    SetChosen(MessageLine, true);
    setNoteLine(MessageLine);
    left->addWidget(MessageLine);
    left->addStretch(1);

    buildPicture(page);
    right->addWidget(Picture1, 1);
    // The picture and the formulae box carry the same stretch factor of 1, so they share spare
    // height evenly while both are visible. The boxes added without a factor do not compete for
    // it.
    right->addWidget(Frame(panel::Formulae), 1);
    right->addWidget(Frame(panel::Components));
    right->addWidget(Frame(panel::Legend));
    buildMenu(page);
    right->addWidget(Frame(panel::Menu));
    Frame(panel::Menu)->hide();
    right->addStretch(1);

    // The tables page hangs on root, not on either column, so it lies outside the left and right
    // stacks filled above.
    table = AddTablesPage(*this, root, panel::Tables, QStringLiteral("Vectors (EDR - Momentum) Tables"),
                          VectorTableColumns);
}

void frmVector::buildInputs(QWidget* page) {
    // Angles are bound with InputUnit::None, so they take no part in a choice of speed or weight
    // units; the name angle only makes the calls below readable.
    const InputUnit speed = InputUnit::Speed, angle = InputUnit::None, weight = InputUnit::Weight;
    GridBuilder dv(Frame.add(panel::DeltaV, new QGroupBox(QStringLiteral("DeltaV (EDR)"), page)));
    // The solver takes the resultant as |DV1Lng / cos(PDOF1 + slip)|, so the sign typed here does
    // not reach it: -20 with PDOF1 at 60 and no slip gives 40.
    Label2.add(0, bindings()
                      .addInput(dv, {DV1Lng, speed, &Case.input(DV1Lng)}, QStringLiteral("Lng. DeltaV1 (X):"),
                                QStringLiteral("Longitudinal DeltaV1 (X):"))
                      .caption);
    // SolveTypedCase does not read this field; it works out the lateral value itself. A typed one
    // counts through PdofFromComponents: 20 lateral against -20 longitudinal with no slip gives a
    // PDOF1 of 45 degrees.
    Label2.add(1, bindings()
                      .addInput(dv, {DV1Lat, speed, &Case.input(DV1Lat)}, QStringLiteral("Lat. DeltaV1 (Y):"),
                                QStringLiteral("Lateral DeltaV1 (Y):"))
                      .caption);
    const QString pdofTip =
        QStringLiteral("PDOF1 (User Specified) - Measured from Extended Horizontal clockwise to Extended PDOF");
    Label2.add(out::PdofCaption,
               bindings()
                   .addInput(dv, {Pdof1, angle, &Case.input(Pdof1)}, QStringLiteral("PDOF1 (Degrees):"), pdofTip)
                   .caption);
    Label2(out::PdofCaption)->setToolTip(pdofTip);

    // Angles: the mode boxes are the captions of Angle2 and Angle3, and each speed (or
    // the angle difference) takes the place of the input it replaces, so a change of
    // mode moves no input.
    auto* angles = Frame.add(panel::Angles, new QGroupBox(QStringLiteral("Angles (LHCS)"), page));
    auto* ag = new QGridLayout(angles);
    auto* slipFrame = Frame.add(panel::SlipAndWeights, new QGroupBox(QStringLiteral("Slip Angle and Weights"), page));
    auto* wg = new QGridLayout(slipFrame);
    // Makes one value label and registers it under its index in Label, in the object name ("Label"
    // plus the index) and in the bindings, so all three must keep the same number. The fixed size
    // policy stops the grid from stretching it.
    const auto value = [this](QGroupBox* box, int index, const QString& name, const QString& tip) {
        auto* l = Label.add(index, new ValueLabel(box));
        l->setObjectName(QStringLiteral("Label%1").arg(index));
        l->setToolTip(tip);
        l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        bindings().nameInput(index, name);
        return l;
    };
    // Lays out one row that serves two inputs: caption in column 0, both value labels in column 1,
    // unit in column 2. Each label keeps its own field, so swapping the one on show does not mix
    // up their values.
    const auto place = [&](QGridLayout* g, QGroupBox* box, int row, QWidget* caption, int index, int shared,
                           InputUnit unit, Quantity* field, Quantity* sharedField, const QString& name,
                           const QString& sharedName, const QString& tip) {
        g->addWidget(caption, row, 0);
        g->addWidget(value(box, index, name, tip), row, 1);
        // This goes into the same cell as the label above. QGridLayout allows that but draws the
        // two over each other, so just one of them may be visible at a time.
        g->addWidget(value(box, shared, sharedName, {}), row, 1);
        bindings().addInputFields({{index, angle, field}, {shared, unit, sharedField}});
        auto* unitLabel = new QLabel(box);
        unitLabel->setObjectName(QStringLiteral("Unit%1").arg(shared));
        g->addWidget(unitLabel, row, 2);
        // The unit shown is that of the shared input, since the angle it alternates with has none.
        bindings().addUnitLabel(unitLabel, unit);
    };
    // Both boxes must exist before place is called, because the rows below use them as captions.
    // They get no text here; their index is what Check3_Click receives.
    for (int k = 0; k < 2; ++k) Check3.add(k, new QCheckBox(angles));
    Label2.add(out::Angle4Caption, new QLabel(angles));
    place(ag, angles, 0, Check3(cmd::SpeedV1Mode), Angle2, SpeedV1, speed, &Case.input(Angle2), &Case.speedV1,
          QStringLiteral("Angle2"), QStringLiteral("Speed V1"), QStringLiteral("Angle2 (LHCS Only)"));
    place(ag, angles, 1, Check3(cmd::SpeedV3Mode), Angle3, SpeedV3, speed, &Case.input(Angle3), &Case.speedV3,
          QStringLiteral("Angle3"), QStringLiteral("Speed V3"), QStringLiteral("Angle3 (LHCS Only)"));
    // This row's caption is a plain label, not a check box, so the row offers no switch of its
    // own.
    place(ag, angles, 2, Label2(out::Angle4Caption), Angle4, AngleDifference, angle, &Case.input(Angle4),
          &Case.angleDifference, QStringLiteral("Angle4"), QStringLiteral("Angle Difference"),
          QStringLiteral("Angle4 (LHCS Only)"));
    Check3.onClick([this](int i) { Check3_Click(i); });

    Check4 = new QCheckBox(slipFrame);
    connect(Check4, &QCheckBox::clicked, this, [this] { Check4_Click(); });
    // Hiding one of these two does not take it out of the case: SolveTypedCase reads the slip
    // angle in every mode and the adjustment angle whenever the angle mode is on.
    place(wg, slipFrame, 0, Check4, SlipAngle, AdjustmentAngle, angle, &Case.input(SlipAngle), &Case.adjustmentAngle,
          QStringLiteral("Slip Angle"), QStringLiteral("Adjustment Angle"),
          QStringLiteral("Angle between the Longitudinal Axis of Vehicle 1 and its Pre-Impact Direction of Travel"));
    // The box already owns the grid wg, and a Qt widget has one layout at most, so the weights
    // come after the slip row has taken row 0.
    GridBuilder wt(slipFrame);
    Label2.add(7, bindings()
                      .addInput(wt, {Weight1, weight, &Case.input(Weight1)}, QStringLiteral("Weight (1):"),
                                QStringLiteral("Weight of Vehicle 1"))
                      .caption);
    Label2.add(8, bindings()
                      .addInput(wt, {Weight2, weight, &Case.input(Weight2)}, QStringLiteral("Weight (2):"),
                                QStringLiteral("Weight of Vehicle 2"))
                      .caption);

    // The caption column holds the widest caption any mode gives it, so a change of
    // mode moves no input sideways (nor down: each box keeps its height).
    int widest = 0, tallest = 0;
    // Only captions listed here are measured. A new or longer mode caption has to be added, or the
    // column may shift when it appears.
    const QStringList captions{QStringLiteral("Speed V1 (NM/H):"),  QStringLiteral("Angle2 (Degrees):"),
                               QStringLiteral("Angle3 (Degrees):"), QStringLiteral("Angle Change (A2 to A4):"),
                               QStringLiteral("Slip Angle (Deg):"), QStringLiteral("Adjustment Angle:"),
                               QStringLiteral(" Angle4 (Degrees):")};
    for (const QString& t : captions) {
        // Each text is measured as a bold check box, even one that belongs to a label, so the room
        // for the tick mark and the heavier font is counted. The probe has no parent, is not shown
        // and dies with its round of the loop.
        QCheckBox probe(t);
        QFont bold = probe.font();
        bold.setBold(true);
        probe.setFont(bold);
        widest = std::max(widest, probe.sizeHint().width());
        tallest = std::max(tallest, probe.sizeHint().height());
    }
    // The two grids sit in separate boxes and know nothing of each other; the common minimum gives
    // their caption columns the same starting width.
    for (QGridLayout* g : {ag, wg}) g->setColumnMinimumWidth(0, widest);
    for (QCheckBox* b : {Check3(cmd::SpeedV1Mode), Check3(cmd::SpeedV3Mode), Check4}) b->setMinimumHeight(tallest);

    // Commands.
    auto* commands = Frame.add(panel::Commands, new QGroupBox(QStringLiteral("Vectors"), page));
    auto* cg = new QGridLayout(commands);
    // The index is the command's identity, passed on to Command_Click, and also fixes the button's
    // place in the grid. Renumbering a button changes both.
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
        // In a dialog Qt makes push buttons auto-default, and Enter typed in an input could then
        // press one.
        button->setAutoDefault(false);
        button->setToolTip(QString::fromLatin1(b.tip));
        // Three buttons to a row, counted from index 1: button 5 gives 4 / 3 = 1 and 4 % 3 = 1,
        // the middle of the second row. Button 8 lands in row 2, column 1, which leaves column 2
        // for the number pad box; a ninth button would collide with it.
        cg->addWidget(button, (b.index - 1) / 3, (b.index - 1) % 3);
    }
    Command.onClick([this](int i) { Command_Click(i); });
    checkNP()->setText(QStringLiteral("N"));
    checkNP()->setToolTip(QStringLiteral("Number pad"));
    cg->addWidget(checkNP(), 2, 2);
    cg->addWidget(frameNP(), 3, 0, 1, 3);
    // Comes last, when the mode boxes, captions and paired value labels all exist. The picture and
    // the menu are not built yet at this point.
    showModes();
}

void frmVector::buildMenu(QWidget* page) {
    auto* frame = Frame.add(panel::Menu, new QGroupBox(QStringLiteral("Iteration Menu"), page));
    auto* fl = new QGridLayout(frame);
    const QStringList names = menuCells().variables;
    // Commands from the menu cells go to the same Command_Click as the buttons, so their numbers
    // must not clash with 1 to 8.
    menu = MakeTableMenuCells(menuCells(), MenuWindowOf(*this, CellCommands, [this](int i) { Command_Click(i); }));
    // The slip-angle line stays out of sight: the Auto~Cycler alone reaches it.
    for (int col = 0; col < 3; ++col) menu->cell(SlipRow - 1, col)->hide();
    fl->addWidget(menu, 0, 0, 1, 3);

    // The two variable columns "1" and "2" ("N/A" for no second variable).
    auto* first = new QGroupBox(QStringLiteral("1"), frame);
    auto* second = new QGroupBox(QStringLiteral("2"), frame);
    auto* g1 = new QVBoxLayout(first);
    auto* g2 = new QVBoxLayout(second);
    // k is at once the table row and the option's index, while names counts from 0, hence k - 1.
    // The names must reach at least W2Row entries. Qt makes radio buttons exclusive within one
    // parent, so the separate boxes let each column hold its own choice.
    for (int k = DV1LngRow; k <= W2Row; ++k) {
        auto* o6 = Option6.add(k, new QRadioButton(names[k - 1], first));
        auto* o7 = Option7.add(k, new QRadioButton(names[k - 1], second));
        g1->addWidget(o6);
        g2->addWidget(o7);
        // The slip options are created and then hidden, so that every row from DV1LngRow to W2Row
        // has an option under its own number; a hidden widget takes no room in the layout.
        if (k == SlipRow) o6->hide(), o7->hide();
    }
    // Index 0 is free for "N/A" because the rows start at 1 or above.
    g2->addWidget(Option7.add(0, new QRadioButton(QStringLiteral("N/A"), second)));
    // Set before the click handlers are attached, so the starting choice does not run
    // Option6_Click on a half-built menu.
    Option6(DV1LngRow)->setChecked(true);
    Option6.onClick([this](int i) { Option6_Click(i); });
    Option7.onClick([this](int i) { Option7_Click(i); });
    fl->addWidget(first, 1, 0);
    fl->addWidget(second, 1, 1);

    auto* buttons = new QWidget(frame);
    auto* bl = new QVBoxLayout(buttons);
    // The list order is the order on screen, while the number goes to Command3_Click: Cancel
    // stands last but is 0.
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
}

}  // namespace molvane::vec
