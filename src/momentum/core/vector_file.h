#pragma once
// The vector momentum window's case layout (".vec", "LastFile.vec"), and the short
// form of it in which the linear momentum ("LMVectorTransfer.vec") and crush
// ("PlenkaVTransfer.csv") windows hand a solution over: the one writer and the one
// reader of that layout.
//
// One value a line (CR LF):
//   1       the format marker 2011
//   2..40   the window's inputs 0 to 38 in that order (internal units: ft/s,
//           degrees, lb, percent); the blank marker for an empty input
//   41      the file flag (1)
//   42, 43  the "Speed V1" and "Speed V3" mode boxes (0 or 1)
//   44..47  speed V1, speed V3 (ft/s), the angle difference A2 - A4, the adjustment
//           angle (degrees); the blank marker for an empty one
//   48      the adjustment-angle box (0 or 1)
// A first value other than 2011 is the older order: its next seven values are the
// inputs 0, 3, 1, 4, 2, 6, 5, the rest by index. A file may end after any value: the
// inputs it does not hold are blank, and the modes are read only when something
// follows the 39 inputs.

#include <array>
#include <optional>

namespace molvane {
class CaseReader;
class CaseWriter;
struct Settings;
}  // namespace molvane

namespace molvane::momentum {

inline constexpr int VectorFileMarker = 2011;
inline constexpr int VectorFileInputs = 39;  // inputs 0..38

struct VectorFileValues {
    double pdof1 = 0;                 // force direction of unit 1, degrees
    double deltaV1 = 0;               // delta-V of unit 1, ft/s
    std::array<double, 3> angles{};   // "Angle2", "Angle3", "A4", degrees
    double weight1 = 0, weight2 = 0;  // lb
};

// The hand-over form, ten lines: 2011; cos(pdof1) x deltaV1 (the longitudinal
// delta-V, input 0); the blank marker (the lateral delta-V, input 1); pdof1; the
// three angles; the blank marker (slip angle); the two weights. The angles and the
// longitudinal delta-V are cut to the precision in force; the blank markers are
// written exactly, whatever the precision, so the receiver reads them as blanks.
void WriteVectorFile(CaseWriter& w, const VectorFileValues& v, const Settings& s);

// The whole case as the window keeps it.
struct VectorCaseFile {
    // By the window's input index 0..38; absent: blank.
    std::array<std::optional<double>, VectorFileInputs> inputs{};
    bool hasModes = false;  // lines 41..48 were there (always written)
    int fileFlag = 1;
    bool speedV1Box = false, speedV3Box = false;
    std::array<std::optional<double>, 4> modeInputs{};  // V1, V3, A2 - A4, adjustment
    bool adjustBox = false;
};

// The older order's first seven inputs.
inline constexpr std::array<int, 7> OlderOrderInputs{0, 3, 1, 4, 2, 6, 5};

void WriteVectorCaseFile(CaseWriter& w, const VectorCaseFile& f);

struct VectorFileRead {
    bool olderOrder = false;  // the first value was not 2011
    bool empty = true;        // not even the marker could be read
    VectorCaseFile file;
};
// Reads as much as the file holds; never fails: what is not there is blank.
VectorFileRead ReadVectorCaseFile(CaseReader& r);

}  // namespace molvane::momentum
