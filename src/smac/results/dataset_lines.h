#pragma once
// The fixed-column text of the engine's datasets, as the readers of its damage and
// wheel-position files take it: the lines without their line ends, and the number a
// field of columns forms.

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <vector>

namespace molvane::smac {

// The lines of a text without their line ends (LF or CR LF); a last empty line is none.
std::vector<QByteArrayView> DatasetLines(const QByteArray& bytes);

// The number that the leading characters of `width` columns from `column` (1-based)
// form, blanks skipped; 0 when the line ends before them, they hold no number or it is
// not finite. `found` says whether they held a digit.
double ColumnNumber(QByteArrayView line, int column, int width, bool* found = nullptr);

}  // namespace molvane::smac
