#pragma once
// Help documents, the online manual and help pages, mail to the maker, and the help
// keys every module window shares. Documents and pages open through the launcher
// service with an argument list or the desktop's default opener: never a shell.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include "core/prompter.h"

namespace molvane {

// Key codes of the function keys as windows receive them.
namespace keycode {
inline constexpr int F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118, F8 = 119, F9 = 120,
                     F10 = 121;
}

// The folder below ProgramFolder that holds the help documents.
inline constexpr char kHelpFolder[] = "Manual-PDF";

// Opens a help document of the "Manual-PDF" folder (found whatever the letter case of
// its name on disk) with PdfReaderPath, or the desktop's PDF viewer when none is
// configured. "sc.pdf" is looked for in four places; a missing or empty document (or
// a missing help folder) is reported to the user with the document's name and the
// folder looked in, and so is a document no program would open. The current folder
// is ProgramFolder afterwards, in every case. True when the document was handed to a
// viewer.
bool OpenHelpPdf(const QString& name);

// Opens a file in `program` with the file's full path as its one argument, or with
// the desktop's default opener when no program is configured. True when it started.
bool OpenFileWith(const QString& program, const QString& path, const QString& workingFolder);
// A text or report file in WordProcessorPath (the desktop's editor when none is set),
// started in ProgramFolder.
bool OpenInWordProcessor(const QString& path);

// Opens `url` in BrowserPath, or in the desktop's default browser when no browser is
// configured. A browser that does not start is reported to the user (false).
bool OpenUrl(const QString& url);

// The texts of those reports, and the one box (titled ProgramTitle) that shows them.
QString MissingDocumentText(const QString& name, const QString& folder);
QString NoViewerText(const QString& name, const QString& reader);
QString NoBrowserText(const QString& url, const QString& browser);
void TellWhyNot(const QString& text, MsgIcon icon = MsgIcon::Error);

// The maker's online manual ("mInside_Molvane.htm" for metric speed units) at `anchor`.
void OpenOnlineManual(const QString& anchor);
// A page of the maker's online help folder.
void OpenOnlineHelpPage(const QString& page);

// The mailto: address of a new message: "mailto:" added unless present in any letter
// case, subject and body percent-encoded so no text can add recipients or headers.
QString MailtoUrl(const QString& address, const QString& subject, const QString& body);
// Opens the desktop's mail program on that message. False (and the user told) when
// nothing could open it.
bool SendEmail(const QString& address, const QString& subject, const QString& body);

// Where an outside program is installed: `relativePath` in the first of `folders` that
// holds it (at least one byte), else under the last folder.
QString FindUnderProgramFiles(const QString& relativePath, const QStringList& folders);
// The same over the PATH folders, then /usr/local/bin, /usr/bin and /opt.
QString FindUnderProgramFiles(const QString& relativePath);
QStringList ProgramFolders();

// The help keys F1 to F9 of a module window whose help document is `moduleHelpPdf`
// (such as "motdd.pdf") and manual anchor `moduleAnchor` (such as "#Module3").
// True when the key was one of them.
bool HelpKey(int keyCode, const QString& moduleHelpPdf, const QString& moduleAnchor);

}  // namespace molvane
