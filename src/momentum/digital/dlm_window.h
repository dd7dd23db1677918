#pragma once
// frmDigitalMomentum: the digital momentum diagram window ("360 Vozedev Arizevad").
// The user places the four momentum vectors and the two impact points by dragging
// their labels over the diagram or typing positions (coordinate mode), or types
// headings, weights and departure speeds (analytical mode, with a DeltaV mode that
// derives the departure speeds from a measured velocity change). Every change ends in
// the one recompute-and-redraw, RedrawMomentumDiagram, which solves, draws and writes
// the two CAD point files.
//
// The window is split by concern:
//   dlm_window.cpp    layout, life cycle, keys, registration
//   dlm_inputs.cpp    the entry routine, modes, precision, DeltaV panel, swap
//   dlm_redraw.cpp    the serialised redraw and its stages
//   dlm_mouse.cpp     label drag and drop, freehand marks, first-move centring
//   dlm_commands.cpp  view controls, case files, transfer
//   dlm_vehicles.cpp  the call points for the crush-file vehicles and the motion
//                     animation (filled by the vehicle drawing and animation code)

#include <array>
#include <memory>
#include <optional>

#include "core/number_format.h"
#include "core/quantity.h"
#include "forms/field_rows.h"
#include "forms/form.h"
#include "momentum/digital/dlm_canvas.h"
#include "momentum/digital/dlm_file.h"
#include "momentum/digital/dlm_model.h"
#include "momentum/digital/vehicles/dlm_vehicle_data.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

namespace molvane {
struct ModuleInfo;
class PictureBox;
}  // namespace molvane

namespace molvane::dlm {

// The window's controls by name (the value boxes are `box::` in dlm_model.h).
namespace box {
inline constexpr int DeltaVLongitudinal = 23, DeltaVPdof1 = 24, DeltaVSlip = 25;  // the DeltaV panel's inputs
}  // namespace box
namespace panel {
inline constexpr int DeltaV = 10;  // Frame: "DeltaV Computation Inputs"
}  // namespace panel
// The result boxes Text2(i), the check boxes Check1(i) and the buttons.
namespace result {
inline constexpr int SpnSpeed1 = 1, SpnSpeed2 = 2, ImpactV1 = 3, DeltaV1 = 4, ImpactV2 = 5, DeltaV2 = 6;
}  // namespace result
namespace cmd {
inline constexpr int DeltaVCompute = 3;         // Command
inline constexpr int Center = 1, HideData = 2;  // Check1
inline constexpr int ImportVehicleProgram = 4;  // Command6: "ZezoVadur"
}  // namespace cmd

class DlmCanvas;

// The hint the analytical mode shows in the empty V3 speed box.
inline const QString SpeedBoxHint = QStringLiteral("See ToolTip");

// The typed case of the window: each value box's number in the unit it is typed in
// (positions in diagram units, angles in degrees, weights and speeds in the window's
// display unit), blank while the box is empty, and the text the box shows (the case
// file keeps the texts); the DeltaV panel's inputs (longitudinal delta-V in ft/s, the
// angles in degrees). A box is taken into the window data (`TakeValue`) from its field
// on Enter or a caption click, never from its caption.
struct DlmCase {
    Quantity v1x, v1y, a1, v2x, v2y, a2;
    Quantity c1x, c1y, c2x, c2y;
    Quantity v3x, v3y, a3, v4x, v4y, a4;
    Quantity w1, w2, s3, s4;
    BoxTexts shown{};  // [1..20]
    Quantity deltaVLongitudinal, deltaVPdof1, deltaVSlip;
};

// The binding table: each input of the window, the unit it is typed in and its field.
using DlmBinding = FieldRow<DlmCase>;
inline const DlmBinding DlmBindings[] = {
    {box::V1X, InputUnit::None, &DlmCase::v1x},
    {box::V1Y, InputUnit::None, &DlmCase::v1y},
    {box::A1, InputUnit::None, &DlmCase::a1},
    {box::V2X, InputUnit::None, &DlmCase::v2x},
    {box::V2Y, InputUnit::None, &DlmCase::v2y},
    {box::A2, InputUnit::None, &DlmCase::a2},
    {box::C1X, InputUnit::None, &DlmCase::c1x},
    {box::C1Y, InputUnit::None, &DlmCase::c1y},
    {box::C2X, InputUnit::None, &DlmCase::c2x},
    {box::C2Y, InputUnit::None, &DlmCase::c2y},
    {box::V3X, InputUnit::None, &DlmCase::v3x},
    {box::V3Y, InputUnit::None, &DlmCase::v3y},
    {box::A3, InputUnit::None, &DlmCase::a3},
    {box::V4X, InputUnit::None, &DlmCase::v4x},
    {box::V4Y, InputUnit::None, &DlmCase::v4y},
    {box::A4, InputUnit::None, &DlmCase::a4},
    {box::W1, InputUnit::None, &DlmCase::w1},
    {box::W2, InputUnit::None, &DlmCase::w2},
    {box::S3, InputUnit::None, &DlmCase::s3},
    {box::S4, InputUnit::None, &DlmCase::s4},
    // Typed in the configured primary speed unit.
    {box::DeltaVLongitudinal, InputUnit::Speed, &DlmCase::deltaVLongitudinal},
    {box::DeltaVPdof1, InputUnit::None, &DlmCase::deltaVPdof1},
    {box::DeltaVSlip, InputUnit::None, &DlmCase::deltaVSlip},
};

class frmDigitalMomentum : public Form {
    Q_OBJECT
public:
    explicit frmDigitalMomentum(QWidget* parent = nullptr);
    ~frmDigitalMomentum() override;
    // Tag "DLM", case files ".dlm".
    static ModuleInfo moduleInfo();

    // ---- Window data ------------------------------------------------------------------
    // The collision, the view and the entry switches as the model keeps them (points,
    // angles, weights, speeds, vehicle files and dimensions in internal units).
    DigitalMomentumData D;
    // What the boxes hold as typed (see DlmCase).
    DlmCase Case;
    // The results of the last redraw (impact speeds, delta-V, PDOF).
    MomentumResults R;
    bool ResultsRefused = false;  // the last redraw's results are none (see emptyImpossibleResults)
    // The value boxes typed into and not taken yet (Enter or a caption click takes one):
    // the results on show are of the values before, and the message line says so.
    std::array<bool, LastValueBox + 1> Waiting{};
    // The box whose text changed last (typed or written by the window).
    int DlmLastTextIndex = 0;
    // The label being dragged (1..6) and whether a drag is under way.
    int DragLabelIndex = 0;
    // Where in the label the drag took it, whole twips (the vertical one upward).
    std::int16_t DragOffsetX = 0, DragOffsetY = 0;
    bool Dragging = false;
    // The decimals the window shows (its precision buttons), 1 to 4.
    int Places = 4;
    // Full redraws run so far (one per serialised request).
    int RedrawCount = 0;
    // Set by the analytical vectors: each vehicle's impact point in the second CAD
    // file's units (read by the vehicle drawing). Element 0 unused.
    std::array<double, 3> CadImpactH{}, CadImpactV{};
    // What the closing stage hands the vehicle drawing: the vehicle's heading and its
    // impact point on the picture.
    double VehicleDrawAngle = 0, VehicleDrawX = 0, VehicleDrawY = 0;
    // Each vehicle as its crush vehicle file gave it (kept when a later choice is
    // cancelled; drawn only while CrsFile names it).
    PerVehicle<DiagramVehicle> CrushVehicle{};

    // ---- Controls -----------------------------------------------------------------------
    // Form::Label holds the value boxes Text1 1 to 20 and the DeltaV inputs 23 to 25.
    PictureBox* Picture1 = nullptr;
    ControlArray<QLabel> Label25;  // 1..6 the point labels on the picture
    ControlArray<QLabel> Label27;  // 0 "+X", 1 "+Y"
    QFrame* Line1 = nullptr;       // the axis glyph
    QFrame* Line2 = nullptr;
    ControlArray<QPushButton> Label5;        // captions of the value boxes (click takes the box)
    ControlArray<QLabel> Label3;             // 1..4 result captions, 5..8 impact-point captions
    ControlArray<QLabel> Label2;             // 5 "V3", 6 "V4"
    ControlArray<QLabel> Text2;              // 1..6 motion-analysis speeds and results
    ControlArray<QLabel> PdofBox;            // 25 "PDOF (A1)", 26 "PDOF (A2)" result boxes
    ControlArray<QPushButton> Label4;        // 1..4 the vehicle file labels
    ControlArray<QPushButton> Command2;      // 0, 7, 8 case-file buttons
    ControlArray<QPushButton> Command6;      // 0..3 pan, 4..7 import, 8 "Grid"
    ControlArray<QCheckBox> Check1;          // 1 "Center", 2 "Hide Data", 3 "Transfer"
    QCheckBox* Check3 = nullptr;             // "Cars" / "Arrows"
    QCheckBox* Check6 = nullptr;             // "Centroid"
    QCheckBox* CheckCoD = nullptr;           // centroid-of-damage choice
    ControlArray<QCheckBox> Check2, Check4;  // crush-data flags (zones on, equidistant)
    ControlArray<QRadioButton> Option1;      // 0 NM/H, 1 f/s, 2 M/H, 3 m/s, 4 K/H
    ControlArray<QRadioButton> Option2;      // 1..4 decimals
    QPushButton* Command1 = nullptr;         // entry mode
    QPushButton* Command3 = nullptr;         // "1<->2"
    QSlider* Slider1 = nullptr;
    ControlArray<QLabel> Labelx;        // DeltaV captions 0..2
    ControlArray<QPushButton> Command;  // 3 "Execute"
    QLabel* Label1 = nullptr;           // "Display Units:"

    // ---- Procedures ------------------------------------------------------------------------
    // The one recompute-and-redraw. A redraw asked for while one runs is queued and
    // runs once after it, so the CAD files are never reopened in the middle of one.
    void RedrawMomentumDiagram();
    // Takes box `index` (all boxes 1 to 18 when `allInputs`) into the window data.
    void Label5_Click(int index, bool allInputs = false);
    void Command1_Click();
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Slider1_Click();
    void Text1_Change(int index);
    void Check1_Click(int index);
    void Command6_Click(int index);
    void Check3_Click();
    void Check6_Click();
    void Command2_Click(int index);
    void Command3_Click();
    void Command_Click(int index);
    void DeltaVLabel_Click(int index);
    // Mouse on the picture and the point labels (picture twips, vertical axis up).
    void Label25_MouseDown(int index, int button, double x, double y);
    void Picture1_DragDrop(double x, double y);
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void Picture1_MouseMove(int button, int shift, double x, double y);

    // Case files: open and save through the ".dlm" layout.
    void OpenDlmFile(const QString& name);
    bool SaveDlmFile(const QString& name);
    void SetCaseCaption(const QString& name);

    // Shows `text` in box `index` and keeps the number it shows in the box's field (the
    // window's own number texts read back as Enter takes them).
    void setBox(int index, const QString& text);
    // Shows `text` in box `index` and keeps `value` (with every digit) in its field. What
    // the window writes takes the place of text typed there that was no number, and of
    // its reason.
    void setBox(int index, const QString& text, const Quantity& value);
    // The field of input `index` (null: none).
    Quantity* boxField(int index);
    // Whether box `index`, one the entry mode takes (enabled), holds text typed that is
    // no number ("abc", "12e" left, "1e400"): it stands as typed with its reason, holds
    // no value, and the window shows no results while it does.
    bool boxHoldsTextThatIsNoNumber(int index) const;
    bool anyBoxHoldsTextThatIsNoNumber() const;
    // Whether the diagram has a value to draw from for each of these boxes: none while one
    // holds text that is no number. The diagram draws no point, vector or footprint from
    // a box that holds none (not the value before it), and draws it again as a number is
    // taken there.
    bool drawsFrom(std::initializer_list<int> boxes) const;
    // Whether point `k` of the coordinate drawing (1 to 6: V1, V2, C1, C2, V3, V4) has a
    // position to draw at.
    bool pointPlaced(int k) const;
    // Box `index` shows `text` read from a case file that is no number, as it stood
    // when the case was saved: with its reason and no value.
    void showTextThatIsNoNumber(int index, const QString& text);

    // ---- Call points of the vehicle drawing and the motion animation ---------------------
    // (dlm_vehicles.cpp: they draw through the redraw's canvas, which also
    // gathers their CAD records.)
    // Draws vehicle D.CurrentVehicle from its crush file at (VehicleDrawX,
    // VehicleDrawY) with heading VehicleDrawAngle in its vehicle colour. Runs in the
    // closing stage for each vehicle with a crush file, and alone (CAD files closed)
    // for the "Centroid" short-cut.
    void DrawDiagramVehicles(DlmCanvas& canvas);
    // The post-impact motion animation; runs in the closing stage while a motion-
    // analysis file is loaded, before the vehicles are drawn.
    void AnimateMotionPaths(DlmCanvas& canvas);
    // Reads a vehicle file named in a case: slot 1, 2 the motion-analysis file of
    // vehicle 1, 2; slot 3, 4 the crush vehicle file of vehicle 1, 2. True when read
    // (the window then names it in the case and the transfer).
    bool OpenVehicleFile(int slot, const QString& path);
    // A weight a vehicle file or an import gives vehicle 1 or 2 (lb): taken, and shown
    // in the vehicle's weight box in the display unit, so box and results agree even
    // when no full redraw follows.
    void TakeVehicleWeight(int vehicle, double lb);
    // The vehicle file labels (Label4 1..4) and the vehicle imports (Command6 4..7).
    void Label4_Click(int index);
    void ImportCommand(int index);

    double ZoomFactor() const { return D.view.ZoomFactor(); }
    NumberFormat fmt() const { return NumberFormat{Places}; }

    bool Form_KeyDown(int keyCode, int shift) override;
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;
    void inputChanged(int index, const QString& text) override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override { RedrawMomentumDiagram(); }
    // The file writes each value box's text as it stands, one that holds no number too,
    // and the case reopens with it.
    bool savesWithTextIn(int index) const override { return index >= FirstValueBox && index <= LastValueBox; }
    QString caseLayoutExt() const override { return DlmExtension; }
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    void buildPicture(QWidget* page);
    void placeLabels();
    void showModeDisplay();
    void momentary(int index);
    // The redraw itself (one pass) and its stages.
    void redrawOnce();
    void redrawCentroidShortCut();
    void styleControls();
    void drawFrame(DlmCanvas& canvas);
    void drawCoordinateMode(DlmCanvas& canvas);
    void drawAnalyticalVectors(DlmCanvas& canvas);
    FootprintExtents footprintOf(int vehicle) const;
    void showPositionBoxes();
    // Writes `text` into box `index` unless `value` lies beyond any case.
    void showBoxValue(int index, double value, const QString& text);
    void showResults();
    // Empties the results of a redraw that gives none a collision can have, and says why.
    void emptyImpossibleResults();
    // Says why the last redraw showed no results (lastRefusal_), and which typed boxes
    // wait to be taken, the results then greyed as those of the values before.
    void noteRefusal();
    void noteWaiting();
    void drawOverlays(DlmCanvas& canvas);
    void closingStage(DlmCanvas& canvas);
    void centerAction();
    void prepareOpen();
    void applyCaseFile(const DlmRead& file, const QString& caseFolder);
    DlmFile caseFile() const;
    void handOverToLinearMomentum();

    RedrawSerialiser serialiser_;
    ResultRefusal lastRefusal_ = ResultRefusal::None;
    std::unique_ptr<DlmCanvas> canvas_;             // draws on Picture1 and gathers the CAD records
    bool guard_ = false;                            // a momentary box unchecked by the window itself
    static constexpr double ImpulseDivisor = 1500;  // lb ft/s per CoordinateScale of arrow
    QPointF dragGrab_;                              // where the label was grabbed, label pixels
};

}  // namespace molvane::dlm
