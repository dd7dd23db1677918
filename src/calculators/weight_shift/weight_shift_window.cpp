/*
 * Builds the window of the weight shift and keeps it in step with the model. Input rows and result
 * labels are bound to the addresses of fields in Case and Result, and solve() computes from the
 * one into the other. The drag factors decide which skid distances are open, and a 0 typed as
 * level axle height or vertical CG swaps the axle panel for the manual one, or back, once that
 * input is left. A case file is read straight into Case, after which the check box, the curve
 * panel and the results follow it.
 */
#include "calculators/weight_shift/weight_shift_window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include "calculators/common/calculator_views.h"
#include "calculators/weight_shift/weight_shift_file.h"
#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/session_flags.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/value_label.h"
#include "platform/help.h"

namespace molvane::wst {

namespace {

// The result texts the shared formats do not give: inches, the plain number with its
// sign blank, the braking percentage, a wheel weight without its blanks, and degrees
// as the degree routine writes them.
QString PercentText(double v, const Settings& s) { return FmtPlain(v, s).text + QStringLiteral(" %"); }
QString WheelWeightText(double v, const Settings& s) { return FmtWeight(v, s).text.trimmed(); }

// In the order of the Wheel enum, so one k from 0 to 3 names a wheel, is added to the first index
// of its input group and picks its place in the result arrays: k = 2 gives "LR", drag factor input
// 10, skid distance input 14 and Result.wheelWeight[2].
const char* const WheelNames[] = {"LF", "RF", "LR", "RR"};
const QString SkidTip =
    QStringLiteral("Deceleration (Skid) Distance of Wheel - Must have Drag Factor above Zero to Enter Data");

}  // namespace

frmWShift::frmWShift(QWidget* parent) : Form(parent) {
    ApplyModuleInfo(*this, moduleInfo());
    build();
}

frmWShift::~frmWShift() = default;

// Lays out three columns: the inputs, the weighings or manual CG above the commands, and the
// results. An input is known by its index from the model, which is also its position in a newly
// saved .wst file, so a row can move on the window without any change to the file.
void frmWShift::build() {
    auto* root = new QHBoxLayout(page());
    root->setSizeConstraint(QLayout::SetNoConstraint);

    // ---- Inputs: the vehicle, the curve, the wheels --------------------------------------
    GridBuilder main(Frame.add(MainPanel, new QGroupBox(QStringLiteral("Weight Shift (3 Axis)"), this)));
    // The binding is given the address of input i's field in Case. A case is therefore loaded by
    // writing into the fields that exist, as ReadWstFile() does, and Case has to stay where it is
    // as long as the rows are in use.
    const auto input = [this](GridBuilder& g, int i, InputUnit unit, const char* caption, const QString& tip) {
        const InputRow row = bindings().addInput(g, {i, unit, &InputOf(Case, i)}, QString::fromLatin1(caption), tip);
        row.caption->setToolTip(tip);
        return row;
    };
    // Has to come straight after the input() of its row: the button goes into column 3 of the row
    // before the builder's current one.
    const auto pickUp = [this](GridBuilder& g, int i) {
        auto* option = Option3.add(i, new QRadioButton(g.container()));
        // Qt makes radio buttons of one parent exclusive by default. The drag factor buttons share
        // the container of the main panel, so without this, checking one would uncheck another.
        option->setAutoExclusive(false);
        option->setToolTip(QStringLiteral("Click to Compute"));
        g.grid()->addWidget(option, g.row() - 1, 3);
        setDragFactorOption(option, i);
    };
    input(main, Wheelbase, InputUnit::Inches, "Wheelbase", QStringLiteral("Vehicle Wheelbase"));
    input(main, Track, InputUnit::Inches, "Track", QStringLiteral("Vehicle Track"));
    Check1 = new QCheckBox(QStringLiteral("Roll Over"), main.container());
    main.span(Check1);
    // The curve inputs sit in a frame of their own within the main panel, so that
    // showCurveInputs() can show or hide them together.
    GridBuilder curve = main.frame(Frame, CurvePanel, QString());
    input(curve, Chord, InputUnit::Length, "Chord", QStringLiteral("Chord"));
    input(curve, MiddleOrdinate, InputUnit::Length, "Middle Ordinate", QStringLiteral("Middle Ordinate"));
    input(curve, Radius, InputUnit::Length, "Radius", QStringLiteral("Radius"));
    input(curve, SurfaceFriction, InputUnit::None, "Surface Friction",
          QStringLiteral("Coefficient of Friction (Corrected for Grade)"));
    pickUp(curve, SurfaceFriction);
    // The bank is a rise over a run: its unit says so, so that 5 is not read as 5 %.
    QLabel* bankUnit = input(curve, Superelevation, InputUnit::None, "Superelevation",
                             QStringLiteral("Superelevation in Direction of Striation Marks)"))
                           .unit;
    bankUnit->setText(LblRiseOverRun());
    bankUnit->setToolTip(QStringLiteral("The tangent of the bank's angle: its rise over its run"));
    main.text(QStringLiteral("Deceleration Data"));
    for (int k = 0; k < 4; ++k) {
        const QByteArray caption = QByteArray("Drag Factor (") + WheelNames[k] + ")";
        input(main, DragFactorLF + k, InputUnit::None, caption.constData(),
              QStringLiteral("Drag Factor (Corrected for Grade)"));
        pickUp(main, DragFactorLF + k);
    }
    for (int k = 0; k < 4; ++k) {
        const QByteArray caption = QByteArray("Distance (") + WheelNames[k] + ")";
        input(main, SkidLF + k, InputUnit::Length, caption.constData(), SkidTip);
    }
    // A closed (pink) distance says why on the window, not in its tip alone; the line
    // keeps its room when every wheel brakes, so nothing below it moves.
    ClosedSkidHint = main.text(QStringLiteral("A Distance opens once its Drag Factor is above 0"));
    KeepRoomWhenHidden(ClosedSkidHint);
    main.stretch();
    root->addWidget(Frame(MainPanel));

    // ---- The axle weighings, or the centre of gravity placed by hand ----------------------
    auto* middle = new QVBoxLayout;
    root->addLayout(middle);
    AxleOrManual = new QStackedWidget(this);
    GridBuilder axle(Frame.add(AxlePanel, new QGroupBox(QStringLiteral("Wheel / Axle Data"), AxleOrManual)));
    axle.text(QStringLiteral("Level:"));
    const InputRow level =
        input(axle, LevelAxleHeight, InputUnit::Inches, "Axle Height", QStringLiteral("Level (Measured from Surface)"));
    level.value->setToolTip(QStringLiteral("Enter as Axle Height (Level) as Measured from Surface"));
    for (int k = 0; k < 4; ++k) {
        const QByteArray caption = QByteArray("Weight (") + WheelNames[k] + ")";
        input(axle, LevelWeightLF + k, InputUnit::Weight, caption.constData(),
              QStringLiteral("Weight on Wheel when Level"));
    }
    axle.text(QStringLiteral("Raised:"));
    input(axle, RaisedAxleHeight, InputUnit::Inches, "Axle Height", QStringLiteral("Raised (Minimum of 30 inches)"));
    for (int k = 0; k < 4; ++k) {
        // Inputs 22 and 23 belong to the raised rear axle, 24 and 25 to the raised front axle. The
        // pairs are alternatives: the model works from the front wheels when either of their
        // raised weights is above 0, otherwise from the rear wheels, and a pair once begun needs
        // both its weights.
        if (k == LR) axle.text(QStringLiteral("or"));
        const QByteArray caption = QByteArray("Weight (") + WheelNames[k] + ")";
        input(axle, RaisedWeightLF + k, InputUnit::Weight, caption.constData(),
              k < LR ? QStringLiteral("Weight on Wheel when Rear Axle Raised")
                     : QStringLiteral("Weight on Wheel when Front Axle Raised"));
    }
    // The level and the raised weighings share their captions: a reason names which.
    const struct {
        int height, firstWeight;
        const char* state;
    } weighings[] = {{LevelAxleHeight, LevelWeightLF, "Level"}, {RaisedAxleHeight, RaisedWeightLF, "Raised"}};
    // Ten names come out of the two rows: input 19 (17 + 2) becomes "Level Weight (LR)" and input
    // 24 (22 + 2) "Raised Weight (LR)".
    for (const auto& w : weighings) {
        const QString state = QString::fromLatin1(w.state);
        bindings().nameInput(w.height, state + QStringLiteral(" Axle Height"));
        for (int k = 0; k < 4; ++k)
            bindings().nameInput(w.firstWeight + k, state + QStringLiteral(" Weight (") +
                                                        QString::fromLatin1(WheelNames[k]) + QLatin1Char(')'));
    }
    axle.text(QStringLiteral("Enter Zero (0) to Manually Place CG"))
        ->setToolTip(QStringLiteral("Enter as Axle Height (Level)"));
    axle.stretch();
    AxleOrManual->addWidget(Frame(AxlePanel));
    GridBuilder manual(Frame.add(ManualPanel, new QGroupBox(QStringLiteral("Manual CG Placement"), AxleOrManual)));
    const QString verticalTip = QStringLiteral("CG - Vertical from Road Surface (Enter Zero to Compute)");
    input(manual, CgVertical, InputUnit::Inches, "Vertical", verticalTip).value->setToolTip(verticalTip);
    input(manual, CgLateral, InputUnit::Inches, "Lateral", QStringLiteral("CG - Lateral (From Left)"));
    input(manual, CgLongitudinal, InputUnit::Inches, "Longitudinal",
          QStringLiteral("CG = Longitudinal (From Rear Axle)"));
    input(manual, VehicleWeight, InputUnit::Weight, "Vehicle Weight", QStringLiteral("Total Weight of Vehicle"));
    manual.stretch();
    // The second page of the stack, after the axle panel. AxlePlacement and ManualPlacement are
    // used as the stack's page indices, so the order of the two addWidget() calls has to agree
    // with them.
    AxleOrManual->addWidget(Frame(ManualPanel));
    middle->addWidget(AxleOrManual);

    GridBuilder cmd(Frame.add(CommandPanel, new QGroupBox(this)));
    cmd.button(Command, FormulaeButton, QStringLiteral("Formulae"));
    cmd.button(Command, OpenButton, QStringLiteral("Open .WST File"));
    cmd.button(Command, SaveButton, QStringLiteral("Save .WST File"));
    // The reasons stand on the form's own line across the window's foot: in this narrow
    // column a long one would hold the room of several lines.
    cmd.span(checkNP());
    cmd.span(frameNP());
    middle->addWidget(Frame(CommandPanel));
    middle->addStretch();

    // ---- Output: every result label keeps its room, so showing results moves nothing -----
    auto* out = Frame.add(OutputPanel, new QGroupBox(QStringLiteral("Output"), this));
    auto* grid = new QGridLayout(out);
    // The least width of a result label: a long number with its unit, measured in the form's font,
    // and 6 pixels more. A result that fits in it does not push the columns about when it appears.
    const int width = QFontMetrics(font()).horizontalAdvance(QStringLiteral(" -000000.0000  NM/H/s")) + 6;
    int row = 0;
    const auto heading = [&](const char* text, bool curveBlock) {
        auto* l = new QLabel(QString::fromLatin1(text), out);
        l->setStyleSheet(QStringLiteral("font-weight: bold"));
        grid->addWidget(l, row++, 0, 1, 4);
        if (curveBlock) CurveCaptions.push_back(l);
    };
    // One caption and result in column pair `column` (0 or 1) of the current row.
    const auto result = [&](int k, const char* caption, const Quantity* value, ShowFormat format, int column,
                            bool curveBlock, const char* tip = nullptr) {
        auto* c = lblData.add(k, new QLabel(QString::fromLatin1(caption), out));
        if (tip) c->setToolTip(QString::fromLatin1(tip));
        auto* v = Data1.add(k, new QLabel(out));
        v->setObjectName(QStringLiteral("Data1_%1").arg(k));
        v->setMinimumWidth(width);
        grid->addWidget(c, row, column * 2);
        grid->addWidget(v, row, column * 2 + 1);
        // The label is bound to a field inside Result. solve() assigns a whole new value to
        // Result, but the object stays in place, so the address given here remains good.
        bindings().bindOutput(Data1, k, value, format);
        // The caption alone joins the list that solve() hides. The value label needs no hiding:
        // with "Roll Over" off the model leaves the curve results blank.
        if (curveBlock) CurveCaptions.push_back(c);
        // The right-hand result ends the row, so a pair is written with column 0 first. A
        // left-hand result that stands alone, such as the radius, needs the row moved on by hand
        // after it; otherwise the next one would land in the same cell.
        if (column == 1) ++row;
    };
    result(1, "CG Lat", &Result.cgLateral, shows::LengthIn, 0, false, "Measured from Left");
    result(2, "CG Long", &Result.cgLongitudinal, shows::LengthIn, 1, false, "Measured from Rear Axle");
    result(3, "CG Vert", &Result.cgVertical, shows::LengthIn, 0, false, "Measured from Surface");
    result(4, "Wt Sftd", &Result.weightShifted, shows::Weight, 1, false, "Shifted to leading Tires");
    for (int k = 0; k < 4; ++k) {
        const QByteArray caption = QByteArray("Wt (") + WheelNames[k] + ")";
        // The remainder puts the left wheels in the left column and the right wheels in the right
        // one: k = 0 and 1 fill the LF and RF row, k = 2 and 3 the LR and RR row.
        result(23 + k, caption.constData(), &Result.wheelWeight[size_t(k)], WheelWeightText, k % 2, false);
    }
    heading("Deceleration", false);
    result(5, "D Factor", &Result.dragFactor, shows::Plain, 0, false, "Average for Braking Wheels");
    result(8, "Braking", &Result.brakingPercent, PercentText, 1, false, "Percent for Vehicle");
    // Labels 5, 6 and 7 show the same field. The model gives one average drag factor, and the
    // format of the label alone makes it a plain factor or a rate of deceleration; the speeds are
    // shown in two ways likewise.
    result(6, "Rate", &Result.dragFactor, shows::AccelPrimary, 0, false);
    result(9, "Speed", &Result.speed, shows::SpeedPrimary, 1, false);
    result(7, "Rate", &Result.dragFactor, shows::AccelSecondary, 0, false);
    result(10, "Speed", &Result.speed, shows::SpeedSecondary, 1, false);
    heading("Critical Speed of Curve", true);
    result(11, "Angle", &Result.curve.angle, shows::DegreesText, 0, true);
    result(16, "(f)riction", &Result.curve.friction, shows::Plain, 1, true);
    result(12, "Radius", &Result.curve.radius, shows::Length, 0, true);
    ++row;
    CurveCaptions.push_back(new QLabel(QStringLiteral("Arc"), out));
    grid->addWidget(CurveCaptions.back(), row++, 0);
    result(14, "Time", &Result.curve.time, shows::Seconds, 0, true);
    result(17, "Speed", &Result.curve.criticalSpeed, shows::SpeedPrimary, 1, true);
    result(15, "Distance", &Result.curve.distance, shows::Length, 0, true);
    result(18, "Speed", &Result.curve.criticalSpeed, shows::SpeedSecondary, 1, true);
    const char* const critTip = "If f Lower than f(Crit) Something caused Tripping - No Rollover";
    heading("Roll Over Left", true);
    result(27, "f (Critical)", &Result.curve.frictionLeft, shows::Plain, 0, true, critTip);
    ++row;
    result(19, "Speed", &Result.curve.speedLeft, shows::SpeedPrimary, 0, true);
    result(20, "Speed", &Result.curve.speedLeft, shows::SpeedSecondary, 1, true);
    heading("Roll Over Right", true);
    result(28, "f (Critical)", &Result.curve.frictionRight, shows::Plain, 0, true, critTip);
    ++row;
    result(21, "Speed", &Result.curve.speedRight, shows::SpeedPrimary, 0, true);
    result(22, "Speed", &Result.curve.speedRight, shows::SpeedSecondary, 1, true);
    bindings().declareMagnitudes(Data1, {3, 5, 6, 7, 8, 9, 10, 12, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26});
    grid->setRowStretch(row, 1);
    root->addWidget(out);
    root->addStretch();

    // Set before the signal is connected, so that Check1_Click() does not run while the window is
    // still being built. It agrees with the starting value of Case.rollOver, which is true.
    Check1->setChecked(true);
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    Command.onClick([this](int i) { Command_Click(i); });
    AxleOrManual->setCurrentIndex(AxlePlacement);
}

// ---- Computation -------------------------------------------------------------------------

SolveStatus frmWShift::solve() {
    // The computation is handed Case itself, not a copy: the notes in the result point at the
    // fields of the case they concern, and those addresses are the ones build() gave to the input
    // rows.
    Result = ComputeWeightShift(Case, currentSettings());
    bindings().noteFields(Result.notes);
    const SolveStatus status = refuseImpossibleResults(Result.status);
    // A wheel without a drag factor takes no skid distance: its input is closed until
    // the wheel has one. The distance typed stays (the computation leaves it out), so a
    // drag factor typed over, which passes through "0" or "." on the way, loses nothing.
    bool anyClosed = false;
    for (int k = 0; k < 4; ++k) {
        ValueLabel* skid = Label(SkidLF + k);
        // The model fills skidDisabled only on its way to a solution; before that it is false for
        // the four wheels and would open their distances. An unsolved case is therefore judged by
        // the typed factor: with just .7 entered for LF the sum is below 5, yet the LF distance
        // opens and the other three stay closed.
        const bool closed = Result.solved() ? Result.skidDisabled[size_t(k)] : !(Case.dragFactor[size_t(k)].or0() > 0);
        skid->setEnabled(!closed);
        skid->setStyleSheet(closed ? QStringLiteral("background-color: rgb(255, 192, 192)") : QString());
        anyClosed = anyClosed || closed;
    }
    ClosedSkidHint->setVisible(anyClosed);
    // An unsolved result has rollOver at its default of false, so taking it over would hide the
    // curve captions whenever the inputs fall short. They stay as they were until a case is
    // solved.
    if (status == SolveStatus::Solved) {
        for (QLabel* l : CurveCaptions) l->setVisible(Result.rollOver);
    }
    return status;
}

// Notes a wish to change panels in placementAsked_ and leaves the change itself to Label_Click();
// -1 stands for no wish. Each edit of the two inputs judges the text afresh: on the way to "0.5",
// "0" and "0." ask for the other panel and "0.5" takes the wish back.
void frmWShift::inputChanged(int index, const QString& text) {
    // A level axle height of 0 places the centre of gravity by hand; a vertical of 0
    // goes back to the axle data. The switch waits until the user leaves the input
    // (Label_Click), so a value that begins with 0 ("0.5") is typed whole where it was
    // begun. Only a 0 typed counts, not the start of a number ("-" or ".").
    // The 0 an input shows as the editor comes onto it asks for nothing (the number pad
    // typing into the input being edited does).
    if (landing_) return;
    bool number = false;
    const bool zeroTyped = text.trimmed().toDouble(&number) == 0 && number;
    if (index == LevelAxleHeight)
        placementAsked_ = zeroTyped && !manualPlacementShown() ? ManualPlacement : -1;
    else if (index == CgVertical)
        placementAsked_ = zeroTyped && manualPlacementShown() ? AxlePlacement : -1;
}

// Moves the editor to input i and first carries out the change of panels noted by inputChanged().
// Both directions are decided before anything is altered, because ShowManualPlacement() changes
// what manualPlacementShown() answers. A change needs the wish, a 0 stored in the input being
// left, and a different input as the target; a click on the same input leaves the wish waiting.
void frmWShift::Label_Click(int i) {
    const int leaving = editLabelIndex();
    const bool toManual = leaving == LevelAxleHeight && placementAsked_ == ManualPlacement && i != leaving &&
                          Case.levelAxleHeight.given() && Case.levelAxleHeight.or0() == 0;
    const bool toAxle = leaving == CgVertical && placementAsked_ == AxlePlacement && i != leaving &&
                        manualPlacementShown() && Case.cgVertical.given() && Case.cgVertical.or0() == 0;
    // Leaving for another input uses up the wish, whether or not it led to a change, so an old 0
    // cannot swap the panels on a later move.
    if (i != leaving) placementAsked_ = -1;
    if (toManual) {
        // A vertical of 0 would send the next walk straight back.
        if (Case.cgVertical.given() && Case.cgVertical.or0() == 0) bindings().setBound(CgVertical, Quantity());
        ShowManualPlacement(true);
        // The walk goes on into the panel that came (an input still on show keeps the click).
        if (!Label(i) || !Label(i)->isVisibleTo(this)) i = CgVertical;
    } else if (toAxle) {
        ShowManualPlacement(false);
        // A click on the lateral CG, for example, would aim at a panel now hidden, so the editor
        // goes to the level axle height instead. With the vertical at 0, a level height still at 0
        // is also the reading the model asks for.
        if (!Label(i) || !Label(i)->isVisibleTo(this)) i = LevelAxleHeight;
    }
    const bool wasLanding = landing_;
    // True while the editor moves onto another input, which makes inputChanged() ignore the text
    // shown there. Otherwise, coming back to a level axle height that still holds 0 would ask for
    // the manual panel again. The former value is put back afterwards, so a nested call does not
    // end the state of the outer one.
    landing_ = i != leaving;
    Form::Label_Click(i);
    landing_ = wasLanding;
}

// Changes the page on show and nothing in Case. Which data count is decided by the model from the
// values: a level height of 12 with a raised height of 40 uses the weighings, whichever page is in
// front.
void frmWShift::ShowManualPlacement(bool manual) {
    AxleOrManual->setCurrentIndex(manual ? ManualPlacement : AxlePlacement);
    settleLayout();
}

bool frmWShift::manualPlacementShown() const { return AxleOrManual->currentIndex() == ManualPlacement; }

// Takes the inputs closed by solve() out of the group. With a drag factor on LF alone, 12 is the
// one skid distance that can remain in it.
std::vector<int> frmWShift::inputGroup(int current) const {
    std::vector<int> group = Form::inputGroup(current);
    std::erase_if(group, [this](int i) { return !Label(i)->isEnabled(); });
    return group;
}

// Case has to be set first, since both calls below read it. The curve values typed stay in Case
// while their panel is hidden and are there again when the box is checked.
void frmWShift::Check1_Click() {
    Case.rollOver = Check1->isChecked();
    showCurveInputs();
    recompute();
}

void frmWShift::showCurveInputs() {
    Frame(CurvePanel)->setVisible(Case.rollOver);
    Option3(SurfaceFriction)->setVisible(Case.rollOver);
}

void frmWShift::Form_Resize() {
    if (sessionFlags().SuppressEvents) return;
    bindings().showInputsInUnits();
    recompute();
    endRedisplay(Wheelbase);
}

// ---- Commands and case files ------------------------------------------------------------

void frmWShift::Command_Click(int index) {
    switch (index) {
        case FormulaeButton:
            // The formulae have a document of their own, apart from the module help named in
            // moduleInfo().
            OpenHelpPdf(QStringLiteral("Wghtshft.pdf"));
            break;
        case OpenButton:
            openCaseCommand();
            break;
        case SaveButton:
            saveCaseCommand();
            break;
        default:
            break;
    }
}

void frmWShift::resetCase() {
    // A file shorter than the layout leaves the inputs it does not reach as they were.
}

// The return value is not used here: values read before a failure remain in Case. Refusing a file
// that ends early or with a wrong "Roll Over" state is the task of the layout check declared in
// weight_shift_file.cpp.
void frmWShift::readCase(CaseReader& reader) { ReadWstFile(reader, Case); }

void frmWShift::writeCase(CaseWriter& writer) { WriteWstFile(writer, Case); }

void frmWShift::caseLoaded() {
    {
        // Without the blocker a changed check mark would run Check1_Click() and recompute before
        // the inputs show the loaded case. The block ends with the braces, and the two calls after
        // it do that work once.
        const QSignalBlocker block(Check1);
        Check1->setChecked(Case.rollOver);
    }
    showCurveInputs();
    refresh();
}

std::vector<FormView> frmWShift::layoutViews() {
    // Entered in inches, feet and pounds, this case gives a radius of 100 x 100 / (8 x 5) + 5 / 2
    // = 252.5 ft. The level weights add up to 3500 lb, 1700 of them on the right, so the lateral
    // CG is 60 x 1700 / 3500 = 29.1 in. The rear wheels gain 840 + 790 - 1550 = 80 lb with the
    // front axle raised by 28 in, which puts the CG about 21.2 in high.
    const auto example = [this] {
        refresh();
        calc::EnterCase(*this, {{1, "108"},  {2, "60"},  {3, "100"},  {4, "5"},     {6, ".7"},   {7, ".05"},
                                {8, ".7"},   {9, ".7"},  {10, ".7"},  {11, ".7"},   {12, "50"},  {13, "50"},
                                {14, "40"},  {15, "40"}, {16, "12"},  {17, "1000"}, {18, "950"}, {19, "800"},
                                {20, "750"}, {21, "40"}, {24, "840"}, {25, "790"}});
    };
    return {{QStringLiteral("inputs"), [this] { refresh(); }},
            {QStringLiteral("results with the curve"), example},
            {QStringLiteral("manual placement"),
             [this] {
                 enterInput(LevelAxleHeight, QStringLiteral("0"));
                 // The target, input 17, lies on the axle panel that this call hides, so the
                 // editor ends on the vertical CG, input 26.
                 Label_Click(LevelWeightLF);  // leaving the axle height switches the panels
             }},
            {QStringLiteral("without the curve"), [this] { Check1->setChecked(false); }},
            {QStringLiteral("number pad"), [this] { checkNP()->setChecked(true); }}};
}

ModuleInfo frmWShift::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("WST");
    m.extensions = {QStringLiteral("wst")};
    m.title = QStringLiteral("3 Axis Weight Shift");
    m.formName = QStringLiteral("frmWShift");
    m.menu = {QStringLiteral("mnuMOMiscWS"), QStringLiteral("Weight Shift (3 - Axis)"), QStringLiteral("mnuMOMisc"),
              QStringLiteral("WST (%1) - 3 Axis Weight Shift")};
    m.openFilters = {QStringLiteral("Weight Shift - 3 Axis (*.wst) files")};
    m.dialogTitle = QStringLiteral("Weight Shift (3A)");
    m.dialogFilter = QStringLiteral("Weight Shift (3A) (*.wst) files|*.wst");
    m.helpPdf = QStringLiteral("mowst.pdf");
    m.helpAnchor = QStringLiteral("#Module37");
    return m;
}

}  // namespace molvane::wst

#include "moc_weight_shift_window.cpp"
