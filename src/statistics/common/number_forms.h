#pragma once
// The two short number forms the statistics and solver windows write besides the
// shared ones of core/number_text.h:
//  - plain: the shortest number text without its sign blank ("20", ".5", "-2.25");
//  - ordinary: the same with a 0 before the decimal point ("0.5", "-0.25"), as a value
//    is copied into an input.

#include <QtCore/QString>

namespace molvane::stat {

QString PlainNumberText(double value);
QString OrdinaryNumberText(double value);

}  // namespace molvane::stat
