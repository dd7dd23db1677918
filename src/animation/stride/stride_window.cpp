#include "animation/stride/stride_window.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <algorithm>
#include <cmath>

#include "animation/stride/stride_file.h"
#include "core/adf_request.h"
#include "core/anim_state.h"
#include "core/case_file.h"
#include "core/clock.h"
#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"
#include "forms/animation_runner.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/kept_room.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/open_save_dialog.h"
#include "forms/picture_box.h"
#include "vehicles/outline/crush_vehicle_file.h"
#include "vehicles/transfer/motion_analysis_file.h"

namespace molvane::zs {
namespace {

// The plain decimal text of a number: no leading blank, a zero before the point.
QString Plain(double v) {
    QString t = NumberText(v).trimmed();
    if (t.startsWith(QLatin1Char('.'))) t.prepend(QLatin1Char('0'));
    if (t.startsWith(QLatin1String("-."))) t.insert(1, QLatin1Char('0'));
    return t;
}

// The inputs' texts: plain numbers, lengths and speeds in the configured units, and
// the approach angle shown as typed (its field keeps 360 less it).
QString PlainNumber(double v, const Settings&) { return Plain(v); }
QString PlainLength(double feet, const Settings& s) { return Plain(FmtLengthFt(feet, s).value); }
QString PlainSpeed(double fps, const Settings& s) { return Plain(FmtSpeedPrimary(fps, s).value); }
QString PlainAngle(double direction, const Settings&) { return Plain(360 - direction); }

bool IsRadiusInput(int index) {
    for (int set = 1; set <= 3; ++set)
        if (index == TurnInput(set, TurnRadiusField)) return true;
    return false;
}

// Whether the file keeps an empty input as not given: a phase's distance, time and
// speeds, and a turn's radius (a radius of 0 is no radius: the turn goes by its lateral
// factor).
bool BlankInFile(int index) {
    for (int u = 1; u <= 2; ++u)
        for (UnitField f : {UnitDistance, UnitTime, UnitSpeedInitial, UnitSpeedFinal})
            if (index == UnitInput(u, f)) return true;
    return IsRadiusInput(index);
}

// What an empty input stands for where the file has no blank for it, as the field
// keeps it: the value the run computes with and the file writes.
double BlankStandsFor(int index) {
    // Vehicle 1's exit angle: a quarter turn.
    for (int set = 1; set <= 2; ++set)
        if (index == TurnInput(set, TurnAngleField)) return 90;
    // An approach angle of 0, kept as 360 less it.
    for (int v = 2; v <= MaxVehicles; ++v)
        if (index == AngleInput(v)) return 360;
    return 0;
}

}  // namespace

ModuleInfo frmTDZSTRIDE::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("ZSTRIDE");
    m.extensions = {QStringLiteral("zsd")};
    m.title = QStringLiteral("Time Distance Z-STRIDE");
    m.formName = QStringLiteral("frmTDZSTRIDE");
    m.menu = {QStringLiteral("mnuMOTimeZS"), QStringLiteral("Z - STRIDE - Animation"), QStringLiteral("mnuMOTime"),
              QStringLiteral("ZSTRIDE (%1) - Z-STRIDE")};
    m.openFilters = {QStringLiteral("Time/Distance Z-STRIDE (*.zsd) files")};
    m.dialogTitle = QStringLiteral("Z-STRIDE File");
    m.dialogFilter = QStringLiteral("Z-STRIDE (*.zsd) files|*.zsd");
    m.helpPdf = QStringLiteral("mozsd.pdf");
    m.helpAnchor = QStringLiteral("#Module54");
    // An open window takes a handed-over case as its load would.
    m.receive = &ReceiveHandedOverCase<frmTDZSTRIDE>;
    return m;
}

frmTDZSTRIDE::frmTDZSTRIDE(QWidget* parent) : Form(parent) {
    flowPanelsIntoRoom();
    ApplyModuleInfo(*this, moduleInfo());
    setCaption(QStringLiteral("Time Distance Z-STRIDE"));
    build();
    showVehicleRows();
    runner = new AnimationRunner(this);
    // Frames are never closer than 10 ms; 1/100 s frames are held to the clock.
    runner->setInterval(10);
    runner->setMaxFrames(100000000);
    runner->setFrame([this](double, int) { return frame(); });
    connect(this, &Form::unloaded, this, [this] {
        repeatAt_.reset();
        if (run_.running()) run_.requestStop();
    });
}

frmTDZSTRIDE::~frmTDZSTRIDE() = default;

void frmTDZSTRIDE::build() {
    const auto [root, left, right] = TwoColumns(this);
    const QString feet = LblLengthFt(currentSettings()), speed = LblSpeedPrimary(currentSettings());
    // A factor pick-up "f" sits beside its input, in place of the unit.
    auto pickUp = [this](GridBuilder& g, int index, const InputRow& row) {
        auto* pick = Option7.add(index, new QPushButton(QStringLiteral("f"), g.container()));
        pick->setObjectName(QStringLiteral("Option7%1").arg(index));
        pick->setAutoDefault(false);
        pick->setToolTip(QStringLiteral("Click to Compute"));
        g.grid()->addWidget(pick, g.row() - 1, 2);
        row.unit->hide();
        return pick;
    };

    for (int u = 1; u <= 2; ++u) {
        GridBuilder g(Frame.add(Unit1Frame + u - 1, new QGroupBox(QStringLiteral("Input - Unit %1").arg(u), this)));
        // The unit's phase: one choice, an option in each of three arrays.
        QButtonGroup* phase = g.options(Option1, {{u, QStringLiteral("Deceleration")}});
        g.options(Option2, {{u, QStringLiteral("Acceleration")}}, phase);
        g.options(Option3, {{u, QStringLiteral("Constant Velocity")}}, phase);
        Label0.add(u, g.text(QStringLiteral("Inputs:  (2 of 4)")))
            ->setStyleSheet(QStringLiteral("border: 1px solid transparent;"));  // see MarkInputCount
        const InputRow factor = g.input(Label, UnitInput(u, UnitFactor), QStringLiteral("Factor"), {},
                                        QStringLiteral("Required (Adjusted for grade and braking)"));
        QPushButton* pick = pickUp(g, UnitInput(u, UnitFactor), factor);
        const InputRow distance = g.input(Label, UnitInput(u, UnitDistance), QStringLiteral("Distance"), feet);
        bindings().addUnitLabel(distance.unit, InputUnit::Length);
        const InputRow time = g.input(Label, UnitInput(u, UnitTime), QStringLiteral("Time"), QStringLiteral("seconds"),
                                      QStringLiteral("Required (Adjusted for grade and braking)"));
        unitRows_[u] = {factor.caption, factor.value, pick,       distance.caption, distance.value,
                        distance.unit,  time.caption, time.value, time.unit};
        bindings().addUnitLabel(
            g.input(Label, UnitInput(u, UnitSpeedInitial), QStringLiteral("Speed (Initial)"), speed).unit,
            InputUnit::Speed);
        bindings().addUnitLabel(g.input(Label, UnitInput(u, UnitSpeedFinal), QStringLiteral("Speed (final)"), speed,
                                        QStringLiteral("Required (Adjusted for grade and braking)"))
                                    .unit,
                                InputUnit::Speed);
        // Both units' panels caption their rows alike: a reason names the unit too.
        const char* names[] = {"Factor", "Distance", "Time", "Speed (Initial)", "Speed (final)"};
        for (int f = UnitFactor; f <= UnitSpeedFinal; ++f)
            bindings().nameInput(UnitInput(u, UnitField(f)),
                                 QStringLiteral("Unit %1 ").arg(u) + QString::fromLatin1(names[f]));
        for (auto* group : {&Option1, &Option2, &Option3}) {
            QRadioButton* o = (*group)(u);
            const std::int16_t mode = group == &Option1 ? 1 : group == &Option2 ? 2 : 3;
            connect(o, &QRadioButton::clicked, this, [this, u, mode] { SetPhaseMode(u, mode); });
        }
        left->addWidget(Frame(Unit1Frame + u - 1));
    }

    GridBuilder cfg(Frame.add(ConfigFrame, new QGroupBox(QStringLiteral("Z-STRIDE - Configuration"), this)));
    // The vehicle count, the centre choice and the time frame are groups of their own.
    auto group = [this](std::initializer_list<int> indices) {
        auto* g = new QButtonGroup(this);
        for (int i : indices) g->addButton(Option4(i));
        for (int i : indices) connect(Option4(i), &QRadioButton::clicked, this, [this, i] { Option4_Click(i); });
    };
    cfg.text(QStringLiteral("Total Number of Vehicles"));
    {
        auto* row = new QWidget(Frame(ConfigFrame));
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        for (int n = 2; n <= 4; ++n) h->addWidget(Option4.add(n, new QRadioButton(QString::number(n), row)));
        h->addStretch();
        cfg.span(row);
    }
    group({2, 3, 4});
    bindings().addUnitLabel(cfg.input(Label, ZoomInput, QStringLiteral("Zoom"), feet).unit, InputUnit::Length);
    bindings().addUnitLabel(cfg.input(Label, HorizontalInput, QStringLiteral("Horizontal"), feet).unit,
                            InputUnit::Length);
    bindings().addUnitLabel(cfg.input(Label, VerticalInput, QStringLiteral("Vertical"), feet).unit, InputUnit::Length);
    cfg.input(Label, TotalTimeInput, QStringLiteral("Total Time"), QStringLiteral("seconds"),
              QStringLiteral("Total Animation Time"));
    Label4 = cfg.text(QStringLiteral("C.R. Point"));
    Label4->setToolTip(QStringLiteral("Central Reference Point from which distances are measured"));
    cfg.options(Option4,
                {{CenterAutoOption, QStringLiteral("Auto")}, {CenterCentredOption, QStringLiteral("Centered")}});
    group({CenterAutoOption, CenterCentredOption});
    cfg.text(QStringLiteral("Time Frame"))
        ->setToolTip(QStringLiteral("Time Interval at which vehicles are repositioned"));
    {
        // One option per time-step code 1..3.
        cfg.options(Option4, {{TimeFrameOption1, QStringLiteral("1/100")},
                              {TimeFrameOption1 + 1, QStringLiteral("1/1000")},
                              {TimeFrameOption1 + 2, QStringLiteral("1/10000")}});
        group({TimeFrameOption1, TimeFrameOption1 + 1, TimeFrameOption1 + 2});
    }
    cfg.check(Check1, AutoTimeCheck, QStringLiteral("Auto Time (1/10000)"))
        ->setToolTip(QStringLiteral("Slows Animation prior to Termination"));
    cfg.check(Check1, StopAtFinalCheck, QStringLiteral("Terminate Motion at Final Speed"));
    for (int i : {AutoTimeCheck, StopAtFinalCheck})
        connect(Check1(i), &QCheckBox::clicked, this, [this] {
            Case.AutoTime = Check1(AutoTimeCheck)->isChecked();
            Case.StopAtFinalSpeed = Check1(StopAtFinalCheck)->isChecked();
        });
    cfg.button(Command, AnimationCommand, QStringLiteral("Animation"))->setToolTip(QStringLiteral("Start Animation"));
    cfg.button(Command, OpenCommand, QStringLiteral("Open .ZSD File"));
    cfg.button(Command, SaveCommand, QStringLiteral("Save .ZSD File"));
    cfg.span(checkNP());
    cfg.span(frameNP());
    left->addWidget(Frame(ConfigFrame));

    // The vehicle tables: a row per vehicle under its "Vehicle n" button, a column per
    // input under its heading and unit.
    struct Column {
        int (*input)(int v);  // the input of vehicle v
        int from, to;         // vehicles that have the input
        const char* heading;
        const char* tip;
        InputUnit unit;
        const char* unitText;
    };
    auto table = [&](int frame, const QString& title, int firstButton, const QString& buttonTip,
                     std::initializer_list<Column> columns) {
        auto* box = Frame.add(frame, new QGroupBox(title, this));
        auto* g = new QGridLayout(box);
        int col = 1;
        for (const Column& c : columns) {
            auto* head = new QLabel(QString::fromLatin1(c.heading), box);
            head->setToolTip(QString::fromLatin1(c.tip));
            g->addWidget(head, 0, col, Qt::AlignHCenter);
            auto* unit = new QLabel(QString::fromLatin1(c.unitText), box);
            if (c.unit != InputUnit::None) {
                unit->setText(c.unit == InputUnit::Length ? feet : speed);
                bindings().addUnitLabel(unit, c.unit);
            }
            g->addWidget(unit, 1, col, Qt::AlignHCenter);
            for (int v = c.from; v <= c.to; ++v) {
                auto* value = new ValueLabel(box);
                const int index = c.input(v);
                value->setObjectName(QStringLiteral("Label%1").arg(index));
                value->setToolTip(QString::fromLatin1(c.tip));
                Label.add(index, value);
                g->addWidget(value, v + 1, col);
                vehicleRows_[v].push_back(value);
            }
            ++col;
        }
        for (int v = 1; v <= 4; ++v) {
            auto* b = Command.add(firstButton + v - 1, new QPushButton(QStringLiteral("Vehicle %1").arg(v), box));
            b->setAutoDefault(false);
            if (!buttonTip.isEmpty()) b->setToolTip(buttonTip);
            g->addWidget(b, v + 1, 0);
            vehicleRows_[v].push_back(b);
        }
        return box;
    };
    right->addWidget(table(
        SpecificationsFrame, QStringLiteral("Vehicle Specifications"), CrushCommand1, QString(),
        {{WidthInput, 1, 4, "Width", "Width of Vehicle", InputUnit::Length, ""},
         {LengthInput, 1, 4, "Length", "Length of Vehicle", InputUnit::Length, ""},
         {LaneWidthInput, 1, 4, "Lane Width", "Width of \"lane\" on which Vehicle is Traveling", InputUnit::Length, ""},
         {OffsetInput, 2, 4, "Offset", "Distance from Center of \"Lane\" of Vehicle 1", InputUnit::Length, ""}}));
    right->addWidget(table(
        ConditionsFrame, QStringLiteral("Initial Conditions"), RowHeadCommand1, QStringLiteral("Label Only"),
        {{AngleInput, 2, 4, "Angle", "Intercept (Heading) Angle", InputUnit::None, "deg"},
         {PrtInput, 1, 2, "PRT", "Time prior to commencing Accelerated Maneuver", InputUnit::None, "seconds"},
         {SpeedInput, 3, 4, "Speed", "Constant Speed", InputUnit::Speed, ""},
         {DistanceInput, 1, 4, "Distance", "Initial Distance from Central Reference Point", InputUnit::Length, ""}}));

    // Vehicle 1's turns (sets 1 and 2) and vehicle 2's (set 3): one frame is shown at
    // a time, switched by the two check boxes.
    // Each set in a frame of its own: the captions are the same for every set.
    auto turnSet = [&](GridBuilder& parent, int set) {
        GridBuilder g = parent.frame(Frame, TurnSetFrame1 + set - 1, QString());
        auto row = [&](TurnField f, const QString& caption, const QString& unit, const QString& tip) {
            const InputRow r = g.input(Label, TurnInput(set, f), caption, unit, tip);
            turnRows_[set][f] = {r.caption, r.value, r.unit};
            return r;
        };
        const InputRow lateral =
            row(TurnLateral, QStringLiteral("Lateral  f"), {},
                QStringLiteral("Acceleration Factor Perpendicular to the Initial Direction of Motion"));
        // The pick-up goes with its input.
        if (set <= 2)
            turnRows_[set][TurnLateral] = {lateral.caption, lateral.value,
                                           pickUp(g, TurnInput(set, TurnLateral), lateral)};
        // A turn is given by its lateral factor "or" by its radius (the word goes with
        // the radius).
        QLabel* orText = nullptr;
        if (set <= 2) {
            orText = new QLabel(QStringLiteral("or"), g.container());
            g.grid()->addWidget(orText, g.row() - 1, 3);
        }
        bindings().addUnitLabel(
            row(TurnRadiusField, QStringLiteral("Radius"), feet, QStringLiteral("Radius of turn")).unit,
            InputUnit::Length);
        if (orText) turnRows_[set][TurnRadiusField].push_back(orText);
        row(TurnAngleField, QStringLiteral("Angle"), QStringLiteral("deg"),
            QStringLiteral("Angle of Exit from Turn measured from the Horizontal"));
        bindings().addUnitLabel(
            row(TurnMaxDist, QStringLiteral("Max Dist"), feet,
                QStringLiteral("Perpendicular Distance allowed for the Maneuver - Negative = UP (Left Turn)"))
                .unit,
            InputUnit::Length);
        row(TurnTime, QStringLiteral("Time"), QStringLiteral("seconds"),
            QStringLiteral("From Start of Animation to Start of Maneuver"));
    };
    GridBuilder turns(Frame.add(Turn1Frame, new QGroupBox(QStringLiteral("Vehicle 1 (Turn Maneuvers)"), this)));
    turns.options(Option6, {{TurnNoneOption, QStringLiteral("None")},
                            {TurnSwerveOption, QStringLiteral("Swerve")},
                            {TurnReturnOneOption, QStringLiteral("S && R (1)")},
                            {TurnReturnTwoOption, QStringLiteral("S && R (2)")},
                            {TurnReturnSwerveOption, QStringLiteral("S && R && S")}});
    Option6(TurnSwerveOption)->setToolTip(QStringLiteral("Swerve or turn - Use Angle to control exit"));
    Option6(TurnReturnOneOption)->setToolTip(QStringLiteral("Swerve & Return - 1 maneuver only"));
    Option6(TurnReturnTwoOption)->setToolTip(QStringLiteral("Swerve & Return - 2 separate maneuvers"));
    Option6(TurnReturnSwerveOption)->setToolTip(QStringLiteral("Swerve & Return & Swerve - 2 separate maneuvers"));
    for (int k = TurnNoneOption; k <= TurnReturnSwerveOption; ++k)
        connect(Option6(k), &QRadioButton::clicked, this, [this, k] { Option6_Click(k); });
    turnSet(turns, 1);
    turnSet(turns, 2);
    QCheckBox* vehicle2Frame = turns.check(Check2, Vehicle2FrameCheck, QStringLiteral("Check for Vehicle 2"));
    // Offered only while vehicle 2 runs along vehicle 1: its row stays, so the panels
    // below never move when it comes and goes.
    KeepRoomWhenHidden(vehicle2Frame);

    GridBuilder turn2(Frame.add(Turn2Frame, new QGroupBox(QStringLiteral("Vehicle 2 (Turn Only)"), this)));
    // "Swerve" and "None" are the two choices of vehicle 2; they exclude each other
    // within their frame, apart from vehicle 1's options.
    turn2.options(Option6,
                  {{Vehicle2SwerveOption, QStringLiteral("Swerve")}, {Vehicle2NoneOption, QStringLiteral("None")}});
    for (int k : {Vehicle2SwerveOption, Vehicle2NoneOption})
        connect(Option6(k), &QRadioButton::clicked, this, [this, k] { Option6_Click(k); });
    turnSet(turn2, 3);
    turn2.check(Check2, Vehicle1FrameCheck, QStringLiteral("Check for Vehicle 1"));
    for (int i : {Vehicle2FrameCheck, Vehicle1FrameCheck})
        connect(Check2(i), &QCheckBox::clicked, this, [this, i] { Check2_Click(i); });

    GridBuilder track(
        Frame.add(TrackFrame, new QGroupBox(QStringLiteral("Post Impact Track (Motion Analysis File)"), this)));
    for (int v = 1; v <= 2; ++v) {
        const InputRow r = track.input(Label, DepartureInput(v), QStringLiteral("Initial Departure Angle %1").arg(v),
                                       QStringLiteral("deg"));
        departureRows_[v] = {r.caption, r.value, r.unit};
    }
    for (int v = 1; v <= 2; ++v) track.button(Command, TrackCommand(v), QStringLiteral("Vehicle %1").arg(v));
    track.check(Check1, PlotTrackCheck, QStringLiteral("Plot Track"));
    showTrackInputs();
    for (int i : Command.indices()) connect(Command(i), &QPushButton::clicked, this, [this, i] { Command_Click(i); });
    // The turns stand last in their column: a manoeuvre's inputs coming and going (and
    // vehicle 2's frame in place of vehicle 1's) move no input below them.
    right->addWidget(Frame(TrackFrame));
    right->addWidget(Frame(Turn1Frame));
    right->addWidget(Frame(Turn2Frame));
    for (int n : Option7.indices()) {
        Option7(n)->setCheckable(true);
        connect(Option7(n), &QPushButton::clicked, this, [this, n] {
            // Marked while its factor is asked for; unmarked when the request ends.
            requestDragFactor(n);
            Option7(n)->setChecked(adfRequest().AdfTargetIndex == n);
        });
    }

    // The live commands, shown under the animation while it runs.
    const struct {
        int index;
        const char* caption;
        const char* tip;
    } live[] = {{PauseButton, "Pause", "Toggles Pause/Resume"},
                {RepeatButton, "Repeat", "Allows program to Auto ReStart again at Completion"},
                {StartButton, "Start", "Allows program to Start again at Completion"},
                {TimeButton, "Time (I)", "Changes Time Increment"},
                {ZoomInButton, "Zoom +", "Zooms in on Scene"},
                {ZoomOutButton, "Zoom -", "Zooms out on Scene"},
                {UpButton, "Up", "Moves Scene:  Up"},
                {DownButton, "Down", "Moves Scene:  Down"},
                {LeftButton, "Left", "Moves Scene:  Left"},
                {RightButton, "Right", "Moves Scene:  Right"},
                {OutlineButton, "Generic", "Toggles Scale/Generic Vehicles (if loaded)"},
                {DamageButton, "Damage", "Toggles Damage on Scale Vehicles (if loaded)"},
                {PageButton, "V3/ V4", "Toggles between Vehicles 1 & 2 and 3 & 4 (if applicable)"}};
    // They lie in one row under the scene, made visible with it.
    // Two rows, so every caption shows whole in a window no wider than its inputs.
    LiveBar = new QWidget(page());
    LiveBar->setAutoFillBackground(true);
    auto* bar = new QGridLayout(LiveBar);
    bar->setContentsMargins(2, 2, 2, 2);
    int placed = 0;
    for (const auto& c : live) {
        auto* b = Command1.add(c.index, new QPushButton(QString::fromLatin1(c.caption), LiveBar));
        b->setToolTip(QString::fromLatin1(c.tip));
        b->setAutoDefault(false);
        bar->addWidget(b, placed / 7, placed % 7);
        ++placed;
    }
    showRepeat();
    LiveBar->hide();
    for (int i : Command1.indices())
        connect(Command1(i), &QPushButton::clicked, this, [this, i] { Command1_Click(i); });

    bindInputs();

    Picture1 = new PictureBox(page());
    Picture1->hide();
    Picture1->SetAutoRedraw(true);
    connect(Picture1, &PictureBox::MouseDown, this, &frmTDZSTRIDE::Picture1_MouseDown);
    connect(Picture1, &PictureBox::MouseMove, this, &frmTDZSTRIDE::Picture1_MouseMove);
}

void frmTDZSTRIDE::bindInputs() {
    // The binding table: every input bound to its field of the case. The inputs show
    // plain numbers (a zero before the point) in the units configured.
    std::vector<InputField> fields;
    auto bind = [&](int index, InputUnit unit, Quantity* field, ShowFormat format) {
        fields.emplace_back(index, unit, field, InputField::Kind::Input, format);
    };
    auto length = [&](int index, Quantity* field) { bind(index, InputUnit::Length, field, PlainLength); };
    auto number = [&](int index, Quantity* field) { bind(index, InputUnit::None, field, PlainNumber); };
    StrideCase& c = Case;
    for (int v = 1; v <= MaxVehicles; ++v) {
        length(WidthInput(v), &c.VehicleWidth[v]);
        length(LengthInput(v), &c.VehicleLength[v]);
        length(LaneWidthInput(v), &c.LaneWidth[v]);
        length(DistanceInput(v), &c.StartDistance[v]);
        if (v >= 2) {
            length(OffsetInput(v), &c.LaneOffset[v]);
            // The direction is kept as 360 less the angle typed.
            InputField angle(AngleInput(v), InputUnit::None, &c.ApproachDirection[v], InputField::Kind::Input,
                             PlainAngle);
            angle.conversion.keptPerTyped = -1;
            angle.conversion.keptOffset = 360;
            fields.push_back(angle);
        }
        if (v <= 2) {
            number(PrtInput(v), &c.Prt[v]);
            number(DepartureInput(v), &c.DepartureAngle[v]);
        }
        if (v >= 3) bind(SpeedInput(v), InputUnit::Speed, &c.VehicleSpeed[v], PlainSpeed);
    }
    for (int set = 1; set <= 3; ++set) {
        number(TurnInput(set, TurnLateral), &c.TurnLateralFactor[set]);
        length(TurnInput(set, TurnRadiusField), &c.TurnRadius[set]);
        // Vehicle 1's exit angle has an input in each of its sets; one is on show.
        number(TurnInput(set, TurnAngleField), set == 3 ? &c.TurnAngle2 : &c.TurnAngle1);
        length(TurnInput(set, TurnMaxDist), &c.TurnMaxOffset[set]);
        number(TurnInput(set, TurnTime), &c.TurnStartTime[set]);
    }
    length(ZoomInput, &c.ZoomDistance);
    length(HorizontalInput, &c.HorizontalOffset);
    length(VerticalInput, &c.VerticalOffset);
    // A total time is a time: 0 runs without a limit, and the file keeps no time below
    // it (it reads one as the default), so a total time below 0 stands with its reason.
    InputField total(TotalTimeInput, InputUnit::None, &c.TotalTime, InputField::Kind::Input, PlainNumber);
    total.limits.check = [](double kept) { return kept < 0 ? rule::MustNotBeBelowZero() : QString(); };
    fields.push_back(total);
    for (int u = 1; u <= 2; ++u) {
        // The factor is typed as a factor of g whatever the acceleration unit.
        number(UnitInput(u, UnitFactor), &c.PhaseFactor[u]);
        length(UnitInput(u, UnitDistance), &c.Unit[u].distance);
        number(UnitInput(u, UnitTime), &c.Unit[u].time);
        bind(UnitInput(u, UnitSpeedInitial), InputUnit::Speed, &c.Unit[u].initialSpeed, PlainSpeed);
        bind(UnitInput(u, UnitSpeedFinal), InputUnit::Speed, &c.Unit[u].finalSpeed, PlainSpeed);
    }
    for (InputField& f : fields) {
        if (!BlankInFile(f.index)) {
            // The file has no blank here: an empty input is what the run computes with and
            // the file holds, and the input says so until it shows it.
            f.meaning.blankTakenAs = BlankStandsFor(f.index);
        } else if (IsRadiusInput(f.index)) {
            // A radius of 0 is none: the turn goes by its lateral factor, and the file
            // keeps it as not given.
            f.meaning.zeroCountsAsNotGiven = true;
        }
    }
    bindings().addInputFields(fields);
}

void frmTDZSTRIDE::Form_Load() {
    if (Case.VehicleCount == 0) Option4(TimeFrameOption1)->setChecked(true);
    ShowAllInputs();
    Label_Click(UnitInput(1, UnitFactor));
}

void frmTDZSTRIDE::Form_Resize() {
    // The stored values keep their full precision: the fill only shows them.
    ShowAllInputs();
}

void frmTDZSTRIDE::Form_Unload(bool&) {
    // A running animation ends before the case is saved as the last case.
    RepeatOn = false;
    stopAnimation();
}

void frmTDZSTRIDE::stopAnimation() {
    repeatAt_.reset();
    if (run_.running()) {
        run_.requestStop();
        run_.frame(Case, now());
    }
    replaying_ = false;
    runner->stop();
}

void frmTDZSTRIDE::showCenterChoice() {
    const bool off = Case.ZoomDistance.or0() == 0;
    for (QWidget* w : {static_cast<QWidget*>(Label4), static_cast<QWidget*>(Option4(CenterAutoOption)),
                       static_cast<QWidget*>(Option4(CenterCentredOption))})
        w->setVisible(off);
}

void frmTDZSTRIDE::showViewInputs() {
    // The live commands move the view in the case; the inputs follow when it moved.
    const Settings& s = currentSettings();
    for (const auto& [index, field] : {std::pair{int(ZoomInput), &Case.ZoomDistance},
                                       {int(HorizontalInput), &Case.HorizontalOffset},
                                       {int(VerticalInput), &Case.VerticalOffset}}) {
        const QString shown = field->given() ? PlainLength(field->or0(), s) : QString();
        if (Label(index)->caption() != shown) bindings().setBound(index, *field);
    }
}

double frmTDZSTRIDE::now() const {
    if (const auto& clock = currentClock()) return clock->monotonicSeconds();
    return 0;
}

void frmTDZSTRIDE::Check2_Click(int index) {
    Check2(index == Vehicle2FrameCheck ? Vehicle1FrameCheck : Vehicle2FrameCheck)->setChecked(false);
    ShowTurnFrame();
}

void frmTDZSTRIDE::applyTurnFrameChecks() {
    const bool vehicle2 = Check2(Vehicle2FrameCheck)->isChecked();
    if (vehicle2) Check2(Vehicle1FrameCheck)->setChecked(false);
    Frame(Turn1Frame)->setVisible(!vehicle2);
    Frame(Turn2Frame)->setVisible(vehicle2);
}

void frmTDZSTRIDE::ShowTurnFrame() {
    applyTurnFrameChecks();
    // A turn choice moves the editor to the first turn input on show.
    editAfter(TurnInput(1, TurnLateral) - 1);
}

void frmTDZSTRIDE::editAfter(int index) {
    // The next input on show by number (the walk's group comes in reading order).
    std::vector<int> shown = inputGroup(-1);
    std::sort(shown.begin(), shown.end());
    const auto next = std::upper_bound(shown.begin(), shown.end(), index);
    if (next != shown.end())
        Label_Click(*next);
    else if (!shown.empty())
        Label_Click(shown.front());
}

void frmTDZSTRIDE::Option6_Click(int index) {
    if (index == Vehicle2SwerveOption || index == Vehicle2NoneOption) {
        // Vehicle 2's choice touches neither vehicle 1's turn type nor its inputs.
        Case.Vehicle2Swerve = index == Vehicle2SwerveOption;
        showVehicle2TurnInputs();
        ShowTurnFrame();
        return;
    }
    static constexpr std::array<std::int16_t, 5> Type{TurnNone, TurnSwerve, TurnSwerveReturn, TurnSwerveReturn,
                                                      TurnSwerveReturnSwerve};
    static constexpr std::array<std::int16_t, 5> Sets{0, 1, 2, 2, 2};
    if (index < TurnNoneOption || index > TurnReturnSwerveOption) return;
    Case.TurnType1 = Type[index];
    Case.TurnSets = Sets[index];
    if (index == TurnSwerveOption || index == TurnReturnOneOption) {
        // One manoeuvre: the second set's lateral factor, maximum offset and time are
        // cleared to 0, their inputs left empty until the inputs are shown again.
        for (TurnField f : {TurnLateral, TurnMaxDist, TurnTime}) {
            bindings().storeBound(TurnInput(2, f), 0);
            Label(TurnInput(2, f))->setCaption(QString());
        }
    }
    ShowTurnInputs();
    ShowTurnFrame();
}

void frmTDZSTRIDE::showTurnInput(int set, int field, bool shown) {
    for (QWidget* w : turnRows_[set][field])
        if (w) w->setVisible(shown);
    // A set's frame shows with its inputs: none on show, no empty box.
    bool any = false;
    for (int f = TurnLateral; f <= TurnTime; ++f)
        for (QWidget* w : turnRows_[set][f]) any = any || (w && !w->isHidden());
    Frame(TurnSetFrame1 + set - 1)->setVisible(any);
}

void frmTDZSTRIDE::ShowTurnInputs() {
    // Inputs of vehicle 1's two sets: lateral f, radius, angle, max dist, time.
    int option = TurnNoneOption;
    for (int k = TurnNoneOption; k <= TurnReturnSwerveOption; ++k)
        if (Option6(k)->isChecked()) option = k;
    for (int set = 1; set <= 2; ++set)
        for (int f = TurnLateral; f <= TurnTime; ++f) showTurnInput(set, f, option != TurnNoneOption);
    if (option == TurnNoneOption) return;
    if (option < TurnReturnTwoOption)
        for (TurnField f : {TurnLateral, TurnMaxDist, TurnTime}) showTurnInput(2, f, false);
    const bool firstRadius = Case.TurnType1 == TurnSwerve;
    const bool secondRadius = Case.TurnType1 >= TurnSwerveReturnSwerve;
    for (TurnField f : {TurnRadiusField, TurnAngleField}) {
        showTurnInput(1, f, firstRadius);
        showTurnInput(2, f, secondRadius);
    }
}

void frmTDZSTRIDE::showVehicle2TurnInputs() {
    // Vehicle 2's set (lateral f, radius, angle, max dist, time) only while it swerves.
    const bool swerve = Option6(Vehicle2SwerveOption)->isChecked();
    for (int f = TurnLateral; f <= TurnTime; ++f) showTurnInput(3, f, swerve);
}

void frmTDZSTRIDE::ShowTurnFrameChoice() {
    // Vehicle 2's turn frame is offered only while its path runs along vehicle 1's.
    const bool along = Vehicle2AlongVehicle1(Case);
    QCheckBox* choice = Check2(Vehicle2FrameCheck);
    if (!along) choice->setChecked(false);
    choice->setVisible(along);
    applyTurnFrameChecks();
}

void frmTDZSTRIDE::ShowAllInputs() {
    const StrideCase& c = Case;
    bindings().showInputsInUnits();
    for (int u = 1; u <= 2; ++u) {
        if (c.PhaseMode[u] < 1) Case.PhaseMode[u] = PhaseAcceleration;
        const std::int16_t mode = Case.PhaseMode[u];
        (mode == PhaseDeceleration ? Option1 : mode == PhaseAcceleration ? Option2 : Option3)(u)->setChecked(true);
        showUnitRows(u);
    }
    Option4(TimeFrameOption(std::clamp<int>(c.TimeStepCode, 1, 3)))->setChecked(true);
    Option4(c.CenterMode == 1 ? CenterCentredOption : CenterAutoOption)->setChecked(true);
    if (c.VehicleCount >= 2 && c.VehicleCount <= MaxVehicles) {
        Option4(c.VehicleCount)->setChecked(true);
        Option4_Click(c.VehicleCount);
    }
    showVehicleRows();
    showCenterChoice();
    Check1(AutoTimeCheck)->setChecked(c.AutoTime);
    Check1(StopAtFinalCheck)->setChecked(c.StopAtFinalSpeed);
    // Both swerve-and-return choices store turn type 2 with two sets; it reopens as two manoeuvres.
    Option6(std::clamp<int>(c.TurnType1, 0, 3) + (c.TurnType1 >= TurnSwerveReturn ? 1 : 0))->setChecked(true);
    ShowTurnInputs();
    Option6(c.Vehicle2Swerve ? Vehicle2SwerveOption : Vehicle2NoneOption)->setChecked(true);
    showVehicle2TurnInputs();
    ShowTurnFrameChoice();
    for (int v = 1; v <= MaxVehicles; ++v)
        Command(CrushCommand(v))->setToolTip(c.CrushFile[v].isEmpty() ? QStringLiteral("N/A") : c.CrushFile[v]);
    for (int v = 1; v <= 2; ++v)
        Command(TrackCommand(v))->setToolTip(c.TrackFile[v].isEmpty() ? QStringLiteral("N/A") : c.TrackFile[v]);
    showTrackInputs();
    MarkInputCount();
}

SolveStatus frmTDZSTRIDE::solve() {
    // The window shows no results of its own: a keystroke marks a unit whose count of
    // inputs is not two; the run solves again when it starts.
    MarkInputCount();
    return SolveUnitPhases(Case, currentSettings().Gravity).status;
}

void frmTDZSTRIDE::MarkInputCount() {
    for (int u = 1; u <= 2; ++u) {
        QLabel* l = Label0(u);
        // A count to correct stands out in dark text on light red, readable; the border
        // is always there (see-through when the count is right), so the rows below
        // never move by its width.
        l->setStyleSheet(UnitInputCountRight(Case, u)
                             ? QStringLiteral("color: red; border: 1px solid transparent;")
                             : QStringLiteral("color: black; background: #ff5555; border: 1px solid;"));
    }
}

void frmTDZSTRIDE::showUnitRows(int unit) {
    // At a constant velocity only the two speeds are inputs.
    const bool constant = Case.PhaseMode[unit] == PhaseConstantVelocity;
    for (QWidget* w : unitRows_[unit]) w->setVisible(!constant);
    Label0(unit)->setText(constant ? QStringLiteral("Inputs: (2 of 2)") : QStringLiteral("Inputs: (2 of 4)"));
}

void frmTDZSTRIDE::SetPhaseMode(int unit, std::int16_t mode) {
    Case.PhaseMode[unit] = mode;
    showUnitRows(unit);
    Label_Click(UnitInput(unit, mode == PhaseConstantVelocity ? UnitSpeedInitial : UnitFactor));
}

void frmTDZSTRIDE::showVehicleRows() {
    // The rows of vehicles 3 and 4 go with the count; their values stay stored. Before a
    // count is chosen the file keeps vehicles 1 and 2 alone, and so only their rows show:
    // nothing typed on show is left out of a save.
    for (int v = 3; v <= MaxVehicles; ++v)
        for (QWidget* w : vehicleRows_[v]) w->setVisible(Case.VehicleCount >= v);
}

void frmTDZSTRIDE::Option4_Click(int index) {
    if (index >= 2 && index <= MaxVehicles) {
        Case.VehicleCount = std::int16_t(index);
        showVehicleRows();
    }
    // Hidden while the zoom is on, the centre choice keeps its last value.
    if (Option4(CenterAutoOption)->isChecked()) Case.CenterMode = 0;
    if (Option4(CenterCentredOption)->isChecked()) Case.CenterMode = 1;
    for (int code = 1; code <= 3; ++code)
        if (Option4(TimeFrameOption(code))->isChecked()) Case.TimeStepCode = std::int16_t(code);
}

void frmTDZSTRIDE::inputChanged(int index, const QString&, double) {
    // The form has kept the value in its field; what a change does besides. A number
    // still being typed offers the choices a word there offers, not those of the number
    // typed on the way.
    asTheSolveSeesIt([this, index] {
        if (index == AngleInput2) ShowTurnFrameChoice();
        if (index == ZoomInput) showCenterChoice();
    });
}

bool frmTDZSTRIDE::animationShown() const { return Picture1 && Picture1->isVisible(); }

bool frmTDZSTRIDE::beginRun() {
    // The scene's ground and colours: the graphics scheme configured now.
    ApplyGraphicsScheme(*Picture1, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    // A radius input that holds a value gives its turn by the radius.
    const RadiusInputs radii = RadiiGiven(Case);
    if (!run_.start(Case, currentSettings().Gravity, radii, now())) {
        QApplication::beep();
        return false;
    }
    vehicles_ = ReadSceneVehicles(Case);
    panel_ = ReadoutPanel();
    marks_ = SceneMarks();
    panelPage_ = PanelPage34;
    PanelVehicleLabels(panel_, Case, PanelPage34, currentSettings());
    ShowRunSettings(panel_, Case, run_.state(), currentSettings());
    ShowReadouts(panel_, Case, run_.state(), PanelPage34, currentSettings());
    return true;
}

bool frmTDZSTRIDE::StartAnimation() {
    // A repeat wait in progress goes on to its own next run.
    if (run_.running() || replaying_ || repeatAt_) return false;
    if (!animationShown()) EditBeforeRun = editLabelIndex();
    if (!beginRun()) return false;
    if (TextS) TextS->hide();
    const QRect r = coverRect();
    // The inputs go while the animation stands in their place.
    for (QGroupBox* f : inputFrames()) f->hide();
    const int barHeight = LiveBar->sizeHint().height();
    Picture1->setGeometry(r.adjusted(0, 0, 0, -barHeight));
    LiveBar->setGeometry(r.x(), r.bottom() - barHeight + 1, r.width(), barHeight);
    Picture1->show();
    Picture1->raise();
    LiveBar->show();
    LiveBar->raise();
    Command1(StartButton)->setEnabled(false);
    Command1(PauseButton)->setText(QStringLiteral("Pause"));
    runner->start();
    return true;
}

bool frmTDZSTRIDE::frame() {
    if (repeatAt_) {
        // The wait between repeated runs is a state of the runner, timed on its clock.
        if (!RepeatOn || isUnloaded()) {
            repeatAt_.reset();
            Command1(StartButton)->setEnabled(true);
            return false;
        }
        if (now() < *repeatAt_) return true;
        repeatAt_.reset();
        if (beginRun()) return true;
        Command1(StartButton)->setEnabled(true);
        return false;
    }
    if (replaying_) {
        bool beep = false;
        if (replay_.step(now(), &beep))
            DrawReplayFigures(*Picture1, Case, run_.state().view, vehicles_, replay_.figures());
        if (beep) QApplication::beep();
        if (!replay_.finished()) return true;
        replaying_ = false;
        return endRun();
    }
    bool drawn = false;
    const bool more = run_.frame(Case, now(), &drawn);
    if (run_.takeBeep()) QApplication::beep();
    showViewInputs();
    if (drawn) {
        if (panelPage_ != PanelPage34) {
            panelPage_ = PanelPage34;
            PanelVehicleLabels(panel_, Case, PanelPage34, currentSettings());
        }
        if (Case.OutlineMode == 1 && CrushFileMissing(Case)) {
            // A crush file gone during the run: generic figures from here on; the
            // "Scale" command can switch back.
            Case.OutlineMode = 0;
            Command1(OutlineButton)->setText(QStringLiteral("Scale"));
        }
        ShowRunSettings(panel_, Case, run_.state(), currentSettings());
        ShowReadouts(panel_, Case, run_.state(), PanelPage34, currentSettings());
        // A frame clears the marks sketched over the last one.
        Picture1->SetAutoRedraw(true);
        DrawStrideFrame(*Picture1, Case, run_.state(), vehicles_, panel_, marks_);
    }
    if (more) return true;
    if (Check1(PlotTrackCheck)->isChecked() && !isUnloaded()) {
        // The tracks are read again for every replay; it starts where the run left
        // vehicles 1 and 2.
        std::array<Track, 3> tracks{};
        for (int v = 1; v <= 2; ++v)
            if (!Case.TrackFile[v].isEmpty()) tracks[v] = TrackOf(ReadMotionAnalysisFileAt(Case.TrackFile[v]));
        const std::array<ScenePlace, 5> at = PlaceOnGrid(Case, run_.state());
        replay_.start(tracks, DepartureAngles(Case), {0, at[1].x, at[2].x}, {0, at[1].y, at[2].y},
                      run_.state().view.viewScale, now());
        replaying_ = true;
        return true;
    }
    return endRun();
}

bool frmTDZSTRIDE::endRun() {
    if (RepeatOn && !isUnloaded()) {
        repeatAt_ = now() + RepeatWaitSeconds;
        return true;
    }
    Command1(StartButton)->setEnabled(true);
    return false;
}

void frmTDZSTRIDE::PauseOrResume() {
    if (runner->state() == AnimState::Running) {
        runner->pause();
        Command1(PauseButton)->setText(QStringLiteral("Resume"));
    } else if (runner->state() == AnimState::Paused) {
        runner->resume();
        Command1(PauseButton)->setText(QStringLiteral("Pause"));
    } else if (animationShown()) {
        StartAnimation();
    }
}

void frmTDZSTRIDE::StopAndReturn() {
    RepeatOn = false;
    showRepeat();
    stopAnimation();
    Command1(StartButton)->setEnabled(true);
    ShowInputPanels();
    // A factor pick-up asked for before the run is no longer marked.
    if (const int n = adfRequest().AdfTargetIndex; n > 0 && Option7(n)) Option7(n)->setChecked(false);
}

std::vector<QGroupBox*> frmTDZSTRIDE::inputFrames() const {
    return {Frame(Unit1Frame),      Frame(Unit1Frame + 1), Frame(ConfigFrame), Frame(SpecificationsFrame),
            Frame(ConditionsFrame), Frame(TrackFrame),     Frame(Turn1Frame),  Frame(Turn2Frame)};
}

void frmTDZSTRIDE::ShowInputPanels() {
    Picture1->hide();
    LiveBar->hide();
    for (QGroupBox* f : inputFrames())
        if (f != Frame(Turn1Frame) && f != Frame(Turn2Frame)) f->show();
    applyTurnFrameChecks();
    ShowAllInputs();
    // The turn frame of the input edited before the run: vehicle 1's below vehicle 2's
    // turn inputs; from there on the frame stays as it was.
    if (EditBeforeRun < TurnSet3Input) {
        Check2(Vehicle2FrameCheck)->setChecked(false);
        Check2_Click(Vehicle1FrameCheck);
    } else {
        Check2_Click(Vehicle2FrameCheck);
    }
    // The window may have been resized while the animation stood in the panels' place.
    layOutForSize();
    editAfter(EditBeforeRun - 1);
}

void frmTDZSTRIDE::showRepeat() {
    // Light cyan while repeating ("Stop" ends it), light green otherwise.
    QPushButton* b = Command1(RepeatButton);
    b->setText(RepeatOn ? QStringLiteral("Stop") : QStringLiteral("Repeat"));
    b->setStyleSheet(RepeatOn ? QStringLiteral("background-color: #c0ffff;")
                              : QStringLiteral("background-color: #c0ffc0;"));
}

void frmTDZSTRIDE::Picture1_MouseDown(int button, int, double x, double y) {
    FreehandDown(*Picture1, button, x, y);
    if (button != 2) {
        RepeatOn = false;
        showRepeat();
    }
    if (button == 1) return;
    if (button == 2)
        PauseOrResume();
    else
        StopAndReturn();
}

void frmTDZSTRIDE::Picture1_MouseMove(int button, int, double x, double y) {
    if (FreehandMove(*Picture1, button, x, y)) return;
    // Over the read-out panel the speed captions tell which speed they show.
    if (button == 0) Picture1->setToolTip(PanelTipAt(panel_, x, y, PanelLeft));
}

void frmTDZSTRIDE::Command1_Click(int index) {
    switch (index) {
        case StartButton:
            Command_Click(AnimationCommand);
            return;
        case RepeatButton:
            // Repeat only sets the mode; a new run follows the end of the current one.
            RepeatOn = !RepeatOn;
            showRepeat();
            if (RepeatOn && !run_.running()) StartAnimation();
            return;
        case PauseButton:
            PauseOrResume();
            return;
        case TimeButton:
            Case.TimeStepCode = StrideRun::NextTimeStepCode(Case.TimeStepCode);
            run_.post(LiveCommand::TimeIncrement);
            return;
        case ZoomInButton:
            run_.post(LiveCommand::ZoomIn);
            return;
        case ZoomOutButton:
            run_.post(LiveCommand::ZoomOut);
            return;
        case UpButton:
            run_.post(LiveCommand::Up);
            return;
        case DownButton:
            run_.post(LiveCommand::Down);
            return;
        case LeftButton:
            run_.post(LiveCommand::Left);
            return;
        case RightButton:
            run_.post(LiveCommand::Right);
            return;
        case OutlineButton:
            Case.OutlineMode = std::int16_t(Case.OutlineMode == 1 ? 0 : 1);
            Command1(OutlineButton)
                ->setText(Case.OutlineMode == 1 ? QStringLiteral("Generic") : QStringLiteral("Scale"));
            run_.post(LiveCommand::Outline);
            return;
        case DamageButton:
            Case.DamageOn = !Case.DamageOn;
            run_.post(LiveCommand::Damage);
            return;
        case PageButton:
            if (Case.VehicleCount < 3) return;
            PanelPage34 = !PanelPage34;
            Command1(PageButton)->setText(PanelPage34 ? QStringLiteral("V1 / V2") : QStringLiteral("V3 / V4"));
            run_.post(LiveCommand::Page34);
            return;
        default:
            return;
    }
}

bool frmTDZSTRIDE::Form_KeyPress(int ascii) {
    if (!animationShown()) return Form::Form_KeyPress(ascii);
    // Esc and Ctrl+Q act as the middle button on the scene, Space as the right one.
    if (ascii == 27 || ascii == 17) {
        Picture1_MouseDown(4, 0, 0, 0);
        return true;
    }
    if (ascii == 32) {
        Picture1_MouseDown(2, 0, 0, 0);
        return true;
    }
    return Form::Form_KeyPress(ascii);
}

void frmTDZSTRIDE::Command_Click(int index) {
    if (index == AnimationCommand) {
        StartAnimation();
        return;
    }
    if (index == OpenCommand) {
        openCaseCommand();
        return;
    }
    if (index == SaveCommand) {
        saveCaseCommand();
        return;
    }
    const bool track = index >= TrackCommand1 && index < TrackCommand1 + 2;
    const bool crush = index >= CrushCommand1 && index < CrushCommand1 + MaxVehicles;
    if (!track && !crush) return;  // the row heads only label their rows
    const int v = track ? index - TrackCommand1 + 1 : index - CrushCommand1 + 1;
    FileDialogRequest request;
    request.open = true;
    request.filter =
        track ? QStringLiteral("Motion Analysis (*.spn) files|*.spn") : QStringLiteral("Crush (*.crs) files|*.crs");
    request.ext = track ? QStringLiteral("SPN") : QStringLiteral("CRS");
    request.title = QStringLiteral("Vehicle%1  -  %2")
                        .arg(v)
                        .arg(track ? QStringLiteral("Motion Analysis File") : QStringLiteral("Crush File"));
    const QString name = Dialog(request);
    if (track)
        PickTrackFile(v, name);
    else
        PickCrushFile(v, name);
}

void frmTDZSTRIDE::PickCrushFile(int v, const QString& path) {
    if (v < 1 || v > MaxVehicles) return;
    Case.CrushFile[v] = path;
    Command(CrushCommand(v))->setToolTip(path.isEmpty() ? QStringLiteral("N/A") : path);
    if (path.isEmpty()) return;
    const CrushVehicleRead r = ReadCrushVehicleFile(path);
    if (!r.opened) return;  // the inputs keep what they show
    const Settings& s = currentSettings();
    const CrushSize size = CrushFileSize(r.vehicle);
    // The width is kept at the configured decimals and shown with them ("6.2500"), the
    // length as it is.
    double width = FmtLengthFt(size.width, s).display;
    const QString widthText = FormatDecimals(width, s);
    const QString lengthText = Plain(FmtLengthFt(size.length, s).display);
    for (const auto& [index, text] : {std::pair{WidthInput(v), widthText}, {LengthInput(v), lengthText}}) {
        bindings().setBound(index, KeptInUnit(InputUnit::Length, Val(text), s));
        Label(index)->setCaption(text);
    }
}

void frmTDZSTRIDE::PickTrackFile(int v, const QString& path) {
    if (v < 1 || v > 2) return;
    Case.TrackFile[v] = path;
    Command(TrackCommand(v))->setToolTip(path.isEmpty() ? QStringLiteral("N/A") : path);
    showTrackInputs();
    // On to the first input on show after the last turn set: the departure angle just
    // shown, as a rule.
    editAfter(TurnInput(3, TurnTime));
}

void frmTDZSTRIDE::showTrackInputs() {
    // A vehicle's departure angle belongs to its track: it shows while one is picked,
    // and "Plot Track" while either is.
    bool any = false;
    for (int v = 1; v <= 2; ++v) {
        const bool picked = !Case.TrackFile[v].isEmpty();
        for (QWidget* w : departureRows_[v]) w->setVisible(picked);
        any = any || picked;
    }
    Check1(PlotTrackCheck)->setVisible(any);
}

bool frmTDZSTRIDE::fileHasBlankFor(int index) const {
    if (BlankInFile(index)) return true;
    // A vehicle beyond the count is not written at all: nothing of it reaches the file.
    for (int v = std::max<int>(Case.VehicleCount + 1, 3); v <= MaxVehicles; ++v)
        for (int i : {WidthInput(v), LengthInput(v), LaneWidthInput(v), OffsetInput(v), AngleInput(v), SpeedInput(v),
                      DistanceInput(v)})
            if (index == i) return true;
    return false;
}

void frmTDZSTRIDE::readCase(CaseReader& reader) {
    // Read first, then apply: a file that cannot be read keeps the case on show.
    lastReadOk_ = AnimationFile::read(reader, Case);
}

void frmTDZSTRIDE::writeCase(CaseWriter& writer) {
    OrderTurnSets(Case);
    // The layout holds only the vehicles counted: a case saved before a count was
    // chosen keeps what was typed for vehicles 1 and 2.
    if (Case.VehicleCount < 2) {
        StrideCase two = Case;
        two.VehicleCount = 2;
        AnimationFile::write(writer, two);
        return;
    }
    AnimationFile::write(writer, Case);
}

void frmTDZSTRIDE::dragFactorDone(int index) {
    Form::dragFactorDone(index);
    if (QPushButton* b = Option7(index)) b->setChecked(false);
}

void frmTDZSTRIDE::caseLoaded() {
    ShowAllInputs();
    Label_Click(UnitInput(1, UnitFactor));
}

std::vector<FormView> frmTDZSTRIDE::layoutViews() {
    return {{QStringLiteral("inputs"), [] {}},
            {QStringLiteral("vehicle 2 turns"),
             [this] {
                 Check2(Vehicle2FrameCheck)->setChecked(true);
                 Check2_Click(Vehicle2FrameCheck);
             }},
            {QStringLiteral("post-impact tracks"), [this] {
                 // Both tracks named (the files are read only when a run replays them).
                 for (int v = 1; v <= 2; ++v) PickTrackFile(v, QStringLiteral("Vehicle%1.spn").arg(v));
             }}};
}

}  // namespace molvane::zs

#include "moc_stride_window.cpp"
