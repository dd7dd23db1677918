#include "forms/open_save_dialog.h"

#include <QtCore/QDir>
#include <QtWidgets/QFileDialog>

#include "core/program_context.h"

namespace molvane {

QString Dialog() {
    ProgramContext& c = ctx();
    FileRequest r;
    r.open = c.DialogOpenMode;
    r.title = (c.DialogOpenMode ? QStringLiteral("Open ") : QStringLiteral("Save ")) + c.DialogTitle;
    r.filter = c.DialogFilter;
    r.folder = c.ProgramFolder;
    QString chosen;
    if (c.fileChooser) chosen = c.fileChooser->choose(r);
    // Cancel (an empty answer) leaves nothing to open or save.
    c.DialogFileName = chosen;
    c.CaseFileName = chosen;
    if (!c.ProgramFolder.isEmpty()) QDir::setCurrent(c.ProgramFolder);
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

QString QtFileChooser::choose(const FileRequest& request) {
    QFileDialog dialog(parent_, request.title, request.folder, QtFileFilter(request.filter));
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Replacing a case file destroys the one that was there: the user confirms it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (request.chooseFolder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
    }
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : QDir::toNativeSeparators(files.front());
}

}  // namespace molvane
