#pragma once
// The outcome of a save, apart from the saving routines (core/file_io.h), so a file
// that only saves a case file (core/case_file.h) does not depend on how files are
// written.

#include <QtCore/QString>

namespace molvane {

struct SaveResult {
    bool ok = false;
    QString message;  // for the user when ok is false: names the file and the reason
    QString reason;   // the system's reason alone ("No space left on device")
    explicit operator bool() const { return ok; }
};

}  // namespace molvane
