// The window's message line: the form's own or the window's, and what the form says
// on it.
#include <QtCore/QFileInfo>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <algorithm>

#include "forms/form.h"
#include "forms/message_line.h"

namespace molvane {

void Form::sayHandedOver(const QString& sender, const QString& file) {
    sayOnMessageLine(QStringLiteral("Handed over from %1 (\"%2\"): it replaced the values typed here.")
                         .arg(sender, QFileInfo(file).fileName()));
}

void Form::sayOnMessageLine(const QString& text) {
    if (text.isEmpty()) return;
    bindings_.noteWindow(text);
    bindings_.showInputNotes();
}

void Form::addOwnNoteLine() {
    if (ownNoteLine_) return;
    // As wide as the window gives it and no wider, as high as a long reason needs at
    // that width whether it says something or not (KeepMessageLineRoom).
    auto* line = new QLabel(this);
    line->setObjectName(QStringLiteral("NoteLine"));
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    // Its text starts where the panels' do.
    const int indent = style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this);
    line->setContentsMargins(indent, 0, indent, 0);
    KeepMessageLineRoom(line, MessageRoom::LongReason);
    if (auto* box = qobject_cast<QBoxLayout*>(layout()); box && box->direction() == QBoxLayout::TopToBottom) {
        box->setSpacing(0);
        box->addWidget(line);
    } else if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        grid->addWidget(line, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
    } else {
        // A window that places its controls itself: the line lies along its foot.
        line->setGeometry(0, height() - line->height(), width(), line->height());
        line->raise();
    }
    line->show();
    ownNoteLine_ = line;
    bindings_.setNoteLine(line, true);
    bindings_.showInputNotes();
}

void Form::setNoteLine(QLabel* line) {
    bool fresh = false;
    if (ownNoteLine_ && line != ownNoteLine_) {
        delete ownNoteLine_.data();
        fresh = true;
    }
    // A window's own line keeps its room as the form's does: room for a long reason at
    // its width whether it says something or not, so a reason is in view whole as soon
    // as it is said, and no more than that while it says a longer one, so a reason that
    // comes, goes or grows moves nothing.
    if (line && line != ownNoteLine_) KeepMessageLineRoom(line, MessageRoom::LongReason);
    bindings_.setNoteLine(line, fresh);
}

}  // namespace molvane
