#include "core/auto_cycler.h"

#include "core/iteration_table.h"
#include "core/number_text.h"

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

bool AnyCellNonZero(const QStringList& captions) {
    for (const QString& c : captions)
        if (TypedValue(c) != 0) return true;
    return false;
}

bool AllCellsNumbersAnyNonZero(const QStringList& captions) {
    bool nonZero = false;
    for (const QString& c : captions) {
        if (!ReadsAsNumber(c)) return false;
        if (Val(c) != 0) nonZero = true;
    }
    return nonZero;
}

bool NotVaried(const QString& minimumCaption, const QString& maximumCaption) {
    if (!ReadsAsNumber(minimumCaption) || !ReadsAsNumber(maximumCaption)) return true;
    return TypedValue(minimumCaption) == 0 && TypedValue(maximumCaption) == 0;
}

bool BothReadZero(const QString& minimumCaption, const QString& maximumCaption) {
    return TypedValue(minimumCaption) == 0 && TypedValue(maximumCaption) == 0;
}

}  // namespace molvane
