#pragma once
// The brake grid of the air-brake window: twelve wheel rows a page, each value cell
// an input of the window (GridCellBase + cell) stored by its column's rule, the boxes
// of each wheel and axle, the page commands, the populate-all buttons and the
// chamber-type chooser. Its procedures are frmScam5's (air_brakes_wheel_grid.cpp);
// what the rest of the window needs of it stands here.

#include <QtCore/QString>
#include <QtGui/QColor>

#include "trucks/air_brakes/air_brakes_model.h"

namespace molvane::abk {

// Whether input `index` is a value cell of the brake grid.
inline bool IsGridCell(int index) { return index > GridCellBase && index <= GridCellBase + RowsPerPage * GridBlocks; }

// What a chamber type chosen with no wheel's Type cell in edit says while it waits for
// the Type cell that takes it.
inline QString ChamberTypeWaitsMessage(const QString& type) {
    return QStringLiteral("Chamber Type %1: click the wheel's Type cell to give it this type.").arg(type);
}

// The colours the window's grid and matrix panel draw with.
inline const QColor Grey(224, 224, 224), Pink(255, 192, 255), PaleCyan(192, 255, 255), Navy(0, 0, 128),
    Maroon(128, 0, 0), DarkRed(192, 0, 0), Blue(0, 0, 255), Cyan(0, 255, 255), Red(255, 0, 0), Black(0, 0, 0),
    Green(0, 128, 0);

}  // namespace molvane::abk
