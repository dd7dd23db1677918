#pragma once
// The program-wide state that windows really share: settings, the case-file and
// hand-over flags, and the services that stand in for the desktop (the main window's
// command mailbox is reached through one of them). One instance per program run; tests
// install a fresh one per test (ScopedProgramContext). Pure routines never read it:
// windows pass the pieces they need as arguments. A file that reads only the settings
// includes core/current_settings.h, one that only holds a ScopedProgramContext
// core/scoped_program_context.h, one that only names a mailbox code core/mailbox.h.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/anim_state.h"
#include "core/colour.h"
#include "core/mailbox.h"
#include "core/scoped_program_context.h"
#include "core/settings.h"

namespace molvane {

class ReportSession;    // the open report documents and the printing services (platform)
class PushrodChartSet;  // the pushrod force charts in use (trucks)
class ModuleRegistry;
// The desktop's stand-ins, held here and reached through their own headers: a file
// that asks a question includes core/prompter.h, and a change there recompiles only
// the files that ask.
class Prompter;
class FileChooser;
class Launcher;
class Clock;

class ProgramContext {
public:
    ProgramContext();
    ~ProgramContext();
    ProgramContext(const ProgramContext&) = delete;
    ProgramContext& operator=(const ProgramContext&) = delete;

    // The instance in force. Always valid: a default one exists from the start.
    static ProgramContext& current();

    // ---- Constants of the run -------------------------------------------------
    QString ProgramTitle = QStringLiteral("Molvane");
    QString BuildDate = QStringLiteral("20230609");
    QString SmacEngineName = QStringLiteral("smacMO");
    double DegPerRad;                  // 180 / pi
    std::array<Rgb, 17> QbColorTable;  // 16 standard colours + dark red at 5
    QString OsVersionText;
    int OsMajorVersion = 0;

    // ---- Folders and files ----------------------------------------------------
    // The writable per-user folder every file named without a folder lives in.
    QString ProgramFolder;
    // Read-only resources installed with the program (next to the executable).
    QString InstallFolder;
    // Absolute path of a program file named without a folder, matched without regard
    // to letter case when a file of that name already exists in ProgramFolder.
    QString programFile(const QString& name) const;

    // ---- Settings ---------------------------------------------------------------
    Settings settings;  // CfgOpt, DecimalPlaces, Gravity
    QString WordProcessorPath, PaintProgramPath, BrowserPath, PdfReaderPath;
    QString VehicleProgramsFolder, MediaPlayerPath = QStringLiteral("None");
    // Base address of the maker's web site (online manual, help pages, version check).
    QString MakerSiteUrl = QStringLiteral("https://www.molvane.example/");
    bool ToolbarHidden = false, StatusBarHidden = false;
    double EnhancedGraphics = 0;  // 0: enhanced graphics on
    bool FullScreen = false;
    QString UserDrawColor;  // empty: the graphics scheme's colour
    QString UserName;
    double StoredBuildDate = 0;
    // Id of the last start-up news message the user declined: read from the settings
    // file into both, written back from SuppressedNewsIdOut.
    QString SuppressedNewsId, SuppressedNewsIdOut;

    // No window keeps its own state here: a window's table page, Auto~Cycler position,
    // replay span or slow-motion factor belongs to that window (two open windows must
    // never share them). A procedure hands a value to the next one as an argument and
    // gets an answer (a question's, a form's, a request's) as its return value; whether
    // a factor is ready is the request's own state (AdfReady), the end without the exit
    // question, the help in force and the pending mailbox code the main window's, the
    // copies of a printing run the report session's.

    // ---- Start-up and session ---------------------------------------------------
    bool SecondPass = false;
    bool OutputFilesOn = true;
    bool OnlineCheckDone = false;
    QString CommandLineFile;
    bool SilentConfigSave = false;
    bool SuppressEvents = false;
    bool ComputeReady = true;
    bool PictureRefreshHold = false;

    // ---- Case files and hand-overs -----------------------------------------------
    bool AutoLoadOn = true, AutoSaveOn = true, SavedAutoLoad = true;
    // Receivers' own transfer flags.
    bool VectorToPdof = false, VectorToDlm = false, TransferToLM = false, VimToLM = false;
    bool TdcafToTdme = false, TdcafToTcb = false, LmToSmac = false, LmTransferPending = false;
    bool CsvMetric = false;

    // ---- Drag-factor request ---------------------------------------------------------
    int AdfTargetIndex = 0;
    bool AdfReady = false;
    bool AdfRequested = false;
    // The asking window's identity, so the factor reaches that window and no other.
    const void* AdfRequester = nullptr;

    // ---- Graphics -------------------------------------------------------------------
    std::array<Rgb, 19> GraphPalette{};

    // ---- Reports and printing ---------------------------------------------------------
    QString DocLink;  // "Word", "WordPad", "PDF" or empty
    std::int16_t PrintOrientation = 1;
    QString SessionPrinter;  // the program's own report printer
    // Open report documents, printer choice and capture; created at first use.
    std::shared_ptr<ReportSession> reportSession;

    // ---- Trucks -------------------------------------------------------------------------
    bool PushrodChartNew = true;
    QStringList ChamberTypes;
    // The pushrod force charts, read at their first use.
    std::shared_ptr<PushrodChartSet> pushrodCharts;

    // ---- Services -------------------------------------------------------------------------
    // Lets queued window events run (the classic "yield once"). A no-op until the
    // application installs the real one.
    std::function<void()> yieldEvents = [] {};
    // Posts a code (mailbox::...) to the main window's command mailbox, for a window
    // that does not know the main window; the code replaces any code still waiting, and
    // mailbox::None withdraws it. The main window installs it; until then (and in tests
    // that do not replace it) a post goes nowhere.
    std::function<void(double code)> postMainCommand = [](double) {};
    std::shared_ptr<Prompter> prompter;
    std::shared_ptr<FileChooser> fileChooser;
    std::shared_ptr<Launcher> launcher;
    std::shared_ptr<Clock> clock;
    // The module windows the program knows (menus, open-file router, hand-overs).
    std::shared_ptr<ModuleRegistry> modules;

private:
    friend class ScopedProgramContext;
    static ProgramContext* s_current;
};

inline ProgramContext& ctx() { return ProgramContext::current(); }

}  // namespace molvane
