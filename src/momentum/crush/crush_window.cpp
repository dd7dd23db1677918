#include "momentum/crush/crush_window.h"

#include <QtCore/QEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/case_file.h"
#include "core/colour.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "core/handover_flags.h"
#include "core/input_rules.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/quantity.h"
#include "core/session_flags.h"
#include "core/units.h"
#include "core/vehicle_programs.h"
#include "forms/control_colours.h"
#include "forms/form_builder.h"
#include "forms/message_line.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "vehicles/exchange/exchange_file.h"

namespace molvane::crush {

namespace {

QLabel* NewCell(QWidget* parent, const QString& text = {}) {
    auto* l = new QLabel(text, parent);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

ValueLabel* NewInputCell(QWidget* parent, int index) {
    auto* v = new ValueLabel(parent);
    v->setObjectName(QStringLiteral("Label%1").arg(index));
    // Typed values come back at full precision ("112.5000"): room for them in the
    // user's font, whatever its size.
    v->setMinimumWidth(std::max(52, v->fontMetrics().horizontalAdvance(QStringLiteral("000.0000")) + 8));
    return v;
}

QString TwoDigits(int i) { return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')); }

}  // namespace

frmCrush::frmCrush(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Plenka5"));
    ApplyModuleInfo(*this, moduleInfo());
    // The window keeps two last cases ("LastFile1.crs", "LastFile2.crs") and loads a
    // routed file into vehicle 1 itself, so the one-case machinery of the base stays
    // out of its load and close.
    CaseExt.clear();
    build();
}

frmCrush::~frmCrush() = default;

ModuleInfo frmCrush::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("CRS");
    m.extensions = {QStringLiteral("crs")};
    m.title = QStringLiteral("Crash3 (Plenka5 - Delta V from Damage)");
    m.formName = QStringLiteral("frmCrush");
    m.menu = {QStringLiteral("mnuMOCrush"), QStringLiteral("Crash3 (Plenka5 - Delta V from Damage)"),
              QStringLiteral("mnuMOEnergy"), QStringLiteral("CRS (%1) - Plenka5")};
    m.openFilters = {QStringLiteral("Crush (*.crs) files")};
    m.dialogTitle = QStringLiteral("CRUSH File [Selected Vehicle Only]");
    m.dialogFilter = QStringLiteral("CRUSH (*.crs) files|*.crs");
    m.helpPdf = QStringLiteral("mocrs.pdf");
    m.helpAnchor = QStringLiteral("#Module29");
    return m;
}

// ---- Layout --------------------------------------------------------------------------

void frmCrush::build() {
    // Three columns on the window's scrolling page, where the edit box lies too.
    auto* root = new QHBoxLayout(page());
    auto* left = new QVBoxLayout;
    auto* middle = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    root->addLayout(left);
    root->addLayout(middle);
    root->addLayout(right);
    buildVehicleInputs(page());
    left->addWidget(Frame(panel::Vehicle));
    left->addWidget(Frame(panel::VehicleData));
    left->addStretch(1);

    buildCrushGrid();
    buildZonePanel();
    buildPanels();
    // The vehicle inputs keep their typed values in the vehicle on show's fields; the
    // window shows them itself (cut to the configured decimals), so the form never
    // shows them anew.
    std::vector<InputField> vehicleFields = FieldsOf(VehicleRows, rows(), InputField::Kind::Kept);
    for (InputField& f : vehicleFields) {
        if (f.index == in::Category) {
            // A category is one of the eleven rows of the defaults, taken whole (halves
            // to even); the file holds no other, so the input says so of any other
            // number, and of a fraction which category is used ("A whole number, 2 used")
            // until it shows it as the window does ("2.0000").
            f.limits.keptWhole = true;
            f.format = [](double v, const Settings& s) { return FormatDecimals(v, s).trimmed(); };
            f.limits.check = [](double kept) {
                const double category = std::nearbyint(kept);
                return category >= 1 && category <= 11 ? QString() : QStringLiteral("Must be from 1 to 11");
            };
        } else if (f.index == in::Pdof) {
            // An empty PDOF is a force straight ahead: the run computes with 0, the file
            // (which has no blank for it) holds 0 and the window shows it at its next
            // display; until then the input says so.
            f.meaning.blankTakenAs = 0;
        } else if (f.index != in::TestAverageCrush) {
            // A size of 0 is none: the run computes with it as with an empty input, and
            // the file keeps it as not given, so it opens again empty.
            f.meaning.zeroCountsAsNotGiven = true;
        }
    }
    for (const auto& [index, unit] : cellInputs()) {
        InputField& f = vehicleFields.emplace_back(index, unit, rowField(index), InputField::Kind::Kept);
        // A segment's share below 0 is none, and the file has no place for it: it
        // reads any share not above 0 as the whole segment.
        if (IsSegmentCell(index))
            f.limits.check = [](double kept) { return kept < 0 ? rule::MustNotBeBelowZero() : QString(); };
    }
    vehicleFields.emplace_back(MultiplierInput, InputUnit::None, &MultiplierTyped, InputField::Kind::Kept);
    vehicleFields.emplace_back(in::AverageCount, InputUnit::None, &AverageCountTyped, InputField::Kind::Kept);
    vehicleFields.emplace_back(in::AverageValue, InputUnit::None, &AverageValueTyped, InputField::Kind::Kept);
    bindings().addInputFields(vehicleFields);
    // The description takes words: the vehicle on show keeps them as typed.
    bindings().bindText(in::Description, {[this] { return rows().description; },
                                          [this](const QString& typed) { rows().description = typed; }});
    middle->addWidget(Frame(panel::Measurements));
    middle->addWidget(Frame(panel::Test));
    middle->addWidget(Frame(panel::AverageCrush));
    middle->addWidget(Frame(panel::Zones));
    middle->addStretch(1);

    buildResults();
    right->addWidget(Frame(panel::Caution));
    right->addWidget(Frame(panel::ColmAngles));
    right->addWidget(Frame3);
    right->addWidget(FrameAS);
    right->addWidget(Frame(panel::CentralCollision));
    right->addWidget(Frame(panel::Results));
    auto* commands = new QGroupBox(page());
    GridBuilder cmd(commands);
    auto* row1 = new QHBoxLayout;
    auto* row2 = new QHBoxLayout;
    auto* row3 = new QHBoxLayout;
    const struct {
        int i;
        const char* caption;
        QHBoxLayout* row;
    } buttons[] = {{0, "Open .crs File", row1}, {1, "Save .crs File", row1}, {2, "Test Crash", row1},
                   {3, "Graphics", row2},       {4, "Formulae", row2},       {9, "C3 Manual", row2},
                   {8, "> 360 LM", row3},       {10, "> Vectors", row3},     {11, "> DI Ruzi", row3}};
    for (const auto& b : buttons) {
        auto* p = new QPushButton(QString::fromLatin1(b.caption), commands);
        p->setObjectName(QStringLiteral("Command%1").arg(b.i));
        p->setAutoDefault(false);
        Command.add(b.i, p);
        b.row->addWidget(p);
    }
    // The buttons are one width, from the panel's left edge: the column below them
    // widens and narrows with the results that come and go, and no button moves with
    // it.
    int widest = 0;
    for (const auto& b : buttons) widest = std::max(widest, Command(b.i)->sizeHint().width());
    for (const auto& b : buttons) Command(b.i)->setFixedWidth(widest);
    for (QHBoxLayout* row : {row1, row2, row3}) row->addStretch(1);
    cmd.grid()->addLayout(row1, cmd.row(), 0, 1, 3);
    cmd.grid()->addLayout(row2, cmd.row() + 1, 0, 1, 3);
    cmd.grid()->addLayout(row3, cmd.row() + 2, 0, 1, 3);
    for (int i : {8, 10, 11}) Command(i)->setEnabled(false);
    // The commands stand above the panels that come and go with the results, so none
    // of those appearing moves a command; the number pad stands below the vehicle's
    // inputs, so opening it moves no input and results appearing move it not.
    right->insertWidget(0, commands);
    auto* pad = new QWidget(page());
    auto* np = new QHBoxLayout(pad);
    np->setContentsMargins(0, 0, 0, 0);
    np->addWidget(checkNP());
    np->addWidget(frameNP());
    np->addStretch(1);
    left->insertWidget(left->count() - 1, pad);
    // The note goes when the first results come: below everything else, so nothing
    // moves up under the user's pointer then.
    right->addWidget(Frame(panel::Note));
    right->addStretch(1);

    Command.onClick([this](int i) { Command_Click(i); });
    Command1.onClick([this](int i) { Command1_Click(i); });
    Command2.onClick([this](int i) { Command2_Click(i); });
    Command3.onClick([this](int i) { Command3_Click(i); });
    Command5.onClick([this](int i) { Command5_Click(i); });
    Command7.onClick([this](int i) { Command7_Click(i); });
    Vehicle.onClick([this](int i) { Vehicle_Click(i); });
    Surf.onClick([this](int i) { Surf_Click(i); });
    Option1.onClick([this](int i) { Option1_Click(i); });
    Option4.onClick([this](int i) { Option4_Click(i); });
    Option5.onClick([this](int i) { Option5_Click(i); });
    EOption.onClick([this](int i) { EOption_Click(i); });
    Check4.onClick([this](int i) { Check4_Click(i); });
    Check5.onClick([this](int i) { Check5_Click(i); });
    buildDiagram();
}

bool frmCrush::eventFilter(QObject* watched, QEvent* e) {
    // The form watches every control of the window from its load on.
    // A click on the note panel or on one of its notes removes the panel.
    if (e->type() == QEvent::MouseButtonPress &&
        (watched == Frame(panel::Note) || Label133.indexOf(qobject_cast<QLabel*>(watched)) >= 0))
        Frame(panel::Note)->hide();
    return Form::eventFilter(watched, e);
}

void frmCrush::buildVehicleInputs(QWidget* page) {
    // Vehicle choice, file name, vehicle-data import, profile switches.
    auto* f5 = Frame.add(5, new QGroupBox(QStringLiteral("Plenka5 - Vehicle (Inches)"), page));
    auto* v5 = new QVBoxLayout(f5);
    auto* choice = new QHBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("Vehicle:"), f5));
    for (int i : {1, 2}) {
        auto* r = new QRadioButton(QString::number(i), f5);
        Vehicle.add(i, r);
        choice->addWidget(r);
    }
    Label101 = new QLabel(f5);
    Label101->setObjectName(QStringLiteral("Label101"));
    choice->addWidget(Label101, 1);
    v5->addLayout(choice);
    const char* imports[] = {"Click to obtain ZezoVadur Lite vehicle data for Vehicle 1",
                             "Transfer ZezoVadur data to CRUSH", "Cancel", "ZezoVadur Lite data", "ZezoVadur data"};
    auto* importRow = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(imports[i]), f5);
        b->setAutoDefault(false);
        Command1.add(i, b);
        if (i == 0)
            v5->addWidget(b);
        else
            importRow->addWidget(b);
    }
    v5->addLayout(importRow);
    Command1(cmd::ImportTransfer)->hide();
    Command1(cmd::ImportCancel)->hide();
    auto* checks = new QHBoxLayout;
    for (int i : {1, 2}) {
        auto* c = new QCheckBox(QStringLiteral("Equidistant Measurements"), f5);
        Check4.add(i, c);
        checks->addWidget(c);
    }
    for (int i : {1, 2}) {
        auto* c = new QCheckBox(QStringLiteral("Vehicle %1:  Enabled").arg(i), f5);
        c->setToolTip(QStringLiteral("Non-Linear Plenka5 Functions"));
        Check5.add(i, c);
        checks->addWidget(c);
    }
    v5->addLayout(checks);
    Frame4 = new QGroupBox(QStringLiteral("Centroid:"), f5);
    auto* c4 = new QHBoxLayout(Frame4);
    const char* methods[] = {"", "MO", "PE", "ME"};
    for (int i = 1; i <= 3; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(methods[i]), Frame4);
        Option4.add(i, r);
        c4->addWidget(r);
    }
    Option4(cmd::CentroidMo)->setChecked(true);
    v5->addWidget(Frame4);

    // The vehicle inputs.
    auto* f1 = Frame.add(1, new QGroupBox(QStringLiteral("Vehicle Data"), page));
    GridBuilder in(f1);
    const char* captions[] = {"",
                              "Description",
                              "Category (1-11)",
                              "Weight (lb)",
                              "Damage Width",
                              "Damage Offset",
                              "PDOF",
                              "Stiffness A",
                              "Stiffness B",
                              "Yaw Radius (Gyr)",
                              "Wheelbase",
                              "CG to Front Axle",
                              "CG to Front",
                              "Length",
                              "Width",
                              "Track (Front)",
                              "Track (Rear)",
                              "Tire Radius (Front)",
                              "Tire Radius (Rear)",
                              "Tire Width (Front)",
                              "Tire Width (Rear)"};
    for (int i = 1; i <= 20; ++i) {
        const InputRow r = in.input(Label, i, QString::fromLatin1(captions[i]));
        Out.add(1000 + i, r.caption);
        if (i == 3) Out.add(out::WeightCaption, r.caption);
        if (i == 7) {
            // G beside the stiffness inputs, as wide as a large G with its unit from the
            // start: a result appearing there never moves the columns beside.
            Out.add(99, r.unit);
            r.unit->setMinimumWidth(r.unit->fontMetrics().horizontalAdvance(QStringLiteral(" 00000.0000 lbf")));
        }
    }
    Label(in::Description)->setToolTip(QStringLiteral("Description"));
    Label(in::Description)->setMinimumWidth(140);
    auto* surfaces = new QHBoxLayout;
    const char* surf[] = {"", "Front", "Rear", "Right", "Left"};
    for (int i = 1; i <= 4; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(surf[i]), f1);
        Surf.add(i, r);
        surfaces->addWidget(r);
    }
    in.grid()->addLayout(surfaces, in.row(), 0, 1, 3);
    auto* row = new QHBoxLayout;
    const char* c3[] = {"DFLT", "d", "", "", "COLM Angles"};
    for (int i : {0, 1, 4}) {
        auto* b = new QPushButton(QString::fromLatin1(c3[i]), f1);
        b->setAutoDefault(false);
        Command3.add(i, b);
        row->addWidget(b);
    }
    Command3(cmd::Defaults)->setToolTip(QStringLiteral("Category defaults"));
    Command3(cmd::Balance)->setToolTip(QStringLiteral("Balance of Forces (Collision)"));
    in.grid()->addLayout(row, in.row() + 1, 0, 1, 3);
}

void frmCrush::buildCrushGrid() {
    auto* f2 = Frame.add(2, new QGroupBox(QStringLiteral("Plenka5 Measurements (Inches)"), page()));
    auto* g = new QGridLayout(f2);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(1);
    for (int i = 1; i <= CrushPoints; ++i) {
        g->addWidget(Label1.add(i, NewCell(f2, QStringLiteral("C") + TwoDigits(i))), i, 0);
        g->addWidget(Label.add(GridBase + i, NewInputCell(f2, GridBase + i)), i, 1);
        g->addWidget(Label3.add(i, NewCell(f2, QStringLiteral("L") + TwoDigits(i))), i, 2);
        // L01 is always 0: the first point is where positions are measured from.
        if (i == 1)
            g->addWidget(NewCell(f2, QStringLiteral("0")), i, 3);
        else
            g->addWidget(Label.add(GridBase + 20 + i, NewInputCell(f2, GridBase + 20 + i)), i, 3);
        if (i < CrushPoints) {
            // A segment's percentage sits between its two points.
            g->addWidget(Label.add(GridBase + 40 + i, NewInputCell(f2, GridBase + 40 + i)), i, 4);
            g->addWidget(Label6.add(i, NewCell(f2, QStringLiteral("%"))), i, 5);
        }
        // A reason names a cell by its row head, not by the cell beside it.
        if (i >= 2) bindings().nameInput(GridBase + 20 + i, QStringLiteral("L") + TwoDigits(i));
        if (i < CrushPoints)
            bindings().nameInput(GridBase + 40 + i, QStringLiteral("C%1-C%2 %").arg(TwoDigits(i), TwoDigits(i + 1)));
    }
    auto* c5 = new QPushButton(QStringLiteral("C5"), f2);
    c5->setObjectName(QStringLiteral("Command6"));
    c5->setAutoDefault(false);
    c5->setToolTip(QStringLiteral("Non-Linear Plenka5 Functions"));
    Command6 = c5;
    connect(c5, &QPushButton::clicked, this, [this] { Command6_Click(); });
    g->addWidget(c5, CrushPoints + 1, 0, 1, 2);
}

void frmCrush::buildZonePanel() {
    auto* f10 = Frame.add(10, new QGroupBox(QStringLiteral("Non-Linear Plenka5 Functions -  "), page()));
    auto* g = new QGridLayout(f10);
    g->setHorizontalSpacing(3);
    g->setVerticalSpacing(1);
    auto* units = new QHBoxLayout;
    for (auto [i, caption] :
         {std::pair{1, "Percent of \"C\" Measurement"}, std::pair{2, "Inches of \"C\" Measurement"}}) {
        auto* r = new QRadioButton(QString::fromLatin1(caption), f10);
        Option5.add(i, r);
        units->addWidget(r);
    }
    g->addLayout(units, 0, 0, 1, 13);
    const char* heads[] = {"Zone 1", "Zone 2", "Zone 3", "Factor 1", "Factor 2", "Factor 3"};
    for (int c = 0; c < 6; ++c) g->addWidget(NewCell(f10, QString::fromLatin1(heads[c])), 1, 1 + c);
    for (int i = 1; i <= CrushPoints; ++i) {
        g->addWidget(Label10.add(i, NewCell(f10, QStringLiteral("C") + TwoDigits(i))), i + 1, 0);
        for (int z = 0; z < 3; ++z) {
            // The percent and the inch cell of a zone share a place: one set shows.
            for (int k : {z * 20 + i, 60 + z * 20 + i}) {
                g->addWidget(Label.add(ZoneBase + k, NewInputCell(f10, ZoneBase + k)), i + 1, 1 + z);
                g->addWidget(Label.add(ZonePercentBase + k, NewInputCell(f10, ZonePercentBase + k)), i + 1, 4 + z);
            }
        }
    }
    f10->hide();
}

void frmCrush::buildPanels() {
    // Test collision data.
    auto* f6 = Frame.add(6, new QGroupBox(QStringLiteral("Test Collision Data"), page()));
    GridBuilder t(f6);
    const struct {
        int i, unit;
        const char* caption;
    } tests[] = {{41, 123, "Test Speed"},
                 {42, 124, "No Damage Speed (Bo)"},
                 {43, 125, "Average Crush - Enter 0 (Zero) to Compute"},
                 {44, 126, "Test Weight"},
                 {45, 127, "Test Damage Width"}};
    for (const auto& r : tests) {
        const InputRow row = t.input(Label, r.i, QString::fromLatin1(r.caption));
        Out.add(r.unit, row.unit);
    }
    t.button(Command, 6, QStringLiteral("OK"));
    Command(cmd::TestOk)->setEnabled(false);
    f6->hide();

    // Average crush.
    auto* f7 = Frame.add(7, new QGroupBox(QStringLiteral("Average Crush Computation"), page()));
    GridBuilder a(f7);
    a.input(Label, 46, QStringLiteral("Number of \"C\" measurements"));
    const InputRow m = a.input(Label, 47, QStringLiteral("C1"));
    Label106.add(out::MeasurementCaption, m.caption);
    Out.add(128, m.unit);
    a.button(Command, 5, QStringLiteral("ACCEPT   ENTRY"));
    f7->hide();
}

void frmCrush::buildResults() {
    // The note shown while there are no results.
    auto* f0 = Frame.add(0, new QGroupBox(QStringLiteral("Note (Click to remove)"), page()));
    GridBuilder n(f0);
    Label133.add(0,
                 n.text(QStringLiteral(
                     "Vehicle 1 and Vehicle 2 must be entered or Opened/Saved separately.   Enter data for Vehicle 2   "
                     "(after selecting Vehicle 2 in upper left corner)   for additional analysis information computed "
                     "and displayed as a result of second vehicle.")));
    Label133.add(1, n.text(QStringLiteral(
                        "Collision Force Errors are corrected by Clicking on Red Buttons to balance the Forces between "
                        "the vehicles.")));
    f0->setMinimumWidth(360);

    // Caution.
    auto* f8 = Frame.add(8, new QGroupBox(QStringLiteral("Caution Message"), page()));
    GridBuilder c(f8);
    // One line each, whatever the file name or angle they show: a line that wrapped
    // would move the multiplier input below them.
    for (int i = 107; i <= 114; ++i) Out.add(i, c.text({}))->setWordWrap(false);
    const char* choices[] = {"", "Use a MULTIPLIER of 2", "Use COMPUTED multiplier", "INPUT multiplier",
                             "RE-ENTER the PDOF"};
    for (int i = 1; i <= 4; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(choices[i]), f8);
        EOption.add(i, r);
        c.span(r);
    }
    c.input(Label, MultiplierInput, QStringLiteral("Multiplier"));
    bindings().showBoundField(MultiplierInput);
    c.button(Command, 7, QStringLiteral("Execute"));
    f8->hide();

    // COLM angles.
    auto* f9 = Frame.add(9, new QGroupBox(QStringLiteral("COLM Angles - LHCS/H - A1 = 0"), page()));
    GridBuilder ca(f9);
    for (int k = 0; k < 3; ++k) {
        const int i = in::ColmAngle2 + k;
        ca.input(Label, i, QStringLiteral("Angle %1").arg(k + 2), QStringLiteral("degrees"));
        // Kept as typed: the form never shows them anew, so a caption stays as entered.
        bindings().addInputFields({InputField(i, InputUnit::None, &ColmAngles[size_t(k)], InputField::Kind::Kept)});
    }
    auto* colmRow = new QHBoxLayout;
    for (auto [i, caption] : {std::pair{5, "Enter"}, std::pair{6, "Clear All"}, std::pair{7, "Compute"}}) {
        auto* b = new QPushButton(QString::fromLatin1(caption), f9);
        b->setAutoDefault(false);
        Command3.add(i, b);
        colmRow->addWidget(b);
    }
    ca.grid()->addLayout(colmRow, ca.row(), 0, 1, 3);
    f9->hide();

    // Balance of forces.
    Frame3 = new QGroupBox(QStringLiteral("Balance of Forces (Collision)"), page());
    GridBuilder b(Frame3);
    Label132.add(1, b.text({}));
    Label132.add(2, b.text(QStringLiteral("Additional  Vehicle Information Required")));
    const char* missing[] = {"None", "", "", "Crush Measurements", "Damage Width", "PDOF", "Weight"};
    for (int i : {0, 3, 4, 5, 6}) Label132.add(i, b.text(QString::fromLatin1(missing[i])));
    Text2 = new QLineEdit(QStringLiteral("Bo"), Frame3);
    Text2->setObjectName(QStringLiteral("Text2"));
    auto* entry = new QHBoxLayout;
    entry->addWidget(Text2);
    Out.add(130, new QLabel(Frame3));
    entry->addWidget(Out(out::BalanceUnit));
    for (auto [i, caption] : {std::pair{2, "OK"}, std::pair{3, "C"}}) {
        auto* p = new QPushButton(QString::fromLatin1(caption), Frame3);
        p->setAutoDefault(false);
        Command3.add(i, p);
        entry->addWidget(p);
    }
    b.grid()->addLayout(entry, b.row(), 0, 1, 3);
    // Below the entry row (the grid goes on after its last row).
    BalanceNote = GridBuilder(Frame3).text({});
    BalanceNote->setWordWrap(true);
    KeepMessageLineRoom(BalanceNote);
    Frame3->hide();

    // Exchange files of the outside vehicle-data program.
    FrameAS = new QGroupBox(QStringLiteral("ZezoVadur Vehicle Exchange Files"), page());
    GridBuilder x(FrameAS);
    x.button(Command2, 0,
             QStringLiteral("Calls ZezoVadur - Select the vehicles for the Zezovadur Vehicle Exchange files"));
    for (int i = 1; i <= ExchangeFileCount; ++i) {
        auto* p = new QPushButton(QStringLiteral("Vehicle %1").arg(i), FrameAS);
        p->setAutoDefault(false);
        Command2.add(i, p);
        x.grid()->addWidget(p, x.row() + i - 1, 0);
        auto* name = NewCell(FrameAS);
        LabelAS.add(i, name);
        x.grid()->addWidget(name, x.row() + i - 1, 1, 1, 2);
    }
    auto* close = new QPushButton(QStringLiteral("Close"), FrameAS);
    close->setAutoDefault(false);
    Command2.add(7, close);
    x.grid()->addWidget(close, x.row() + ExchangeFileCount, 0);
    FrameAS->hide();

    // Central collision: energies and barrier speeds, the display unit.
    auto* f3 = Frame.add(3, new QGroupBox(QStringLiteral("Central Collision "), page()));
    auto* g3 = new QGridLayout(f3);
    g3->addWidget(new QLabel(QStringLiteral("Vehicle"), f3), 0, 0);
    for (int i : {3, 4}) {
        auto* r = new QRadioButton(QString::number(i - 2), f3);
        r->setAutoExclusive(false);
        Vehicle.add(i, r);
        g3->addWidget(r, 0, i - 2);
    }
    g3->addWidget(new QLabel(QStringLiteral("Energy"), f3), 1, 0);
    g3->addWidget(Out.add(93, NewCell(f3)), 1, 1);
    g3->addWidget(Out.add(94, NewCell(f3)), 1, 2);
    g3->addWidget(new QLabel(QStringLiteral("EBS"), f3), 2, 0);
    g3->addWidget(Out.add(96, NewCell(f3)), 2, 1);
    g3->addWidget(Out.add(97, NewCell(f3)), 2, 2);
    auto* units = new QHBoxLayout;
    units->addWidget(new QLabel(QStringLiteral(" Display Units:"), f3));
    const char* speedUnits[] = {"NM/H", "f/s", "M/H ", "m/s", "K/H"};
    for (int i = 0; i <= 4; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(speedUnits[i]), f3);
        Option1.add(i, r);
        units->addWidget(r);
    }
    g3->addLayout(units, 3, 0, 1, 3);
    f3->hide();

    // The result table.
    auto* f4 = Frame.add(4, new QGroupBox(page()));
    auto* g4 = new QGridLayout(f4);
    g4->setVerticalSpacing(1);
    const struct {
        int caption, v1, v2;
        const char* text;
    } rows[] = {{100, 1001, 1003, "CoD (X) - Depth"},
                {100, 1002, 1004, "CoD (Y) - Width"},
                {100, 1005, 1006, "Damage Area"},
                {42, 43, 44, "Yaw Radius of Gyration"},
                {45, 46, 47, "Mass"},
                {48, 49, 50, "Inertia Moment (Mass*RG)"},
                {51, 52, 53, "Moment Arm (Length)"},
                {54, 55, 56, "Gamma (Y) Value"},
                {57, 58, 0, "Linear Impulse"},
                {60, 61, 62, "Collision Force"},
                {63, 64, 65, "Energy - Dissipated"},
                {66, 67, 68, "Delta T"},
                {69, 70, 71, "G (Acceleration Factor)"},
                {72, 73, 74, "Delta V (Angular)"},
                {75, 76, 77, "Delta V (Angular)"},
                {80, 84, 87, "Speed - Equivalent Barrier"},
                {81, 85, 86, "Delta V (Longitudinal)"},
                {82, 88, 89, "Delta V (Lateral)"},
                {0, 90, 91, "Delta V (Total)"},
                {59, 119, 0, "Energy - Dissipated (Total)"},
                {120, 121, 0, "Energy - Maximum Available"}};
    int r = 0;
    for (const auto& row : rows) {
        QLabel* caption = NewCell(f4, QString::fromLatin1(row.text));
        g4->addWidget(caption, r, 0);
        if (row.caption == 100) {
            g4->addWidget(Label100.add(row.v1 - 1000, NewCell(f4)), r, 1);
            g4->addWidget(Label100.add(row.v2 - 1000, NewCell(f4)), r, 2);
        } else {
            if (row.caption)
                Out.add(row.caption, caption);
            else
                Label83.add(0, caption);
            g4->addWidget(Out.add(row.v1, NewCell(f4)), r, 1);
            if (row.v2) g4->addWidget(Out.add(row.v2, NewCell(f4)), r, 2);
        }
        ++r;
    }
    // Buttons that balance the collision forces, beside the forces.
    auto* balance = new QHBoxLayout;
    for (int i = 0; i <= 2; ++i) {
        auto* p = new QPushButton(i == 0 ? QStringLiteral("=") : QString(), f4);
        p->setAutoDefault(false);
        Command7.add(i, p);
        balance->addWidget(p);
        p->hide();
    }
    g4->addLayout(balance, r++, 0, 1, 3);
    Out.add(78, NewCell(f4, QStringLiteral("Angles | (e) | Speed (Vc)")));
    g4->addWidget(Out(out::AnglesCaption), r, 0);
    Label79.add(0, NewCell(f4));
    Label79.add(1, NewCell(f4));
    g4->addWidget(Label79(out::ColmAnglesLine), r, 1);
    g4->addWidget(Label79(out::ColmClosingSpeed), r++, 2);
    Label83.add(out::ColmSpeeds12, NewCell(f4, QStringLiteral("V1 Speed | V2 Speed")));
    g4->addWidget(Label83(out::ColmSpeeds12), r, 0);
    g4->addWidget(LabelV.add(1, NewCell(f4)), r, 1);
    g4->addWidget(LabelV.add(2, NewCell(f4)), r++, 2);
    Label83.add(out::ColmSpeeds34, NewCell(f4, QStringLiteral("V3 Speed | V4 Speed")));
    g4->addWidget(Label83(out::ColmSpeeds34), r, 0);
    g4->addWidget(LabelV.add(3, NewCell(f4)), r, 1);
    g4->addWidget(LabelV.add(4, NewCell(f4)), r++, 2);
    f4->hide();
}

// ---- Life cycle -----------------------------------------------------------------------

void frmCrush::Form_Load() {
    for (int v : {1, 2}) V[size_t(v)].codComputed = true;
    CentroidMethod = 20;
    RecomputeOnCentroidPick = true;
    ZezoVadurInstalled = ExchangeProgramPath(vehiclePrograms().VehicleProgramsFolder).has_value();
    ShowZezoVadurButtons();
    // A case routed to the window goes to vehicle 1; AutoLoad fills each vehicle from
    // its last case otherwise. A routed case that could not be read (and said why)
    // leaves the last cases as they are: closing the window saves no empty vehicle over
    // them.
    QString handed = takeOpeningCase();
    for (int v : {1, 2}) {
        CurrentVehicle = v;
        Vehicle(v)->setChecked(true);
        const QString last = QStringLiteral("LastFile%1.crs").arg(v);
        if (handed.isEmpty() && handoverFlags().AutoLoadOn && FileLength(last) > 0) handed = last;
        // The vehicle names a file once it is read: a last case that could not be, and
        // was kept aside, is no file of the window (its title names none).
        VehicleFileNames[size_t(CurrentVehicle)] = QStringLiteral("Default FileName is LastFile%1").arg(v);
        if (handed.isEmpty()) continue;
        const QString name = std::exchange(handed, QString());
        if (!LoadCrsFile(name)) holdLastCases(name);
    }
    Vehicle_Click(cmd::Vehicle1);
}

void frmCrush::Form_Activate() {
    HelpAnchor = QStringLiteral("#Module29");
    HelpPdf = QStringLiteral("mocrs.pdf");
}

void frmCrush::Form_Unload(bool&) {
    // A PDOF that holds no number has no place in the file: the user chose to close
    // keeping the last cases as they were saved.
    if (!handoverFlags().AutoSaveOn || closeKeepsLastCase()) return;
    const int was = CurrentVehicle;
    for (int v : {1, 2}) {
        CurrentVehicle = v;
        SaveCrsFile(QStringLiteral("LastFile%1").arg(v));
    }
    CurrentVehicle = was;
}

void frmCrush::Form_Resize() {
    const Settings& s = currentSettings();
    leaveDiagram();  // a refresh shows the inputs
    Frame(panel::ColmAngles)->hide();
    TextS->hide();
    if (std::all_of(ColmAngles.begin(), ColmAngles.end(), [](const Quantity& a) { return a.nonZero(); })) {
        ColmPageEnabled = 1;
        enableHandOvers(true);
    }
    if (ZonePanelOpen) Command6_Click();
    // The caption: its base (up to the first "   " or "  |  "), then the file of each
    // vehicle that has one. The note of a vehicle never opened or saved ("Default
    // FileName is LastFile2") names no file and stays in the file-name box alone.
    QString title = caption();
    qsizetype cut = title.size();
    for (const QString& mark : {QStringLiteral("   "), QStringLiteral("  |  ")}) {
        const qsizetype at = title.indexOf(mark);
        if (at >= 0) cut = std::min(cut, at);
    }
    title = title.left(cut);
    for (int v : {1, 2}) {
        const QString& name = VehicleFileNames[size_t(v)];
        if (!name.isEmpty() && !name.startsWith(QLatin1String("Default FileName is")))
            title += QStringLiteral("   ") + name;
    }
    setCaption(title);
    const bool metric = s.on(opt::Metric);
    Frame(panel::Measurements)
        ->setTitle(metric ? QStringLiteral("Plenka5 Measurements (Centimeters)")
                          : QStringLiteral("Plenka5 Measurements (Inches)"));
    Frame(panel::Vehicle)
        ->setTitle(metric ? QStringLiteral("Plenka5 - Vehicle (Centimeters)")
                          : QStringLiteral("Plenka5 - Vehicle (Inches)"));
    // The weight's caption names its unit, and a reason names the input by it.
    const QString weightCaption = s.on(opt::Kilograms) ? QStringLiteral("Weight (kg)") : QStringLiteral("Weight (lb)");
    Out(out::WeightCaption)->setText(weightCaption);
    bindings().nameInput(in::Weight, weightCaption);
    if (sessionFlags().SuppressEvents) return;
    ComputeHold hold;
    CurrentVehicle = Vehicle(cmd::Vehicle2)->isChecked() ? 2 : 1;
    QPalette p = Label101->palette();
    p.setColor(QPalette::WindowText,
               CurrentVehicle == 1 ? QColor(192, 0, 0) : ToQColor(graphicsPalette().QbColorTable[6]));
    Label101->setPalette(p);
    Label101->setText(VehicleFileNames[size_t(CurrentVehicle)]);
    showCrushGrid();
    bindVehicleRows();
    for (int i = in::TestSpeed; i <= in::TestDamageWidth; ++i) showMainInput(i, vehicle(CurrentVehicle));
    for (int i = 1; i <= 4; ++i) {
        QRadioButton* r = Surf(i);
        r->setAutoExclusive(false);
        r->setChecked(cur().surface == i);
        r->setAutoExclusive(true);
    }
    for (int i : {123, 124, 130}) Out(i)->setText(LblSpeedPrimary(s));
    Out(out::TestWeightUnit)->setText(LblWeight(s));
    for (int i : {125, 127, 128}) Out(i)->setText(LblLengthIn(s));
    // The configured primary speed unit is the display unit until another is picked.
    int unit = 1;
    for (int i = 1; i <= 4; ++i)
        if (s.on(i)) unit = i;
    if (s.on(opt::SpeedKnots)) unit = 0;
    for (int i = 0; i <= 4; ++i) {
        QFont f = Option1(i)->font();
        f.setBold(i == unit);
        Option1(i)->setFont(f);
    }
    Option1(unit)->setChecked(true);
    hold.end();
    // The current vehicle's own inputs first: closing the test panel lays the edit box
    // over an input, which stores what the inputs show into the current vehicle, and
    // after a switch of vehicles they would still show the other one's.
    ShowVehicleInputs();
    TestPanelOpen = 1;
    Command_Click(cmd::TestCrash);
    ShowVehicleInputs();
    Label_Click(in::Description);
}

void frmCrush::Vehicle_Click(int index) {
    ShowZezoVadurButtons();
    Command1(cmd::ImportTransfer)->hide();
    CurrentVehicle = (index == 1 || index == 3) ? 1 : 2;
    for (int i : {1, 2, 3, 4}) {
        QRadioButton* r = Vehicle(i);
        const QSignalBlocker block(r);
        r->setAutoExclusive(false);
        r->setChecked((i == 1 || i == 3) == (CurrentVehicle == 1));
        r->setAutoExclusive(i <= 2);
    }
    for (int v : {1, 2}) {
        Check5(v)->setVisible(v == CurrentVehicle);
        Check4(v)->setVisible(v == CurrentVehicle);
    }
    BlankUnsetInputs();
    refresh();
    Command1(cmd::ImportLite)
        ->setText(QStringLiteral("Click to obtain ZezoVadur Lite vehicle data for Vehicle %1").arg(CurrentVehicle));
    Option5_Click(cur().crush.zoneUnit > 1 ? 2 : 1);
}

void frmCrush::ShowZezoVadurButtons() {
    Command1(cmd::ImportLiteData)->setVisible(ZezoVadurInstalled);
    Command1(cmd::ImportData)->setVisible(ZezoVadurInstalled);
    Command1(cmd::ImportLite)->setVisible(!ZezoVadurInstalled);
}

void frmCrush::HideZezoVadurButtons() {
    for (int i : {0, 3, 4}) Command1(i)->hide();
}

}  // namespace molvane::crush

#include "moc_crush_window.cpp"
