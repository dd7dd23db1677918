#pragma once
// Outside programs the main window starts: the vehicle-data programs kept together in
// VehicleProgramsFolder, the Canadian Vehicle Specs program, the calculator, and the
// configured drawing program and word processor. Each starts directly with an
// argument list and its working folder: no batch file, no shell.

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

class QMenu;

namespace molvane {

// What a look-up of the vehicle-programs folder found (names without regard to
// letter case).
struct VehicleProgramsFound {
    bool zezoVadur = false;     // zezovadur.exe, or else autostat.exe
    bool pedBike = false;       // bikeped.exe
    bool qwicCalcs = false;     // qwiccalc.exe
    bool stifCalcs = false;     // StifCalc.exe in the folder or its StifCalc subfolder
    QString stifCalcSubfolder;  // the subfolder's name when StifCalc.exe is there
    bool tire = false;          // Tire.exe
    bool vin = false;           // Vin.exe
    bool any() const { return zezoVadur || pedBike || qwicCalcs || stifCalcs || tire || vin; }
};
VehicleProgramsFound ScanVehiclePrograms(const QString& folder);

// The main window's state of the outside programs.
struct OutsidePrograms {
    QString ZezoVadurProgram;  // base name of the vehicle program last started
    QString ZezoVadurDir;      // its working folder
    bool ZezoVadurInstalled = false;
    QString StifCalcSubfolder;   // set by a look-up that finds it; never cleared
    VehicleProgramsFound found;  // the last look-up
    // The toolbar's vehicle drop-down follows each look-up (items 2 and 3: ZezoVadur
    // found; item 4: StifCalcs found).
    std::function<void(const VehicleProgramsFound&)> toolsChanged;
};

// Looks up the vehicle programs and shows only their items under `menuRoot` (the
// separator `mnubar16`, the submenu `mnuVspecs4n6` and its items; the "ZezoVadur"
// item stays hidden, ZezoVadur is reached from the toolbar).
void SetupOutsideProgramTools(OutsidePrograms& programs, QObject* menuRoot);

// Starts vehicle program `name` ("tire") from VehicleProgramsFolder (StifCalcs from its
// subfolder when the look-up found one) with that folder as its working folder.
// False when it is not there or cannot be started; nothing else happens then.
bool RunOutsideProgram(OutsidePrograms& programs, const QString& name);
// The six items' handlers.
bool mnuVspecs4n6AS_Click(OutsidePrograms& programs);  // zezovadur, else aswin, else autostat
bool mnuVspecs4n6BP_Click(OutsidePrograms& programs);
bool mnuVspecs4n6QC_Click(OutsidePrograms& programs);
bool mnuVspecs4n6SC_Click(OutsidePrograms& programs);
bool mnuVspecs4n6T_Click(OutsidePrograms& programs);
bool mnuVspecs4n6V_Click(OutsidePrograms& programs);

// The desktop calculator found on PATH (GNOME, KDE, Qalculate, MATE, xcalc, in that
// order); empty when there is none.
QStringList CalculatorNames();
QString FindCalculator();
// The Tools programs. Each starts its program, or tells the user why it does not: no
// calculator found, no drawing program or word processor configured, or the program
// would not start (false then).
enum class ToolProgram { Calculator, Drawing, WordProcessor };
QString ToolMissingText(ToolProgram tool);
QString ToolFailedText(ToolProgram tool, const QString& program);
bool mnuToolsCalc_Click();
bool mnuToolsCAD_Click();  // PaintProgramPath
bool mnuToolsWP_Click();   // WordProcessorPath

// The Canadian Vehicle Specs program: offers its data download first; else starts it
// from its install folder, or says it must be installed.
inline constexpr char kCanadianSpecsUrl[] =
    "https://tc.canada.ca/en/road-transportation/motor-vehicle-safety/canadian-vehicle-specifications";
void StartWinSpecs();

// The outside vehicle-data vendor's company name, one name wherever it shows: the
// Vehicles submenu, the toolbar's vehicle items, the Configuration folder row and
// the link board.
inline constexpr char VehicleDataVendorName[] = "ZezoVadur Vehicle Data";

// Adds `mnubar16` and the submenu `mnuVspecs4n6` with its six items to `vehicles`.
void AddVehicleProgramItems(QMenu* vehicles, OutsidePrograms& programs);
// Adds "Calculator", "Drawing Program" and "Word Processor" to `tools`.
void AddToolsProgramItems(QMenu* tools);

}  // namespace molvane
