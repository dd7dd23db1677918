#pragma once
// A control's back and text colours as a window's colour scheme sets them (the graph
// colours on the controls that sit on a graph). A missing back colour is transparent:
// the picture behind shows through. The style is set only when it changes, so a
// window may apply its scheme on every replay without re-polishing its controls.

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <optional>

#include "core/colour.h"

namespace molvane {

// A colour of the graph palette as Qt draws it.
inline QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

inline QString ControlColourStyle(std::optional<Rgb> back, std::optional<Rgb> text) {
    auto rgb = [](Rgb c) { return QStringLiteral("rgb(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b); };
    QString s =
        QStringLiteral("background-color: ") + (back ? rgb(*back) : QStringLiteral("transparent")) + QLatin1Char(';');
    if (text) s += QStringLiteral(" color: ") + rgb(*text) + QLatin1Char(';');
    return s;
}

// Sets a control's style only when it differs: every setStyleSheet re-parses the sheet
// and re-polishes the control, which windows refreshing on each keystroke can't afford.
inline void SetStyleIfChanged(QWidget* w, const QString& style) {
    if (w && w->styleSheet() != style) w->setStyleSheet(style);
}

inline void SetControlColours(QWidget* w, std::optional<Rgb> back, std::optional<Rgb> text) {
    SetStyleIfChanged(w, ControlColourStyle(back, text));
}

}  // namespace molvane
