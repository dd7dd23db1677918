#pragma once
// The ".pfl" case file of the PDOF triangle window, also the layout in which the
// crush ("PlenkaVTransfer.csv") and event-data-recorder vector ("VectorTransfer.csv")
// windows hand a case over.
//
//   1      2000 + the offset angle (degrees, with its fraction)
//   2, 3   "True"/"False": ZADA Didi mode, Omni mode
//   4      vehicle 1: A1, A3, W1, V1, V3 in print zones
//   5      vehicle 2: A2, A4, W2, V2, V4
//   6..13  "False" eight times (the unknown boxes are never stored)
//   14..16 "True"/"False": the three CG-track options
// Values as the window holds them (internal frame, lb, ft/s), -99.9999 for a blank.

#include <QtCore/QString>
#include <array>
#include <optional>

namespace molvane {
class CaseWriter;
class CaseReader;
}  // namespace molvane

namespace molvane::pdof {

inline constexpr double FormatBase = 2000;

struct PdofFile {
    double offset = 0;
    bool lite = false, omni = true;
    std::array<std::optional<double>, 11> values{};  // inputs 1..10; absent: blank
    std::array<bool, 3> cgTrack{};
};

void WritePdofFile(CaseWriter& w, const PdofFile& f);

enum class PdofReadStatus {
    Complete,  // the marker, both modes and the ten values were read
    Short,     // the file ended (or held a wrong item) before the tenth value
    NotACase,  // no marker, or one outside the 16-bit range
};
struct PdofRead {
    PdofReadStatus status = PdofReadStatus::NotACase;
    PdofFile file;
    // What a short read met where it stopped, said of the file ("ends after 2 of its
    // ten values").
    QString met;
};
// Reads what the file holds; the trailing box words and CG-track options are
// optional (the hand-over files end before them).
PdofRead ReadPdofFile(CaseReader& r);

}  // namespace molvane::pdof
