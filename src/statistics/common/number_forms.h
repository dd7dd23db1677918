#pragma once
// The short number form the statistics and solver windows write besides the shared
// ones of core/number_text.h (OrdinaryNumberText among them, "0.5"): the shortest
// number text without its sign blank ("20", ".5", "-2.25").

#include <QtCore/QString>

namespace molvane::stat {

QString PlainNumberText(double value);

}  // namespace molvane::stat
