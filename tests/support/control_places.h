#pragma once
// Where every input and button on show lies in a window: a window whose results come
// and go (shown, then emptied) must leave each where it was.

#include <QtCore/QPoint>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>
#include <map>

#include "forms/value_label.h"

namespace molvane::test {

inline std::map<const QWidget*, QPoint> ControlPlaces(const QWidget& w) {
    std::map<const QWidget*, QPoint> at;
    for (const QWidget* c : w.findChildren<const QWidget*>())
        if ((qobject_cast<const ValueLabel*>(c) || qobject_cast<const QAbstractButton*>(c)) && c->isVisibleTo(&w))
            at[c] = c->mapTo(&w, QPoint());
    return at;
}

// The controls on show in both that moved from `before` to `now`, by object name.
inline QStringList MovedControls(const std::map<const QWidget*, QPoint>& before,
                                 const std::map<const QWidget*, QPoint>& now) {
    QStringList moved;
    for (const auto& [c, at] : now)
        if (const auto was = before.find(c); was != before.end() && was->second != at)
            moved << (c->objectName().isEmpty() ? QStringLiteral("(unnamed)") : c->objectName());
    return moved;
}

}  // namespace molvane::test
