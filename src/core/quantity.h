#pragma once
// Quantity: a number the user may leave blank, with blank kept apart from 0.
//
// A module's typed case holds its inputs as Quantity fields in internal units: a box
// the user left empty is blank, a typed "0" is a given 0. Solvers read `given()` where
// a rule asks whether a value was entered and `or0()` where the classic rule reads an
// empty box as 0, so neither question is answered by looking at a caption.
//
// Unlike std::optional<double>, reading a blank Quantity is never undefined and never
// throws: `or0()` says in its name what a blank gives. It converts to and from
// std::optional<double>, the blank-aware form the case-file reader and writer use.

#include <QtCore/QString>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace molvane {

class Quantity {
public:
    constexpr Quantity() noexcept = default;  // blank
    constexpr Quantity(double value) noexcept : value_(value), given_(true) {}
    constexpr Quantity(std::optional<double> value) noexcept : value_(value ? *value : 0), given_(value.has_value()) {}

    static constexpr Quantity Blank() noexcept { return {}; }

    constexpr bool given() const noexcept { return given_; }
    constexpr bool blank() const noexcept { return !given_; }
    // The value; 0 while blank.
    constexpr double or0() const noexcept { return given_ ? value_ : 0; }
    constexpr double valueOr(double fallback) const noexcept { return given_ ? value_ : fallback; }
    // Given and not 0: how the classic count rules ask "entered and non-zero".
    constexpr bool nonZero() const noexcept { return given_ && value_ != 0; }
    constexpr std::optional<double> optional() const noexcept {
        return given_ ? std::optional<double>(value_) : std::nullopt;
    }
    constexpr operator std::optional<double>() const noexcept { return optional(); }

    constexpr void clear() noexcept { *this = Quantity(); }

    friend constexpr bool operator==(const Quantity& a, const Quantity& b) noexcept {
        return a.given_ == b.given_ && (!a.given_ || a.value_ == b.value_);
    }

private:
    double value_ = 0;
    bool given_ = false;
};

// A value formed by a computation, kept only when it is a finite number: a step that
// cannot be formed (a division by 0, the root of a negative number) leaves it blank.
inline Quantity FiniteOrBlank(double v) { return std::isfinite(v) ? Quantity(v) : Quantity(); }

// Why a solve formed no results, said of the typed-case field that keeps them from
// being formed ("Must not be below 0", "Missing"). The window shows it beside that
// field's input and on its message line, so the user is never left guessing.
struct FieldNote {
    const Quantity* field = nullptr;
    QString reason;
};

// The given field of the largest size among `fields` (null when none is given): where
// a result grown too large to show comes from, so its reason is said at that input.
inline const Quantity* LargestGiven(std::initializer_list<const Quantity*> fields) {
    const Quantity* largest = nullptr;
    for (const Quantity* q : fields)
        if (q && q->given() && (!largest || std::fabs(q->or0()) > std::fabs(largest->or0()))) largest = q;
    return largest;
}

}  // namespace molvane
