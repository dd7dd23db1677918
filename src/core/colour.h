#pragma once
// A colour as the drawing routines pass it around: red, green, blue, no alpha.
// Kept free of QtGui so the pure drawing geometry stays in the core library.

#include <cstdint>

namespace molvane {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const Rgb&) const = default;
    // The classic 24-bit colour value, &H00BBGGRR.
    constexpr std::uint32_t value() const {
        return std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16);
    }
    static constexpr Rgb fromValue(std::uint32_t v) {
        return Rgb{std::uint8_t(v & 0xFF), std::uint8_t((v >> 8) & 0xFF), std::uint8_t((v >> 16) & 0xFF)};
    }
};

}  // namespace molvane
