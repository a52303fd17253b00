/*
 * A small colour value whose arithmetic works channel by channel on the stored sRGB numbers, with
 * no conversion to linear light. Results are not clamped, so factors outside 0..1 can leave the
 * range.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace fairgrove {

/// An sRGB colour with straight alpha, each channel 0..1. White unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb) {
        // Bits above the lowest 24 are ignored: 0xFF8000 gives 1, about 0.5, and 0.
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f};
    }
    /// From "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Mixed(Color to, float t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    // The target takes this colour's own alpha, so only r, g and b change.
    constexpr Color Lighter(float t) const { return Mixed({1, 1, 1, a}, t); }
    constexpr Color Darker(float t) const { return Mixed({0, 0, 0, a}, t); }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};
// White rather than black, so a fade from kWhite changes nothing but alpha.
inline constexpr Color kClear{1, 1, 1, 0};

}  // namespace fairgrove
