#pragma once
// A display format as a binding names it: a plain function that shows a value in
// internal units as text under the settings (the formats themselves are in
// shown_formats.h), for a header that takes one without the settings or the formats.

#include <QtCore/QString>

namespace molvane {

struct Settings;

// Shows `value` (internal units) as text.
using ShowFormat = QString (*)(double value, const Settings& s);

}  // namespace molvane
