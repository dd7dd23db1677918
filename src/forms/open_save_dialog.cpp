#include "forms/open_save_dialog.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QScreen>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTreeView>
#include <algorithm>

#include "core/file_chooser.h"
#include "core/program_paths.h"
#include "forms/runs_hold.h"

namespace molvane {

namespace {
// The Open and Save window's first width, in average characters of its font.
constexpr int kDialogWidthInCharacters = 130;
}  // namespace

QString FilterExtension(const QString& classicFilter) {
    const QStringList items = classicFilter.split(QLatin1Char('|'));
    for (qsizetype i = items.size() == 1 ? 0 : 1; i < items.size(); i += 2) {
        for (QString p : items[i].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            p = p.trimmed();
            if (!p.startsWith(QLatin1String("*."))) continue;
            const QString ext = p.mid(2);
            if (!ext.isEmpty() && !ext.contains(QLatin1Char('*')) && !ext.contains(QLatin1Char('?'))) return ext;
        }
    }
    return {};
}

QString WithFilterExtension(const QString& name, const QString& classicFilter, const QString& suffix) {
    if (name.isEmpty()) return name;
    const QFileInfo info(name);
    if (info.fileName().isEmpty() || !info.suffix().isEmpty()) return name;
    const QString ext = suffix.isEmpty() ? FilterExtension(classicFilter) : suffix;
    if (ext.isEmpty()) return name;
    return name + (name.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) + ext;
}

QString SaveExtension(const FileDialogRequest& request) {
    const QString filtered = FilterExtension(request.filter);
    return filtered.compare(request.ext, Qt::CaseInsensitive) == 0 ? request.ext.toLower() : filtered;
}

QString Dialog(const FileDialogRequest& request) {
    // A long run waits while the chooser is up: a choice cancelled changes nothing.
    const RunsHold runsWait;
    FileRequest r;
    r.open = request.open;
    r.title = (request.open ? QStringLiteral("Open ") : QStringLiteral("Save ")) + request.title;
    r.filter = request.filter;
    r.folder = programPaths().ProgramFolder;
    if (!r.open) r.suffix = SaveExtension(request);
    QString chosen;
    if (currentFileChooser()) chosen = currentFileChooser()->choose(r);
    // A name typed without an extension is saved as the module's kind of file, so the
    // Open window (which lists only that kind) and the open-file router find it again.
    if (!r.open) chosen = WithFilterExtension(chosen, r.filter, r.suffix);
    // Cancel (an empty answer) leaves nothing to open or save.
    if (!programPaths().ProgramFolder.isEmpty()) QDir::setCurrent(programPaths().ProgramFolder);
    return chosen;
}

namespace {

QString QtPatterns(QString pattern) {
    pattern = pattern.trimmed();
    QStringList parts = pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& p : parts) {
        p = p.trimmed();
        if (p == QLatin1String("*.*")) p = QStringLiteral("*");
    }
    return parts.join(QLatin1Char(' '));
}

}  // namespace

QString QtFileFilter(const QString& classicFilter) {
    const QStringList items = classicFilter.split(QLatin1Char('|'));
    QStringList out;
    if (items.size() == 1) {
        const QString p = QtPatterns(items.front());
        if (!p.isEmpty()) out << items.front().trimmed() + QStringLiteral(" (") + p + QLatin1Char(')');
    }
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        const QString p = QtPatterns(items[i + 1]);
        if (p.isEmpty()) continue;
        out << items[i].trimmed() + QStringLiteral(" (") + p + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

void SetUpFileDialog(QFileDialog& dialog, const FileRequest& request) {
    dialog.setWindowTitle(request.title);
    dialog.setDirectory(request.folder);
    if (const QString filter = QtFileFilter(request.filter); !filter.isEmpty()) dialog.setNameFilter(filter);
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Replacing a case file destroys the one that was there: the user confirms it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    // The name the case is really saved under is the one whose replacing is confirmed.
    if (!request.open && !request.chooseFolder)
        dialog.setDefaultSuffix(request.suffix.isEmpty() ? FilterExtension(request.filter) : request.suffix);
    if (request.chooseFolder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
    }
    // The list of Qt's own dialog: a size ("134 bytes"), a type and a date are read
    // whole or not at all, so their columns follow their texts; the name takes the
    // rest of the list's width, so every column is in view without scrolling across.
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = list->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        // Wide enough at first that a case's name of some fifty characters shows
        // whole beside them; never wider than the screen.
        int wide = dialog.fontMetrics().averageCharWidth() * kDialogWidthInCharacters;
        if (const QScreen* screen = dialog.screen())
            wide = std::min(wide, screen->availableGeometry().width() * 9 / 10);
        if (dialog.width() < wide) dialog.resize(wide, dialog.height());
    }
}

QString QtFileChooser::choose(const FileRequest& request) {
    QFileDialog dialog(parent_);
    SetUpFileDialog(dialog, request);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : QDir::toNativeSeparators(files.front());
}

}  // namespace molvane
