/*
 * Reads the whole file into memory before creating any widget, so a failed open returns false with
 * nothing to undo, then shows the text in a dialog of its own.
 */
#include "forms/text_file_view.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QFontDatabase>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

namespace molvane {

bool ShowTextFile(QWidget* parent, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // The program's tables are written in Latin-1, as the word processor reads them.
    const QString text = QString::fromLatin1(file.readAll());
    auto* view = new QDialog(parent);
    // The caller gets no pointer to the dialog, so closing it has to delete it; the edit box and
    // layout go with it as its children.
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setObjectName(QStringLiteral("TextFileView"));
    view->setWindowTitle(QFileInfo(path).fileName());
    auto* box = new QPlainTextEdit(view);
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    box->setPlainText(text);
    auto* layout = new QVBoxLayout(view);
    layout->addWidget(box);
    view->resize(800, 600);
    view->show();
    return true;
}

}  // namespace molvane
