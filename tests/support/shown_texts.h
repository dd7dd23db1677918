#pragma once
// What a window shows as text, read the way a user reads it: every label, edit box,
// button and frame title that is on show, with rich text taken as its plain words.
// A test of a receiving window reads these instead of the window's data, so it says
// what the user sees and keeps working whatever the window stores its values in.
//
// Header only.

#include <QtGui/QTextDocument>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "forms/control_array.h"

namespace molvane::test {

// The texts on show in `window` (itself and every child on show within it), trimmed,
// empty ones left out.
inline QStringList ShownTexts(const QWidget& window) {
    QStringList out;
    const auto add = [&out](QString text) {
        text = text.trimmed();
        if (!text.isEmpty()) out << text;
    };
    QList<QWidget*> all = window.findChildren<QWidget*>();
    all.prepend(const_cast<QWidget*>(&window));
    for (QWidget* w : all) {
        if (w != &window && !w->isVisibleTo(&window)) continue;
        if (w == &window && w->isHidden() && w->parentWidget()) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->textFormat() == Qt::RichText ||
                (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) {
                QTextDocument d;
                d.setHtml(l->text());
                for (const QString& line : d.toPlainText().split(QLatin1Char('\n'))) add(line);
            } else {
                for (const QString& line : l->text().split(QLatin1Char('\n'))) add(line);
            }
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            add(e->text());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            add(b->text());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            add(g->title());
        }
    }
    return out;
}

// Whether some text on show in `window` holds `needle`.
inline bool ShowsText(const QWidget& window, const QString& needle) {
    for (const QString& t : ShownTexts(window))
        if (t.contains(needle)) return true;
    return false;
}

// Whether some text in `shown` starts with a number equal to `value` (to 1e-9 of it),
// whatever decimals or unit the window writes after it ("44", "44.0000", "44  f/s").
inline bool ShowsNumber(const QStringList& shown, double value) {
    for (const QString& t : shown) {
        bool ok = false;
        const double x = t.section(QLatin1Char(' '), 0, 0).toDouble(&ok);
        if (ok && std::abs(x - value) <= 1e-9 * std::max(1.0, std::abs(value))) return true;
    }
    return false;
}

// The options of `group` that are checked, by index: what the user reads of a choice.
inline std::vector<int> CheckedOptions(const ControlArray<QRadioButton>& group) {
    std::vector<int> on;
    for (int i : group.indices())
        if (group(i)->isChecked()) on.push_back(i);
    return on;
}

// The room an edit box gives its text, as its style lays the text out: its width less
// its frame, its text margins and its own margin either side. A text it shows whole
// with the text selected (the cursor after it) needs its width and one pixel more.
inline int EditBoxTextRoom(const QLineEdit& e) {
    QStyleOptionFrame opt;
    opt.initFrom(&e);
    opt.rect = e.contentsRect();
    opt.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &e) : 0;
    const QMargins tm = e.textMargins();
    return e.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &e).width() - tm.left() - tm.right() - 2 * 2;
}

}  // namespace molvane::test
