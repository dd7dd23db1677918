// The card side of the SMAC window: the card panels and the vehicle count, the field
// editor bound to the edit box, the unit systems and deck mode, the option pages and
// the drag-factor pick-ups (the two calculators and the vehicle import have files of
// their own, smac_calculators.cpp and smac_import.cpp). Each card field
// and table cell is a row of the binding table over the case; the field map, the walk
// and the limits of the cards are the editor model's (smac/editor).
#include <QtGui/QMouseEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <algorithm>
#include <optional>
#include <vector>

#include "core/card_deck.h"
#include "core/case_file.h"
#include "core/colour.h"
#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/prompter.h"
#include "core/quantity.h"
#include "forms/control_colours.h"
#include "forms/form_builder.h"
#include "forms/key_codes.h"
#include "forms/reading_order.h"
#include "smac/deck/deck_units.h"
#include "smac/editor/card_editor.h"
#include "smac/editor/wheel_tables.h"
#include "smac/window/smac_window.h"

namespace molvane::smac {

namespace {

// A row of a two-vehicle panel: the field of vehicle 1, of vehicle 2 (0: none) and
// the row's caption.
struct PairRow {
    int v1, v2;
    const char* caption;
};

const QString DragOptionTip = QStringLiteral("Optional Input Data: the drag factor window");

QString Latin(const char* s) { return QString::fromLatin1(s); }

// A panel whose rows carry more beside the first value and its unit (vehicle 2's
// value, a pick-up) keeps all of it in place in a wider panel: the room the panel does
// not need goes after its last column, not between the two vehicles.
void SpareRoomAfterLastColumn(QWidget* panel) {
    auto* grid = panel ? qobject_cast<QGridLayout*>(panel->layout()) : nullptr;
    if (!grid || grid->columnCount() <= 3) return;
    grid->setColumnStretch(2, 0);
    grid->setColumnStretch(grid->columnCount(), 1);
}

}  // namespace

// ---- Layout --------------------------------------------------------------------------------

void frmSMAC::buildCardPanels(QWidget* p) {
    auto single = [&](GridBuilder& g, int i, const QString& caption) {
        const InputRow r = g.input(Label, i, caption, FieldUnitCaption(i, Case.DeckUnits), CardField(i).name,
                                   &FieldCaption, &UnitLabel);
        (void)r;
    };
    // A row of two fields side by side: vehicle 1 in the value column, vehicle 2 beside
    // its unit.
    auto pair = [&](GridBuilder& g, const PairRow& row) {
        const InputRow r = g.input(Label, row.v1, Latin(row.caption), FieldUnitCaption(row.v1, Case.DeckUnits),
                                   CardField(row.v1).name, &FieldCaption, &UnitLabel);
        if (row.v2 == 0) return;
        auto* v2 = new ValueLabel(g.container());
        v2->setObjectName(QStringLiteral("Label%1").arg(row.v2));
        v2->setToolTip(CardField(row.v2).name);
        v2->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        auto* unit = new QLabel(FieldUnitCaption(row.v2, Case.DeckUnits), g.container());
        g.grid()->addWidget(v2, g.row() - 1, 3);
        g.grid()->addWidget(unit, g.row() - 1, 4);
        Label.add(row.v2, v2);
        UnitLabel.add(row.v2, unit);
        (void)r;
    };
    // A row of a panel of both vehicles: a reason names the vehicle ("V2 U - Velocity").
    auto vehiclePair = [&](GridBuilder& g, const PairRow& row, const QString& name) {
        pair(g, row);
        bindings().nameInput(row.v1, QStringLiteral("V1 ") + name);
        bindings().nameInput(row.v2, QStringLiteral("V2 ") + name);
    };

    // C(1): program control, with the two unit buttons and the deck-mode button.
    GridBuilder c1(Frame.add(panel::ProgramControl, new QGroupBox(QStringLiteral("C(1) - Program Control"), p)));
    const char* control[] = {"Initial Simulation Time",     "Max. Simulation Time",     "Trajectory Phase  - Intvl",
                             "Collision Phase     - Intvl", "Separation Phase - Intvl", "Output Print Interval",
                             "Min. Linear Velocity",        "Min. Angular Velocity"};
    for (int i = 1; i <= 8; ++i) {
        const int second = 8 + i;  // TChange1, Tint1, ... beside the first column
        pair(c1, {i, 0, control[i - 1]});
        auto* v = new ValueLabel(Frame(panel::ProgramControl));
        v->setObjectName(QStringLiteral("Label%1").arg(second));
        v->setToolTip(CardField(second).name);
        v->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        c1.grid()->addWidget(v, c1.row() - 1, 3);
        Label.add(second, v);
        // The second column has no caption of its own: a reason names it as the deck does.
        bindings().nameInput(second, CardField(second).name);
    }
    // The run's input carries no interval changes: said once, where they stand.
    IntervalChangesNote = c1.text(IntervalChangesUnusedNote);
    c1.text(QStringLiteral("Input/Output Parameters"));
    // The deck carries no value beside "(In)" and "(Out)": the rows hold the unit buttons.
    for (int k : {1, 2}) {
        c1.grid()->addWidget(
            new QLabel(k == 1 ? QStringLiteral("(In)") : QStringLiteral("(Out)"), Frame(panel::ProgramControl)),
            c1.row(), 0);
        c1.grid()->addWidget(Command2.add(k, new QPushButton(QStringLiteral("Default"), Frame(panel::ProgramControl))),
                             c1.row(), 1);
        c1.stretch();
    }
    Command8 = new QPushButton(QStringLiteral("smacMO"), Frame(panel::ProgramControl));
    c1.span(Command8);
    Command2.onClick([this](int i) { Command2_Click(i); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });

    // C(2)/C(3): initial conditions.
    GridBuilder c2(Frame.add(panel::InitialConditions, new QGroupBox(p)));
    c2.options(Option2, {{0, QStringLiteral("1 Vehicle")}, {1, QStringLiteral("2 Vehicles")}});
    for (const PairRow& r :
         {PairRow{17, 23, "X - Coordinate"}, PairRow{18, 24, "Y - Coordinate"}, PairRow{19, 25, "PSI - Coordinate"},
          PairRow{20, 26, "Yaw - Velocity"}, PairRow{21, 27, "U - Velocity"}, PairRow{22, 28, "V - Velocity"}})
        vehiclePair(c2, r, Latin(r.caption));
    for (int i : {0, 1})
        connect(Option2(i), &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) RunReported([&] { Option2_Click(i); });
        });

    // C(4)/C(5): dimensions and inertia, the derived lengths, the yaw inertia and the
    // import buttons.
    GridBuilder c4(Frame.add(panel::Dimensions, new QGroupBox(p)));
    for (const PairRow& r :
         {PairRow{29, 38, "CG to Front Axle"}, PairRow{30, 39, "CG to Rear Axle"}, PairRow{31, 40, "Track Width"},
          PairRow{32, 41, "Yaw Inertia Moment"}, PairRow{33, 42, "Mass (Weight)"},
          PairRow{34, 43, "Rear Axle Steer Angle"}, PairRow{35, 44, "CG to Front End"},
          PairRow{36, 45, "CG to Rear End"}, PairRow{37, 46, "Overall Width"}})
        vehiclePair(c4, r, Latin(r.caption));
    const std::pair<int, const char*> derived[] = {{1, "Wheelbase"}, {2, "Overall Length"}};
    for (const auto& [k, caption] : derived) {
        c4.grid()->addWidget(new QLabel(Latin(caption), Frame(panel::Dimensions)), c4.row(), 0);
        c4.grid()->addWidget(Label8.add(k, new QLabel(k == 1 ? "A1 + B1" : "XF1 + XR1", Frame(panel::Dimensions))),
                             c4.row(), 1);
        c4.grid()->addWidget(Label8.add(k + 2, new QLabel(k == 1 ? "A2 + B2" : "XF2 + XR2", Frame(panel::Dimensions))),
                             c4.row(), 3);
        c4.stretch();
    }
    c4.button(Command5, 0, QStringLiteral("Yaw Inertia Moment"));
    const std::pair<int, const char*> imports[] = {{2, "DAZ"}, {4, " DAZ"}, {5, "  A   S "}, {0, "<"},
                                                   {1, ">"},   {3, "CNX"},  {6, "V 1"},      {7, "V 2"}};
    auto* importRow = new QWidget(Frame(panel::Dimensions));
    auto* importLayout = new QHBoxLayout(importRow);
    importLayout->setContentsMargins(0, 0, 0, 0);
    for (const auto& [i, caption] : imports) importLayout->addWidget(Command3.add(i, new QPushButton(Latin(caption))));
    c4.span(importRow);
    Command3(vehicleimport::ToVehicle1)->setToolTip(QStringLiteral("Transfer ZezoVadur Lite data to Vehicle 1"));
    Command3(vehicleimport::ToVehicle2)->setToolTip(QStringLiteral("Transfer ZezoVadur Lite data to Vehicle 2"));
    Command3(vehicleimport::CallLite)->setToolTip(QStringLiteral("Calls ZezoVadur Lite for Vehicle data"));
    Command3(vehicleimport::Cancel)->setToolTip(QStringLiteral("Cancels ZezoVadur Lite Data Transfer"));
    Command3(vehicleimport::CallLiteInstalled)->setToolTip(QStringLiteral("Calls ZezoVadur Lite for Vehicle data"));
    Command3(vehicleimport::CallFull)->setToolTip(QStringLiteral("Calls ZezoVadur for Vehicle data"));
    Command3(vehicleimport::Diagram1)->setToolTip(QStringLiteral("Vehicle 1 - Diagram"));
    Command3(vehicleimport::Diagram2)->setToolTip(QStringLiteral("Vehicle 2 - Diagram"));
    Command3.onClick([this](int i) { Command3_Click(i); });
    Command5.onClick([this](int i) { Command5_Click(i); });

    // C(6)/C(7): cornering stiffness and the calculator's buttons.
    GridBuilder c6(Frame.add(panel::Tires, new QGroupBox(p)));
    for (const PairRow& r :
         {PairRow{47, 51, "RF"}, PairRow{48, 52, "LF"}, PairRow{49, 53, "RR"}, PairRow{50, 54, "LR"}})
        vehiclePair(c6, r, QStringLiteral("Tire Stiffness ") + Latin(r.caption));
    c6.button(Command7, 0, QStringLiteral("V1"));
    c6.button(Command7, 1, QStringLiteral("V2"));

    // C(8/9), C(10/11): the tables' time fields, switches and open buttons.
    GridBuilder c8(Frame.add(panel::WheelTables, new QGroupBox(p)));
    for (int t = 1; t <= WheelTableCount; t += 2) {
        c8.text(t == 1 ? QStringLiteral("Wheel Forces") : QStringLiteral(" Steer Angles"));
        const char* rows[] = {"Initial", "Maximum", "Intvl / #"};
        const QString table = t == 1 ? QStringLiteral("Wheel Forces ") : QStringLiteral("Steer Angles ");
        for (int k = 0; k < 3; ++k)
            vehiclePair(c8, {BeginTimeField(t) + k, BeginTimeField(t + 1) + k, rows[k]}, table + Latin(rows[k]));
        for (int n : {t, t + 1}) {
            auto* row = new QWidget(Frame(panel::WheelTables));
            auto* l = new QHBoxLayout(row);
            l->setContentsMargins(0, 0, 0, 0);
            l->addWidget(Command1.add(n, new QPushButton(n % 2 ? QStringLiteral(" V 1") : QStringLiteral(" V 2"))));
            l->addWidget(Check1.add(n, new QCheckBox(QStringLiteral("Table Off"))));
            l->addWidget(Check2.add(n, new QCheckBox(QStringLiteral("T-Intvl"))));
            l->addWidget(Check13.add(n, new QCheckBox()));
            Command1(n)->setToolTip(QStringLiteral("Click to Display Input Table (Card %1)").arg(WheelTableCard(n)));
            Check13(n)->setToolTip(QStringLiteral("Check to Engage Collision Detect"));
            c8.span(row);
            connect(Check2(n), &QCheckBox::clicked, this, [this, n](bool on) {
                Case.table(n).timeInterval = on;
                // Unticked, the third field is a count of 1 to 50 entries; a text there
                // that is no number stands as it is.
                if (const int third = ThirdTimeField(n); !on && !untaken_.holds(third)) {
                    StoreCardField(Case, third, EntriesStateCount(Case.CardValues[std::size_t(third)]));
                    ShowCardField(third);
                }
                Check2_Click(n);
            });
            connect(Check13(n), &QCheckBox::clicked, this, [this, n](bool on) {
                Case.table(n).thirdMode = on;
                closeResults();
            });
        }
    }

    // C(12): friction and boundary, the drag-factor pick-ups beside XMU1 and XMU2.
    GridBuilder c12(
        Frame.add(panel::Friction,
                  new QGroupBox(QStringLiteral("C(12) - Friction and Boundary Properties - Zone 1 / Zone 2"), p)));
    // The friction panel's two columns are the two zones.
    for (const PairRow& r : {PairRow{67, 69, "Boundary Pt (X)"}, PairRow{68, 70, "Boundary Pt (Y)"},
                             PairRow{71, 72, "Nominal Road Friction"}}) {
        pair(c12, r);
        bindings().nameInput(r.v1, Latin(r.caption) + QStringLiteral(" (Zone 1)"));
        bindings().nameInput(r.v2, Latin(r.caption) + QStringLiteral(" (Zone 2)"));
    }
    for (int i : {71, 72}) {
        auto* o = Option8.add(i, new QRadioButton(Frame(panel::Friction)));
        o->setAutoExclusive(false);
        o->setToolTip(DragOptionTip);
        c12.grid()->addWidget(o, c12.row() - 1, i == 71 ? 5 : 6);
        connect(o, &QRadioButton::clicked, this, [this, i] { RunReported([&] { Option8_Click(i); }); });
    }
    single(c12, 73, QStringLiteral("Vel Dep"));

    // C(13) and C(14): collision criteria and restitution.
    GridBuilder c13(Frame.add(panel::Collision, new QGroupBox(QStringLiteral("C(13) - Collision Properties"), p)));
    const std::pair<int, const char*> criteria[] = {{74, "Radial Angular Intvl"},
                                                    {75, "Radial Depth Intvl"},
                                                    {76, "Max. Press. Error"},
                                                    {77, "Min. Friction Vel."},
                                                    {78, "V1 (B)"},
                                                    {79, "V2 (B)"},
                                                    {80, "Inter-V Friction"}};
    for (const auto& [i, caption] : criteria) single(c13, i, Latin(caption));
    Label(field::ALAMB)->setToolTip(AlambTip);
    GridBuilder c14(Frame.add(panel::Restitution, new QGroupBox(QStringLiteral("C(14) - Restitution"), p)));
    // The first column holds vehicle 1's (and both vehicles') coefficients, the second
    // vehicle 2's.
    for (const PairRow& r : {PairRow{81, 84, "Restitution - C0"}, PairRow{82, 85, "Restitution - C1"},
                             PairRow{83, 86, "Restitution - C2"}}) {
        pair(c14, r);
        bindings().nameInput(r.v1, QStringLiteral("V1(+V2) ") + Latin(r.caption));
        bindings().nameInput(r.v2, QStringLiteral("V2 ") + Latin(r.caption));
    }
    for (int i : {panel::ProgramControl, panel::InitialConditions, panel::Dimensions, panel::Tires, panel::Friction,
                  panel::Restitution})
        SpareRoomAfterLastColumn(Frame(i));
}

void frmSMAC::buildOptionPages(QWidget* p) {
    auto rows = [&](QGroupBox* page, int first, const QString& card) {
        GridBuilder g(page);
        for (int k = 0; k < 9; ++k) {
            const int i = first + k;
            g.input(Label, i, card + QStringLiteral(":%1 - ").arg(k + 1) + CardField(i).name, {}, {}, &FieldCaption,
                    &UnitLabel);
        }
    };
    Frame24 = new QGroupBox(QStringLiteral("Optional Card 24"), p);
    rows(Frame24, field::Ydual1, QStringLiteral("24"));
    Frame241 = new QGroupBox(QStringLiteral("Optional Card 24-1"), p);
    rows(Frame241, field::FRadius1, QStringLiteral("24-1"));

    // Cards 80 and 85: the damage data of both vehicles and their damaged surfaces.
    GridBuilder dmg(Frame.add(panel::DamageCards, new QGroupBox(QStringLiteral("Optional Cards 80 && 85"), p)));
    // `name`: what tells the row apart beyond its caption (the caption when empty).
    auto pairRow = [&](GridBuilder& g, int v1, int v2, const QString& caption, const QString& name = {}) {
        g.input(Label, v1, caption, FieldUnitCaption(v1, Case.DeckUnits), CardField(v1).name, &FieldCaption,
                &UnitLabel);
        auto* v = new ValueLabel(g.container());
        v->setObjectName(QStringLiteral("Label%1").arg(v2));
        v->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        g.grid()->addWidget(v, g.row() - 1, 3);
        auto* unit = new QLabel(FieldUnitCaption(v2, Case.DeckUnits), g.container());
        g.grid()->addWidget(unit, g.row() - 1, 4);
        Label.add(v2, v);
        UnitLabel.add(v2, unit);
        // Both vehicles' rows share the caption: a reason names the vehicle.
        bindings().nameInput(v1, QStringLiteral("V1 ") + (name.isEmpty() ? caption : name));
        bindings().nameInput(v2, QStringLiteral("V2 ") + (name.isEmpty() ? caption : name));
    };
    pairRow(dmg, 87, 96, QStringLiteral("Collision Damage Classification (See Help files)"));
    pairRow(dmg, 88, 97, QStringLiteral("Length/Width of Damage region"));
    pairRow(dmg, 89, 98, QStringLiteral("Offset from CG (left or rearward = negative)"));
    for (int k = 0; k < 6; ++k) pairRow(dmg, 90 + k, 99 + k, QStringLiteral("C%1").arg(k + 1));
    const char* sides[] = {"Front", "Rear", "Right", "Left"};
    for (int v = 0; v < 2; ++v) {
        auto* surface = new QGroupBox(QStringLiteral("Surface"), Frame(panel::DamageCards));
        auto* l = new QHBoxLayout(surface);
        for (int s = 0; s < 4; ++s) {
            const int i = 4 * v + s + 1;
            auto* o = Option7.add(i, new QRadioButton(Latin(sides[s]), surface));
            l->addWidget(o);
            connect(o, &QRadioButton::toggled, this, [this, v, s](bool on) {
                if (on) Case.DamageSides[std::size_t(v)] = DamageSide(s + 1);
            });
        }
        dmg.span(surface);
    }

    // Cards 86 and 87: impact and rest positions.
    GridBuilder pos(Frame.add(panel::PositionCards, new QGroupBox(QStringLiteral("Optional Cards 86 && 87"), p)));
    const char* names[] = {"X", "Y", "PSI", "Aangle"};
    pos.text(QStringLiteral("C(86) Vehicle Impact Positions"));
    for (int k = 0; k < 4; ++k)
        pairRow(pos, 165 + k, 170 + k, Latin(names[k]), QStringLiteral("Impact ") + Latin(names[k]));
    pos.text(QStringLiteral("C(87) Vehicle Rest Positions"));
    for (int k = 0; k < 4; ++k)
        pairRow(pos, 105 + k, 110 + k, Latin(names[k]), QStringLiteral("Rest ") + Latin(names[k]));
    for (QWidget* page : {Frame(panel::DamageCards), Frame(panel::PositionCards)}) SpareRoomAfterLastColumn(page);
}

void frmSMAC::keepCardColumnsInPlace() {
    // A unit's caption takes the room of its longest in any unit system, so switching
    // the units moves no column beside it.
    for (int i : UnitLabel.indices()) {
        QLabel* u = UnitLabel(i);
        if (!u || i > LastField) continue;
        const QString shown = u->text();
        int widest = 0;
        for (DeckUnitSystem units : {DeckUnitSystem::Default, DeckUnitSystem::Original, DeckUnitSystem::Metric}) {
            u->setText(FieldUnitCaption(i, units));
            widest = std::max(widest, u->sizeHint().width());
        }
        u->setText(shown);
        u->setMinimumWidth(widest);
    }
    // A damage code keeps the room of its 8 columns: a longer one, which the deck cuts,
    // says so beside it and moves no column.
    for (int i : {CdcField1, CdcField2})
        if (ValueLabel* code = Label(i)) code->setFixedWidth(code->widthFor(QStringLiteral("WWWWWWWW")));
}

// ---- Panels and the vehicle count ------------------------------------------------------------

void frmSMAC::HideCardPanels() {
    for (int i : {0, 1}) Option2(i)->hide();
    for (int f = 0; f <= 14; ++f)
        if (f != 9 && Frame(f)) Frame(f)->hide();
    for (int i = cmd::Options; i <= cmd::Scene; ++i)
        if (Command(i)) Command(i)->hide();
    Frame(CommandBarFrame)->hide();
    Command8->hide();
    checkNP()->hide();
    FrameYMOI->hide();
    Frame3->hide();
    Frame24->hide();
    Frame241->hide();
    Check10->hide();
    // The reset panel belongs to the cards: the views stand without it.
    Frame9->hide();
}

void frmSMAC::ShowCardPanels() {
    for (int i : {0, 1}) Option2(i)->show();
    for (int f = 0; f <= 8; ++f) Frame(f)->show();
    Frame(CommandBarFrame)->show();
    for (int i = cmd::Options; i <= cmd::DxfConverter; ++i)
        if (Command(i)) Command(i)->show();
    UpdateRunButton();
    Command8->show();
    if (State.DeckMode == 1) Command(cmd::DxfConverter)->hide();
    for (int i : {cmd::PreviousPage, cmd::CancelPages, cmd::NextPage}) Command(i)->hide();
    Command(cmd::Scene)->show();
    checkNP()->show();
    Check10->show();
    // The reset panel comes back with the cards while it offers a table.
    bool anyReset = false;
    for (int i = 5; i <= 8; ++i) anyReset = anyReset || !Command1(i)->isHidden();
    Frame9->setVisible(anyReset);
    Option2_Click(Case.TwoVehicles ? 1 : 0);
}

void frmSMAC::Option2_Click(int index) {
    Case.TwoVehicles = index == 1;
    {
        const QSignalBlocker block(Option2(index));
        Option2(index)->setChecked(true);
    }
    SetCardFieldsByVehicleCount();
    ShowImportButtons();
    Label_Click(FirstField);
}

void frmSMAC::SetCardFieldsByVehicleCount() {
    const bool v = Option2(vehiclecount::TwoVehicles)->isChecked();
    auto show = [v](QWidget* w) {
        if (w) w->setVisible(v);
    };
    const std::pair<int, int> fields[] = {{23, 28}, {38, 46}, {51, 54}, {58, 60}, {64, 66}, {84, 86}};
    for (const auto& [first, last] : fields)
        for (int i = first; i <= last; ++i) {
            show(Label(i));
            show(UnitLabel(i));
        }
    for (int k : {3, 4}) show(Label8(k));
    for (int n : {2, 4}) {
        show(Command1(n));
        show(Check1(n));
        show(Check2(n));
        show(Check13(n));
    }
    show(Frame(panel::Collision));
    show(Frame(panel::Restitution));
    const QString two[] = {QStringLiteral(" / C(3) V2"), QStringLiteral(" / C(5) V2"), QStringLiteral(" / C(7) V2")};
    Frame(panel::InitialConditions)
        ->setTitle(QStringLiteral("C(2) V1") + (v ? two[0] : QString()) + QStringLiteral(" - Initial Conditions"));
    Frame(panel::Dimensions)
        ->setTitle(QStringLiteral("C(4) V1") + (v ? two[1] : QString()) +
                   QStringLiteral(" - Dimensional and Inertial Properties"));
    Frame(panel::Tires)
        ->setTitle(QStringLiteral("C(6) V1") + (v ? two[2] : QString()) + QStringLiteral(" - Tire Properties"));
    Frame(panel::WheelTables)
        ->setTitle(v ? QStringLiteral("C(8/9) - Wheel Forces  /  C(10/11) - Steer Angles")
                     : QStringLiteral("C(8) - Wheel Forces  /  C(10) - Steer Angles"));
}

// ---- The field editor -------------------------------------------------------------------------

namespace {

// The restitution constants keep every digit on show, in any unit system: cut to the
// decimals, a constant of .000016711 would read 0 while the deck runs with its value.
QString RestitutionText(double value, const Settings&) { return CardNumberCaption(value); }

// A time step shows every digit its 8 columns carry, which is what the run steps by: a
// collision interval of .00005 cut to four decimals would read 0, .00025 would read
// .0002.
QString TimeStepText(double value, const Settings&) { return EngineFieldText(value); }

// Any other field shows its value in the configured decimals, but never a value other
// than 0 as "0": that one shows the digits its columns carry, as the deck keeps it.
QString CardValueText(double value, const Settings& s) {
    if (value != 0 && TruncatedShown(value, NumberFormat::From(s)) == 0) return EngineFieldText(value);
    return TrimmedNumberText(value, s);
}

ShowFormat CardFieldFormat(int index) {
    if (IsRestitutionConstant(index)) return &RestitutionText;
    return IsTimeStep(index) ? &TimeStepText : &CardValueText;
}

}  // namespace

ValueStore frmSMAC::cardStore(int index) {
    // A deck field has no blank: an empty one reads as 0. A text that holds no number
    // leaves the field as it was and gives no value while it stands.
    const auto k = std::size_t(index);
    return untaken_.store(index, {.value = [this, k] { return &Case.CardValues[k]; },
                                  .write = [this, index](double v) { StoreCardField(Case, index, v); }});
}

ValueStore frmSMAC::cellStore(int column, int row) {
    // Cell (column, row) of the page on show is an entry of the table open; a blank cell
    // stores 0, and a cell that holds no number keeps the entry it had.
    return untaken_.store(TableCellInput(column, row),
                          {.value = [this, column, row] { return cellEntry(column, row); }});
}

double* frmSMAC::cellEntry(int column, int row) {
    if (column < 0 || column >= WheelColumns || row < 1 || row > WheelPageCells) return nullptr;
    auto& entries = Case.table(WheelTableOpen).entries;
    const int e = WheelTablePage * WheelPageCells + row;
    if (!tableRowShown_[std::size_t(row)] || e > int(entries.size())) return nullptr;
    WheelEntry& w = entries[std::size_t(e - 1)];
    double* cells[] = {&w.time, &w.rf, &w.lf, &w.rr, &w.lr};
    return cells[column];
}

void frmSMAC::bindCardFields() {
    // The subtitle and the damage codes are words ("12FDEW3"), kept as typed.
    bindings().bindText(SubtitleInput, &Case.Subtitle);
    bindings().bindText(CdcField1, &Case.CdcCodes[0]);
    bindings().bindText(CdcField2, &Case.CdcCodes[1]);
    // Every other card field is a number in the deck's shown units (the window's own
    // unit systems, which the configured units play no part in), within what its 8
    // columns carry; a table's count in the "#Entries" state is held to 50.
    std::vector<InputField> rows;
    for (int i : Label.indices()) {
        if (i < FirstField || i > LastField || IsCdcField(i)) continue;
        InputField f{i, InputUnit::None, cardStore(i), InputField::Kind::Input, CardFieldFormat(i)};
        f.limits.check = [i](double kept) { return CardFieldHolds(i, kept) ? QString() : CardFieldLimitReason(i); };
        if (const int t = TableOfThirdField(i))
            f.limits.heldAtMostOf = [this, t]() -> std::optional<double> {
                if (untaken_.showing() || Case.table(t).timeInterval) return std::nullopt;
                return MaxTableEntries;
            };
        rows.push_back(std::move(f));
    }
    // A table's entry is written in 8 columns as a card field is: the same limit.
    for (int r = 1; r <= WheelPageCells; ++r)
        for (int k = 0; k < WheelColumns; ++k) {
            InputField f{TableCellInput(k, r), InputUnit::None, cellStore(k, r), InputField::Kind::Cell};
            f.limits.check = [](double kept) { return CardColumnsHold(kept) ? QString() : CardFieldLimitReason(); };
            rows.push_back(std::move(f));
        }
    bindings().addInputFields(rows);
}

void frmSMAC::prepareEdit(int index) {
    // What the input holds as its editing begins, which a text typed there that holds no
    // number leaves it holding: never the value of the shorter text typed on the way
    // ("12" of "12,5"). A pad button typing on into the input still edits it.
    if (!padCharacter().isEmpty() && index == editLabelIndex()) return;
    double start = 0;
    if (index >= FirstField && index <= LastField) {
        start = Case.CardValues[std::size_t(index)];
    } else if (index > TableCellBase) {
        const int cell = index - TableCellBase - 1;
        if (const double* v = cellEntry(cell / WheelPageCells, cell % WheelPageCells + 1)) start = *v;
    }
    untaken_.editBegins(index, start);
}

void frmSMAC::showHeldValue(int index) {
    const InputField* f = bindings().inputField(index);
    if (!f || !Label(index)) return;
    // The text the value shows is taken as typed, so its reason goes with the text it
    // replaces; the store keeps the value at full precision, not that text's digits.
    const UntakenTexts::Showing showing(untaken_);
    untaken_.forget(index);
    bindings().showKeptText(index, f->shownText(f->kept(), currentSettings()));
}

void frmSMAC::ShowCardField(int index) {
    if (index == SubtitleField) {
        if (Label(SubtitleInput)) bindings().showKeptText(SubtitleInput, Case.Subtitle);
        return;
    }
    if (IsCdcField(index)) {
        for (int i : {CdcField1, CdcField2})
            if (Label(i)) bindings().showKeptText(i, ShownText(Case, i));
        return;
    }
    if (index < FirstField || index > LastField) return;
    showHeldValue(index);
    showDerivedLengths();
    bindings().showInputNotes();
    if (RechecksAlamb(index, Case.CardValues[std::size_t(index)])) showAlambMark();
}

bool frmSMAC::eventFilter(QObject* watched, QEvent* e) {
    // A click on the page beside any control (a panel, its text, the room between): the
    // user has left the input edited, so the value typed is complete and the keys typed
    // next go into no input until one is chosen.
    auto* w = qobject_cast<QWidget*>(watched);
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && w &&
        isAncestorOf(w) && !isUnloaded()) {
        bool background = qobject_cast<QGroupBox*>(w) || w->metaObject() == &QWidget::staticMetaObject;
        if (qobject_cast<ValueLabel*>(w))
            background = false;
        else if (auto* l = qobject_cast<QLabel*>(w))
            background = inputCaptioned(l) < 0;
        // The scene, the graphs and the animation take their clicks themselves.
        for (QWidget* p = w; background && p && p != this; p = p->parentWidget())
            background = p != SceneFrame && p != ResultFrame && p != AnimationFrame;
        if (background) endEditing();
    }
    return Form::eventFilter(watched, e);
}

void frmSMAC::endEditing() {
    const int edited = editLabelIndex();
    if (edited < 0 || !TextS || !TextS->isVisible()) return;
    completeTyped(edited);
    inputLeft(edited, -1);
    // The window takes the focus before the box goes, so no control is left with it.
    setFocus(Qt::OtherFocusReason);
    TextS->hide();
}

void frmSMAC::showAlambMark() {
    ValueLabel* l = Label(field::ALAMB);
    if (!l) return;
    const AlambCheck a = CheckAlamb(Case);
    l->setBold(a.marked);
    const Rgb fore = graphicsPalette().QbColorTable[a.marked ? 15 : 0];
    l->setForeColor(ToQColor(fore));
    l->setBackColor(a.marked ? QColor(192, 0, 0) : palette().color(QPalette::Button));
    l->setToolTip(a.tip);
}

void frmSMAC::showDerivedLengths() {
    const auto lengths = VehicleLengthsOf(Case, NumberFormat::From(currentSettings()).places);
    State.VehicleLengths = lengths;
    // While a field a length is the sum of holds text without a value, that length is
    // no result of the case typed: it shows nothing, and the field's note says why. The
    // other lengths stand.
    const std::array<std::array<int, 2>, 4> sums = {{{field::A1, field::B1},
                                                     {field::XF1, field::XR1},
                                                     {field::A1 + 9, field::B1 + 9},
                                                     {field::XF1 + 9, field::XR1 + 9}}};
    for (int k = 1; k <= 4; ++k) {
        const auto& [a, b] = sums[std::size_t(k - 1)];
        const bool shown = !cardFieldHoldsNoValue(a) && !cardFieldHoldsNoValue(b);
        Label8(k)->setText(shown ? PlainNumberText(lengths[std::size_t(k - 1)]) : QString());
    }
}

void frmSMAC::showUnitCaptions() {
    for (int i : UnitLabel.indices())
        if (QLabel* u = UnitLabel(i); u && i <= LastField) u->setText(FieldUnitCaption(i, Case.DeckUnits));
    Command2(unitbutton::Input)->setText(UnitSystemCaption(Case.DeckUnits));
    Command2(unitbutton::Output)->setText(UnitSystemCaption(Case.OutputUnits));
}

void frmSMAC::showTableBoxes() {
    for (int n = 1; n <= WheelTableCount; ++n) {
        const WheelTable& t = Case.table(n);
        for (auto [box, on] :
             {std::pair{Check1(n), t.tableOff}, {Check2(n), t.timeInterval}, {Check13(n), t.thirdMode}}) {
            const QSignalBlocker block(box);
            box->setChecked(on);
        }
        Check2_Click(n);
        showTableSwitch(n);
    }
}

void frmSMAC::enterCardValue(int index, double value) {
    FormatDecimalsAt(value, NumberFormat::From(currentSettings()).places);
    enterInput(index, PlainNumberText(value));
}

void frmSMAC::Label_Click(int index) {
    if (index > TableCellBase) {
        const int column = (index - TableCellBase - 1) / 100;
        // The time column is edited only while the table counts its entries.
        if (column == 0 && WheelTableEntries <= 0) return;
        WheelColumn = column;
    } else if (const int t = TableOfTimeField(index)) {
        // Editing a table's time fields offers to open it again from the reset panel.
        Frame9->show();
        Command1(t + 4)->show();
    }
    Form::Label_Click(index);
}

bool frmSMAC::Form_KeyDown(int keyCode, int shift) {
    if (State.AnimationViewOn && AnimationKey(keyCode)) return true;
    // Esc leaves the graph view too, as it leaves the animation.
    if (keyCode == key::Escape && State.GraphViewOn && ResultFrame->isVisibleTo(this)) {
        LeaveGraphicsView();
        return true;
    }
    const bool ctrl = shift & shiftmask::Ctrl;
    if (ctrl && tableWindowShown()) {
        // The clearing keys of the table page.
        if (keyCode == 'C') clearTableCells(int(WheelClear::ColumnBelow));
        if (keyCode == key::Enter) clearTableCells(int(WheelClear::Page));
        if (keyCode == 'R') clearTableCells(int(WheelClear::Row));
        if (keyCode == 'C' || keyCode == key::Enter || keyCode == 'R') return true;
    }
    if (keyCode == key::F1 + 1 && tableWindowShown()) {
        // The table window's own help.
        const QString cr2 = QStringLiteral("\r\r");
        const QStringList lines = {QStringLiteral("Click on Block to Select."),
                                   QStringLiteral("Use [Enter] or Arrow keys to negotiate."),
                                   QStringLiteral("Use [Ctrl][Enter] to clear All entries."),
                                   QStringLiteral("Use [Ctrl][C] to clear entries in Column below selected block."),
                                   QStringLiteral("Use [Ctrl][R] to clear selected Row.")};
        tell(lines.join(cr2), int(MsgIcon::Information));
        return true;
    }
    if (SceneFrame && SceneFrame->isVisibleTo(this)) {
        // On the scene and the diagram: Esc and Ctrl+Q leave, Enter applies the boxes.
        if (keyCode == key::Escape || (ctrl && keyCode == 'Q')) {
            Picture1_MouseDown(4, 0, 0, 0);
            return true;
        }
        if (keyCode == key::Enter) {
            const int edited = editLabelIndex();
            ApplyScenePositionEdits();
            if (State.SceneViewOn)
                DrawScenePlan();
            else if (Scene.diagramShown)
                DrawVehicleDiagram();
            // From a box, Enter walks on to the next one, as from any input.
            if (edited > SceneBoxBase && edited <= SceneBoxInput(MarkerXBox) && Label(edited)->isVisibleTo(this))
                return Form::Form_KeyDown(keyCode, shift);
            return true;
        }
    }
    // Enter, Down and Up (Tab and Shift+Tab too) walk as keyWalk says.
    return Form::Form_KeyDown(keyCode, shift);
}

KeyWalk frmSMAC::keyWalk() const {
    // The card fields in their card order (the walk passes over those not on show),
    // then every other input on show (the option pages, the calculator, the result
    // inputs, the table's cells) in reading order: one walk whichever input is edited,
    // so the keys reach everything on show and come round.
    KeyWalk w;
    w.order =
        CardFieldWalk({Case.TwoVehicles, Frame(panel::DamageCards) && Frame(panel::DamageCards)->isVisibleTo(this)});
    std::vector<int> others;
    for (int i : Label.indices()) {
        const ValueLabel* l = Label(i);
        if (l && l->isVisibleTo(this) && l->isEnabled() &&
            std::find(w.order.begin(), w.order.end(), i) == w.order.end())
            others.push_back(i);
    }
    for (int i : InReadingOrder(*this, std::move(others))) w.order.push_back(i);
    return w;
}

// ---- Units and deck mode ----------------------------------------------------------------------

void frmSMAC::Command2_Click(int index) {
    Frame2->hide();
    UpdateRunButton();
    Frame3->hide();
    Frame4->hide();
    Frame5->hide();
    Command(cmd::Run)->show();
    if (index == 1) {
        // A deck read applies the system it names; the button moves on to the next.
        ChangeDeckUnits(Case, readingDeck() ? Case.DeckUnits : NextUnitSystem(Case.DeckUnits));
        showUnitCaptions();
        // Each field shows its value in the new units, cut to the configured decimals; a
        // text that holds no number stands with its reason.
        redisplayCardFields();
        Label_Click(FirstField);
    }
    // The output system always ends as ORIGINAL, whichever button was pressed.
    Case.OutputUnits = NextUnitSystem(DeckUnitSystem::Default);
    showUnitCaptions();
    Label_Click(FirstField);
}

void frmSMAC::Command8_Click() {
    State.DeckMode = 1;
    for (int n = 1; n <= WheelTableCount; ++n) Check2_Click(n);
    Command(cmd::DxfConverter)->hide();
    Label_Click(FirstField);
    showUnitCaptions();
}

// ---- Option pages and the drag factor ----------------------------------------------------------

void frmSMAC::Option8_Click(int index) {
    QRadioButton* o = Option8(index);
    if (!o) return;
    if (o->isChecked()) {
        Label_Click(index);
        requestDragFactor(index);
        return;
    }
    dragFactorDone(index);
}

void frmSMAC::dragFactorDone(int index) {
    Form::dragFactorDone(index);
    for (int i : {71, 72}) {
        if (i != index && index != 0) continue;
        const QSignalBlocker block(Option8(i));
        Option8(i)->setChecked(false);
    }
}

}  // namespace molvane::smac
