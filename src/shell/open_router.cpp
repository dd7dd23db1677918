/*
 * Turns a choice in the menu Files into either a module window or an outside program showing a
 * file. A case path goes from the dialog through the extension lookup to a numbered opening, while
 * an output file is passed to the launcher. The two flags in ModuleOpening carry the state of a
 * run between these functions, so each way out has to leave them settled. The process-wide current
 * folder is shared too: the viewers return it to ProgramFolder, and the case dialog starts from
 * wherever it stands.
 */
#include "shell/open_router.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include "core/file_chooser.h"
#include "core/file_lookup.h"
#include "core/handover.h"
#include "core/helper_programs.h"
#include "core/launcher.h"
#include "core/program_paths.h"
#include "core/program_services.h"
#include "core/prompter.h"
#include "platform/help.h"
#include "shell/module_catalog.h"
#include "shell/module_opening.h"

namespace molvane {

void ShowUnableToFindFile() {
    if (!currentPrompter()) return;
    MessageRequest box;
    box.title = programTitle();
    box.text = QString::fromLatin1(UnableToFindFileMessage);
    box.icon = MsgIcon::Error;
    currentPrompter()->message(box);
}

namespace {

// Without a registered chooser the result is empty, which callers handle exactly like Cancel.
QString chooseFile(const QString& title, const QString& filter, const QString& folder) {
    if (!currentFileChooser()) return {};
    FileRequest r;
    r.open = true;
    r.title = title;
    r.filter = filter;
    r.folder = folder;
    return currentFileChooser()->choose(r);
}

// The most files one "Open Multiple Files" run routes before it stops asking.
constexpr int kMaxMultipleFiles = 10000;

}  // namespace

bool RouteCaseFile(const QString& path, ModuleOpening& op) {
    // Declared first so that the hold lasts until the function returns, covering the whole load of
    // the window. Callers from the menu already hold one, so holds nest here.
    const AutoLoadHold autoLoadOff;
    // Has to be set before OpenModuleWindow, because the caption step reads it to decide whether
    // the path is shown.
    op.OpenedThroughFiles = true;
    CaseOpening opening;
    opening.fileName = path;
    opening.byUser = true;
    QObject* window = nullptr;
    if (const ExtensionKey* key = FindExtensionKey(ExtensionKeyOf(path))) {
        window = OpenModuleWindow(key->menuName, op, opening);
    }
    // The caption step does this as well, but an unknown extension never gets that far. Without
    // this line the flag would stay true and the next window opened from a module menu would count
    // as coming from Files.
    op.OpenedThroughFiles = op.OpenMultipleFiles;
    return window != nullptr;
}

void OpenCaseFiles(ModuleOpening& op) {
    const QString title =
        op.OpenMultipleFiles ? QStringLiteral("Open Multiple Files") : QStringLiteral("Open Single File");
    const QString filter = CaseFileFilter(programTitle());
    for (int round = 0; round < kMaxMultipleFiles; ++round) {
        // The current folder is read anew each round, so a change of folder between two rounds
        // moves the next dialog with it.
        const QString path = chooseFile(title, filter, QDir::currentPath());
        if (path.isEmpty()) {
            op.OpenMultipleFiles = false;
            op.OpenedThroughFiles = false;
            return;
        }
        // The result is not used: in a multiple run a file that opens nothing simply leads to the
        // next dialog.
        RouteCaseFile(path, op);
        // The flag is read after routing rather than kept from the start. A single run leaves here
        // after round 0; a multiple run goes on until the path comes back empty.
        if (!op.OpenMultipleFiles) return;
    }
    // Reached only when all the rounds are used up; the flags are cleared just as on Cancel, so
    // later openings are not taken for part of this run.
    op.OpenMultipleFiles = false;
    op.OpenedThroughFiles = false;
}

void mnuLoadSingle_Click(ModuleOpening& op) {
    const AutoLoadHold autoLoadOff;
    OpenCaseFiles(op);
}

void mnuLoadMultiple_Click(ModuleOpening& op) {
    // This hold also spans the time between files, while the dialog is open; the one in
    // RouteCaseFile covers a single file.
    const AutoLoadHold autoLoadOff;
    op.OpenMultipleFiles = true;
    OpenCaseFiles(op);
}

// ---- Viewers ------------------------------------------------------------------------------

std::vector<OutputViewer> OutputViewers() {
    const QString title = programTitle();
    return {
        {"AnimaeX", "Animation (Movie) Files", "Animation Video Files", title + QStringLiteral(" Animation files"),
         "*.mpg;*.mpeg;*.avi;*.wmv", true, false},
        {"Animae", "Animation Output Files", "Animation Output Files",
         QStringLiteral("Animation Output (.asc/.csv) files"), "*C.csv;*S.asc", false, false},
        {"ASCtextfiles", "ASCII Text Files", "ASCII Text Files", QStringLiteral("ASCII Text (.asc) files"), ";*.asc",
         false, false},
        {"mnuCVTF", "Crush Vehicle Text Files", "Crush Vehicle Text Files",
         QStringLiteral("Crush Vehicle Text files (*.asc)"), "*1.asc;*2.asc", false, false},
        {"tOutput", "Table Output Files", "Table Output Files", title + QStringLiteral(" Table Output files(*O.out)"),
         "*O.out", false, true},
    };
}

void RunOutputViewer(const OutputViewer& viewer) {
    const QString home = programPaths().ProgramFolder;
    if (viewer.enterProgramFolder) {
        QDir::setCurrent(home);
        programServices().yieldEvents();
    }
    // Label and pattern are joined by a bar, for example "Crush Vehicle Text files
    // (*.asc)|*1.asc;*2.asc".
    const QString path = chooseFile(QString::fromUtf8(viewer.title),
                                    viewer.filterLabel + QLatin1Char('|') + QString::fromUtf8(viewer.pattern), home);
    if (!path.isEmpty()) {
        // A length of 0 counts as not found, so an empty file gets the same box.
        if (FileLengthOf(path) == 0) {
            ShowUnableToFindFile();
        } else {
            // The file goes as one argument, by its full path, so a name with blanks
            // stays one word and no folder the dialog left behind is relied on.
            const QString program =
                (viewer.mediaPlayer ? helperPrograms().MediaPlayerPath : helperPrograms().WordProcessorPath).trimmed();
            // A blank setting and the word None both mean that no program is set: " none " is
            // trimmed to "none" and matches in any letter case.
            const bool none = program.isEmpty() || program.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0;
            if (!none && currentLauncher()) {
                const QFileInfo file(path);
                currentLauncher()->startDetached(program, {file.absoluteFilePath()}, file.absolutePath());
            }
        }
    }
    // Runs after Cancel and after a failed look-up too, since the dialog may have moved the
    // current folder.
    QDir::setCurrent(home);
}

namespace {
void runViewer(const char* menuName) {
    for (const OutputViewer& v : OutputViewers()) {
        if (QLatin1String(v.menuName) == QLatin1String(menuName)) RunOutputViewer(v);
    }
}
}  // namespace

void AnimaeX_Click() { runViewer("AnimaeX"); }
void Animae_Click() { runViewer("Animae"); }
void ASCtextfiles_Click() { runViewer("ASCtextfiles"); }
void mnuCVTF_Click() { runViewer("mnuCVTF"); }
void tOutput_Click() { runViewer("tOutput"); }

void mnuAllFiles_Click() {
    const QString home = programPaths().ProgramFolder;
    QDir::setCurrent(home);
    const QString manual = FindFileNoCase(home, QLatin1String(kHelpFolder));
    QDir::setCurrent(manual);
    programServices().yieldEvents();
    const QString path =
        chooseFile(QStringLiteral("[All][F1] Key (Help).PDF Files"),
                   QStringLiteral("All ") + programTitle() + QStringLiteral(" .pdf files|*.pdf"), manual);
    if (path.isEmpty()) {
        QDir::setCurrent(home);
        return;
    }
    // Only the name is passed on, so "Manual-PDF/A.pdf" arrives as "A.pdf". A length of 0 is
    // skipped silently, unlike in RunOutputViewer.
    if (FileLengthOf(path) > 0) OpenHelpPdf(QFileInfo(path).fileName());
    QDir::setCurrent(home);
}

// The handlers keep a reference to `op`, so it must outlive the menu. The menu is their context
// object, and they are disconnected when it is destroyed.
QMenu* BuildFilesMenu(QMenuBar* bar, ModuleOpening& op) {
    QMenu* files = bar->addMenu(QStringLiteral("Files"));
    files->setObjectName(QStringLiteral("mnuFiles"));
    QAction* single = files->addAction(QStringLiteral("Open Single File"));
    single->setObjectName(QStringLiteral("mnuLoadSingle"));
    QObject::connect(single, &QAction::triggered, files, [&op] { mnuLoadSingle_Click(op); });
    QAction* multiple = files->addAction(QStringLiteral("Open Multiple Files"));
    multiple->setObjectName(QStringLiteral("mnuLoadMultiple"));
    QObject::connect(multiple, &QAction::triggered, files, [&op] { mnuLoadMultiple_Click(op); });
    files->addSeparator();
    for (const OutputViewer& v : OutputViewers()) {
        QAction* a = files->addAction(QString::fromUtf8(v.caption));
        a->setObjectName(QString::fromUtf8(v.menuName));
        // The handler captures this copy and looks the viewer up again on each click, because `v`
        // belongs to a temporary list that is gone once the loop ends.
        const QString name = QString::fromUtf8(v.menuName);
        QObject::connect(a, &QAction::triggered, files, [name] {
            for (const OutputViewer& each : OutputViewers()) {
                if (QString::fromUtf8(each.menuName) == name) RunOutputViewer(each);
            }
        });
    }
    return files;
}

}  // namespace molvane
