#pragma once
// Outside programs, documents and web pages. Always an argument list, never a
// command line assembled from paths, and never a shell.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>

namespace molvane {

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts a program without waiting. False when it cannot be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) = 0;
    // Opens a URL (http(s), mailto, file) with the desktop's default handler.
    virtual bool openUrl(const QString& url) = 0;
};

// The launcher in force: that of the program context installed now (a test's own while its
// ScopedProgramContext lives). A file that uses only this service of the context
// includes this header, not the whole context.
std::shared_ptr<Launcher>& currentLauncher();

}  // namespace molvane
