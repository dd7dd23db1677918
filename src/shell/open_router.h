#pragma once
// The menu Files: opening saved cases through the open-file router (each file goes to
// a new numbered window of the module its extension selects) and the viewers that
// show output files in the configured media player or word processor. The
// Documentation menu's help-document viewer is built the same way.

#include <QtCore/QString>
#include <vector>

class QMenu;
class QMenuBar;

namespace molvane {

struct ModuleOpening;

inline constexpr auto UnableToFindFileMessage = "Unable to find file";
// The error box for a named file that is missing (title ProgramTitle, OK only).
void ShowUnableToFindFile();

// Routes one case file: OpenedThroughFiles set, AutoLoad off while the window loads,
// then the numbered opening of the module the extension key selects, with the path
// (as given) handed in its opening (CaseOpening, byUser): only that window reads it.
// Afterwards AutoLoad is back as it was and OpenedThroughFiles := OpenMultipleFiles.
// True when a window opened; a key that is not a case-file key (or whose module is
// not registered) opens nothing.
bool RouteCaseFile(const QString& path, ModuleOpening& op);

// The router's dialog, once or (OpenMultipleFiles) until Cancel, routing each file.
// Cancel clears both flags and opens nothing.
void OpenCaseFiles(ModuleOpening& op);

// "Open Single File" / "Open Multiple Files": AutoLoad off for the whole run.
void mnuLoadSingle_Click(ModuleOpening& op);
void mnuLoadMultiple_Click(ModuleOpening& op);

// ---- Viewers ----------------------------------------------------------------------------
struct OutputViewer {
    const char* menuName;  // "tOutput"
    const char* caption;   // "Table Output Files"
    const char* title;     // dialog title
    QString filterLabel;   // may name the program title
    const char* pattern;
    bool mediaPlayer;         // true: MediaPlayerPath, else WordProcessorPath
    bool enterProgramFolder;  // "Table Output Files" starts in ProgramFolder
};
// The five viewers of the menu Files, in menu order.
std::vector<OutputViewer> OutputViewers();

// Shows the viewer's dialog and hands the chosen file (one argument, its full path;
// working folder the file's folder) to the configured program. A missing file shows
// "Unable to find file"; a missing program leaves everything as it was.
void RunOutputViewer(const OutputViewer& viewer);
void AnimaeX_Click();
void Animae_Click();
void ASCtextfiles_Click();
void mnuCVTF_Click();
void tOutput_Click();

// "[All][F1] Key (Help).PDF Files": picks a help document of "Manual-PDF" and opens it
// with OpenHelpPdf; a missing file shows nothing.
void mnuAllFiles_Click();

// Adds the menu "Files" with the two open items and the five viewers.
QMenu* BuildFilesMenu(QMenuBar* bar, ModuleOpening& op);

}  // namespace molvane
