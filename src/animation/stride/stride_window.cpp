#include "animation/stride/stride_window.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <cmath>

#include "animation/stride/stride_file.h"
#include "core/case_file.h"
#include "core/clock.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/program_context.h"
#include "core/units.h"
#include "forms/animation_runner.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/open_save_dialog.h"
#include "forms/picture_box.h"
#include "vehicles/outline/crush_vehicle_file.h"

namespace molvane::zs {
namespace {

// Input indices of the window.
constexpr int WidthInput = 5, LengthInput = 9, LaneWidthInput = 13, OffsetInput = 16;  // + vehicle
constexpr int AngleInput = 20, PrtInput = 24, SpeedInput = 28, DistanceInput = 32;     // + vehicle
constexpr int ZoomInput = 55, HorizontalInput = 56, VerticalInput = 57, TotalTimeInput = 58;
constexpr int UnitFirstInput = 60;                // unit u: 5u + 55 factor, +1 distance, +2 time, +3 Vi, +4 Vf
constexpr int TurnSetInput[4] = {0, 37, 42, 47};  // lateral f, radius, angle, max dist, time

int UnitOf(int index) { return index >= 65 ? 2 : 1; }

// The plain decimal text of a number: no leading blank, a zero before the point.
QString Plain(double v) {
    QString t = NumberText(v).trimmed();
    if (t.startsWith(QLatin1Char('.'))) t.prepend(QLatin1Char('0'));
    if (t.startsWith(QLatin1String("-."))) t.insert(1, QLatin1Char('0'));
    return t;
}

double Length(double v) {
    InLengthFt(v, ctx().settings);
    return v;
}
double Speed(double v) {
    InSpeed(v, ctx().settings);
    return v;
}
QString ShowLength(double feet) { return Plain(FmtLengthFt(feet, ctx().settings).value); }
QString ShowSpeed(double fps) { return Plain(FmtSpeedPrimary(fps, ctx().settings).value); }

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
    ApplyModuleInfo(*this, moduleInfo());
    setCaption(QStringLiteral("Time Distance Z-STRIDE"));
    build();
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
    const QString feet = LblLengthFt(ctx().settings), speed = LblSpeedPrimary(ctx().settings);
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
        GridBuilder g(Frame.add(u, new QGroupBox(QStringLiteral("Input - Unit %1").arg(u), this)));
        g.options(Option1, {{u, QStringLiteral("Deceleration")}});
        g.options(Option2, {{u, QStringLiteral("Acceleration")}});
        g.options(Option3, {{u, QStringLiteral("Constant Velocity")}});
        Label0.add(u, g.text(QStringLiteral("Inputs:  (2 of 4)")))
            ->setStyleSheet(QStringLiteral("border: 1px solid transparent;"));  // see MarkInputCount
        const int base = 5 * u + 55;
        const InputRow factor = g.input(Label, base, QStringLiteral("Factor"), {},
                                        QStringLiteral("Required (Adjusted for grade and braking)"));
        QPushButton* pick = pickUp(g, base, factor);
        const InputRow distance = g.input(Label, base + 1, QStringLiteral("Distance"), feet);
        addUnitLabel(distance.unit, InputUnit::Length);
        const InputRow time = g.input(Label, base + 2, QStringLiteral("Time"), QStringLiteral("seconds"),
                                      QStringLiteral("Required (Adjusted for grade and braking)"));
        unitRows_[u] = {factor.caption, factor.value, pick,       distance.caption, distance.value,
                        distance.unit,  time.caption, time.value, time.unit};
        addUnitLabel(g.input(Label, base + 3, QStringLiteral("Speed (Initial)"), speed).unit, InputUnit::Speed);
        addUnitLabel(g.input(Label, base + 4, QStringLiteral("Speed (final)"), speed,
                             QStringLiteral("Required (Adjusted for grade and braking)"))
                         .unit,
                     InputUnit::Speed);
        for (auto* group : {&Option1, &Option2, &Option3}) {
            QRadioButton* o = (*group)(u);
            const std::int16_t mode = group == &Option1 ? 1 : group == &Option2 ? 2 : 3;
            connect(o, &QRadioButton::clicked, this, [this, u, mode] { SetPhaseMode(u, mode); });
        }
        left->addWidget(Frame(u));
    }

    GridBuilder cfg(Frame.add(11, new QGroupBox(QStringLiteral("Z-STRIDE - Configuration"), this)));
    // The vehicle count, the centre choice and the time frame are groups of their own.
    auto group = [this](std::initializer_list<int> indices) {
        auto* g = new QButtonGroup(this);
        for (int i : indices) g->addButton(Option4(i));
        for (int i : indices) connect(Option4(i), &QRadioButton::clicked, this, [this, i] { Option4_Click(i); });
    };
    cfg.text(QStringLiteral("Total Number of Vehicles"));
    {
        auto* row = new QWidget(Frame(11));
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        for (int n = 2; n <= 4; ++n) h->addWidget(Option4.add(n, new QRadioButton(QString::number(n), row)));
        h->addStretch();
        cfg.span(row);
    }
    group({2, 3, 4});
    addUnitLabel(cfg.input(Label, ZoomInput, QStringLiteral("Zoom"), feet).unit, InputUnit::Length);
    addUnitLabel(cfg.input(Label, HorizontalInput, QStringLiteral("Horizontal"), feet).unit, InputUnit::Length);
    addUnitLabel(cfg.input(Label, VerticalInput, QStringLiteral("Vertical"), feet).unit, InputUnit::Length);
    cfg.input(Label, TotalTimeInput, QStringLiteral("Total Time"), QStringLiteral("seconds"),
              QStringLiteral("Total Animation Time"));
    Label4 = cfg.text(QStringLiteral("C.R. Point"));
    Label4->setToolTip(QStringLiteral("Central Reference Point from which distances are measured"));
    cfg.options(Option4, {{6, QStringLiteral("Auto")}, {7, QStringLiteral("Centered")}});
    group({6, 7});
    cfg.text(QStringLiteral("Time Frame"))
        ->setToolTip(QStringLiteral("Time Interval at which vehicles are repositioned"));
    cfg.options(Option4,
                {{8, QStringLiteral("1/100")}, {9, QStringLiteral("1/1000")}, {10, QStringLiteral("1/10000")}});
    group({8, 9, 10});
    cfg.check(Check1, 0, QStringLiteral("Auto Time (1/10000)"))
        ->setToolTip(QStringLiteral("Slows Animation prior to Termination"));
    cfg.check(Check1, 1, QStringLiteral("Terminate Motion at Final Speed"));
    for (int i = 0; i <= 1; ++i)
        connect(Check1(i), &QCheckBox::clicked, this, [this] {
            Case.AutoTime = Check1(0)->isChecked();
            Case.StopAtFinalSpeed = Check1(1)->isChecked();
        });
    cfg.button(Command, 0, QStringLiteral("Animation"))->setToolTip(QStringLiteral("Start Animation"));
    cfg.button(Command, 11, QStringLiteral("Open .ZSD File"));
    cfg.button(Command, 12, QStringLiteral("Save .ZSD File"));
    cfg.span(checkNP());
    cfg.span(frameNP());
    left->addWidget(Frame(11));

    // The vehicle tables: a row per vehicle under its "Vehicle n" button, a column per
    // input under its heading and unit.
    struct Column {
        int base;      // the input of vehicle v is base + v
        int from, to;  // vehicles that have the input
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
                addUnitLabel(unit, c.unit);
            }
            g->addWidget(unit, 1, col, Qt::AlignHCenter);
            for (int v = c.from; v <= c.to; ++v) {
                auto* value = new ValueLabel(box);
                const int index = c.base + v;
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
    right->addWidget(
        table(10, QStringLiteral("Vehicle Specifications"), 1, QString(),
              {{WidthInput - 1, 1, 4, "Width", "Width of Vehicle", InputUnit::Length, ""},
               {LengthInput - 1, 1, 4, "Length", "Length of Vehicle", InputUnit::Length, ""},
               {LaneWidthInput - 1, 1, 4, "Lane Width", "Width of \"lane\" on which Vehicle is Traveling",
                InputUnit::Length, ""},
               {OffsetInput, 2, 4, "Offset", "Distance from Center of \"Lane\" of Vehicle 1", InputUnit::Length, ""}}));
    right->addWidget(table(
        0, QStringLiteral("Initial Conditions"), 5, QStringLiteral("Label Only"),
        {{AngleInput, 2, 4, "Angle", "Intercept (Heading) Angle", InputUnit::None, "deg"},
         {PrtInput, 1, 2, "PRT", "Time prior to commencing Accelerated Maneuver", InputUnit::None, "seconds"},
         {SpeedInput, 3, 4, "Speed", "Constant Speed", InputUnit::Speed, ""},
         {DistanceInput, 1, 4, "Distance", "Initial Distance from Central Reference Point", InputUnit::Length, ""}}));

    // Vehicle 1's turns (sets 1 and 2) and vehicle 2's (set 3): one frame is shown at
    // a time, switched by the two check boxes.
    // Each set in a frame of its own: the captions are the same for every set.
    auto turnSet = [&](GridBuilder& parent, int set) {
        GridBuilder g = parent.frame(Frame, 16 + set, QString());
        const int b = TurnSetInput[set];
        auto keep = [&](int index, const InputRow& row) {
            turnRows_[index - 36] = {row.caption, row.value, row.unit};
            return row;
        };
        const InputRow lateral =
            keep(b, g.input(Label, b, QStringLiteral("Lateral  f"), {},
                            QStringLiteral("Acceleration Factor Perpendicular to the Initial Direction of Motion")));
        // The pick-up goes with its input.
        if (set <= 2) turnRows_[b - 36] = {lateral.caption, lateral.value, pickUp(g, b, lateral)};
        // A turn is given by its lateral factor "or" by its radius (the word goes with
        // the radius).
        QLabel* orText = nullptr;
        if (set <= 2) {
            orText = new QLabel(QStringLiteral("or"), g.container());
            g.grid()->addWidget(orText, g.row() - 1, 3);
        }
        const InputRow radius = g.input(Label, b + 1, QStringLiteral("Radius"), feet, QStringLiteral("Radius of turn"));
        addUnitLabel(radius.unit, InputUnit::Length);
        turnRows_[b + 1 - 36] = {radius.caption, radius.value, radius.unit};
        if (orText) turnRows_[b + 1 - 36].push_back(orText);
        keep(b + 2, g.input(Label, b + 2, QStringLiteral("Angle"), QStringLiteral("deg"),
                            QStringLiteral("Angle of Exit from Turn measured from the Horizontal")));
        addUnitLabel(
            keep(b + 3,
                 g.input(Label, b + 3, QStringLiteral("Max Dist"), feet,
                         QStringLiteral("Perpendicular Distance allowed for the Maneuver - Negative = UP (Left Turn)")))
                .unit,
            InputUnit::Length);
        keep(b + 4, g.input(Label, b + 4, QStringLiteral("Time"), QStringLiteral("seconds"),
                            QStringLiteral("From Start of Animation to Start of Maneuver")));
    };
    GridBuilder turns(Frame.add(3, new QGroupBox(QStringLiteral("Vehicle 1 (Turn Maneuvers)"), this)));
    turns.options(Option6, {{0, QStringLiteral("None")},
                            {1, QStringLiteral("Swerve")},
                            {2, QStringLiteral("S && R (1)")},
                            {3, QStringLiteral("S && R (2)")},
                            {4, QStringLiteral("S && R && S")}});
    Option6(1)->setToolTip(QStringLiteral("Swerve or turn - Use Angle to control exit"));
    Option6(2)->setToolTip(QStringLiteral("Swerve & Return - 1 maneuver only"));
    Option6(3)->setToolTip(QStringLiteral("Swerve & Return - 2 separate maneuvers"));
    Option6(4)->setToolTip(QStringLiteral("Swerve & Return & Swerve - 2 separate maneuvers"));
    for (int k = 0; k <= 4; ++k) connect(Option6(k), &QRadioButton::clicked, this, [this, k] { Option6_Click(k); });
    turnSet(turns, 1);
    turnSet(turns, 2);
    turns.check(Check2, 1, QStringLiteral("Check for Vehicle 2"));
    {
        // Offered only while vehicle 2 runs along vehicle 1: its row stays, so the
        // panels below never move when it comes and goes.
        QSizePolicy p = Check2(1)->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        Check2(1)->setSizePolicy(p);
    }
    right->addWidget(Frame(3));

    GridBuilder turn2(Frame.add(9, new QGroupBox(QStringLiteral("Vehicle 2 (Turn Only)"), this)));
    // "Swerve" and "None" are the two choices of vehicle 2; they exclude each other
    // within their frame, apart from vehicle 1's options.
    turn2.options(Option6, {{8, QStringLiteral("Swerve")}, {9, QStringLiteral("None")}});
    for (int k : {8, 9}) connect(Option6(k), &QRadioButton::clicked, this, [this, k] { Option6_Click(k); });
    turnSet(turn2, 3);
    turn2.check(Check2, 2, QStringLiteral("Check for Vehicle 1"));
    right->addWidget(Frame(9));
    for (int i = 1; i <= 2; ++i) connect(Check2(i), &QCheckBox::clicked, this, [this, i] { Check2_Click(i); });

    GridBuilder track(Frame.add(4, new QGroupBox(QStringLiteral("Post Impact Track (Motion Analysis File)"), this)));
    track.input(Label, 52, QStringLiteral("Initial Departure Angle 1"), QStringLiteral("deg"));
    track.input(Label, 53, QStringLiteral("Initial Departure Angle 2"), QStringLiteral("deg"));
    track.button(Command, 9, QStringLiteral("Vehicle 1"));
    track.button(Command, 10, QStringLiteral("Vehicle 2"));
    track.check(Check1, 2, QStringLiteral("Plot Track"));
    for (int i : Command.indices()) connect(Command(i), &QPushButton::clicked, this, [this, i] { Command_Click(i); });
    right->addWidget(Frame(4));
    for (int n : {37, 42, 60, 65})
        connect(Option7(n), &QPushButton::clicked, this, [this, n] {
            // Marked while its factor is asked for; unmarked when the request ends.
            requestDragFactor(n);
            Option7(n)->setChecked(ctx().AdfTargetIndex == n);
        });
    for (int n : Option7.indices()) Option7(n)->setCheckable(true);

    // The live commands, shown under the animation while it runs.
    const struct {
        int index;
        const char* caption;
        const char* tip;
    } live[] = {{16, "Pause", "Toggles Pause/Resume"},
                {0, "Repeat", "Allows program to Auto ReStart again at Completion"},
                {18, "Start", "Allows program to Start again at Completion"},
                {1, "Time (I)", "Changes Time Increment"},
                {4, "Zoom +", "Zooms in on Scene"},
                {5, "Zoom -", "Zooms out on Scene"},
                {6, "Up", "Moves Scene:  Up"},
                {7, "Down", "Moves Scene:  Down"},
                {8, "Left", "Moves Scene:  Left"},
                {9, "Right", "Moves Scene:  Right"},
                {10, "Generic", "Toggles Scale/Generic Vehicles (if loaded)"},
                {12, "Damage", "Toggles Damage on Scale Vehicles (if loaded)"},
                {14, "V3/ V4", "Toggles between Vehicles 1 & 2 and 3 & 4 (if applicable)"}};
    // They lie in one row under the scene, made visible with it.
    LiveBar = new QWidget(page());
    auto* bar = new QHBoxLayout(LiveBar);
    bar->setContentsMargins(2, 2, 2, 2);
    for (const auto& c : live) {
        auto* b = Command1.add(c.index, new QPushButton(QString::fromLatin1(c.caption), LiveBar));
        b->setToolTip(QString::fromLatin1(c.tip));
        b->setAutoDefault(false);
        bar->addWidget(b);
    }
    showRepeat();
    LiveBar->hide();
    for (int i : Command1.indices())
        connect(Command1(i), &QPushButton::clicked, this, [this, i] { Command1_Click(i); });

    Picture1 = new PictureBox(page());
    Picture1->hide();
    Picture1->SetAutoRedraw(true);
    connect(Picture1, &PictureBox::MouseDown, this, &frmTDZSTRIDE::Picture1_MouseDown);
    connect(Picture1, &PictureBox::MouseMove, this, &frmTDZSTRIDE::Picture1_MouseMove);
}

void frmTDZSTRIDE::Form_Load() {
    if (Case.VehicleCount == 0) Option4(8)->setChecked(true);
    ShowAllInputs();
    Label_Click(UnitFirstInput);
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
    const bool off = Case.ZoomDistance == 0;
    for (QWidget* w :
         {static_cast<QWidget*>(Label4), static_cast<QWidget*>(Option4(6)), static_cast<QWidget*>(Option4(7))})
        w->setVisible(off);
}

void frmTDZSTRIDE::showViewInputs() {
    const QString zoom = ShowLength(Case.ZoomDistance), h = ShowLength(Case.HorizontalOffset),
                  v = ShowLength(Case.VerticalOffset);
    if (Label(ZoomInput)->caption() != zoom) setText(ZoomInput, zoom);
    if (Label(HorizontalInput)->caption() != h) setText(HorizontalInput, h);
    if (Label(VerticalInput)->caption() != v) setText(VerticalInput, v);
}

double frmTDZSTRIDE::now() const {
    if (const auto& clock = ctx().clock) return clock->monotonicSeconds();
    return 0;
}

void frmTDZSTRIDE::setText(int index, const QString& text) {
    if (ValueLabel* l = Label(index)) l->setCaption(text);
}

void frmTDZSTRIDE::Check2_Click(int index) {
    Check2(index == 1 ? 2 : 1)->setChecked(false);
    ShowTurnFrame();
}

void frmTDZSTRIDE::showTurnFrame() {
    const bool vehicle2 = Check2(1)->isChecked();
    if (vehicle2) Check2(2)->setChecked(false);
    Frame(3)->setVisible(!vehicle2);
    Frame(9)->setVisible(vehicle2);
}

void frmTDZSTRIDE::ShowTurnFrame() {
    showTurnFrame();
    // A turn choice moves the editor to the first turn input on show.
    editAfter(TurnSetInput[1] - 1);
}

void frmTDZSTRIDE::editAfter(int index) {
    const std::vector<int> shown = inputGroup(-1);
    const auto next = std::upper_bound(shown.begin(), shown.end(), index);
    if (next != shown.end())
        Label_Click(*next);
    else if (!shown.empty())
        Label_Click(shown.front());
}

void frmTDZSTRIDE::Option6_Click(int index) {
    if (index == 8 || index == 9) {
        // Vehicle 2's choice touches neither vehicle 1's turn type nor its inputs.
        Case.Vehicle2Swerve = index == 8;
        showVehicle2TurnInputs();
        ShowTurnFrame();
        return;
    }
    static constexpr std::int16_t Type[5] = {TurnNone, TurnSwerve, TurnSwerveReturn, TurnSwerveReturn,
                                             TurnSwerveReturnSwerve};
    static constexpr std::int16_t Sets[5] = {0, 1, 2, 2, 2};
    if (index < 0 || index > 4) return;
    Case.TurnType1 = Type[index];
    Case.TurnSets = Sets[index];
    if (index == 1 || index == 2) {
        // One manoeuvre: the second set's lateral factor, maximum offset and time are cleared.
        for (int i : {42, 45, 46}) setText(i, QString());
        Case.TurnLateralFactor[2] = 0;
        Case.TurnMaxOffset[2] = 0;
        Case.TurnStartTime[2] = 0;
    }
    ShowTurnInputs();
    ShowTurnFrame();
}

void frmTDZSTRIDE::showTurnInput(int index, bool shown) {
    for (QWidget* w : turnRows_[index - 36])
        if (w) w->setVisible(shown);
}

void frmTDZSTRIDE::ShowTurnInputs() {
    // Inputs of vehicle 1's two sets: lateral f, radius, angle, max dist, time.
    int option = 0;
    for (int k = 0; k <= 4; ++k)
        if (Option6(k)->isChecked()) option = k;
    for (int i = 37; i <= 46; ++i) showTurnInput(i, option > 0);
    if (option == 0) return;
    if (option < 3)
        for (int i : {42, 45, 46}) showTurnInput(i, false);
    const bool firstRadius = Case.TurnType1 == TurnSwerve;
    const bool secondRadius = Case.TurnType1 >= TurnSwerveReturnSwerve;
    for (int i : {38, 39}) showTurnInput(i, firstRadius);
    for (int i : {43, 44}) showTurnInput(i, secondRadius);
}

void frmTDZSTRIDE::showVehicle2TurnInputs() {
    // Vehicle 2's set (lateral f, radius, angle, max dist, time) only while it swerves.
    const bool swerve = Option6(8)->isChecked();
    for (int i = 47; i <= 51; ++i) showTurnInput(i, swerve);
}

void frmTDZSTRIDE::ShowTurnFrameChoice() {
    // Vehicle 2's turn frame is offered only while its path runs along vehicle 1's.
    const double d = Case.ApproachDirection[2];
    const bool along = d == 0 || d == 180 || d == 360;
    if (!along) Check2(1)->setChecked(false);
    Check2(1)->setVisible(along);
    showTurnFrame();
}

void frmTDZSTRIDE::ShowAllInputs() {
    const StrideCase& c = Case;
    for (int v = 1; v <= 4; ++v) {
        setText(WidthInput + v - 1, ShowLength(c.VehicleWidth[v]));
        setText(LengthInput + v - 1, ShowLength(c.VehicleLength[v]));
        setText(LaneWidthInput + v - 1, ShowLength(c.LaneWidth[v]));
        if (v >= 2) setText(OffsetInput + v, ShowLength(c.LaneOffset[v]));
        if (v >= 2) setText(AngleInput + v, Plain(360 - c.ApproachDirection[v]));
        if (v <= 2) setText(PrtInput + v, Plain(c.Prt[v]));
        if (v >= 3) setText(SpeedInput + v, ShowSpeed(c.VehicleSpeed[v]));
        setText(DistanceInput + v, ShowLength(c.StartDistance[v]));
    }
    for (int set = 1; set <= 3; ++set) {
        const int b = TurnSetInput[set];
        setText(b, Plain(c.TurnLateralFactor[set]));
        setText(b + 1, ShowLength(c.TurnRadius[set]));
        setText(b + 2, Plain(set == 3 ? c.TurnAngle2 : c.TurnAngle1));
        setText(b + 3, ShowLength(c.TurnMaxOffset[set]));
        setText(b + 4, Plain(c.TurnStartTime[set]));
    }
    setText(52, Plain(c.DepartureAngle[1]));
    setText(53, Plain(c.DepartureAngle[2]));
    setText(ZoomInput, ShowLength(c.ZoomDistance));
    setText(HorizontalInput, ShowLength(c.HorizontalOffset));
    setText(VerticalInput, ShowLength(c.VerticalOffset));
    setText(TotalTimeInput, Plain(c.TotalTime));
    for (int u = 1; u <= 2; ++u) {
        const int b = 5 * u + 55;
        const UnitInputs& in = c.Unit[u];
        setText(b, Plain(c.PhaseFactor[u]));
        setText(b + 1, in.distance ? ShowLength(*in.distance) : QString());
        setText(b + 2, in.time ? Plain(*in.time) : QString());
        setText(b + 3, in.initialSpeed ? ShowSpeed(*in.initialSpeed) : QString());
        setText(b + 4, in.finalSpeed ? ShowSpeed(*in.finalSpeed) : QString());
        if (c.PhaseMode[u] < 1) Case.PhaseMode[u] = PhaseAcceleration;
        const std::int16_t mode = Case.PhaseMode[u];
        (mode == 1 ? Option1 : mode == 2 ? Option2 : Option3)(u)->setChecked(true);
        showUnitRows(u);
    }
    Option4(7 + std::clamp<int>(c.TimeStepCode, 1, 3))->setChecked(true);
    Option4(c.CenterMode == 1 ? 7 : 6)->setChecked(true);
    if (c.VehicleCount >= 2 && c.VehicleCount <= 4) {
        Option4(c.VehicleCount)->setChecked(true);
        Option4_Click(c.VehicleCount);
    }
    showCenterChoice();
    Check1(0)->setChecked(c.AutoTime);
    Check1(1)->setChecked(c.StopAtFinalSpeed);
    // Both swerve-and-return choices store turn type 2 with two sets; it reopens as two manoeuvres.
    Option6(std::clamp<int>(c.TurnType1, 0, 3) + (c.TurnType1 >= 2 ? 1 : 0))->setChecked(true);
    ShowTurnInputs();
    Option6(c.Vehicle2Swerve ? 8 : 9)->setChecked(true);
    showVehicle2TurnInputs();
    ShowTurnFrameChoice();
    for (int v = 1; v <= 4; ++v)
        Command(v)->setToolTip(c.CrushFile[v].isEmpty() ? QStringLiteral("N/A") : c.CrushFile[v]);
    for (int v = 1; v <= 2; ++v)
        Command(8 + v)->setToolTip(c.TrackFile[v].isEmpty() ? QStringLiteral("N/A") : c.TrackFile[v]);
    MarkInputCount();
}

void frmTDZSTRIDE::MarkInputCount() {
    for (int u = 1; u <= 2; ++u) {
        int given = 0;
        for (int i = 5 * u + 56; i <= 5 * u + 59; ++i) given += Label(i)->isBlank() ? 0 : 1;
        QLabel* l = Label0(u);
        // A count to correct stands out in dark text on light red, readable; the border
        // is always there (see-through when the count is right), so the rows below
        // never move by its width.
        l->setStyleSheet(given == 2 ? QStringLiteral("color: red; border: 1px solid transparent;")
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
    const int b = 5 * unit + 55;
    showUnitRows(unit);
    Label_Click(mode == PhaseConstantVelocity ? b + 3 : b);
}

void frmTDZSTRIDE::Option4_Click(int index) {
    if (index >= 2 && index <= 4) {
        Case.VehicleCount = std::int16_t(index);
        // The rows of vehicles 3 and 4 go with the count; their values stay stored.
        for (int v = 3; v <= 4; ++v)
            for (QWidget* w : vehicleRows_[v]) w->setVisible(index >= v);
    }
    // Hidden while the zoom is on, the centre choice keeps its last value.
    if (Option4(6)->isChecked()) Case.CenterMode = 0;
    if (Option4(7)->isChecked()) Case.CenterMode = 1;
    for (int n = 8; n <= 10; ++n)
        if (Option4(n)->isChecked()) Case.TimeStepCode = std::int16_t(n - 7);
}

void frmTDZSTRIDE::inputChanged(int index, const QString& text, double value) {
    StrideCase& c = Case;
    const bool blank = text.isEmpty();
    if (index >= UnitFirstInput && index <= 69) {
        const int u = UnitOf(index);
        UnitInputs& in = c.Unit[u];
        switch (index - (5 * u + 55)) {
            case 0:
                c.PhaseFactor[u] = value;
                break;
            case 1:
                in.distance = blank ? std::nullopt : std::optional<double>(Length(value));
                break;
            case 2:
                in.time = blank ? std::nullopt : std::optional<double>(value);
                break;
            case 3:
                in.initialSpeed = blank ? std::nullopt : std::optional<double>(Speed(value));
                break;
            case 4:
                in.finalSpeed = blank ? std::nullopt : std::optional<double>(Speed(value));
                break;
        }
        if (index != 5 * u + 55) MarkInputCount();
        return;
    }
    if (index >= WidthInput && index <= WidthInput + 3)
        c.VehicleWidth[index - WidthInput + 1] = Length(value);
    else if (index >= LengthInput && index <= LengthInput + 3)
        c.VehicleLength[index - LengthInput + 1] = Length(value);
    else if (index >= LaneWidthInput && index <= LaneWidthInput + 3)
        c.LaneWidth[index - LaneWidthInput + 1] = Length(value);
    else if (index >= 18 && index <= 20)
        c.LaneOffset[index - OffsetInput] = Length(value);
    else if (index >= 22 && index <= 24) {
        c.ApproachDirection[index - AngleInput] = 360 - value;
        if (index == 22) ShowTurnFrameChoice();
    } else if (index >= 25 && index <= 26)
        c.Prt[index - PrtInput] = value;
    else if (index >= 31 && index <= 32)
        c.VehicleSpeed[index - SpeedInput] = Speed(value);
    else if (index >= 33 && index <= 36)
        c.StartDistance[index - DistanceInput] = Length(value);
    else if (index == 52 || index == 53)
        c.DepartureAngle[index - 51] = value;
    else if (index == ZoomInput) {
        c.ZoomDistance = Length(value);
        showCenterChoice();
    } else if (index == HorizontalInput)
        c.HorizontalOffset = Length(value);
    else if (index == VerticalInput)
        c.VerticalOffset = Length(value);
    else if (index == TotalTimeInput)
        c.TotalTime = value;
    for (int set = 1; set <= 3; ++set) {
        const int b = TurnSetInput[set];
        if (index == b) c.TurnLateralFactor[set] = value;
        if (index == b + 1) c.TurnRadius[set] = Length(value);
        if (index == b + 3) c.TurnMaxOffset[set] = Length(value);
        if (index == b + 4) c.TurnStartTime[set] = value;
    }
    if (index == 39 || index == 44) {
        // The second place wins; both blank: a quarter turn.
        c.TurnAngle1 = 90;
        if (!Label(39)->isBlank()) c.TurnAngle1 = Val(Label(39)->caption());
        if (!Label(44)->isBlank()) c.TurnAngle1 = Val(Label(44)->caption());
    }
    if (index == 49) c.TurnAngle2 = value;
}

bool frmTDZSTRIDE::animationShown() const { return Picture1 && Picture1->isVisible(); }

bool frmTDZSTRIDE::beginRun() {
    const RadiusInputs radii{!Label(38)->isBlank(), !Label(43)->isBlank(), !Label(48)->isBlank()};
    if (!run_.start(Case, ctx().settings.Gravity, radii, now())) {
        QApplication::beep();
        return false;
    }
    vehicles_ = ReadSceneVehicles(Case);
    panel_ = ReadoutPanel();
    marks_ = SceneMarks();
    panelPage_ = PanelPage34;
    PanelVehicleLabels(panel_, Case, PanelPage34, ctx().settings);
    ShowRunSettings(panel_, Case, run_.state(), ctx().settings);
    ShowReadouts(panel_, Case, run_.state(), PanelPage34, ctx().settings);
    return true;
}

bool frmTDZSTRIDE::StartAnimation() {
    // A repeat wait in progress goes on to its own next run.
    if (run_.running() || replaying_ || repeatAt_) return false;
    if (!animationShown()) EditBeforeRun = editLabelIndex();
    if (!beginRun()) return false;
    if (TextS) TextS->hide();
    const QRect r = coverRect();
    const int barHeight = LiveBar->sizeHint().height();
    Picture1->setGeometry(r.adjusted(0, 0, 0, -barHeight));
    LiveBar->setGeometry(r.x(), r.bottom() - barHeight + 1, r.width(), barHeight);
    Picture1->show();
    Picture1->raise();
    LiveBar->show();
    LiveBar->raise();
    Command1(18)->setEnabled(false);
    Command1(16)->setText(QStringLiteral("Pause"));
    runner->start();
    return true;
}

bool frmTDZSTRIDE::frame() {
    if (repeatAt_) {
        // The wait between repeated runs is a state of the runner, timed on its clock.
        if (!RepeatOn || isUnloaded()) {
            repeatAt_.reset();
            Command1(18)->setEnabled(true);
            return false;
        }
        if (now() < *repeatAt_) return true;
        repeatAt_.reset();
        if (beginRun()) return true;
        Command1(18)->setEnabled(true);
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
            PanelVehicleLabels(panel_, Case, PanelPage34, ctx().settings);
        }
        if (Case.OutlineMode == 1 && CrushFileMissing(Case)) {
            // A crush file gone during the run: generic figures from here on; the
            // "Scale" command can switch back.
            Case.OutlineMode = 0;
            Command1(10)->setText(QStringLiteral("Scale"));
        }
        ShowRunSettings(panel_, Case, run_.state(), ctx().settings);
        ShowReadouts(panel_, Case, run_.state(), PanelPage34, ctx().settings);
        // A frame clears the marks sketched over the last one.
        Picture1->SetAutoRedraw(true);
        DrawStrideFrame(*Picture1, Case, run_.state(), vehicles_, panel_, marks_);
    }
    if (more) return true;
    if (Check1(2)->isChecked() && !isUnloaded()) {
        // The tracks are read again for every replay; it starts where the run left
        // vehicles 1 and 2.
        std::array<Track, 3> tracks{};
        for (int v = 1; v <= 2; ++v)
            if (!Case.TrackFile[v].isEmpty()) tracks[v] = TrackOf(ReadMotionAnalysisFileAt(Case.TrackFile[v]));
        const std::array<ScenePlace, 5> at = PlaceOnGrid(Case, run_.state());
        replay_.start(tracks, Case.DepartureAngle, {0, at[1].x, at[2].x}, {0, at[1].y, at[2].y},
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
    Command1(18)->setEnabled(true);
    return false;
}

void frmTDZSTRIDE::PauseOrResume() {
    if (runner->state() == AnimState::Running) {
        runner->pause();
        Command1(16)->setText(QStringLiteral("Resume"));
    } else if (runner->state() == AnimState::Paused) {
        runner->resume();
        Command1(16)->setText(QStringLiteral("Pause"));
    } else if (animationShown()) {
        StartAnimation();
    }
}

void frmTDZSTRIDE::StopAndReturn() {
    RepeatOn = false;
    showRepeat();
    stopAnimation();
    Command1(18)->setEnabled(true);
    ShowInputPanels();
    // A factor pick-up asked for before the run is no longer marked.
    if (const int n = ctx().AdfTargetIndex; n > 0 && Option7(n)) Option7(n)->setChecked(false);
}

void frmTDZSTRIDE::ShowInputPanels() {
    Picture1->hide();
    LiveBar->hide();
    ShowAllInputs();
    // The turn frame of the input edited before the run: vehicle 1's below vehicle 2's
    // turn inputs; from there on the frame stays as it was.
    if (EditBeforeRun < TurnSetInput[3]) {
        Check2(1)->setChecked(false);
        Check2_Click(2);
    } else {
        Check2_Click(1);
    }
    editAfter(EditBeforeRun - 1);
}

void frmTDZSTRIDE::showRepeat() {
    // Light cyan while repeating ("Stop" ends it), light green otherwise.
    QPushButton* b = Command1(0);
    b->setText(RepeatOn ? QStringLiteral("Stop") : QStringLiteral("Repeat"));
    b->setStyleSheet(RepeatOn ? QStringLiteral("background-color: #c0ffff;")
                              : QStringLiteral("background-color: #c0ffc0;"));
}

void frmTDZSTRIDE::Picture1_MouseDown(int button, int, double x, double y) {
    FreehandDown(button, x, y);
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
        case 18:
            Command_Click(0);
            return;
        case 0:
            // Repeat only sets the mode; a new run follows the end of the current one.
            RepeatOn = !RepeatOn;
            showRepeat();
            if (RepeatOn && !run_.running()) StartAnimation();
            return;
        case 16:
            PauseOrResume();
            return;
        case 1:
            Case.TimeStepCode = StrideRun::NextTimeStepCode(Case.TimeStepCode);
            run_.post(LiveCommand::TimeIncrement);
            return;
        case 4:
            run_.post(LiveCommand::ZoomIn);
            return;
        case 5:
            run_.post(LiveCommand::ZoomOut);
            return;
        case 6:
            run_.post(LiveCommand::Up);
            return;
        case 7:
            run_.post(LiveCommand::Down);
            return;
        case 8:
            run_.post(LiveCommand::Left);
            return;
        case 9:
            run_.post(LiveCommand::Right);
            return;
        case 10:
            Case.OutlineMode = std::int16_t(Case.OutlineMode == 1 ? 0 : 1);
            Command1(10)->setText(Case.OutlineMode == 1 ? QStringLiteral("Generic") : QStringLiteral("Scale"));
            run_.post(LiveCommand::Outline);
            return;
        case 12:
            Case.DamageOn = !Case.DamageOn;
            run_.post(LiveCommand::Damage);
            return;
        case 14:
            if (Case.VehicleCount < 3) return;
            PanelPage34 = !PanelPage34;
            Command1(14)->setText(PanelPage34 ? QStringLiteral("V1 / V2") : QStringLiteral("V3 / V4"));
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
    if (index == 0) {
        StartAnimation();
        return;
    }
    if (index == 11) {
        openCaseCommand();
        return;
    }
    if (index == 12) {
        saveCaseCommand();
        return;
    }
    if (index < 1 || index > 10 || (index >= 5 && index <= 8)) return;  // row heads only
    const bool track = index == 9 || index == 10;
    const int v = track ? index - 8 : index;
    ProgramContext& c = ctx();
    c.DialogOpenMode = true;
    c.DialogFilter =
        track ? QStringLiteral("Motion Analysis (*.spn) files|*.spn") : QStringLiteral("Crush (*.crs) files|*.crs");
    c.DialogExt = track ? QStringLiteral("SPN") : QStringLiteral("CRS");
    c.DialogTitle = QStringLiteral("Vehicle%1  -  %2")
                        .arg(v)
                        .arg(track ? QStringLiteral("Motion Analysis File") : QStringLiteral("Crush File"));
    const QString name = Dialog();
    if (track)
        PickTrackFile(v, name);
    else
        PickCrushFile(v, name);
}

void frmTDZSTRIDE::PickCrushFile(int v, const QString& path) {
    if (v < 1 || v > 4) return;
    Case.CrushFile[v] = path;
    Command(v)->setToolTip(path.isEmpty() ? QStringLiteral("N/A") : path);
    if (path.isEmpty()) return;
    const CrushVehicleRead r = ReadCrushVehicleFile(path);
    if (!r.opened) return;  // the inputs keep what they show
    const Settings& s = ctx().settings;
    const CrushSize size = CrushFileSize(r.vehicle);
    // The width at the configured decimals, the length as it is.
    double width = FmtLengthFt(size.width, s).display;
    const QString widthText = FormatDecimals(width, s);
    const QString lengthText = Plain(FmtLengthFt(size.length, s).display);
    setText(WidthInput + v - 1, widthText);
    setText(LengthInput + v - 1, lengthText);
    Case.VehicleWidth[v] = Length(Val(widthText));
    Case.VehicleLength[v] = Length(Val(lengthText));
}

void frmTDZSTRIDE::PickTrackFile(int v, const QString& path) {
    if (v < 1 || v > 2) return;
    Case.TrackFile[v] = path;
    Command(8 + v)->setToolTip(path.isEmpty() ? QStringLiteral("N/A") : path);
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
    Label_Click(UnitFirstInput);
}

std::vector<FormView> frmTDZSTRIDE::layoutViews() {
    return {{QStringLiteral("inputs"), [] {}}, {QStringLiteral("vehicle 2 turns"), [this] {
                                                    Check2(1)->setChecked(true);
                                                    Check2_Click(1);
                                                }}};
}

}  // namespace molvane::zs
