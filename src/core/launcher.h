#pragma once
// Outside programs, documents and web pages. Always an argument list, never a
// command line assembled from paths, and never a shell.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace molvane {

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts a program without waiting. False when it cannot be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) = 0;
    // Opens a URL (http(s), mailto, file) with the desktop's default handler.
    virtual bool openUrl(const QString& url) = 0;
};

}  // namespace molvane
