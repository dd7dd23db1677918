#pragma once
// A number as an input box shows it once typed or re-displayed: the shortest form
// of the number at 12 significant digits (so a value converted to internal units and
// back reads as it was typed), without the sign place ("20", "-4", "1.111").

#include <QtCore/QString>

namespace molvane {

QString TypedNumberText(double shown);

}  // namespace molvane
