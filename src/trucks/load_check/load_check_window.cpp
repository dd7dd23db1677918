/*
 * Runs both load check windows from one class, with a LoadCheckVariant supplying the texts,
 * inputs, result lines and file names that differ. Vehicle values are bound directly to Case,
 * while the load on show is edited in Entry and reaches Case.loads when Command1_Click takes it
 * over; showLoad copies the other way. solve turns Case into Result and, while GraphicsOn is set,
 * has DrawViews paint both. Drags on the picture change Case on release and then recompute. Code
 * that changes the load on show in Case has to call showLoad afterwards, or the inputs keep the
 * old values.
 */
#include "trucks/load_check/load_check_window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "core/case_file.h"
#include "core/colour.h"
#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/input_rules.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/prompter.h"
#include "core/session_flags.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "core/typed_number.h"
#include "core/units.h"
#include "forms/calculator_picture.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "trucks/load_check/load_check_file.h"

namespace molvane::lck {

// ---- Shown numbers --------------------------------------------------------------------
// The load check windows show their inputs and results with one decimal, whatever the
// configured precision; the settings themselves are never changed for it.

namespace {

Settings OneDecimal(const Settings& s) {
    Settings one = s;
    one.DecimalPlaces = 1;
    return one;
}

QString InchesInput(double v, const Settings& s) {
    return TrimmedNumberText(ShownInUnit(InputUnit::Inches, v, s), NumberFormat{1});
}
QString WeightInput(double v, const Settings& s) {
    return TrimmedNumberText(ShownInUnit(InputUnit::Weight, v, s), NumberFormat{1});
}
// Takes settings it does not use so that it has the same signature as the two above, and FormatOf
// can return a pointer to whichever of the three fits.
QString PlainInput(double v, const Settings&) { return TrimmedNumberText(v, NumberFormat{1}); }

// A result line holds a plain function pointer, which leaves no room for a caption. Making the
// caption a template argument gives each text its own function with the common signature.
template <const char* Text>
QString WeightLine(double v, const Settings& s) {
    return QString::fromLatin1(Text) + FmtWeight(v, OneDecimal(s)).text;
}
template <const char* Text>
QString LengthLine(double v, const Settings& s) {
    return QString::fromLatin1(Text) + FmtLengthIn(v, OneDecimal(s)).text;
}

// These are named arrays because a string literal cannot be a template argument. Their differing
// blanks are part of the text shown, since the caption is put in front of the number as it stands.
constexpr char EmptyText[] = "Empty Weight =", LoadText[] = "Load Weight   =", TotalText[] = "Total Weight   =",
               LoadLng[] = "Load CG(lng) =", LoadVrt[] = "Load CG(vrt) =", LoadLat[] = "Load CG(lat) =",
               TrlLng[] = "TRL+L CG(lng) =", TrlVrt[] = "TRL+L CG(vrt) =", TrlLat[] = "TRL+L CG(lat) =",
               TtlLng[] = "T+T+L CG(lng) =", TtlVrt[] = "T+T+L CG(vrt) =", TtlLat[] = "T+T+L CG(lat) =",
               TkLng[] = "TK+L CG(lng) =", TkVrt[] = "TK+L CG(vrt) =", TkLat[] = "TK+L CG(lat) =",
               SaText[] = "SA Weight =", DaText[] = "DA Weight =", RaText[] = "RA Weight =",
               AxleTotal[] = "Total Weight =";

using R = LoadCheckResult;

}  // namespace

// Built on the first call and returned by reference from then on. The number in an input row is
// both the control index and the slot in Case.inputs. The number in a result row is the Label2
// index, from which build() picks the grid cell, and the member pointer lets each window bind the
// row to its own Result.
const LoadCheckVariant& LoadCheckVariant::TractorTrailer() {
    static const LoadCheckVariant v{
        Vehicle::TractorTrailer,
        "LCA",
        "frmLoadCKa",
        "Load Check A (Tractor-Trailer)",
        "lca",
        "Load Check (Semi) File",
        "Load Check (*.lca) files|*.lca",
        "LoadCK-Semi (*.lca) files",
        "molca.pdf",
        "#Module48",
        "mnuLoadCKa",
        "Load Check A (Tractor-Trailer)",
        "LCA (%1) - Load Check A (Tractor-Trailer)",
        "Configuration:  ",
        "Tractor",
        {{1, "Wheelbase:", "Wheelbase of Tractor"},
         {2, "Front - SA:", "Distance - Front to Steer Axle"},
         {3, "5W - cDA:", "Distance from 5th Wheel to Center of Duals"},
         {4, "Drive Axles:", "Number of Drive Axles"},
         {5, "Tire Radius:", "Tractor Drive Axle Tire Radius"},
         {6, "TR CG (Lng):", "Longitudinal Distance from Front of Tractor to CG"},
         {7, "TR CG (Ver):", "Vertical Distance from Ground to CG"},
         {8, "TR Weight:", "Weight of Tractor"},
         {9, "Length:", "Overall Length of Trailer"},
         {10, "Height:", "Overall Height of Trailer"},
         {11, "Width:", "Overall Width of Trailer"},
         {12, "TL (hBed):", "Height of Trailer Bed "},
         {13, "TL CG (Lng):", "Longitudinal Distance from Front of Trailer to CG"},
         {14, "TL CG (Ver):", "Vertical Distance from Ground to CG"},
         {15, "TL Weight:", "Weight of Trailer"},
         {16, "Front - KP:", "Distance - Front of Trailet to Kingpin"},
         {17, "KP - cRA:", "Distance - Kingpin to Center of Rear Axles"},
         {18, "TL Axles:", "Number of Trailer Axles"},
         {19, "Tire Radius:", "Trailer Tire Radius"}},
        {{0, &R::emptyWeight, &WeightLine<EmptyText>, "Empty Weight of Tractor-Trailer"},
         {4, &R::loadWeight, &WeightLine<LoadText>, "Weight of Load"},
         {5, &R::totalWeight, &WeightLine<TotalText>, "Weight of Tractor-Trailer plus Load"},
         {6, &R::loadX, &LengthLine<LoadLng>, "Longitudinal CG Position of Entire Load (from front of Tractor)"},
         {7, &R::loadZ, &LengthLine<LoadVrt>, "Vertical CG Position of Entire Load"},
         {8, &R::loadY, &LengthLine<LoadLat>, "Lateral CG Position of Entire Load"},
         {9, &R::bodyX, &LengthLine<TrlLng>, "Longitudinal CG Position of Trailer plus Load (from front of Tractor)"},
         {10, &R::bodyZ, &LengthLine<TrlVrt>, "Vertical CG Position of Trailer plus Load"},
         {11, &R::bodyY, &LengthLine<TrlLat>, "Lateral CG Position of Trailer plus Load"},
         {12, &R::unitX, &LengthLine<TtlLng>,
          "Longitudinal CG Position of Entire Unit (Tractor-Trailer-Load) from front of Tractor"},
         {13, &R::unitZ, &LengthLine<TtlVrt>, "Vertical CG Position of Entire Unit (Tractor-Trailer-Load)"},
         {14, &R::unitY, &LengthLine<TtlLat>, "Lateral CG Position of Entire Unit (Tractor-Trailer-Load)"},
         {1, &R::steerAxle, &WeightLine<SaText>, "Weight on Steer Axle"},
         {2, &R::driveAxle, &WeightLine<DaText>, "Weight on Drive Axle(s)"},
         {3, &R::rearAxle, &WeightLine<RaText>, "Weight on Trailer Axle(s)"},
         {15, &R::axleTotal, &WeightLine<AxleTotal>, "Total Weight on Axles"}},
        "Open .LCA File",
        "Save .LCA File"};
    return v;
}

// The inputs stop at 12, and the result labels 2 and 12 to 14 do not occur here, so code that
// addresses Label2 by number has to allow for their absence in this variant.
const LoadCheckVariant& LoadCheckVariant::StraightTruck() {
    static const LoadCheckVariant v{
        Vehicle::StraightTruck,
        "LCB",
        "frmLoadCKb",
        "Load Check B (Straight Truck)",
        "lcb",
        "Load Check (Straight) File",
        "Load Check (*.lcb) files|*.lcb",
        "LoadCK-Straight (*.lcb) files",
        "molcb.pdf",
        "#Module49",
        "mnuLoadCKb",
        "Load Check B (Straight Truck - Bus)",
        "LCB (%1) - Load Check B (Straight Truck)",
        "Configuration:          ",
        "Truck/Bus",
        {{1, "Wheelbase:", "Wheelbase of Truck"},
         {2, "Front - SA:", "Distance - Front to Steer Axle"},
         {3, "Front - cBx:", "Front to Front of Cargo Box"},
         {4, "Drive Axles:", "Number of Drive Axles"},
         {5, "Tire Radius:", "Truck Drive Axle Tire Radius"},
         {6, "Trk CG (Lng):", "Longitudinal Distance from Front of Truck to CG"},
         {7, "Trk CG (Ver):", "Vertical Distance from Ground to CG"},
         {8, "Trk Weight:", "Weight of Empty Truck"},
         {9, "Length - cBx:", "Overall Length of Cargo Box"},
         {10, "Height - cBx:", "Overall Height of Cargo Box"},
         {11, "Width - cBx:", "Overall Width of Ccargo Box"},
         {12, "Trk (hBed):", "Height of Truck Bed "}},
        {{0, &R::emptyWeight, &WeightLine<EmptyText>, "Empty Weight of Tractor-Trailer"},
         {4, &R::loadWeight, &WeightLine<LoadText>, "Weight of Load"},
         {5, &R::totalWeight, &WeightLine<TotalText>, "Weight of Tractor-Trailer plus Load"},
         {6, &R::loadX, &LengthLine<LoadLng>, "Longitudinal CG Position of Entire Load (from front of Truck)"},
         {7, &R::loadZ, &LengthLine<LoadVrt>, "Vertical CG Position of Entire Load"},
         {8, &R::loadY, &LengthLine<LoadLat>, "Lateral CG Position of Entire Load"},
         {9, &R::bodyX, &LengthLine<TkLng>, "Longitudinal CG Position of Trailer plus Load (from front of Truck)"},
         {10, &R::bodyZ, &LengthLine<TkVrt>, "Vertical CG Position of Trailer plus Load"},
         {11, &R::bodyY, &LengthLine<TkLat>, "Lateral CG Position of Trailer plus Load"},
         {1, &R::steerAxle, &WeightLine<SaText>, "Weight on Steer Axle"},
         {3, &R::rearAxle, &WeightLine<RaText>, "Weight on Trailer Axle(s)"},
         {15, &R::axleTotal, &WeightLine<AxleTotal>, "Total Weight on Axles"}},
        "Open .LCB File",
        "Save .LCB File"};
    return v;
}

namespace {

// The unit an input is typed in, by its index.
InputUnit UnitOf(int i) {
    // Whatever is not listed counts as a length. A new input holding a weight, a count or a
    // percentage has to be added here, or it is converted and shown as inches.
    switch (i) {
        case VehicleWeight:
        case TrailerWeight:
        case FirstLoadInput + Weight:
            return InputUnit::Weight;
        case DriveAxles:
        case TrailerAxles:
        case LoadCountInput:
        case CurrentLoadInput:
        case FirstLoadInput + CgBottomPct:
        case FirstLoadInput + CgFrontPct:
        case FirstLoadInput + CgLeftPct:
            return InputUnit::None;
        default:
            return InputUnit::Inches;
    }
}

ShowFormat FormatOf(InputUnit u) {
    if (u == InputUnit::Inches) return &InchesInput;
    if (u == InputUnit::Weight) return &WeightInput;
    return &PlainInput;
}

// Inputs 21 to 30 must keep the order of LoadField, because build() finds the slot in Entry by
// subtracting 21: input 24 goes to Entry[3], the weight. The two rows without a tip get theirs in
// build(), where the wording depends on the vehicle.
const InputText LoadInputs[] = {{20, "Loads (#):", "Total Number of Loads"},
                                {CurrentLoadInput, "Current (#):", "Current Load Number"},
                                {21, "Height (Ver):", "Vertical Height of Load"},
                                {22, "Length (Lng):", "Longitudinal Length of Load"},
                                {23, "Depth (Lat):", "Depth (Width) of Load"},
                                {24, "Weight:", "Weight of Load"},
                                {25, "CG% (Btm):", "Position of CG from Bottom of Load"},
                                {26, "CG% (Frt):", "Position of CG from Front of Load"},
                                {27, "CG% (Lft):", "Position of CG from Left Side of Load"},
                                {28, "Lng   (X):", nullptr},
                                {29, "Lat    (Y):", "Lateral Distance:  Left of Trailer to Left of  Load"},
                                {30, "Vrt     (Z):", nullptr}};

}  // namespace

// variant_ has to be set before the body runs, since the caption, the module data and the whole of
// build() are read from it.
LoadCheckWindow::LoadCheckWindow(const LoadCheckVariant& variant, QWidget* parent) : Form(parent), variant_(variant) {
    setCaption(QString::fromLatin1(variant.title));
    ApplyModuleInfo(*this, moduleInfoFor(variant));
    build();
}

LoadCheckWindow::~LoadCheckWindow() = default;

void LoadCheckWindow::build() {
    const auto [root, left, right] = TwoColumns(this);
    const bool A = variant_.trailer();

    auto* config = Frame.add(ConfigurationPanel, new QGroupBox(QString::fromLatin1(variant_.frameCaption), this));
    auto* columns = new QHBoxLayout(config);
    auto* vehicleBox = new QWidget(config);
    auto* loadBox = new QWidget(config);
    columns->addWidget(vehicleBox);
    columns->addWidget(loadBox);
    GridBuilder veh(vehicleBox), loads(loadBox);
    veh.text(QString::fromLatin1(variant_.vehicleHeading));
    for (const InputText& t : variant_.inputs) {
        // The trailer's heading is slipped in just before input 9, so the variant's table has to
        // list the tractor's inputs before it and the trailer's from there on.
        if (A && t.index == BodyLength) veh.text(QStringLiteral("Trailer "));
        const InputUnit u = UnitOf(t.index);
        // The field points into Case itself, so a typed vehicle value needs no copying before
        // solve() reads it. Case.inputs must therefore stay where it is, and a loaded case is read
        // into it in place.
        InputField f{t.index, u, &Case.inputs[size_t(t.index)], InputField::Kind::Input, FormatOf(u)};
        bindings().addInput(veh, f, QString::fromLatin1(t.caption), QString::fromLatin1(t.tip));
    }
    // The tractor and the trailer each have a tire radius.
    if (A) {
        bindings().nameInput(DriveTireRadius, QStringLiteral("Tire Radius (Tractor)"));
        bindings().nameInput(TrailerTireRadius, QStringLiteral("Tire Radius (Trailer)"));
    }
    loads.text(QStringLiteral("Loads "));
    for (const InputText& t : LoadInputs) {
        const InputUnit u = UnitOf(t.index);
        // Three stores lie behind this one column: the count belongs to the case, the number of
        // the load on show to EntryNumber, and its ten values to Entry. Entry is apart from
        // Case.loads so that half-typed values do not alter a stored load.
        Quantity* field = t.index == LoadCountInput     ? &Case.inputs[LoadCountInput]
                          : t.index == CurrentLoadInput ? &EntryNumber
                                                        : &Entry[size_t(t.index - FirstLoadInput)];
        QString tip = t.tip ? QString::fromLatin1(t.tip) : QString();
        if (t.index == FirstLoadInput + X)
            tip = A ? QStringLiteral("Longitudinal Distance:  Front of Trailer to Front of Load")
                    : QStringLiteral("Longitudinal Distance:  Front of Cargo Box to Front of Load");
        if (t.index == FirstLoadInput + Z)
            tip = A ? QStringLiteral("Vertical Distance:  Bottom of Trailer to Bottom of Load")
                    : QStringLiteral("Vertical Distance:  Bottom of Cargo Box to Bottom of Load");
        InputField f{t.index, u, field, InputField::Kind::Input, FormatOf(u)};
        // A count above 100 computes with 100: the input shows what was typed and says so.
        if (t.index == LoadCountInput) f.limits.heldAtMost = MaxLoads;
        bindings().addInput(loads, f, QString::fromLatin1(t.caption), tip);
        if (t.index == CurrentLoadInput) {
            auto* nav = new QWidget(loadBox);
            auto* h = new QHBoxLayout(nav);
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(Command3.add(PreviousLoad, new QPushButton(QStringLiteral("<"), nav)));
            h->addWidget(Command3.add(NextLoad, new QPushButton(QStringLiteral(">"), nav)));
            Command1 = new QPushButton(QStringLiteral("DO"), nav);
            Command1->setToolTip(QStringLiteral("Creates Load using Current Data"));
            h->addWidget(Command1);
            loads.span(nav);
        }
    }
    // Each overall size on one line with its caption.
    loads.output(Label0, OverallLengthOutput, QStringLiteral("Length:"))->setToolTip(QStringLiteral("Overall Length"));
    loads.output(Label0, OverallHeightOutput, QStringLiteral("Height:"))->setToolTip(QStringLiteral("Overall Height"));
    veh.stretch();
    loads.stretch();
    left->addWidget(config);

    GridBuilder cmd(Frame.add(CommandPanel, new QGroupBox(QStringLiteral("Commands"), this)));
    cmd.button(Command, AdjustmentsButton, QStringLiteral("Adjustments"))
        ->setToolTip(QStringLiteral("Positioning of Vehicle on Screen"));
    cmd.button(Command, GraphicsButton, QStringLiteral("Graphics"))->setToolTip(QStringLiteral("Toggles Graphics"));
    cmd.button(Command, OpenButton, QString::fromLatin1(variant_.openCaption));
    cmd.button(Command, SaveButton, QString::fromLatin1(variant_.saveCaption));
    Check1 = new QCheckBox(QStringLiteral("CG Markers"));
    Check1->setToolTip(QStringLiteral("Check for CG Lines on Graphics"));
    cmd.span(Check1);
    const struct {
        int i, low, high;
        const char* tip;
    } sliders[] = {{SizeSlider, -10, 10, "Changes Size of Vehicle"},
                   {SideHeightSlider, -200, 200, "Vertical Position - Side View"},
                   {OverheadHeightSlider, -200, 200, "Vertical Position - Overhead View"},
                   {SideShiftSlider, -200, 200, "Horizontal Position - Side View"}};
    for (const auto& sl : sliders) {
        auto* slider = Slider.add(sl.i, new QSlider(Qt::Horizontal));
        slider->setRange(sl.low, sl.high);
        slider->setToolTip(QString::fromLatin1(sl.tip));
        // The sliders start hidden; the Adjustments button shows and hides them.
        cmd.span(slider)->hide();
        // Connected after the range is set, so setting up the slider cannot call Slider_Change.
        // The index is captured by value because sl ends with each pass of the loop.
        connect(slider, &QSlider::valueChanged, this, [this, i = sl.i](int value) { Slider_Change(i, value); });
    }
    auto* note = new QLabel(Frame(CommandPanel));
    note->setWordWrap(true);
    cmd.span(note);
    setNoteLine(note);
    cmd.span(checkNP());
    cmd.span(frameNP());
    left->addWidget(Frame(CommandPanel));
    left->addStretch(1);

    // The views take their scale from the picture's height once it is over 1.33 times
    // as wide, and the side view then stands in 92 % of that height. A picture kept wide
    // and low (680 by 280) shows a whole tractor and 53-ft trailer (about 840 in from
    // the tractor's front with the usual tractor, 900 with a 240-in wheelbase) across
    // its width beside the inputs in a 1366-wide screen's document area; a larger
    // window widens the view, never its scale.
    Picture1 = new PictureBox(this);
    Picture1->setMinimumSize(680, 280);
    Picture1->setMaximumHeight(280);
    right->addWidget(Picture1, 1);
    Picture1->hide();
    Results = new QWidget(this);
    auto* grid = new QGridLayout(Results);
    // The result lines in three columns: the loads, the loaded body, the whole unit.
    const auto place = [&](int label) -> std::pair<int, int> {
        // Labels 6 to 14 fill rows 3 to 5 in three columns: label 10 goes to row 4, column 1. The
        // axle weights follow from row 6. The semi has four and sets them two by two in rows 6 and
        // 7, while the straight truck has three, all in row 6. Label 15 is the one that reaches
        // the default.
        switch (label) {
            case 0:
                return {0, 0};
            case 4:
                return {1, 0};
            case 5:
                return {2, 0};
            case 6:
            case 7:
            case 8:
                return {3 + label - 6, 0};
            case 9:
            case 10:
            case 11:
                return {3 + label - 9, 1};
            case 12:
            case 13:
            case 14:
                return {3 + label - 12, 2};
            case 1:
                return {6, 0};
            case 2:
                return {6, 1};
            case 3:
                return {A ? 7 : 6, A ? 0 : 1};
            default:
                return {A ? 7 : 6, A ? 1 : 2};
        }
    };
    for (const ResultLine& line : variant_.results) {
        auto* label = Label2.add(line.label, new QLabel(Results));
        label->setToolTip(QString::fromLatin1(line.tip));
        const auto [row, col] = place(line.label);
        grid->addWidget(label, row, col);
        // Binds the address of a member inside Result. It stays valid because solve() assigns new
        // values to Result and does not replace the object.
        bindings().bindOutput(Label2, line.label, &(Result.*line.result), line.format);
        // Weights are magnitudes (the centres of gravity are places).
        for (Quantity R::*weight : {&R::emptyWeight, &R::loadWeight, &R::totalWeight, &R::steerAxle, &R::driveAxle,
                                    &R::rearAxle, &R::axleTotal})
            if (line.result == weight) bindings().declareMagnitudes(Label2, {line.label});
    }
    right->addWidget(Results);
    right->addStretch(1);  // the results keep their lines together under the picture
    Results->hide();

    Command.onClick([this](int i) { Command_Click(i); });
    Command3.onClick([this](int i) { Command3_Click(i); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Check1, &QCheckBox::toggled, this, [this] { DrawViews(); });
    connect(Picture1, &PictureBox::MouseDown, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseDown(b, sh, x, y); });
    connect(Picture1, &PictureBox::MouseMove, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseMove(b, sh, x, y); });
    connect(Picture1, &PictureBox::MouseUp, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseUp(b, sh, x, y); });
}

// ---- Life cycle --------------------------------------------------------------------------

void LoadCheckWindow::Form_Load() {
    // A window that read no case shows load 1 of 1.
    Command3_Click(PreviousLoad);
}

// Leaves the window with its graphics put away, and the Graphics button brings them back.
// GraphicsOn is cleared before recompute() so that solving does not draw on the hidden picture.
// While events are suppressed it stops after the hiding and computes nothing.
void LoadCheckWindow::Form_Resize() {
    if (TextS) TextS->hide();
    Picture1->hide();
    Results->hide();
    GraphicsOn = 0;
    if (sessionFlags().SuppressEvents) return;
    bindings().showInputsInUnits();
    recompute();
    endRedisplay(Wheelbase);
}

void LoadCheckWindow::RelayoutAndDraw() {
    // Brings the stored load back into the inputs before anything is computed. GraphicsOn must be
    // set before recompute(), since solve() draws only then, and the layout is settled first
    // because the drawing takes its geometry from the picture's current width and height.
    showLoad(CurrentLoad);
    bindings().showInputsInUnits();
    GraphicsOn = 1;
    Picture1->show();
    Results->show();
    settleLayout();
    recompute();
}

void LoadCheckWindow::inputChanged(int index, const QString&) {
    // Only the load count needs action while it is typed, and a count above 0 changes nothing yet:
    // typing 2 over 5 keeps all five loads until Command1_Click or Command3_Click resizes them.
    // That way the first digit of a longer number costs no loads.
    if (index != LoadCountInput) return;
    // A text that holds no count changes no load: it stands with its reason.
    if (bindings().holdsTextThatIsNoNumber(LoadCountInput)) return;
    // A sign or a point alone ("-") is a count still being typed: the loads wait for the
    // text the last key leaves ("-3" asks for none, a count typed over it keeps them).
    if (readInput(LoadCountInput).kind == TypedNumber::Kind::Started) return;
    dropLoadsUnlessCounted();
}

bool LoadCheckWindow::inputLeft(int left, int) {
    // A sign left standing alone is complete: it asks for no loads, as a 0 does.
    if (left == LoadCountInput && !bindings().holdsTextThatIsNoNumber(LoadCountInput))
        if (const ValueLabel* count = Label(LoadCountInput);
            count && readInput(LoadCountInput).kind == TypedNumber::Kind::Started) {
            dropLoadsUnlessCounted();
            recompute();
        }
    return true;
}

void LoadCheckWindow::dropLoadsUnlessCounted() {
    // No loads asked for (0, below or none): every load goes and one empty load is left,
    // which the load inputs show; the count stands as typed.
    if (Case.inputs[LoadCountInput].or0() > 0) return;
    ResizeLoads(Case, 0);
    // ResizeLoads keeps the loads that stay, so the first one would survive with its old values if
    // it were not cleared here.
    Case.loads[0] = Load{};
    // The count is left out on purpose: writing it back would put 1 over the 0 or negative number
    // the user typed.
    showLoad(1, false);
}

SolveStatus LoadCheckWindow::solve() {
    Result = ComputeLoadCheck(Case, variant_.vehicle);
    // The load inputs are checked although their values may not be in Case yet. A percentage of
    // 120 typed into the load on show therefore blanks the results and leaves only its notes, even
    // where the stored loads could be solved.
    if (std::vector<FieldNote> notes = entryNotes(); !notes.empty()) {
        Result = LoadCheckResult{};
        Result.status = SolveStatus::NoSolution;
        Result.notes = std::move(notes);
    }
    bindings().noteFields(Result.notes);
    // A count of 0 or below leaves the one empty load: the count says which it uses.
    if (const Quantity& count = Case.inputs[LoadCountInput]; count.given() && count.or0() <= 0)
        bindings().noteInput(LoadCountInput, rule::HeldToItsLimit(QStringLiteral("1")));
    SolveStatus status = refuseImpossibleResults(Result.status);
    // writeOverallSize stands first in the condition so that it runs whatever the status is,
    // because it also empties the two sizes when the case is not solved. It returns false when a
    // size cannot be shown plainly, and that turns a solved case into one without a solution.
    if (!writeOverallSize(status == SolveStatus::Solved) && status == SolveStatus::Solved) {
        bindings().noteInput(editLabelIndex(), Bindings::NoPossibleResult());
        status = SolveStatus::NoSolution;
    }
    if (GraphicsOn) DrawViews();
    return status;
}

// ---- Loads --------------------------------------------------------------------------------

void LoadCheckWindow::showLoad(int n, bool withCount) {
    // A number outside the case's loads is ignored, and the load on show stays.
    if (n < 1 || n > Case.loadCount()) return;
    CurrentLoad = n;
    Load& l = Case.loads[size_t(n - 1)];
    // Showing a load can change it: the reference goes into Case, so percentages of 0, 40 and 0
    // are stored as 50, 40 and 50. This has to come before the copy into the inputs below, or they
    // would show the zeros.
    DefaultCgPercentages(l);
    bindings().setBound(CurrentLoadInput, double(n));
    if (withCount) bindings().setBound(LoadCountInput, double(Case.loadCount()));
    for (int k = 0; k < LoadFields; ++k) bindings().setBound(FirstLoadInput + k, l[size_t(k)]);
}

void LoadCheckWindow::Command1_Click() {
    // The list is brought to the typed count first, so that the load number below is checked
    // against the loads that now exist. LoadCountFor holds the count within 1 to MaxLoads: 250
    // asks for 100.
    const int asked = LoadCountFor(Case.inputs[LoadCountInput].or0());
    if (asked != Case.loadCount()) {
        ResizeLoads(Case, asked);
        Command3_Click(ShowLoad);
    }
    const int n = WholeCount(EntryNumber.or0());
    if (n < 1 || n > Case.loadCount()) return;
    // Returning here leaves the stored load as it was, so a negative size or weight, or a
    // percentage outside 0 to 100, does not get into Case.loads from the inputs.
    if (!entryNotes().empty()) return;  // the load on show says why
    CurrentLoad = n;
    Load& l = Case.loads[size_t(n - 1)];
    for (int k = 0; k < LoadFields; ++k) l[size_t(k)] = Entry[size_t(k)].or0();
    // The values are already stored at this point, even for an incomplete load. Only turning on
    // and redrawing the graphics waits until the load can be placed.
    if (!LoadComplete(l)) return;
    RelayoutAndDraw();
}

void LoadCheckWindow::Command3_Click(int index) {
    int current = WholeCount(EntryNumber.or0());
    int count = LoadCountFor(Case.inputs[LoadCountInput].or0());
    // A number that names no load counts as the last one: 9 typed with three loads steps from load
    // 3.
    if (current < 1 || current > count) current = count;
    int target = index == PreviousLoad ? current - 1 : index == NextLoad ? current + 1 : current;
    target = std::clamp(target, 1, MaxLoads);
    // Stepping past the last load adds one: Next on load 3 of 3 gives a target and a count of 4.
    // At 100 the clamp above holds the target, and Previous on load 1 stays on 1.
    if (target > count) count = target;
    ResizeLoads(Case, count);
    Case.inputs[LoadCountInput] = double(count);
    const Load empty{};
    // The question comes only on a step forward to a load that is all zeros. It is not repeated
    // for the same load after a No, because showLoad then gives it percentages of 50 and it no
    // longer equals the empty one.
    if (target > current && Case.loads[size_t(target - 1)] == empty) {
        const QString q =
            QStringLiteral("Duplicate data from the last load (#%1) for this load (#%2)?").arg(current).arg(target);
        // Without a prompter the answer counts as No and the new load stays empty.
        if (currentPrompter() &&
            currentPrompter()->message({programTitle(), q, MsgIcon::Question, MsgButtons::YesNo, 0}) == answer::Yes) {
            // The target is one past the current load here, so target - 2 is the index of the
            // current one: from load 3 to load 4, loads[2] is copied into loads[3].
            Case.loads[size_t(target - 1)] = Case.loads[size_t(target - 2)];
            showLoad(target);
            DrawViews();
            Label_Click(Wheelbase);
            return;
        }
    }
    showLoad(target);
    // An edit box that is open still belongs to the load shown before, so its input is selected
    // again after the values have changed.
    if (TextS && editLabelIndex() >= 0) Label_Click(editLabelIndex());
}

// ---- Commands ------------------------------------------------------------------------------

void LoadCheckWindow::Command_Click(int index) {
    switch (index) {
        case AdjustmentsButton: {
            // One slider's state decides for all of them, which keeps them together. isHidden()
            // tells whether the slider itself was hidden, whereas isVisible() is also false when a
            // parent is not on screen.
            const bool show = Slider(SideHeightSlider)->isHidden();
            for (int i : Slider.indices()) Slider(i)->setVisible(show);
            break;
        }
        case GraphicsButton: {
            // The state is saved first because Command1_Click sets GraphicsOn to 1 when the load
            // is complete. Testing GraphicsOn after that call would make the button switch the
            // graphics off when they had been off to begin with.
            const int was = GraphicsOn;
            Command1_Click();
            GraphicsOn = was ? 0 : 1;
            Picture1->setVisible(GraphicsOn);
            Results->setVisible(GraphicsOn);
            if (GraphicsOn) {
                settleLayout();
                recompute();
            }
            break;
        }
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

void LoadCheckWindow::Slider_Change(int index, int value) {
    if (index < 1 || index > 4) return;
    // The sliders affect the views and not the weights, so a redraw is enough; DrawViews works out
    // the geometry anew from Case. Element 0 of the array is not used, hence the range check
    // above.
    Case.sliders[size_t(index)] = value;
    if (GraphicsOn) DrawViews();
}

bool LoadCheckWindow::writeOverallSize(bool shown) {
    // From the inputs' values in the units on show, each to the one decimal its input
    // shows it with; the sizes show only with a solved case, whose inputs all hold numbers.
    const Settings& s = currentSettings();
    const auto typed = [this](int i) { return Case.inputs[size_t(i)].given(); };
    const auto value = [&](int i) {
        // Each value is converted and cut to one decimal before the sum, so that the overall
        // length agrees with adding up the figures on screen.
        return typed(i) ? CutDecimals(ShownInUnit(UnitOf(i), Case.inputs[size_t(i)].or0(), s), 1) : 0.0;
    };
    std::vector<int> adds = {FrontToCargoBox, BodyLength}, takes;
    if (variant_.trailer())
        adds = {Wheelbase, FrontToSteerAxle, FifthWheelToDuals, BodyLength}, takes = {FrontToKingpin};
    // For the semi, 180 + 36 + 12 + 576 - 36 gives 768 in; for the straight truck, 96 + 288 gives
    // 384 in. Adding decimals leaves binary remainders, which the 15 significant digits of the
    // text hide: 0.1 + 0.2 shows as 0.3.
    double length = 0;
    bool lengthTyped = false;
    for (int i : adds) length += value(i), lengthTyped = lengthTyped || typed(i);
    for (int i : takes) length -= value(i), lengthTyped = lengthTyped || typed(i);
    const double height = value(BodyHeight);
    const bool sizes = ShowsPlainly(length) && ShowsPlainly(height);
    const bool show = shown && sizes;
    // Each size shows what its inputs give, and nothing where none of them is typed
    // (never a length of 0 beside a height left empty).
    Label0(OverallLengthOutput)->setText(show && lengthTyped ? QString::number(length, 'g', 15) : QString());
    // The height is a single input, so its text comes from that input's own row and reads the same
    // in both places. The pointer is tested below before it is used.
    const InputField* heightRow = bindings().inputField(BodyHeight);
    Label0(OverallHeightOutput)
        ->setText(show && typed(BodyHeight) && heightRow ? heightRow->shownText(heightRow->kept(), s) : QString());
    return sizes;
}

std::vector<FieldNote> LoadCheckWindow::entryNotes() const {
    std::vector<FieldNote> notes;
    // Checks Entry, the values on show, and not the stored loads; solve() and Command1_Click both
    // rely on it. The place of the load (X, Y, Z) has no limit here, so a negative one passes.
    for (int k : {Height, Length, Depth, Weight}) rule::NotBelowZero(notes, Entry[size_t(k)]);
    for (int k : {CgBottomPct, CgFrontPct, CgLeftPct})
        rule::Within(notes, Entry[size_t(k)], 0, 100, QStringLiteral("Must be from 0 to 100"));
    return notes;
}

double LoadCheckWindow::shownWeight(double pounds) const {
    return ShownInUnit(InputUnit::Weight, pounds, currentSettings());
}

// ---- Drawing ---------------------------------------------------------------------------------

void LoadCheckWindow::DrawViews() {
    // Kept in the window because the mouse handlers find and drop boxes with it: they must use the
    // scale and origins of the picture last drawn. It is renewed at each drawing, since sliders,
    // inputs and the picture's size all change it.
    Geometry = GeometryOf(Case, variant_.vehicle, Picture1->Width(), Picture1->Height());
    if (!GraphicsOn) {
        Picture1->hide();
        return;
    }
    Picture1->show();
    Picture1->SetAutoRedraw(true);
    ApplyGraphicsScheme(*Picture1, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    Picture1->Cls();
    DrawVehicleViews(*Picture1, Case, variant_.vehicle, Geometry, graphicsPalette().GraphPalette);
    DrawLoadBoxes(
        *Picture1, Case, Geometry, [this](double lb) { return shownWeight(lb); }, dragged_);
    if (variant_.trailer()) {
        const BoxRect h = FifthWheelHandle(Case, Geometry);
        // During a drag only the handle is shifted. The trailer follows after release, when the
        // fifth-wheel input takes its new value.
        const double left = h.left + handleShift_;
        Picture1->Box(left, h.top, left + h.width, h.top + h.height, Rgb{128, 128, 128}, true);
        Picture1->Box(left, h.top, left + h.width, h.top + h.height, graphicsPalette().GraphPalette[1], false);
    }
    // Drawn last so that the marker lines run over the load boxes and are not hidden by them.
    if (Check1->isChecked())
        DrawResultMarkers(*Picture1, variant_.vehicle, Geometry, Result, graphicsPalette().GraphPalette);
}

void LoadCheckWindow::Picture1_MouseDown(int button, int, double x, double y) {
    FreehandDown(*Picture1, button, x, y);
    // All drag state is cleared at each press, whatever the button, so nothing is left over from a
    // drag that did not end normally.
    dragged_.reset();
    DragKind = 0;
    moved_ = false;
    handleShift_ = 0;
    pressX_ = x, pressY_ = y;
    if (button == 1) {
        // The topmost box under the mouse: a later load lies over an earlier one.
        for (int n = Case.loadCount(); n >= 1 && !DragKind; --n) {
            const Load& l = Case.loads[size_t(n - 1)];
            // A load without a length is not drawn, so it must not be found by the mouse either.
            if (l[Length] == 0) continue;
            for (bool top : {false, true}) {
                const BoxRect b = top ? TopBox(Case, Geometry, l) : SideBox(Case, Geometry, l);
                if (b.contains(x, y)) {
                    // DragKind is 2 for a side-view box, 3 for an overhead box, 4 for the
                    // fifth-wheel handle and 0 for no drag; a hit also ends the outer loop.
                    DragKind = top ? 3 : 2;
                    DraggedLoad = n;
                    // The box as it stood at the press. Moving and releasing both add the mouse's
                    // total distance to it, so it must not change during the drag.
                    held_ = b;
                    break;
                }
            }
        }
        if (!DragKind && variant_.trailer() && FifthWheelHandle(Case, Geometry).contains(x, y)) {
            DragKind = 4;
            held_ = FifthWheelHandle(Case, Geometry);
        }
        return;
    }
    if (button == 2 || button == 4) DrawViews();  // a fresh drawing wipes the marks
}

void LoadCheckWindow::Picture1_MouseMove(int button, int, double x, double y) {
    if (!DragKind) {
        FreehandMove(*Picture1, button, x, y);
        return;
    }
    if (!(button & 1)) return;
    moved_ = moved_ || x != pressX_ || y != pressY_;
    if (DragKind == 4) {
        handleShift_ = x - pressX_;
    } else {
        BoxRect at = held_;
        // The offset is taken from the press point and not from the last event, so nothing
        // accumulates and the box keeps its distance from the mouse: a left edge at 900, pressed
        // at 1000 and moved to 1150, stands at 1050. Case is not touched until the release.
        at.left += x - pressX_;
        at.top += y - pressY_;
        dragged_ = DraggedBox{DraggedLoad, DragKind == 3, at};
    }
    DrawViews();
}

void LoadCheckWindow::Picture1_MouseUp(int, int, double x, double y) {
    // The kind is saved and the drag state cleared before anything else, because each path that
    // recomputes or redraws would otherwise still show the box or the handle where the mouse held
    // it.
    const int kind = DragKind;
    DragKind = 0;
    dragged_.reset();
    handleShift_ = 0;
    if (!kind) return;
    // A press and release without movement leaves everything where it was.
    if (!moved_ && x == pressX_ && y == pressY_) {
        DrawViews();
        return;
    }
    if (kind == 4) {
        // With the fifth wheel at 12 in, a drag of 10.4 in rearward gives 22 and the same drag
        // forward gives 1, as the shift is rounded down. setBound puts the new value in the input
        // as well as in Case.
        const double shift = FifthWheelShift(x - pressX_, Geometry.s);
        bindings().setBound(FifthWheelToDuals, Case.in(FifthWheelToDuals) + shift);
        recompute();
        return;
    }
    // The index was taken at the press, so it is checked against the loads there are now.
    if (DraggedLoad < 1 || DraggedLoad > Case.loadCount()) return;
    BoxRect at = held_;
    at.left += x - pressX_;
    at.top += y - pressY_;
    Load& l = Case.loads[size_t(DraggedLoad - 1)];
    if (kind == 2)
        DropSideBox(Case, Geometry, l, at);
    else
        DropTopBox(Case, Geometry, l, at);
    // Without this the inputs would keep the old place, and the next Command1_Click would write it
    // back over the drop. For another load the inputs must stay as they are.
    if (DraggedLoad == CurrentLoad) showLoad(CurrentLoad);
    recompute();
}

bool LoadCheckWindow::Form_KeyPress(int ascii) {
    // While the picture is hidden, the key is reported as not used. Otherwise only a key that
    // PictureKeyButton maps to a button redraws the views and counts as used.
    if (!Picture1->isVisible()) return false;
    const int button = PictureKeyButton(ascii);
    if (button) DrawViews();
    return button != 0;
}

// ---- Views ------------------------------------------------------------------------------------

std::vector<FormView> LoadCheckWindow::layoutViews() {
    const auto start = [this] { refresh(); };
    // Starts from a refreshed window so that the view does not depend on the one before it, then
    // enters a whole case as text. The load's percentages are not entered, since showLoad gives 50
    // where there is 0, and Command1_Click is what stores the load and turns the graphics on.
    const auto withCase = [this, start] {
        start();
        const bool A = variant_.trailer();
        const std::vector<std::pair<int, const char*>> vehicle =
            A ? std::vector<std::pair<int, const char*>>{{1, "180"},  {2, "36"},   {3, "12"},     {4, "2"},
                                                         {5, "20"},   {6, "60"},   {7, "40"},     {8, "18000"},
                                                         {9, "576"},  {10, "162"}, {11, "102"},   {12, "48"},
                                                         {13, "288"}, {14, "72"},  {15, "14000"}, {16, "36"},
                                                         {17, "480"}, {18, "2"},   {19, "20"}}
              : std::vector<std::pair<int, const char*>>{{1, "240"}, {2, "36"},   {3, "96"},  {4, "2"},
                                                         {5, "20"},  {6, "110"},  {7, "40"},  {8, "16000"},
                                                         {9, "288"}, {10, "150"}, {11, "96"}, {12, "48"}};
        for (const auto& [i, t] : vehicle) enterInput(i, QString::fromLatin1(t));
        const std::pair<int, const char*> load[] = {{21, "48"}, {22, "96"}, {23, "48"}, {24, "2000"}};
        for (const auto& [i, t] : load) enterInput(i, QString::fromLatin1(t));
        Command1_Click();
        Check1->setChecked(true);
        Label_Click(Wheelbase);
    };
    return {{QStringLiteral("inputs"), start},
            {QStringLiteral("views and results"), withCase},
            {QStringLiteral("adjustments"), [this, withCase] { withCase(), Command_Click(AdjustmentsButton); }}};
}

// ---- Case file ------------------------------------------------------------------------------------

void LoadCheckWindow::resetCase() { ResetLoadCheckCase(Case); }

// The load reads only a file that holds a whole case (the layout refuses a shorter one
// before anything changes), so the reading here always ends complete.
void LoadCheckWindow::readCase(CaseReader& reader) { ReadLoadCheckFile(reader, Case, variant_.vehicle); }

void LoadCheckWindow::writeCase(CaseWriter& writer) { WriteLoadCheckFile(writer, Case, variant_.vehicle); }

void LoadCheckWindow::caseLoaded() {
    {
        // Blocked so that setValue does not reach Slider_Change, which could draw while only some
        // of the sliders are set and write their values back into Case. The inner braces end the
        // blocking before the case is drawn.
        const QSignalBlocker block1(Slider(SizeSlider)), block2(Slider(SideHeightSlider)),
            block3(Slider(OverheadHeightSlider)), block4(Slider(SideShiftSlider));
        for (int i = SizeSlider; i <= SideShiftSlider; ++i) Slider(i)->setValue(Case.sliders[size_t(i)]);
    }
    // The load number can come from before the file was read, so it is held to the new count: 7
    // becomes 3 when the file has three loads. CurrentLoad is set next because RelayoutAndDraw
    // shows that load.
    const int n = std::clamp(WholeCount(EntryNumber.or0()), 1, Case.loadCount());
    CurrentLoad = n;
    RelayoutAndDraw();
    Label_Click(Wheelbase);
}

// ---- Registration ------------------------------------------------------------------------------------

ModuleInfo LoadCheckWindow::moduleInfoFor(const LoadCheckVariant& v) {
    // The constructor applies this same data to the window, so a title, tag or file filter changed
    // in the variant reaches both the window and what moduleInfo() returns.
    ModuleInfo m;
    m.tag = QString::fromLatin1(v.tag);
    m.extensions = {QString::fromLatin1(v.extension)};
    m.title = QString::fromLatin1(v.title);
    m.formName = QString::fromLatin1(v.formName);
    m.menu = {QString::fromLatin1(v.menuName), QString::fromLatin1(v.menuCaption), QStringLiteral("mnuMOHT"),
              QString::fromLatin1(v.windowCaption)};
    m.openFilters = {QString::fromLatin1(v.openFilter)};
    m.dialogTitle = QString::fromLatin1(v.dialogTitle);
    m.dialogFilter = QString::fromLatin1(v.dialogFilter);
    m.helpPdf = QString::fromLatin1(v.helpPdf);
    m.helpAnchor = QString::fromLatin1(v.helpAnchor);
    return m;
}

// Each class passes its own variant, which ties the file extension to the vehicle: lca to the
// semi, lcb to the straight truck.
ModuleInfo frmLoadCKa::moduleInfo() { return moduleInfoFor(LoadCheckVariant::TractorTrailer()); }
ModuleInfo frmLoadCKb::moduleInfo() { return moduleInfoFor(LoadCheckVariant::StraightTruck()); }

}  // namespace molvane::lck

#include "moc_load_check_window.cpp"
