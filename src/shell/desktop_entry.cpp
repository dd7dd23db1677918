/*
 * Builds the text of a desktop entry and saves it as a file. The text functions depend only on
 * their arguments; WriteDesktopEntry supplies the running program's path and folder, picks the
 * target and does the writing. Failures travel back as a SaveResult, which
 * DesktopEntryNotWrittenMessage turns into the text for the user.
 */
#include "shell/desktop_entry.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

#include "core/file_io.h"
#include "core/program_paths.h"

namespace molvane {

// Works in two layers whose order matters: Exec quoting first, string escaping last. For a$b the
// quoting gives "a\$b", and the escaping then doubles the backslash to give "a\\$b". A reader
// undoes them in the reverse order.
QString DesktopExecArgument(const QString& argument) {
    // Reserved characters that make quoting necessary (desktop-entry specification,
    // "The Exec key"); inside quotes ", `, $ and \ are escaped with a backslash.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty argument must be quoted, or it would vanish from the command line.
    bool needsQuotes = argument.isEmpty();
    for (QChar ch : argument) needsQuotes = needsQuotes || reserved.contains(ch);
    QString out;
    for (QChar ch : argument) {
        // The percent sign is not among the reserved characters, so 50% becomes 50%% without
        // quotes.
        if (ch == u'%') {
            out += QStringLiteral("%%");
            continue;
        }
        if (needsQuotes && (ch == u'"' || ch == u'`' || ch == u'$' || ch == u'\\')) out += u'\\';
        out += ch;
    }
    // The Exec value is itself a string value: its escapes (backslash, line breaks)
    // apply on top of the quoting, so a literal backslash ends up as four.
    return DesktopStringValue(needsQuotes ? u'"' + out + u'"' : out);
}

// Each input character is handled once, so the backslashes added here are not escaped again. A raw
// line break would end the key's line early and let the rest be read as a new one.
QString DesktopStringValue(const QString& value) {
    QString out;
    for (QChar ch : value) {
        switch (ch.unicode()) {
            case '\\':
                out += QStringLiteral("\\\\");
                break;
            case '\n':
                out += QStringLiteral("\\n");
                break;
            case '\r':
                out += QStringLiteral("\\r");
                break;
            case '\t':
                out += QStringLiteral("\\t");
                break;
            default:
                out += ch;
                break;
        }
    }
    return out;
}

QString DesktopEntryText(const QString& executable, const QString& workingFolder, const QString& name) {
    QString t;
    t += QStringLiteral("[Desktop Entry]\n");
    t += QStringLiteral("Type=Application\n");
    t += QStringLiteral("Version=1.5\n");
    t += QStringLiteral("Name=") + DesktopStringValue(name) + u'\n';
    t += QStringLiteral("Comment=Traffic-accident reconstruction calculations\n");
    t += QStringLiteral("Exec=") + DesktopExecArgument(executable) + u'\n';
    if (!workingFolder.isEmpty()) t += QStringLiteral("Path=") + DesktopStringValue(workingFolder) + u'\n';
    t += QStringLiteral("Terminal=false\n");
    t += QStringLiteral("Categories=Science;Engineering;\n");
    return t;
}

QString DesktopEntryFolder() {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // A desktop location equal to the home folder counts as no desktop. Cleaning both paths keeps
    // a trailing slash or a doubled separator from hiding the match.
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir() &&
        QDir::cleanPath(desktop) != QDir::cleanPath(QDir::homePath()))
        return desktop;
    // This folder is not checked for existence; WriteDesktopEntry creates it when needed.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("applications"));
}

SaveResult WriteDesktopEntry(const QString& folder) {
    const QString target = folder.isEmpty() ? DesktopEntryFolder() : folder;
    const QString entry = QDir(target).filePath(QString::fromLatin1(DesktopEntryFileName));
    const QString executable = QCoreApplication::applicationFilePath().trimmed();
    // Fills in both the short reason and a full sentence naming the file, since callers may show
    // either.
    const auto refuse = [&](const QString& reason) {
        SaveResult r;
        r.reason = reason;
        r.message = QStringLiteral("Unable to save %1: %2.").arg(QDir::toNativeSeparators(entry), reason);
        return r;
    };
    // mkpath also succeeds when the folder is already there, so only a real failure to create it
    // is refused.
    if (target.isEmpty() || !QDir().mkpath(target)) return refuse(QStringLiteral("the folder cannot be created"));
    if (executable.isEmpty()) return refuse(QStringLiteral("the program's own file is not known"));
    const QString text = DesktopEntryText(executable, programPaths().ProgramFolder);
    // Desktops start only entries marked executable ("trusted").
    SaveOptions options;
    options.executable = true;
    return SaveFileSafely(entry, text.toUtf8(), options);
}

QString DesktopEntryNotWrittenMessage(const SaveResult& written) {
    // Uses the full message, not the bare reason, so that a refusal also shows the user which file
    // was meant.
    return QStringLiteral("The desktop icon was not created.\r\r") + written.message;
}

}  // namespace molvane
