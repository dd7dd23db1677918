/*
 * Finds outside programs on disk, shows the menu items that fit, and starts the chosen one through
 * the current launcher. A scan of the vehicle folder fills OutsidePrograms, which decides what the
 * menu shows and which folder a later start uses. The Tools programs keep no such state: their
 * path is worked out at each click, and failures are told to the user, whereas the vehicle starts
 * only return false. The menu items must be added before SetupOutsideProgramTools runs, as it
 * finds them by object name.
 */
#include "shell/outside_programs.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QMenu>

#include "core/file_lookup.h"
#include "core/helper_programs.h"
#include "core/joined_words.h"
#include "core/launcher.h"
#include "core/program_paths.h"
#include "core/prompter.h"
#include "core/vehicle_programs.h"
#include "platform/help.h"
#include "shell/help_menus.h"
#include "shell/module_menu.h"

namespace molvane {

namespace {

// The length has to be above 0, so an empty file with the right name does not count as an
// installed program.
bool present(const QString& folder, const QString& name) {
    return !folder.isEmpty() && FileLengthOf(FindFileNoCase(folder, name)) > 0;
}

// The program gets an empty argument list. False covers a blank path and a missing launcher as
// well as a failed start, so callers cannot tell these apart from the result.
bool start(const QString& program, const QString& folder) {
    if (program.trimmed().isEmpty() || !currentLauncher()) return false;
    return currentLauncher()->startDetached(program, {}, folder);
}

// An item that is not found under the root is passed over, so the names need not all exist.
void setVisible(QObject* root, const char* name, bool visible) {
    if (QAction* a = FindMenuAction(root, QString::fromLatin1(name))) a->setVisible(visible);
}

}  // namespace

VehicleProgramsFound ScanVehiclePrograms(const QString& folder) {
    VehicleProgramsFound f;
    f.zezoVadur = present(folder, QStringLiteral("zezovadur.exe")) || present(folder, QStringLiteral("autostat.exe"));
    f.pedBike = present(folder, QStringLiteral("bikeped.exe"));
    f.qwicCalcs = present(folder, QStringLiteral("qwiccalc.exe"));
    f.stifCalcs = present(folder, QStringLiteral("StifCalc.exe"));
    if (!folder.isEmpty()) {
        const QString sub = FindFileNoCase(folder, QStringLiteral("StifCalc"));
        // The folder check matters because a plain file could carry the name StifCalc too. When
        // the program is in both places, the subfolder is still recorded, and RunOutsideProgram
        // then prefers it.
        if (QFileInfo(sub).isDir() && present(sub, QStringLiteral("StifCalc.exe"))) {
            f.stifCalcs = true;
            // Only the last part of the path is kept; RunOutsideProgram joins it to the vehicle
            // folder again through a look-up.
            f.stifCalcSubfolder = QFileInfo(sub).fileName();
        }
    }
    f.tire = present(folder, QStringLiteral("Tire.exe"));
    f.vin = present(folder, QStringLiteral("Vin.exe"));
    return f;
}

void SetupOutsideProgramTools(OutsidePrograms& programs, QObject* menuRoot) {
    const VehicleProgramsFound f = ScanVehiclePrograms(vehiclePrograms().VehicleProgramsFolder);
    programs.found = f;
    // This and the subfolder are only ever set here, while `found` is replaced at each call. If a
    // first scan finds zezovadur.exe and a second finds nothing, `found.zezoVadur` is false but
    // ZezoVadurInstalled stays true.
    if (f.zezoVadur) programs.ZezoVadurInstalled = true;
    if (!f.stifCalcSubfolder.isEmpty()) programs.StifCalcSubfolder = f.stifCalcSubfolder;
    setVisible(menuRoot, "mnubar16", f.any());
    setVisible(menuRoot, "mnuVspecs4n6", f.any());
    setVisible(menuRoot, "mnuVspecs4n6AS", false);
    setVisible(menuRoot, "mnuVspecs4n6BP", f.pedBike);
    setVisible(menuRoot, "mnuVspecs4n6QC", f.qwicCalcs);
    setVisible(menuRoot, "mnuVspecs4n6SC", f.stifCalcs);
    setVisible(menuRoot, "mnuVspecs4n6T", f.tire);
    setVisible(menuRoot, "mnuVspecs4n6V", f.vin);
    // Called last, so the callback sees `programs` and the menu already matching this scan.
    if (programs.toolsChanged) programs.toolsChanged(f);
}

bool RunOutsideProgram(OutsidePrograms& programs, const QString& name) {
    const QString folder = vehiclePrograms().VehicleProgramsFolder;
    // Recorded before any check, so it holds the name last asked for even when the start then
    // fails.
    programs.ZezoVadurProgram = name;
    if (folder.trimmed().isEmpty()) return false;
    QString dir = folder;
    // Depends on an earlier SetupOutsideProgramTools having stored the subfolder; otherwise the
    // program is looked for in the vehicle folder itself.
    if (name.compare(QLatin1String("stifcalc"), Qt::CaseInsensitive) == 0 && !programs.StifCalcSubfolder.isEmpty()) {
        dir = FindFileNoCase(folder, programs.StifCalcSubfolder);
    }
    programs.ZezoVadurDir = dir;
    // The look-up ignores letter case, so "tire" becomes "tire.exe" and also finds "Tire.exe".
    const QString program = FindFileNoCase(dir, name + QStringLiteral(".exe"));
    if (FileLengthOf(program) == 0) return false;
    return start(program, dir);
}

bool mnuVspecs4n6AS_Click(OutsidePrograms& programs) {
    const QString folder = vehiclePrograms().VehicleProgramsFolder;
    // The fallback when neither of the other two is present. Its own presence is not tested here;
    // RunOutsideProgram does that and returns false if it is absent.
    QString name = QStringLiteral("autostat");
    if (present(folder, QStringLiteral("zezovadur.exe"))) {
        name = QStringLiteral("zezovadur");
    } else if (present(folder, QStringLiteral("aswin.exe"))) {
        name = QStringLiteral("aswin");
    }
    return RunOutsideProgram(programs, name);
}
bool mnuVspecs4n6BP_Click(OutsidePrograms& p) { return RunOutsideProgram(p, QStringLiteral("bikeped")); }
bool mnuVspecs4n6QC_Click(OutsidePrograms& p) { return RunOutsideProgram(p, QStringLiteral("qwiccalc")); }
bool mnuVspecs4n6SC_Click(OutsidePrograms& p) { return RunOutsideProgram(p, QStringLiteral("stifcalc")); }
bool mnuVspecs4n6T_Click(OutsidePrograms& p) { return RunOutsideProgram(p, QStringLiteral("tire")); }
bool mnuVspecs4n6V_Click(OutsidePrograms& p) { return RunOutsideProgram(p, QStringLiteral("vin")); }

// The order is the order of preference in FindCalculator, and the same list is shown in the text
// for a missing calculator, so a name added here reaches both.
QStringList CalculatorNames() {
    return {QStringLiteral("gnome-calculator"),
            QStringLiteral("kcalc"),
            QStringLiteral("qalculate-qt"),
            QStringLiteral("qalculate-gtk"),
            QStringLiteral("mate-calc"),
            QStringLiteral("galculator"),
            QStringLiteral("xcalc")};
}

QString FindCalculator() {
    for (const QString& name : CalculatorNames()) {
        // Gives the full path of the program, or an empty string when it is not on PATH. The first
        // hit wins: with kcalc and xcalc installed, kcalc is returned.
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty()) return found;
    }
    return {};
}

QString ToolMissingText(ToolProgram tool) {
    switch (tool) {
        case ToolProgram::Calculator:
            return QStringLiteral("No calculator was found. Install one of these programs: %1.")
                .arg(JoinedInWords(CalculatorNames(), JoinedBy::Or));
        case ToolProgram::Drawing:
            return QStringLiteral(
                "No drawing program is configured.\n\n"
                "Name a CAD / Paint Program in the Configuration window.");
        case ToolProgram::WordProcessor:
            return QStringLiteral(
                "No word processor is configured.\n\n"
                "Name a Word Processor in the Configuration window.");
    }
    // Reached only for a value outside the three enumerators, which all return above.
    return {};
}

QString ToolFailedText(ToolProgram tool, const QString& program) {
    // The calculator has no row because it is found on PATH and not configured; its text therefore
    // ends after the first sentence.
    const QString row = tool == ToolProgram::Drawing         ? QStringLiteral("CAD / Paint Program")
                        : tool == ToolProgram::WordProcessor ? QStringLiteral("Word Processor")
                                                             : QString();
    QString text = QStringLiteral("\"%1\" could not be started.").arg(program);
    // The row is filled into its own piece before being appended, so a "%1" inside the program's
    // path is not taken for a placeholder.
    if (!row.isEmpty()) text += QStringLiteral("\n\nCheck the %1 in the Configuration window.").arg(row);
    return text;
}

namespace {

// A Tools program: started, or the user is told which program is missing or would not
// start.
bool startTool(ToolProgram tool, const QString& program) {
    // Checked before the path, so without a launcher nothing is shown; otherwise start() would
    // fail and its failure be blamed on the program.
    if (!currentLauncher()) return false;
    if (program.trimmed().isEmpty()) {
        TellWhyNot(ToolMissingText(tool), MsgIcon::Information);
        return false;
    }
    if (start(program, programPaths().ProgramFolder)) return true;
    TellWhyNot(ToolFailedText(tool, program));
    return false;
}

}  // namespace

// The search runs at each click, so a calculator installed into a PATH folder meanwhile is found
// without a restart.
bool mnuToolsCalc_Click() { return startTool(ToolProgram::Calculator, FindCalculator()); }
bool mnuToolsCAD_Click() { return startTool(ToolProgram::Drawing, helperPrograms().PaintProgramPath); }
bool mnuToolsWP_Click() { return startTool(ToolProgram::WordProcessor, helperPrograms().WordProcessorPath); }

void StartWinSpecs() {
    if (!currentPrompter()) return;
    MessageRequest ask;
    ask.title = programTitle();
    ask.text = QStringLiteral("Would you like to check for the latest Canadian Vehicle Specs upgrade?");
    ask.icon = MsgIcon::Information;
    ask.buttons = MsgButtons::YesNo;
    ask.defaultAnswer = 1;  // No
    // Yes ends the call after opening the page; the installed program is started only after
    // another answer.
    if (currentPrompter()->message(ask) == answer::Yes) {
        OpenWebPage(QString::fromLatin1(kCanadianSpecsUrl));
        return;
    }
    // The roots are tried in order and the first one holding a WinSpecs folder with a non-empty
    // WinSpecs.exe is used. The search ends there whatever the start returns, so the message below
    // appears only when no root has the program.
    for (const QString& root : ProgramFolders()) {
        const QString dir = FindFileNoCase(root, QStringLiteral("WinSpecs"));
        const QString exe = FindFileNoCase(dir, QStringLiteral("WinSpecs.exe"));
        if (QFileInfo(dir).isDir() && FileLengthOf(exe) >= 1) {
            start(exe, dir);
            return;
        }
    }
    MessageRequest missing;
    missing.title = QStringLiteral("Canadian Vehicle Specifications");
    missing.text = QStringLiteral(
        "  Please retry this selection after the CVS file has been installed.\r\r"
        "Canadian Vehicle Specs must be installed in C:\\Program Files\\WinSpecs.");
    missing.icon = MsgIcon::Information;
    missing.buttons = MsgButtons::OkCancel;
    missing.defaultAnswer = 1;  // Cancel
    if (currentPrompter()->message(missing) == answer::Ok) OpenWebPage(QString::fromLatin1(kCanadianSpecsUrl));
}

// Everything is created hidden and stays so until SetupOutsideProgramTools has scanned the folder.
// The handlers refer to `programs`, which must outlive the submenu.
void AddVehicleProgramItems(QMenu* vehicles, OutsidePrograms& programs) {
    QAction* sep = vehicles->addSeparator();
    sep->setObjectName(QStringLiteral("mnubar16"));
    sep->setVisible(false);
    QMenu* sub = vehicles->addMenu(QString::fromLatin1(VehicleDataVendorName));
    sub->setObjectName(QStringLiteral("mnuVspecs4n6"));
    // A submenu is shown or hidden through its menu action, and setVisible() looks for an action,
    // so the action needs the name as well as the menu.
    sub->menuAction()->setObjectName(QStringLiteral("mnuVspecs4n6"));
    sub->menuAction()->setVisible(false);
    struct Item {
        const char* name;
        const char* caption;
        bool (*run)(OutsidePrograms&);
    };
    const Item items[] = {
        {"mnuVspecs4n6AS", "ZezoVadur", mnuVspecs4n6AS_Click}, {"mnuVspecs4n6BP", "PedBike", mnuVspecs4n6BP_Click},
        {"mnuVspecs4n6QC", "QwicCalcs", mnuVspecs4n6QC_Click}, {"mnuVspecs4n6SC", "StifCalcs", mnuVspecs4n6SC_Click},
        {"mnuVspecs4n6T", "Tire", mnuVspecs4n6T_Click},        {"mnuVspecs4n6V", "Vin", mnuVspecs4n6V_Click},
    };
    for (const Item& i : items) {
        QAction* a = sub->addAction(QString::fromLatin1(i.caption));
        a->setObjectName(QString::fromLatin1(i.name));
        a->setVisible(false);
        // Copies the function pointer, because `i` refers to a local array that is gone by the
        // time the item is clicked.
        auto run = i.run;
        // The returned bool is dropped, so a vehicle program that does not start shows no message
        // from here.
        QObject::connect(a, &QAction::triggered, sub, [run, &programs] { run(programs); });
    }
}

// These items are visible from the start, whether or not a program is available, since startTool
// explains a missing one on click.
void AddToolsProgramItems(QMenu* tools) {
    struct Item {
        const char* name;
        const char* caption;
        bool (*run)();
    };
    const Item items[] = {{"mnuToolsCalc", "Calculator", mnuToolsCalc_Click},
                          {"mnuToolsCAD", "Drawing Program", mnuToolsCAD_Click},
                          {"mnuToolsWP", "Word Processor", mnuToolsWP_Click}};
    for (const Item& i : items) {
        QAction* a = tools->addAction(QString::fromLatin1(i.caption));
        a->setObjectName(QString::fromLatin1(i.name));
        auto run = i.run;
        QObject::connect(a, &QAction::triggered, tools, [run] { run(); });
    }
}

}  // namespace molvane
