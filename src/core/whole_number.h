#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace molvane {

// The whole number nearest `v`, halves to the even one (the default rounding), where a
// 16-bit signed whole number holds it; none beyond that range or for a value that is
// not finite. The older case files keep their markers and counts so, and a turn in
// whole degrees stays within it.
inline std::optional<std::int16_t> WholeSixteenBit(double v) {
    const double whole = std::nearbyint(v);
    if (!(whole >= std::numeric_limits<std::int16_t>::min() && whole <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<std::int16_t>(whole);
}

}  // namespace molvane
