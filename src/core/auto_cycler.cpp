#include "core/auto_cycler.h"

#include <algorithm>

#include "core/iteration_table.h"
#include "core/typed_number.h"

namespace molvane {

int NextCycleOption(int current, int count, const std::function<bool(int)>& qualifies) {
    if (count < 1 || !qualifies) return 0;
    int option = current < 1 || current > count ? 1 : current;
    for (int tried = 0; tried < count; ++tried) {
        option = option >= count ? 1 : option + 1;
        if (qualifies(option)) return option;
    }
    return 0;
}

namespace {

// A cell that holds a number other than 0, as an input reads it: a blank cell, and one
// that is no number ("12,5"), hold none.
bool NonZeroNumber(const QString& caption) {
    const TypedNumber typed = ReadTypedNumber(caption);
    return typed.isNumber() && typed.value != 0;
}

}  // namespace

bool AnyCellNonZero(const QStringList& captions) {
    return std::any_of(captions.begin(), captions.end(), NonZeroNumber);
}

bool AllCellsNumbersAnyNonZero(const QStringList& captions) {
    return std::all_of(captions.begin(), captions.end(), ReadsAsNumber) &&
           std::any_of(captions.begin(), captions.end(), NonZeroNumber);
}

bool NotVaried(const QString& minimumCaption, const QString& maximumCaption) {
    if (!ReadsAsNumber(minimumCaption) || !ReadsAsNumber(maximumCaption)) return true;
    return BothReadZero(minimumCaption, maximumCaption);
}

bool BothReadZero(const QString& minimumCaption, const QString& maximumCaption) {
    return !NonZeroNumber(minimumCaption) && !NonZeroNumber(maximumCaption);
}

}  // namespace molvane
