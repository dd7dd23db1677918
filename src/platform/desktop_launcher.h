#pragma once
// Starts outside programs with an argument list and opens URLs with the desktop's
// default handler. No shell is involved, so no path or address can run a command.

#include "core/launcher.h"

namespace molvane {

class DesktopLauncher final : public Launcher {
public:
    bool startDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) override;
    bool openUrl(const QString& url) override;
};

}  // namespace molvane
