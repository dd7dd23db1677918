// The Z-STRIDE window laid out: the units' phase panels, the configuration, the vehicle
// tables, the turn and track frames, the live commands under the scene, and the binding
// table of every input.
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "animation/stride/stride_input_texts.h"
#include "animation/stride/stride_window.h"
#include "core/adf_request.h"
#include "core/current_settings.h"
#include "core/input_rules.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/value_label.h"

namespace molvane::zs {
namespace {

// The inputs' texts: plain numbers, speeds in the configured units, and the approach
// angle shown as typed (its field keeps 360 less it).
QString PlainNumber(double v, const Settings&) { return OrdinaryNumberText(v); }
QString PlainSpeed(double fps, const Settings& s) { return OrdinaryNumberText(FmtSpeedPrimary(fps, s).value); }
QString PlainAngle(double direction, const Settings&) { return OrdinaryNumberText(360 - direction); }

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

// A factor pick-up "f" sits beside its input, in place of the unit.
QPushButton* AddPickUp(ControlArray<QPushButton>& pickUps, GridBuilder& g, int index, const InputRow& row) {
    auto* pick = pickUps.add(index, new QPushButton(QStringLiteral("f"), g.container()));
    pick->setObjectName(QStringLiteral("Option7%1").arg(index));
    pick->setAutoDefault(false);
    pick->setToolTip(QStringLiteral("Click to Compute"));
    g.grid()->addWidget(pick, g.row() - 1, 2);
    row.unit->hide();
    return pick;
}

}  // namespace

// ---- Panels ------------------------------------------------------------------------------

void frmTDZSTRIDE::build() {
    const auto [root, left, right] = TwoColumns(this);
    buildUnitPanels(left);
    buildConfiguration(left);
    buildVehicleTables(right);
    buildTurnsAndTrack(right);
    for (int i : Command.indices()) connect(Command(i), &QPushButton::clicked, this, [this, i] { Command_Click(i); });
    for (int n : Option7.indices()) {
        Option7(n)->setCheckable(true);
        connect(Option7(n), &QPushButton::clicked, this, [this, n] {
            // Marked while its factor is asked for; unmarked when the request ends.
            requestDragFactor(n);
            Option7(n)->setChecked(adfRequest().AdfTargetIndex == n);
        });
    }

    buildLiveCommands();

    bindInputs();

    Picture1 = new PictureBox(page());
    Picture1->hide();
    Picture1->SetAutoRedraw(true);
    connect(Picture1, &PictureBox::MouseDown, this, &frmTDZSTRIDE::Picture1_MouseDown);
    connect(Picture1, &PictureBox::MouseMove, this, &frmTDZSTRIDE::Picture1_MouseMove);
}

// Each unit's phase panel: its phase, its count of inputs and its five inputs.
void frmTDZSTRIDE::buildUnitPanels(QBoxLayout* column) {
    const QString feet = LblLengthFt(currentSettings()), speed = LblSpeedPrimary(currentSettings());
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
        QPushButton* pick = AddPickUp(Option7, g, UnitInput(u, UnitFactor), factor);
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
        column->addWidget(Frame(Unit1Frame + u - 1));
    }
}

// The configuration: the vehicle count, the scene, the time frame and the commands.
void frmTDZSTRIDE::buildConfiguration(QBoxLayout* column) {
    const QString feet = LblLengthFt(currentSettings());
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
    column->addWidget(Frame(ConfigFrame));
}

// The vehicle tables: a row per vehicle under its "Vehicle n" button, a column per
// input under its heading and unit.
void frmTDZSTRIDE::buildVehicleTables(QBoxLayout* column) {
    const QString feet = LblLengthFt(currentSettings()), speed = LblSpeedPrimary(currentSettings());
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
    column->addWidget(table(
        SpecificationsFrame, QStringLiteral("Vehicle Specifications"), CrushCommand1, QString(),
        {{WidthInput, 1, 4, "Width", "Width of Vehicle", InputUnit::Length, ""},
         {LengthInput, 1, 4, "Length", "Length of Vehicle", InputUnit::Length, ""},
         {LaneWidthInput, 1, 4, "Lane Width", "Width of \"lane\" on which Vehicle is Traveling", InputUnit::Length, ""},
         {OffsetInput, 2, 4, "Offset", "Distance from Center of \"Lane\" of Vehicle 1", InputUnit::Length, ""}}));
    column->addWidget(table(
        ConditionsFrame, QStringLiteral("Initial Conditions"), RowHeadCommand1, QStringLiteral("Label Only"),
        {{AngleInput, 2, 4, "Angle", "Intercept (Heading) Angle", InputUnit::None, "deg"},
         {PrtInput, 1, 2, "PRT", "Time prior to commencing Accelerated Maneuver", InputUnit::None, "seconds"},
         {SpeedInput, 3, 4, "Speed", "Constant Speed", InputUnit::Speed, ""},
         {DistanceInput, 1, 4, "Distance", "Initial Distance from Central Reference Point", InputUnit::Length, ""}}));
}

// The turn manoeuvres of vehicles 1 and 2 and the post-impact track.
void frmTDZSTRIDE::buildTurnsAndTrack(QBoxLayout* column) {
    const QString feet = LblLengthFt(currentSettings());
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
                                           AddPickUp(Option7, g, TurnInput(set, TurnLateral), lateral)};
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
    // The turns stand last in their column: a manoeuvre's inputs coming and going (and
    // vehicle 2's frame in place of vehicle 1's) move no input below them.
    column->addWidget(Frame(TrackFrame));
    column->addWidget(Frame(Turn1Frame));
    column->addWidget(Frame(Turn2Frame));
}

// The live commands, shown under the animation while it runs.
void frmTDZSTRIDE::buildLiveCommands() {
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
}

// ---- Binding table -----------------------------------------------------------------------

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

}  // namespace molvane::zs
