#pragma once
// MOLVANE.CFG: the program's only configuration store. A plain text file of 19
// lines ended by CR LF, read strictly by position:
//
//   1 "Molvane"           8 CfgOpt 0..40, 41 numbers    14 CfgOpt 51   18 BuildDate
//   2 WordProcessorPath   9 "True"/"False" toolbar      15 CfgOpt 52   19 EnhancedGraphics
//   3 PaintProgramPath   10 "True"/"False" status bar   16 (empty)
//   4 BrowserPath        11 SuppressedNewsIdOut         17 CfgOpt 50
//   5 PdfReaderPath      12 (empty)
//   6 VehicleProgramsFolder  13 (empty)
//   7 MediaPlayerPath ("None" when none)
//
// Numbers are written in NumberText form followed by one blank, so the values of
// line 8 come out separated by blanks (" 4  0  1 ..."); texts stand as they are.
//
// The pure half (SettingsFileText, ReadSettingsText, defaults) works on
// SettingsFileData; the file half moves it between the program folder and the
// program context.

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>
#include <array>
#include <cstdint>

#include "core/file_io.h"
#include "core/settings.h"

namespace molvane {

class ProgramContext;

inline constexpr auto SettingsFileName = "MOLVANE.CFG";
inline constexpr auto SettingsFileSignature = "Molvane";
// An unreadable settings file is kept under this name (in the program folder) so the
// user's paths survive the fall-back to defaults; when one is kept already, the next
// is "MOLVANE.CFG.2.bad", and so on.
inline constexpr auto SettingsFileKeptName = "MOLVANE.CFG.bad";

// Number of option values on line 8 (CfgOpt indices 0 to 40).
inline constexpr int SettingsLineOptionCount = 41;
// Fields of the file: 7 on lines 1-7, 41 on line 8, 11 on lines 9-19.
inline constexpr int SettingsFieldCount = 59;

// Everything the file holds, in the program's terms.
struct SettingsFileData {
    std::array<std::int16_t, opt::Count> CfgOpt{};
    QString WordProcessorPath;
    QString PaintProgramPath;
    QString BrowserPath;
    QString PdfReaderPath;
    QString VehicleProgramsFolder;
    QString MediaPlayerPath;
    bool ToolbarHidden = false;
    bool StatusBarHidden = false;
    QString SuppressedNewsId;     // line 11
    QString BuildDate;            // line 18 as the writer writes it
    double StoredBuildDate = 0;   // line 18 as a reader reads it (0 until read)
    double EnhancedGraphics = 0;  // 0: enhanced graphics on
};

// ---- Defaults -----------------------------------------------------------------------
// Option defaults: precision 4; M/H primary, f/s secondary; left-hand coordinates,
// heading angles; Imperial, PSI, F, lb; acceleration as a factor; white background;
// line width 3; AutoLoad on; normal window; 38, 39 = 1; 40 = 6; NM/H off.
std::array<std::int16_t, opt::Count> DefaultCfgOpt();

// Default outside programs. Empty means "the desktop's default opener" for the
// document, picture or page in question; the media player's empty path is written
// as "None". The vehicle-programs folder has no usual place on Linux: empty, so no
// outside vehicle program is offered until the user names the folder.
inline const QString DefaultWordProcessorPath{};
inline const QString DefaultPaintProgramPath{};
inline const QString DefaultBrowserPath{};
inline const QString DefaultVehicleProgramsFolder{};
inline const QString DefaultMediaPlayerPath{};

// Sets what "Reset Defaults" sets: the options and the five program paths.
// PdfReaderPath, the toolbar and status-bar flags, the news id, EnhancedGraphics and
// the build date keep their values.
void ApplySettingsDefaults(SettingsFileData& data);

// ---- Layout ---------------------------------------------------------------------------
// The bytes of the file for `data`, exactly as the writer stores them. An empty
// MediaPlayerPath is written as "None" (the caller's copy is not changed here).
QByteArray SettingsFileText(const SettingsFileData& data);

enum class SettingsReadFailure : std::uint8_t {
    None,          // all 59 fields read
    Missing,       // no file, or an empty one
    Unreadable,    // the file exists but cannot be opened, or is far too large
    BadSignature,  // line 1 is not exactly "Molvane"
    Truncated,     // the file ends before line 19 is read
    BadField,      // a number field holds no number, or one that does not fit
};

struct SettingsReadResult {
    SettingsReadFailure failure = SettingsReadFailure::None;
    int fieldsRead = 0;  // fields taken, in layout order, before the read stopped
    int failedLine = 0;  // line of the field that could not be read (0 when none)
    bool ok() const { return failure == SettingsReadFailure::None; }
    // The follow-ups of line 8 (precision, AutoLoad, window size) may run.
    bool optionsRead() const { return fieldsRead >= 7 + SettingsLineOptionCount; }
};

// Reads the file's bytes into `data`, field by field in layout order. Fields read
// before a failure are taken; the fields after it keep the values `data` had.
// Field rules: a text is its whole line without its leading blanks (a comma belongs
// to the text); numbers are separated by blanks, commas or line ends, and after the
// last number of a line the next field starts on the next line; an option must fit
// 16 bits; lines 9 and 10 are True only when exactly "True"; lines 12, 13 and 16 are
// read past. Line 19 above 1 reads as 0. Lines end with CR LF, LF or CR. Bytes that
// are not UTF-8 are taken as Latin-1. Nothing is repaired beyond that: see
// ReadSettingsAtStartup for the follow-ups.
SettingsReadResult ReadSettingsText(QByteArrayView bytes, SettingsFileData& data);

// ---- Program context -----------------------------------------------------------------
// The file's fields as the context holds them now (line 11 from SuppressedNewsIdOut,
// line 18 from BuildDate).
SettingsFileData TakeSettingsData(const ProgramContext& c);
// Puts the file's fields into the context (line 11 into both news ids, line 18 into
// StoredBuildDate). Nothing is derived here.
void ApplySettingsData(const SettingsFileData& data, ProgramContext& c);

// Writes MOLVANE.CFG in the program folder from the context. An empty
// MediaPlayerPath becomes "None" in the context too; line 18 is the running
// program's BuildDate. The new file replaces the old one only once it is complete:
// a write that fails leaves the old file as it was and says why.
SaveResult WriteSettingsFile(ProgramContext& c);

// The start-up settings step of the main window.
struct StartupSettingsOutcome {
    bool readRan = false;        // the file was read (first pass, or option 0 below 1)
    SettingsReadResult read;     // what the read found (when it ran)
    bool defaultsPath = false;   // the read failed: options 27/28 reset, file set aside
    QString keptAs;              // where an unreadable file was kept ("" when none)
    QString notKept;             // what to tell of an unreadable file that could not be kept aside
    bool applyBarFlags = false;  // the read finished: hide the bars the flags name
    bool repairNeeded = false;   // second pass: no coordinate-system / angle choice
};

// Reads the settings on the first pass, and on the second when CfgOpt index 0 is
// still below 1 (the first read stopped before line 8); applies them with their
// follow-ups (DecimalPlaces := option 0; option 40 stored 0 reads 1; 35 beats 34 for
// AutoLoadOn, 37 beats 36 for FullScreen), and on failure takes the defaults path:
// options 27 := 0, 28 := 1, nothing at all taken from the file (not even the fields
// before the failure), and a file that holds anything, however large and even one
// that cannot be opened, is kept aside (SetAsideSettingsFile) instead of being deleted
// or overwritten. On the second pass, after a finished read or when none ran, it
// checks that a coordinate system or an approach angle is chosen; when not, the file
// is kept aside the same way and repairNeeded tells the caller to show
// ConsistencyMessage and reset to defaults. Gravity always follows the units in force
// afterwards, on every path, so it is never 0.
StartupSettingsOutcome ReadSettingsAtStartup(ProgramContext& c, bool secondPass);

// Moves a non-empty settings file aside to MOLVANE.CFG.bad, or to the first free
// numbered name when one is kept already (KeepFileAside: a kept copy is never
// replaced), and removes an empty one; whatever its size and whether or not it can be
// read, it is renamed, never rewritten. A pipe or a device of that name is left alone.
// Returns the kept file's path, or "" when nothing was kept (the file then stays where
// it is); when a file was there that could not be kept (a folder that cannot be
// written), `notKept` gets what to tell the user (SettingsNotKeptMessage).
QString SetAsideSettingsFile(const QString& programFolder, QString* notKept = nullptr);

// What the user is told, once, at start when the settings file was set aside: that
// the defaults are in force and where the old file now is.
QString SettingsSetAsideMessage(const QString& keptAs);
// What the user is told instead when the unreadable file could not be kept aside: the
// defaults are in force, and the file (at `path`) stays as it is, with the reason.
QString SettingsNotKeptMessage(const QString& path, const QString& reason);

// What the user learns when a change they made (`change`, "AutoLoad Off") could not be
// kept in the settings file: it holds for this session only, and why.
QString SettingNotKeptMessage(const QString& change, const SaveResult& written);

// The message of the second-pass consistency repair (information icon, OK only).
QString ConsistencyMessage();

}  // namespace molvane
