#include "animation/stride/stride_window.h"

#include <QtCore/QStringList>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <algorithm>
#include <cmath>

#include "animation/stride/stride_file.h"
#include "animation/stride/stride_input_texts.h"
#include "core/adf_request.h"
#include "core/anim_state.h"
#include "core/case_file.h"
#include "core/clock.h"
#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/input_count.h"
#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"
#include "forms/animation_runner.h"
#include "forms/freehand_marking.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/open_save_dialog.h"
#include "forms/picture_box.h"
#include "vehicles/outline/crush_vehicle_file.h"
#include "vehicles/transfer/motion_analysis_file.h"

namespace molvane::zs {

// ---- Module ------------------------------------------------------------------------------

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

// ---- Life cycle -------------------------------------------------------------------------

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

// ---- What the inputs show ---------------------------------------------------------------

void frmTDZSTRIDE::showCenterChoice() {
    const bool off = Case.ZoomDistance.or0() == 0;
    for (QWidget* w : {static_cast<QWidget*>(Label4), static_cast<QWidget*>(Option4(CenterAutoOption)),
                       static_cast<QWidget*>(Option4(CenterCentredOption))})
        w->setVisible(off);
}

void frmTDZSTRIDE::showViewInputs() {
    // The live commands move the view in the case; the inputs follow when it moved, and
    // one that shows its value as its row writes it stays as it is.
    for (const auto& [index, field] : {std::pair{int(ZoomInput), &Case.ZoomDistance},
                                       {int(HorizontalInput), &Case.HorizontalOffset},
                                       {int(VerticalInput), &Case.VerticalOffset}})
        if (bindings().textOnShow(index) != Bindings::OnShow::OwnText) bindings().setBound(index, *field);
}

double frmTDZSTRIDE::now() const {
    if (const auto& clock = currentClock()) return clock->monotonicSeconds();
    return 0;
}

// ---- Turns ------------------------------------------------------------------------------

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
        // cleared to the 0 an empty input of theirs stands for, and show empty until the
        // inputs are shown again.
        for (TurnField f : {TurnLateral, TurnMaxDist, TurnTime}) bindings().setBound(TurnInput(2, f), 0., QString());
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

// ---- Re-display and the phase panels ----------------------------------------------------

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
    // inputs is not two, and says what to change; the run solves again when it starts.
    MarkInputCount();
    noteInputCounts();
    return SolveUnitPhases(Case, currentSettings().Gravity).status;
}

void frmTDZSTRIDE::noteInputCounts() {
    // Too many given: the value typed (or the last counted) says so. Too few: the
    // unit's count says how many more, once any of the units' values is typed.
    std::vector<const Quantity*> typed;
    for (int u = 1; u <= 2; ++u)
        for (const Quantity* q :
             {&Case.Unit[u].distance, &Case.Unit[u].time, &Case.Unit[u].initialSpeed, &Case.Unit[u].finalSpeed})
            typed.push_back(q);
    if (rule::NothingTyped(typed)) return;
    QStringList tooFew;
    for (int u = 1; u <= 2; ++u) {
        if (Case.PhaseMode[u] != PhaseDeceleration && Case.PhaseMode[u] != PhaseAcceleration) continue;
        if (UnitInputCountRight(Case, u)) continue;
        const UnitInputs& in = Case.Unit[u];
        GivenValueCount count;
        for (const Quantity* q : {&in.distance, &in.time, &in.initialSpeed, &in.finalSpeed}) count.add(*q, q->given());
        if (count.given() > 2)
            bindings().noteFields(count.notes(2, editedField()));
        else
            tooFew << QStringLiteral("Unit %1 Inputs (2 of 4): %2").arg(u).arg(count.message(2));
    }
    if (!tooFew.isEmpty()) bindings().noteWindow(tooFew.join(QStringLiteral("; ")));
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

// ---- Options and editing ----------------------------------------------------------------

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

void frmTDZSTRIDE::inputChanged(int index, const QString&) {
    // The form has kept the value in its field; what a change does besides. A number
    // still being typed offers the choices a word there offers, not those of the number
    // typed on the way.
    asTheSolveSeesIt([this, index] {
        if (index == AngleInput2) ShowTurnFrameChoice();
        if (index == ZoomInput) showCenterChoice();
    });
}

// ---- The run ----------------------------------------------------------------------------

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

// ---- Live commands and the scene --------------------------------------------------------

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

// ---- Commands and picked files ----------------------------------------------------------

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
    const QString lengthText = OrdinaryNumberText(FmtLengthFt(size.length, s).display);
    for (const auto& [index, text] : {std::pair{WidthInput(v), widthText}, {LengthInput(v), lengthText}})
        bindings().setBound(index, KeptInUnit(InputUnit::Length, Val(text), s), text);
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

// ---- Case file --------------------------------------------------------------------------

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

// ---- Pick-ups and views -----------------------------------------------------------------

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
