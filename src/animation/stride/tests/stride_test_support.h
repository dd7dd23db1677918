#pragma once
// What the animation tests share (one place, so the area's batched builds see it once).

namespace molvane::zs::testing {

inline constexpr double G = 32.2;  // ft/s^2

}  // namespace molvane::zs::testing
