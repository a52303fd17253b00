/*
 * Parses hex colours strictly: a wrong length or a stray character gives nullopt.
 */
#include "engine/core/Color.h"

#include <charconv>

namespace fairgrove {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    // "#FF000080" splits into 0xFF0000 and an alpha of 128 / 255, about 0.5.
    return text.size() == 7 ? Hex(digits) : Hex(digits >> 8).WithAlpha((digits & 255) / 255.0f);
}

}  // namespace fairgrove
