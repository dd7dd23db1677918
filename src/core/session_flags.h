#pragma once
// The flags of the running session: start-up, whether events and computing are held
// and whether pictures are redrawn. A window that only holds its events or its
// computing includes this header and calls sessionFlags().

#include <QtCore/QString>

namespace molvane {

struct SessionFlags {
    bool SecondPass = false;
    bool OutputFilesOn = true;
    bool OnlineCheckDone = false;
    QString CommandLineFile;
    bool SilentConfigSave = false;
    bool SuppressEvents = false;
    bool ComputeReady = true;
    bool PictureRefreshHold = false;
};

// Those of the program context installed now (a test's own while its
// ScopedProgramContext lives).
SessionFlags& sessionFlags();

}  // namespace molvane
