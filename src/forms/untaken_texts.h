#pragma once
// The inputs of a window whose values have no blank (a card deck's field, a grid or
// matrix cell kept in arrays of the window's own) that hold a text that holds no number
// ("abc", "12e" left, "1e40"). Such a value cannot be left blank, so it keeps what it
// held as the editing began, never the shorter number typed on the way ("12" of
// "12,5"), and its store gives no value while the text stands: nothing is written or
// computed in its place, and the row's reason says why.
//
// A text stands for the value it left: for the owner of that value (an input that shows
// the value of the row or the wheel chosen shows another owner's value once the choice
// changes) and for as long as the value is the one it left (a default put in, a value
// copied to every input takes its place).

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "forms/bindings.h"

namespace molvane {

class UntakenTexts {
public:
    // ---- The start of an edit -----------------------------------------------------
    // Editing of input `index` begins while its store holds `value` of `owner`.
    void editBegins(int index, double value, int owner = 0);
    // What the store of input `index` held as its editing began (none: another input
    // is being edited, or another owner's value is on show now).
    std::optional<double> valueAtStart(int index, int owner = 0) const;

    // ---- The texts that hold no number ------------------------------------------------
    // A text that holds no number now stands in input `index`, over the value `kept`
    // of `owner` that the store holds meanwhile.
    void hold(int index, double kept = 0, int owner = 0);
    // The text is gone (a number typed, the value shown again, another owner's value).
    void forget(int index);
    // No text stands (a case read anew).
    void clear() { held_.clear(); }
    bool holds(int index) const { return held_.count(index) > 0; }
    bool any() const { return !held_.empty(); }
    // Whether a text stands in an input from `first` to `last`.
    bool anyIn(int first, int last) const;
    // The inputs that hold one, in input order.
    std::vector<int> inputs() const;
    // Whether the text in input `index` stands for `owner`'s value (the input shows that
    // owner's value), and whether it still stands for the value it left: that value is
    // `now`, the one it left.
    bool heldFor(int index, int owner) const;
    bool stands(int index, int owner, double now) const;

    // ---- Showing a value kept ------------------------------------------------------
    // While a window shows the value a store keeps as if typed (Bindings::showKeptText),
    // the stores made here forget the text and keep nothing: the value is the one held.
    class Showing {
    public:
        explicit Showing(UntakenTexts& texts) : texts_(texts), was_(texts.showing_) { texts_.showing_ = true; }
        ~Showing() { texts_.showing_ = was_; }
        Showing(const Showing&) = delete;
        Showing& operator=(const Showing&) = delete;

    private:
        UntakenTexts& texts_;
        bool was_;
    };
    bool showing() const { return showing_; }

    // ---- A store --------------------------------------------------------------------
    // The store of input `index` over a number without a blank: `value` gives where it
    // is now (null: no value on show, a row without an entry). A value taken is written
    // through `write` (default: into `value`), an empty box as 0; a text that holds no
    // number writes back what the editing began with and gives no value while it
    // stands. `given` says what a number kept is as a value (default: itself; a blank
    // for a number that stands for none), `owner` whose value the input shows now, and
    // `stillTyped` whether the text is a number still being typed ("12e"), which has no
    // value of its own yet and is kept as one that holds no number until it is complete.
    // `untakenWrites`, where given, is what a text that holds no number writes in place
    // of what the editing began with (a matrix cell, applied as 0 while it stands).
    struct Rules {
        std::function<double*()> value = {};
        std::function<void(double)> write = {};
        std::function<Quantity(double)> given = {};
        std::function<int()> owner = {};
        std::function<bool()> stillTyped = {};
        std::optional<double> untakenWrites = {};
    };
    ValueStore store(int index, Rules rules);

private:
    struct Held {
        int owner = 0;
        double kept = 0;
    };
    std::map<int, Held> held_;
    struct Start {
        int index = -1, owner = 0;
        double value = 0;
    } start_;
    bool showing_ = false;
};

}  // namespace molvane
