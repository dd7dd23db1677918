#pragma once
// The Auto~Cycler's choice: from the current option it steps on (after the last
// option comes the first) to the next option that qualifies. The search is bounded
// to one full cycle, so with no option qualifying it ends without a choice.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

namespace molvane {

// Next option in 1..count after `current` (a current below 1 starts the count at 1,
// so the first option tried is 2) that `qualifies`; the current option itself is
// tried last. 0 when none qualifies or count < 1.
int NextCycleOption(int current, int count, const std::function<bool(int)>& qualifies);

// Qualification rules the windows use for their menu rows:
// any cell reads a number other than 0 (an empty cell reads 0);
bool AnyCellNonZero(const QStringList& captions);
// every cell reads as a number as a whole and at least one is not 0;
bool AllCellsNumbersAnyNonZero(const QStringList& captions);
// a quantity the user did not vary: both cells read 0, or one does not read as a
// number as a whole (empty, for example).
bool NotVaried(const QString& minimumCaption, const QString& maximumCaption);
// both cells read 0 by their leading number (an empty cell reads 0).
bool BothReadZero(const QString& minimumCaption, const QString& maximumCaption);

}  // namespace molvane
