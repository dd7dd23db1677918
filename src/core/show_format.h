#pragma once
// A display format as a binding names it: a callable that shows a value in internal
// units as text under the settings (the formats themselves are in shown_formats.h), for
// a header that takes one without the settings or the formats.
//
// A plain function is one; so is a function of one more whole number given with it
// (the column of a grid cell, the decimals of a row), which lets a table pick each
// row's format without a function written per row. It stays a literal type, so tables
// of rows that name their formats are built at compile time.

#include <QtCore/QString>
#include <cstddef>
#include <type_traits>

namespace molvane {

struct Settings;

class ShowFormat {
public:
    using Plain = QString (*)(double value, const Settings& s);
    using WithArgument = QString (*)(int argument, double value, const Settings& s);

    // No format: the row shows its value the default way.
    constexpr ShowFormat() = default;
    constexpr ShowFormat(std::nullptr_t) {}
    constexpr ShowFormat(Plain plain) : plain_(plain) {}
    // A lambda without captures, as a plain function.
    template <class F>
    requires(std::is_convertible_v<F, Plain> && !std::is_same_v<std::decay_t<F>, Plain> &&
             !std::is_same_v<std::decay_t<F>, std::nullptr_t>) constexpr ShowFormat(F f)
        : plain_(static_cast<Plain>(f)) {}
    // `format` shows a value with `argument` given first.
    constexpr ShowFormat(WithArgument format, int argument) : withArgument_(format), argument_(argument) {}

    // Whether there is a format (a row without one shows its value the default way).
    constexpr explicit operator bool() const { return plain_ != nullptr || withArgument_ != nullptr; }
    constexpr bool operator==(std::nullptr_t) const { return !*this; }

    // Shows `value` (internal units) as text; there must be a format.
    QString operator()(double value, const Settings& s) const {
        return withArgument_ ? withArgument_(argument_, value, s) : plain_(value, s);
    }

private:
    Plain plain_ = nullptr;
    WithArgument withArgument_ = nullptr;
    int argument_ = 0;
};

}  // namespace molvane
