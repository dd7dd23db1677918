/*
 * Keeps, by input index, the owner and number behind each text that holds no number, and makes the
 * stores that maintain this record. editBegins saves one starting value for the whole object; a
 * store's setter writes it back when a text is refused, and its getter gives no value until the
 * entry is forgotten.
 */
#include "forms/untaken_texts.h"

#include <memory>
#include <utility>

namespace molvane {

void UntakenTexts::editBegins(int index, double value, int owner) { start_ = {index, owner, value}; }

std::optional<double> UntakenTexts::valueAtStart(int index, int owner) const {
    if (start_.index != index || start_.owner != owner) return std::nullopt;
    return start_.value;
}

void UntakenTexts::hold(int index, double kept, int owner) { held_[index] = {owner, kept}; }

void UntakenTexts::forget(int index) { held_.erase(index); }

// One lookup decides: with 3 and 9 held, the range 4 to 8 finds 9, which lies past `last`, so
// false.
bool UntakenTexts::anyIn(int first, int last) const {
    const auto at = held_.lower_bound(first);
    return at != held_.end() && at->first <= last;
}

std::vector<int> UntakenTexts::inputs() const {
    std::vector<int> indices;
    indices.reserve(held_.size());
    for (const auto& entry : held_) indices.push_back(entry.first);
    return indices;
}

bool UntakenTexts::heldFor(int index, int owner) const {
    const auto at = held_.find(index);
    return at != held_.end() && at->second.owner == owner;
}

bool UntakenTexts::stands(int index, int owner, double now) const {
    return heldFor(index, owner) && held_.at(index).kept == now;
}

ValueStore UntakenTexts::store(int index, Rules rules) {
    // The getter and setter share one Rules; both also capture `this`, so this object must outlive
    // the store.
    auto shared = std::make_shared<Rules>(std::move(rules));
    const auto ownerNow = [shared] { return shared->owner ? shared->owner() : 0; };
    return {[this, index, shared] {
                const double* v = shared->value();
                if (!v || holds(index)) return Quantity();
                return shared->given ? shared->given(*v) : Quantity(*v);
            },
            [this, index, shared, ownerNow](const TakenValue& t) {
                if (showing_) {
                    forget(index);
                    return;
                }
                double* v = shared->value();
                const auto write = [&](double x) {
                    if (shared->write)
                        shared->write(x);
                    else if (v)
                        *v = x;
                };
                if (t.kind == TakenValue::Kind::Refused || (shared->stillTyped && shared->stillTyped())) {
                    const int owner = ownerNow();
                    // With neither value, as when another input's edit has begun since, the number
                    // in place stays.
                    const std::optional<double> before =
                        shared->untakenWrites ? shared->untakenWrites : valueAtStart(index, owner);
                    if (before && v) write(*before);
                    // Reads `*v` after the write, so stands() later compares with what the value
                    // holds now, even where `write` changed it.
                    hold(index, v ? *v : 0, owner);
                    return;
                }
                // Dropped before the write, so a `write` that reads this store gets the number,
                // not a blank.
                forget(index);
                if (v) write(t.holdsValue() ? t.value : 0);
            }};
}

}  // namespace molvane
