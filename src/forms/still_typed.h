#pragma once
// A number whose exponent is still to be typed ("12e" while it is typed) has no value of
// its own until it is complete, when it is no number (Bindings::completeTyped). A window
// that computes as keys are typed solves meanwhile as it does for a word typed there:
// while a NumbersStillTyped lives, the typed-case field of each such input reads blank,
// and the fields are given back as they were when it goes. Nothing is said of those
// inputs until they are left: a solve's notes of them are dropped with drop().

#include <algorithm>
#include <utility>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"
#include "forms/form.h"

namespace molvane {

class NumbersStillTyped {
public:
    explicit NumbersStillTyped(Form& w) {
        if (!w.bindings().holdsNumberStillBeingTyped()) return;
        for (int i : w.Label.indices()) {
            if (!w.bindings().holdsNumberStillBeingTyped(i)) continue;
            const InputField* f = w.bindings().inputField(i);
            if (!f || !f->field) continue;
            aside_.emplace_back(f->field, *f->field);
            *f->field = Quantity();
        }
    }
    ~NumbersStillTyped() {
        for (auto& [field, value] : aside_) *field = value;
    }
    NumbersStillTyped(const NumbersStillTyped&) = delete;
    NumbersStillTyped& operator=(const NumbersStillTyped&) = delete;

    // Whether any input holds such a number.
    bool any() const { return !aside_.empty(); }
    // Whether `field` is one set aside.
    bool holds(const Quantity* field) const {
        return std::any_of(aside_.begin(), aside_.end(), [field](const auto& a) { return a.first == field; });
    }
    // The notes without those of the fields set aside.
    std::vector<FieldNote> drop(std::vector<FieldNote> notes) const {
        std::erase_if(notes, [this](const FieldNote& n) { return holds(n.field); });
        return notes;
    }

private:
    std::vector<std::pair<Quantity*, Quantity>> aside_;
};

// The status `status` becomes while an input holds a number still being typed: no
// results, as while a word stands there (Form::refuseImpossibleResults); else `status`.
inline SolveStatus NoneWhileStillTyped(const Form& w, SolveStatus status) {
    return w.bindings().holdsNumberStillBeingTyped() ? SolveStatus::NotEnoughInputs : status;
}

}  // namespace molvane
