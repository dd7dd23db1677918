/*
 * Finds help documents on disk, builds web and mail addresses, and hands each to an outside
 * program. What opens goes through currentLauncher(); without one the openers return false and
 * show no box. Failed documents, web addresses and mail are explained through TellWhyNot, while
 * OpenFileWith only returns false and leaves the telling to its caller. Opening a help document
 * moves the process-wide current folder, so OpenHelpPdf holds a guard that puts it back on every
 * return.
 */
#include "platform/help.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>

#include "core/current_settings.h"
#include "core/file_lookup.h"
#include "core/helper_programs.h"
#include "core/launcher.h"
#include "core/program_paths.h"
#include "core/program_services.h"
#include "core/prompter.h"
#include "core/settings.h"

namespace molvane {

QString MissingDocumentText(const QString& name, const QString& folder) {
    // Both values go into one arg() call, so a "%2" inside the document name is not taken for the
    // folder's place.
    return QStringLiteral("Unable to find file\n\n\"%1\" is not installed. Help documents are looked for in \"%2\".")
        .arg(name, QDir::toNativeSeparators(folder));
}

QString NoViewerText(const QString& name, const QString& reader) {
    // A configured reader that failed and no reader at all need different advice, so an empty
    // reader picks the second text.
    if (!reader.isEmpty())
        return QStringLiteral(
                   "\"%1\" could not be opened: the PDF Reader \"%2\" did not start.\n\n"
                   "Check the PDF Reader in the Configuration window.")
            .arg(name, reader);
    return QStringLiteral(
               "\"%1\" could not be opened: no program for PDF documents was found.\n\n"
               "Name a PDF Reader in the Configuration window.")
        .arg(name);
}

QString NoBrowserText(const QString& url, const QString& browser) {
    if (!browser.isEmpty())
        return QStringLiteral(
                   "%1 could not be opened: the Web Browser \"%2\" did not start.\n\n"
                   "Check the Web Browser in the Configuration window.")
            .arg(url, browser);
    return QStringLiteral(
               "%1 could not be opened: no web browser was found.\n\n"
               "Name a Web Browser in the Configuration window.")
        .arg(url);
}

void TellWhyNot(const QString& text, MsgIcon icon) {
    // Without a prompter the text is dropped silently; callers still return their own result.
    if (!currentPrompter()) return;
    MessageRequest box;
    box.title = programTitle();
    box.text = text;
    box.icon = icon;
    currentPrompter()->message(box);
}

namespace {

// Leaves the current folder at ProgramFolder however the caller returns.
class BackToProgramFolder {
public:
    explicit BackToProgramFolder(QString folder) : folder_(std::move(folder)) {}
    ~BackToProgramFolder() { QDir::setCurrent(folder_); }
    // A copy would set the folder a second time when it is destroyed, possibly after later code
    // had moved on.
    BackToProgramFolder(const BackToProgramFolder&) = delete;
    BackToProgramFolder& operator=(const BackToProgramFolder&) = delete;

private:
    QString folder_;
};

// Hands a document to the configured PDF reader, or to the desktop's viewer for PDF
// files; the current folder is the document's folder meanwhile. A document that no
// program would take is reported: the user chose the item and must learn why nothing
// opens.
bool openDocument(const QString& path) {
    // The current folder changes even when no launcher exists; the guard in OpenHelpPdf undoes it,
    // so call this only beneath that guard.
    const QString folder = QFileInfo(path).absolutePath();
    QDir::setCurrent(folder);
    if (!currentLauncher()) return false;
    const QString reader = helperPrograms().PdfReaderPath.trimmed();
    const bool opened = OpenFileWith(reader, path, folder);
    if (!opened) TellWhyNot(NoViewerText(QFileInfo(path).fileName(), reader));
    return opened;
}

// The Sisters and Clones document: installed as "sc.pdf" or "Sisters&Clones.pdf",
// in the program folder or the help folder.
bool openSistersAndClones(const QString& home) {
    // Order matters: both names are tried in the program folder before either is tried in the help
    // folder, and the first file with content wins.
    const QStringList folders{home, QDir(home).filePath(QLatin1String(kHelpFolder))};
    for (const QString& folder : folders) {
        for (const QString& name : {QStringLiteral("sc.pdf"), QStringLiteral("Sisters&Clones.pdf")}) {
            const QString path = FindFileNoCase(folder, name);
            // A file of zero length counts as not installed, so the search goes on to the next
            // name or folder.
            if (FileLengthOf(path) > 0) return openDocument(path);
        }
    }
    MessageRequest box;
    box.title = QStringLiteral("Sisters and Clones");
    box.text = QStringLiteral(
        "  Please retry this selection after the SC file has been downloaded.\n\n"
        "SC.pdf must be installed in the MOLVANE folder.");
    box.icon = MsgIcon::Information;
    box.buttons = MsgButtons::OkCancel;
    // Either answer leaves it there: nothing was opened.
    if (currentPrompter()) currentPrompter()->message(box);
    return false;
}

}  // namespace

bool OpenHelpPdf(const QString& name) {
    const QString home = programPaths().ProgramFolder;
    // Made before the first folder change, so each return below passes through its destructor.
    BackToProgramFolder restore(home);
    if (!QDir::setCurrent(home)) return false;

    // This document has its own folders, names and message, so it leaves before the general
    // search.
    if (name.compare(QLatin1String("sc.pdf"), Qt::CaseInsensitive) == 0) return openSistersAndClones(home);

    // A document being copied in may not be there at the first look: look twice.
    const QString manual = QDir(home).filePath(QLatin1String(kHelpFolder));
    for (int look = 0; look < 2; ++look) {
        if (!QDir::setCurrent(manual)) break;  // no help folder: the document is not installed
        // Pending events are handled before each look, which gives a copy in progress some time to
        // move on.
        programServices().yieldEvents();
        const QString path = FindFileNoCase(manual, name);
        if (FileLengthOf(path) > 0) return openDocument(path);
    }
    TellWhyNot(MissingDocumentText(name, manual));
    return false;
}

bool OpenUrl(const QString& url) {
    if (!currentLauncher() || url.isEmpty()) return false;
    // A path of blanks only counts as no browser, both for the choice here and for the text of the
    // report.
    const QString browser = helperPrograms().BrowserPath.trimmed();
    // The address is the browser's single argument. The empty working folder means none is asked
    // for.
    const bool opened = browser.isEmpty() ? currentLauncher()->openUrl(url)
                                          : currentLauncher()->startDetached(browser, {url}, QString());
    if (!opened) TellWhyNot(NoBrowserText(url, browser));
    return opened;
}

void OpenOnlineManual(const QString& anchor) {
    // Either metric speed unit selects the metric manual; with "#Module3" the page becomes
    // "mInside_Molvane.htm#Module3".
    const bool metric = currentSettings().on(opt::SpeedMps) || currentSettings().on(opt::SpeedKph);
    OpenUrl(
        MakerPage((metric ? QStringLiteral("mInside_Molvane.htm") : QStringLiteral("Inside_Molvane.htm")) + anchor));
    programServices().yieldEvents();
}

void OpenOnlineHelpPage(const QString& page) {
    OpenUrl(MakerPage(QStringLiteral("F1Help/") + page));
    programServices().yieldEvents();
}

// With subject "A & B" and body "Hi" the address ends in "?subject=A%20%26%20B&body=Hi". The
// encoded "&" stays part of the subject instead of starting a new field.
QString MailtoUrl(const QString& address, const QString& subject, const QString& body) {
    QString s = address;
    if (s.left(7).toLower() != QLatin1String("mailto:")) s.prepend(QLatin1String("mailto:"));
    if (!subject.isEmpty()) s += QStringLiteral("?subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject));
    if (!body.isEmpty()) {
        // The first field after the address takes "?" and a later one "&", so a body without a
        // subject gives "?body=".
        s += subject.isEmpty() ? QLatin1Char('?') : QLatin1Char('&');
        s += QStringLiteral("body=") + QString::fromLatin1(QUrl::toPercentEncoding(body));
    }
    return s;
}

bool SendEmail(const QString& address, const QString& subject, const QString& body) {
    if (!currentLauncher()) return false;
    const bool opened = currentLauncher()->openUrl(MailtoUrl(address, subject, body));
    if (!opened)
        TellWhyNot(
            QStringLiteral("No mail program was found to write to %1.\n\n"
                           "Set up a mail program on this computer, or write to that address from any mail program.")
                .arg(address));
    return opened;
}

// Returns a path even when nothing was found, so the caller must still check that the file exists.
// With an empty folder list the result is the cleaned relative path itself.
QString FindUnderProgramFiles(const QString& relativePath, const QStringList& folders) {
    QString p = relativePath;
    // Backslashes become slashes and leading slashes go, because QDir::filePath would return an
    // absolute path unchanged and ignore the folder.
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (p.startsWith(QLatin1Char('/'))) p.remove(0, 1);
    QString candidate = p;
    for (const QString& folder : folders) {
        candidate = QDir(folder).filePath(p);
        // An empty file does not count as installed; the search moves on, and candidate keeps the
        // last path tried.
        if (FileLengthOf(candidate) >= 1) return candidate;
    }
    return candidate;
}

// A PATH of "/usr/bin:/a:/usr/bin" first gives "/usr/bin", "/a" and ends as "/a",
// "/usr/local/bin", "/usr/bin", "/opt".
QStringList ProgramFolders() {
    QStringList folders;
    const QString path = qEnvironmentVariable("PATH");
    for (const QString& f : path.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (!folders.contains(f)) folders << f;
    }
    for (const QString& f : {QStringLiteral("/usr/local/bin"), QStringLiteral("/usr/bin"), QStringLiteral("/opt")}) {
        // Removing before appending moves a folder already on PATH to the end instead of listing
        // it twice. "/opt" is therefore last, and it is the folder FindUnderProgramFiles falls
        // back to.
        folders.removeAll(f);
        folders << f;
    }
    return folders;
}

QString FindUnderProgramFiles(const QString& relativePath) {
    return FindUnderProgramFiles(relativePath, ProgramFolders());
}

// True means the key was a help key, not that something opened; a document or page that fails
// still uses up the key.
bool HelpKey(int keyCode, const QString& moduleHelpPdf, const QString& moduleAnchor) {
    switch (keyCode) {
        case keycode::F1:
        case keycode::F6:
            OpenHelpPdf(moduleHelpPdf);
            return true;
        case keycode::F2:
            OpenHelpPdf(QStringLiteral("mofda.pdf"));
            return true;
        case keycode::F3:
            OpenHelpPdf(QStringLiteral("moame.pdf"));
            return true;
        case keycode::F4:
            OpenHelpPdf(QStringLiteral("Inside_MolvaneMenu.pdf"));
            return true;
        case keycode::F5:
            OpenOnlineManual(moduleAnchor);
            return true;
        case keycode::F7:
            // F7 passes the module's document name on as the page name below "F1Help/".
            OpenOnlineHelpPage(moduleHelpPdf);
            return true;
        case keycode::F8:
            OpenHelpPdf(QStringLiteral("Inside_Molvane.pdf"));
            return true;
        case keycode::F9:
            OpenHelpPdf(QStringLiteral("MolvaneStartupGuide.pdf"));
            return true;
        default:
            return false;
    }
}

bool OpenFileWith(const QString& program, const QString& path, const QString& workingFolder) {
    if (!currentLauncher()) return false;
    // Made absolute first, since a program started in workingFolder would resolve a relative path
    // against that folder.
    const QString file = QFileInfo(path).absoluteFilePath();
    // workingFolder matters only when a program is named; the desktop's opener is given the
    // address alone.
    const QString chosen = program.trimmed();
    // Fully encoded, so a folder or name with blanks, "#" or "%" stays one valid address.
    return chosen.isEmpty() ? currentLauncher()->openUrl(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded))
                            : currentLauncher()->startDetached(chosen, {file}, workingFolder);
}

bool OpenInWordProcessor(const QString& path) {
    // No box appears on failure here, so the caller has to act on a false result.
    return OpenFileWith(helperPrograms().WordProcessorPath, path, programPaths().ProgramFolder);
}

}  // namespace molvane
