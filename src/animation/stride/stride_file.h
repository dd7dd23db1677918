#pragma once
// The animation file (".zsd"): one animation case as plain text, read back value by
// value in the order written. It has no format marker; its first value is the vehicle
// count. The window saves and loads it; the crossing-path and minimum-separation
// windows hand their case over in it through `AnimationFile`.

#include "animation/stride/stride_model.h"
#include "core/case_file.h"

#include <QtCore/QString>

namespace molvane::zs {

inline constexpr const char* AnimationFileExtension = ".zsd";
inline constexpr const char* CrossingPathTransferName = "CAA2ZSTRIDExfer.zsd";
inline constexpr const char* MinimumSeparationTransferName = "MSD2ZSTRIDExfer.zsd";

// The layout every writer of the file uses.
struct AnimationFile {
    // Writes the case in the file's layout: blank unit inputs as their markers (a blank
    // distance or time as 0, a blank speed as the blank marker), reserved numbers as 0.
    static void write(CaseWriter& w, const StrideCase& c);

    // Reads a whole file into `c`. The case changes only when the file reads through
    // the track records; the turn tail after them is optional (missing values are 0).
    // A vehicle count above four, a value that cannot be read or a file that ends
    // before the tail leave `c` as it was and give false.
    static bool read(CaseReader& r, StrideCase& c);
};

// Saves the case (turn sets put in order first, which the case keeps).
SaveResult SaveAnimationFile(const QString& path, StrideCase& c);

// Loads the file into `c`; false (and `c` unchanged) when it is missing or unreadable.
// `refusal` receives a message for the user when the file exists but could not be read.
bool LoadAnimationFile(const QString& path, StrideCase& c, QString* refusal = nullptr);

}  // namespace molvane::zs
