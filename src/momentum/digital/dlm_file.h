#pragma once
// The digital momentum case file (".dlm", "LastFile.dlm"), also the layout of the
// event-data-recorder hand-over "VectorTransfer.csv". 29 lines, one value a line,
// CR LF, no format marker:
//   1      coordinate-mode flag: " 1" coordinate mode, " 0" analytical mode
//   2..5   "True"/"False": display unit f/s, M/H, m/s, K/H selected (NM/H not stored)
//   6..25  the texts of the value boxes 1..20 as they stand (an empty box: empty line)
//   26..29 file names without folder: motion-analysis file of vehicle 1, 2, crush
//          vehicle file of vehicle 1, 2 (empty line when none)
//
// Reading restores the display unit (none of the four set means NM/H), so reopened
// speeds and weights mean what they meant when saved. Vehicle file names are looked
// up in the case file's folder, then in the program folder; a name with a folder
// part or ".." is refused.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <array>
#include <optional>

#include "core/save_result.h"
#include "momentum/digital/dlm_model.h"
#include "momentum/digital/dlm_units.h"

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::dlm {

inline const QString DlmExtension = QStringLiteral("dlm");
inline const QString DlmLastFileName = QStringLiteral("LastFile.dlm");
inline const QString DlmVectorTransferName = QStringLiteral("VectorTransfer.csv");
inline constexpr int DlmLineCount = 29;

// The four vehicle file names (lines 26..29).
enum class VehicleFileSlot : int { Spn1 = 1, Spn2 = 2, Crs1 = 3, Crs2 = 4 };

struct DlmFile {
    bool coordinateMode = true;                  // line 1
    DisplayUnit displayUnit = DisplayUnit::Fps;  // lines 2..5
    BoxTexts boxes{};                            // lines 6..25: [1..20]
    std::array<QString, 5> files{};              // lines 26..29: [1..4], paths or names
};

// The file name written for a vehicle file: the part after the last "/" or "\".
QString BareFileName(const QString& path);

void WriteDlmFile(CaseWriter& w, const DlmFile& f);
// Writes through the program's save frame: the old file stays when the save fails.
SaveResult SaveDlmFile(const QString& path, const DlmFile& f);

enum class DlmReadStatus {
    Complete,    // all 29 lines were there
    Short,       // the file ended early: what was read is given, the rest absent
    Unreadable,  // missing, not a regular file, too large: nothing
};

struct DlmRead {
    DlmReadStatus status = DlmReadStatus::Unreadable;
    // Line 1: 1 gives coordinate mode; 0, any value above 1 and a damaged
    // (negative or non-number) value give analytical mode. Absent when the file
    // holds no line 1.
    std::optional<bool> coordinateMode;
    // Lines 2..5: the first "True" of f/s, M/H, m/s, K/H; NM/H when none is set.
    // Absent when the file ended before line 5.
    std::optional<DisplayUnit> displayUnit;
    // Lines 6..25, each read leniently as a number (no number: 0); absent past the
    // end of the file. `texts` holds each line as it stands, trimmed: a box saved with
    // text that is no number ("12e", "abc") opens with that text again.
    std::array<std::optional<double>, LastValueBox + 1> values{};
    BoxTexts texts{};
    // Lines 26..29 as they stand, trimmed (empty when missing).
    std::array<QString, 5> names{};
    bool ok() const { return status != DlmReadStatus::Unreadable; }
};

DlmRead ReadDlmFile(CaseReader& r);
DlmRead ReadDlmFile(const QByteArray& bytes);
// Reads the file at `path` (regular files only, never waited on).
DlmRead ReadDlmFileAt(const QString& path);

// Where a vehicle file named in a case lives: `name` in `caseFolder`, else in
// `programFolder` (either found whatever its letter case and only with a length above
// 0). None for an empty name, a name with "/" or "\" or "..", or a name found in
// neither folder (such as "None").
std::optional<QString> ResolveVehicleFile(const QString& name, const QString& caseFolder, const QString& programFolder);

}  // namespace molvane::dlm
