#pragma once
// frmCrush: the crush energy window. Two vehicles' crush profiles, stiffness and
// dimensions; the collision results of both; ".crs" files; the vehicle-data import;
// the force balance; and the hand-overs of the momentum solution to the momentum
// windows. The window binds controls to its data and to the crush model; the files
// are split by concern: crush_window.cpp (layout, life cycle, vehicle display),
// crush_inputs.cpp (editing, stores, grids, keys), crush_commands.cpp (commands,
// options, panels, hand-overs, import) and crush_display.cpp (the computation's
// results on show).

#include <QtCore/QPointer>
#include <array>
#include <initializer_list>
#include <utility>

#include "core/quantity.h"
#include "forms/field_rows.h"
#include "forms/form.h"
#include "momentum/crush/crush_diagram_layout.h"
#include "momentum/crush/crush_import.h"
#include "momentum/crush/crush_model.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

namespace molvane {
struct ModuleInfo;
class PictureBox;
}  // namespace molvane

namespace molvane::crush {

// Where the grids sit in the window's one input array: the crush grid Label2(i) is
// Label(GridBase + i), the zone cells LabelZ(k) and LabelZP(k) are Label(ZoneBase + k)
// and Label(ZonePercentBase + k). One edit box and one number pad serve all of them.
inline constexpr int GridBase = 100, ZoneBase = 200, ZonePercentBase = 400;
inline constexpr int LastMainInput = 47;
// The energy multiplier typed in the caution panel: an input of its own after the
// main inputs, so the walk and every tool that starts at the first input begin with
// the description.
inline constexpr int MultiplierInput = 48;
inline constexpr int CrushPoints = CrushPointLimit, ZoneCells = CrushZoneCells;
// Whether Label(index) is a segment's percentage of the crush grid.
constexpr bool IsSegmentCell(int index) {
    return index > GridBase + 2 * CrushPoints && index < GridBase + 3 * CrushPoints;
}

// Why "Graphics" shows nothing: vehicle 1 has none of the sizes it is drawn from. Said
// once, at the weight input, whichever vehicle is on show.
inline QString NothingToDrawNote() {
    return QStringLiteral("Vehicle 1 has none of length, width and weight: no vehicle to draw");
}

// The window's controls by name. Inputs Label(i): the vehicle's data, the COLM angles,
// the staged test and the average crush (the grids and zone cells sit on GridBase,
// ZoneBase and ZonePercentBase below).
namespace in {
inline constexpr int Description = 1, Category = 2, Weight = 3, DamageWidth = 4, DamageOffset = 5, Pdof = 6;
inline constexpr int StiffnessA = 7, StiffnessB = 8, YawRadius = 9, Wheelbase = 10, CgToFrontAxle = 11, CgToFront = 12;
inline constexpr int Length = 13, Width = 14, FrontTrack = 15, RearTrack = 16, TireRadiusFront = 17,
                     TireRadiusRear = 18;
inline constexpr int TireWidthFront = 19, TireWidthRear = 20, LastVehicleInput = 20;
inline constexpr int ColmAngle2 = 23, ColmAngle3 = 24, ColmAngle4 = 25;
inline constexpr int TestSpeed = 41, TestBo = 42, TestAverageCrush = 43, TestWeight = 44, TestDamageWidth = 45;
inline constexpr int AverageCount = 46, AverageValue = 47;
}  // namespace in
// The panels Frame(i).
namespace panel {
inline constexpr int Note = 0, VehicleData = 1, Measurements = 2, CentralCollision = 3, Results = 4, Vehicle = 5;
inline constexpr int Test = 6, AverageCrush = 7, Caution = 8, ColmAngles = 9, Zones = 10;
}  // namespace panel
// The command buttons Command(i), the vehicle-data import buttons Command1(i) and the
// panel buttons Command3(i).
namespace cmd {
inline constexpr int Open = 0, Save = 1, TestCrash = 2, Graphics = 3, Formulae = 4, NextAverage = 5, TestOk = 6;
inline constexpr int CautionOk = 7, ToLinearMomentum = 8, Manual = 9, ToVectors = 10, ToOmni = 11;
inline constexpr int ImportLite = 0, ImportTransfer = 1, ImportCancel = 2, ImportLiteData = 3, ImportData = 4;
inline constexpr int Defaults = 0, Balance = 1, BalanceOk = 2, BalanceClose = 3, ColmOpen = 4, ColmEnter = 5;
inline constexpr int ColmClear = 6, ColmCompute = 7;
// The centroid methods Option4(i): "MO", "PE", "ME".
inline constexpr int CentroidMo = 1, CentroidPe = 2, CentroidMe = 3;
// The zone unit Option5(i) and the vehicle choice Vehicle(i) (3 and 4 repeat them on the
// diagram).
inline constexpr int ZonePercent = 1, ZoneInches = 2, Vehicle1 = 1, Vehicle2 = 2;
}  // namespace cmd
// The single labels Out(i) the results and units show in.
namespace out {
inline constexpr int StiffnessG = 99, Energy1 = 93, Energy2 = 94, BarrierSpeed1 = 96, BarrierSpeed2 = 97;
// The COLM row Label79(i) and the balance panel's lines Label132(i).
inline constexpr int ColmAnglesLine = 0, ColmClosingSpeed = 1, BalanceNothingMissing = 0, BalanceHeading = 1;
inline constexpr int ForceCaption = 60, Force1 = 61, Force2 = 62, AnglesCaption = 78, BalanceUnit = 130;
// The weight input's caption, the test weight's unit, the average panel's measurement
// caption Label106 and the COLM speed captions Label83.
inline constexpr int WeightCaption = 24, TestWeightUnit = 126, MeasurementCaption = 0;
inline constexpr int ColmSpeeds12 = 4, ColmSpeeds34 = 5;
}  // namespace out

// The typed vehicle inputs of one vehicle, in internal units (lb, in, lbf/in, lbf/in^2,
// ft/s, degrees), each blank while its input is empty, and its description as typed:
// the one home of what the user gives of the vehicle. The run, the files, the diagrams
// and the hand-overs read the vehicle these fields give (frmCrush::vehicle); a value
// loaded from a file or imported is kept here with every digit while its input shows it
// cut to the configured decimals.
struct CrushVehicleRows {
    QString description;
    Quantity category, weight, damageWidth, damageOffset, pdof, stiffnessA, stiffnessB, yawRadius;
    Quantity wheelbase, cgToFrontAxle, cgToFront, length, width, frontTrack, rearTrack;
    Quantity tireRadiusFront, tireRadiusRear, tireWidthFront, tireWidthRear;
    Quantity testSpeed, testBo, testAverageCrush, testWeight, testDamageWidth;
    // The crush grid (element 0 unused): depths C1..C20 and positions L2..L20 (in),
    // the segment percentages 1..19; the zone cells 1..120 (1..60 as typed, 61..120
    // in) and their percentages.
    std::array<Quantity, CrushPoints + 1> depths, positions, segmentPercents;
    std::array<Quantity, ZoneCells + 1> zoneValues, zonePercents;
};

// The binding table of the vehicle inputs: each input, the unit it is typed in and its
// field.
using VehicleRow = FieldRow<CrushVehicleRows>;
inline const VehicleRow VehicleRows[] = {
    {in::Category, InputUnit::None, &CrushVehicleRows::category},
    {in::Weight, InputUnit::Weight, &CrushVehicleRows::weight},
    {in::DamageWidth, InputUnit::Inches, &CrushVehicleRows::damageWidth},
    {in::DamageOffset, InputUnit::Inches, &CrushVehicleRows::damageOffset},
    {in::Pdof, InputUnit::None, &CrushVehicleRows::pdof},
    {in::StiffnessA, InputUnit::StiffnessPerLength, &CrushVehicleRows::stiffnessA},
    {in::StiffnessB, InputUnit::StiffnessPerArea, &CrushVehicleRows::stiffnessB},
    {in::YawRadius, InputUnit::None, &CrushVehicleRows::yawRadius},
    {in::Wheelbase, InputUnit::Inches, &CrushVehicleRows::wheelbase},
    {in::CgToFrontAxle, InputUnit::Inches, &CrushVehicleRows::cgToFrontAxle},
    {in::CgToFront, InputUnit::Inches, &CrushVehicleRows::cgToFront},
    {in::Length, InputUnit::Inches, &CrushVehicleRows::length},
    {in::Width, InputUnit::Inches, &CrushVehicleRows::width},
    {in::FrontTrack, InputUnit::Inches, &CrushVehicleRows::frontTrack},
    {in::RearTrack, InputUnit::Inches, &CrushVehicleRows::rearTrack},
    {in::TireRadiusFront, InputUnit::Inches, &CrushVehicleRows::tireRadiusFront},
    {in::TireRadiusRear, InputUnit::Inches, &CrushVehicleRows::tireRadiusRear},
    {in::TireWidthFront, InputUnit::Inches, &CrushVehicleRows::tireWidthFront},
    {in::TireWidthRear, InputUnit::Inches, &CrushVehicleRows::tireWidthRear},
    {in::TestSpeed, InputUnit::Speed, &CrushVehicleRows::testSpeed},
    {in::TestBo, InputUnit::Speed, &CrushVehicleRows::testBo},
    {in::TestAverageCrush, InputUnit::Inches, &CrushVehicleRows::testAverageCrush},
    {in::TestWeight, InputUnit::Weight, &CrushVehicleRows::testWeight},
    {in::TestDamageWidth, InputUnit::Inches, &CrushVehicleRows::testDamageWidth},
};

class frmCrush : public Form {
    Q_OBJECT
public:
    explicit frmCrush(QWidget* parent = nullptr);
    ~frmCrush() override;
    // Tag "CRS", files ".crs".
    static ModuleInfo moduleInfo();

    // ---- Window data ------------------------------------------------------------------
    // What each vehicle (elements 1 and 2) holds beyond its typed inputs: the damaged
    // surface, how the crush is measured (equidistant, zones used, their unit), the
    // centroid, the energy multiplier and what the run forms (stiffness G, the
    // intercept). Its typed fields and grid only carry a vehicle that arrives whole into
    // the rows (takeVehicle, takeCrushGrid); every reader asks vehicle(v).
    PerVehicle<CrushVehicleData> V;
    PerVehicle<QString> VehicleFileNames;
    PerVehicle<int> CrushPointCount{};
    PerVehicle<double> CautionInterceptAngle{};
    Crash3Result LastResult;  // the last run; empty results are never shown as current
    int CurrentVehicle = 1;
    int CentroidMethod = 20;  // 20 "MO", 12 "PE", 6 "ME"
    bool RecomputeOnCentroidPick = true;
    // The COLM angles 2, 3 and 4 as typed into in::ColmAngle2..4 (degrees; blank: not
    // given, which the run reads as no angle and the files and hand-overs as 0).
    std::array<Quantity, 3> ColmAngles{};
    std::array<double, 3> colmAngleValues() const {
        std::array<double, 3> v{};
        for (size_t k = 0; k < v.size(); ++k) v[k] = ColmAngles[k].or0();
        return v;
    }
    int ColmPageEnabled = 0;
    int TestPanelOpen = 0, ZonePanelOpen = 0;
    int AverageCrushCount = 0, AverageCrushEntry = 0;
    bool AverageCrushAsked = false;  // "0" typed as the test's average crush, waiting for the input to be left
    std::vector<double> AverageCrushValues;
    int BalanceVehicle = 0, BalanceTargetVehicle = 0, BalanceBothPending = 0;
    double BalanceMeanForce = 0;
    int ExchangeFileNumber = 0;
    bool ZezoVadurInstalled = false;
    // The COLM speeds V1..V4 of the last COLM solution and delta-V of vehicle 1.
    double DeltaV1 = 0;
    double SpeedV1 = 0, SpeedV2 = 0, SpeedV3 = 0, SpeedV4 = 0;

    CrushVehicleData& cur() { return V[size_t(CurrentVehicle)]; }
    // Vehicle v as its inputs give it: V's own values with every typed value and the
    // grid from its rows (a size or weight not given reads as 0, a test value, depth or
    // position not given as the blank, a segment share not given as 100, a zone cell not
    // given as 0; a point without a depth has no position).
    CrushVehicleData vehicle(int v) const;
    // A vehicle that arrives whole (a file, the category defaults): kept, and its typed
    // values put into its rows as the inputs show them (a weight, size or test value
    // not above 0, a damage offset of 0 or a category below 1 as not given).
    void takeVehicle(int v, const CrushVehicleData& d);
    // A crush grid that arrives whole (a file): kept, and its depths, positions, shares
    // and zones put into the rows of vehicle v as the grid shows them (a blank depth or
    // position, or a zone of 0, as not given; a share not above 0 as 100).
    void takeCrushGrid(int v, const CrushMeasurements& c);
    // The typed inputs of each vehicle (elements 1 and 2); the vehicle inputs, the
    // grid and the zone cells are bound to those of the vehicle on show.
    PerVehicle<CrushVehicleRows> Rows;
    // The energy multiplier typed in the caution panel; the average crush panel's count
    // of measurements and the measurement being entered.
    Quantity MultiplierTyped{2.0};
    Quantity AverageCountTyped, AverageValueTyped;
    CrushVehicleRows& rows() { return Rows[size_t(CurrentVehicle)]; }

    // ---- Controls ---------------------------------------------------------------------
    ControlArray<QPushButton> Command, Command1, Command2, Command3, Command5, Command7;
    ControlArray<QRadioButton> Vehicle, Surf, Option1, Option4, Option5, EOption;
    ControlArray<QCheckBox> Check4, Check5;
    QPushButton* Command6 = nullptr;  // "C5": the zone panel
    // The window's single labels by their number: Out at out::StiffnessG is Label99.
    ControlArray<QLabel> Out;
    ControlArray<QLabel> Label100, Label83, LabelV, Label79, Label132, Label133, LabelAS, Label106;
    ControlArray<QLabel> Label1, Label3, Label6, Label10;  // grid row heads
    QLabel* Label101 = nullptr;
    QGroupBox *Frame3 = nullptr, *Frame4 = nullptr, *FrameAS = nullptr;
    QLineEdit* Text2 = nullptr;
    // Why the no-damage speed typed in the balance panel was not taken (empty: it was).
    QLabel* BalanceNote = nullptr;

    // ---- Life cycle and vehicles -------------------------------------------------------
    void Vehicle_Click(int index);
    void ShowVehicleInputs();
    void BlankUnsetInputs();
    void ShowZezoVadurButtons();
    void HideZezoVadurButtons();

    // ---- Editing -----------------------------------------------------------------------
    void Label_Click(int i) override;
    void Label2_Click(int i) { Label_Click(GridBase + i); }
    void LabelZ_Click(int k) { Label_Click(ZoneBase + k); }
    void LabelZP_Click(int k) { Label_Click(ZonePercentBase + k); }
    int EditFrameIndex() const;
    // A vehicle input changed: its reasons and the run follow from the rows.
    void vehicleInputChanged(int index);
    // A grid cell changed: the points are counted again and the profile follows.
    void crushGridChanged();
    // Zone cell k (1..120) changed: its row is coloured by whether it totals.
    void zoneCellChanged(int k);
    // `typed` is the text the input took: "0" as the average crush asks for the
    // average of measured C values, which opens as the input is left.
    void StoreTestInput(int index, const QString& typed);
    // The average crush panel in place of the test panel, its count being edited.
    void OpenAverageCrushPanel();
    void StoreEnergyMultiplier();
    void CountCrushPoints();
    bool ZoneRowPasses(int point, bool inches) const;
    void ColourZoneRow(int point, bool inches);

    // ---- Commands and options ----------------------------------------------------------
    void Command_Click(int index);
    void Command3_Click(int index);
    void Command7_Click(int index);
    void Command1_Click(int index);
    void Command2_Click(int index);
    // An import of the look-up's transfer file or of an exchange file, once read: its
    // description and values shown in the vehicle on show, stored and recomputed.
    void showTransferImport(const CrushImport& c);
    void showExchangeImport(const CrushImport& c);
    // The centroid moves and their reset; the diagram shows their buttons.
    void Command5_Click(int index);
    void Command6_Click();
    void Surf_Click(int index);
    void Option1_Click(int index);
    void Option4_Click(int index);
    void Option5_Click(int index);
    void EOption_Click(int index);
    void Check4_Click(int index);
    void Check5_Click(int index);
    void Check1_Click();
    void ShowBalancePanel();

    // ---- Computation and display -------------------------------------------------------
    void ComputeCrash3();
    void ShowNoResults();

    // The current vehicle saved to / read from a ".crs" file (through the window's
    // case machinery: atomic save, tolerant reader).
    bool SaveCrsFile(const QString& name);
    bool LoadCrsFile(const QString& name);
    // One last case for each vehicle: "LastFile1.crs", "LastFile2.crs".
    QStringList lastCaseNames() const override;

    // ---- Diagram (crush_diagram_view.cpp) ---------------------------------------------
    // The picture covers the inputs while a view shows: ViewNumber 0 is the input
    // form, 1 to 4 the damage views, 5 the COLM page (while ColmPageEnabled is 1).
    int ViewNumber = 0;
    double ZoomFactor = 1;
    PictureBox* Picture1 = nullptr;
    QSlider* Slider1 = nullptr;
    ControlArray<QLabel> Label5, Label11, AxisLabel;  // heading and note; COLM texts; "+Y", "+X"
    QCheckBox* Check6 = nullptr;  // "Adjust CoD": shows the centroid arrows Command5, the reset and the zoom
    QLabel* Label7 = nullptr;
    // On the picture: the next view (the same as a middle click or Esc), so the way on
    // is on the screen.
    QPushButton* NextView = nullptr;
    ControlArray<QCheckBox> Check1;  // element 6: "Reset"
    void Check6_Click();
    DiagramLayout LastDiagram;  // the view on show
    void StepGraphicView();
    void DrawCrushDiagram();
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void Picture1_MouseMove(int button, int shift, double x, double y);
    void Slider1_Click();
    bool Form_KeyPress(int keyAscii) override;
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;
    void prepareEdit(int index) override;
    void inputChanged(int index, const QString& text) override;
    bool inputLeft(int left, int next) override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;
    QString caseLayoutExt() const override { return QStringLiteral("crs"); }
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    void buildVehicleInputs(QWidget* page);
    void buildCrushGrid();
    void buildZonePanel();
    void buildPanels();
    void buildResults();
    void showCrushGrid();
    // Shows vehicle input `index` of `d`, the vehicle on show, in the configured units.
    void showMainInput(int index, const CrushVehicleData& d);
    // Shows the stiffness A and B a test or the force balance gave the vehicle on show,
    // and G.
    void showStiffnessG();
    void handOver(int index);
    // Empties the three COLM angle inputs and their fields.
    void clearColmAngles();
    void enableHandOvers(bool on);
    void readDazTransfer();
    void readExchangeFile(int n);
    // `shown`: input and value, in the order they are shown.
    void showImport(const CrushImport& c, std::initializer_list<std::pair<int, double>> shown);
    // The caption input `index` shows for the internal value `v` in the configured units
    // (blank when the value does not fit the unit).
    QString inputCaption(int index, double v) const;
    // Shows `caption` in vehicle input `index` and keeps `v` (internal units) in its
    // typed field, blank when the caption is empty.
    void showVehicleInput(int index, const QString& caption, double v);
    // The typed field of vehicle input, grid or zone cell `index` of the vehicle on
    // show (null: none).
    Quantity* rowField(int index);
    // Every grid and zone cell with the unit it is typed in.
    std::vector<std::pair<int, InputUnit>> cellInputs() const;
    // Binds the vehicle inputs to the typed fields of the vehicle on show.
    void bindVehicleRows();
    void storeImported();
    void showResults();
    // Notes why the last run gives no results (RunRefused), see crush_display.cpp.
    void refuseImpossibleRun();
    bool RunRefused = false;
    Crash3Input crashInput() const;
    SpeedDisplayUnit displayUnit() const;
    void applyTestStiffness();
    void applyCategoryDefaults();
    void showBalanceState(double f1, double f2);
    void runBalance();
    bool panelShown(int frameIndex) const;
    void buildDiagram();
    void leaveDiagram();
    DiagramInput diagramInput() const;
    // Picture twips in one pixel of the screen.
    double twipsPerPixel() const;
    // The zoom that makes a vehicle view fill the picture (see FittingZoom); at least 1.
    double fittingZoom(const DiagramInput& in);
    void showDiagramTexts(const DiagramLayout& l);
    DiagramMemory diagramMemory_;
    // Each vehicle's centre of damage as the edit on show began (elements 1 and 2).
    PerVehicle<std::pair<double, double>> codAtEditStart_{};
    std::vector<QPointer<QWidget>> coveredByDiagram_;  // the input panels hidden while a view shows
};

}  // namespace molvane::crush
