/*
 * Breaks text into lines and finds the size at which they fit. Both PreferredSize and FitInto
 * decode the UTF-8, break it with widths in ems and take the extent of the block; only then does
 * the em turn this into canvas units. Nothing is cached here, so each call does the work again.
 */
#include "engine/ui/Text.h"

#include <bit>
#include <limits>

#include "engine/ui/Font.h"

namespace fairgrove {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

std::u32string Decode(std::string_view utf8) {
    std::u32string letters;
    for (const unsigned char byte : utf8) {
        // One leading one marks a continuation byte, none is ASCII, and more begin a longer
        // letter.
        const int leadingOnes = std::countl_one(byte);
        if (leadingOnes == 1 && !letters.empty()) {
            // The bytes C3 A9 give 3 from the first, then 3 shifted by 6 with 29 added, which is
            // E9.
            letters.back() = letters.back() << 6 | (byte & 0x3F);
        } else {
            letters.push_back(byte & 0xFF >> leadingOnes);
        }
    }
    return letters;
}

float WidthOf(std::u32string_view letters) {
    float width = 0;
    for (const char32_t letter : letters) width += Font::Get().Advance(letter);
    return width;
}

std::vector<Text::Line> BreakLines(std::u32string_view rest, float maxWidth) {
    std::vector<Text::Line> lines;
    while (!rest.empty()) {
        std::u32string_view line = rest.substr(0, rest.find(U'\n'));
        // Drops words from the end until the line fits. A single word that is too wide stays
        // whole, and FitInto shrinks it.
        while (WidthOf(line) > maxWidth && line.rfind(U' ') != line.npos)
            line = line.substr(0, line.rfind(U' '));
        lines.push_back({std::u32string(line), WidthOf(line)});
        // Also removes the space or newline at the break; the min covers the last line, which has
        // none.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    }
    return lines;
}

/// In ems. A single line needs no room for the gap between lines.
Vec2 Extent(const std::vector<Text::Line>& lines, const TextStyle& style) {
    float width = 0;
    for (const Text::Line& line : lines) width = std::max(width, line.width);
    // Empty text still counts as one line high, and the outline widens both sides.
    return {width + 2 * style.outline, 1 + Text::kLineHeight * (std::max<float>(1, lines.size()) - 1)};
}

}  // namespace

Vec2 Text::PreferredSize() const {
    // The width becomes ems, less the outline on both sides.
    const float maxWidth = style.wrap ? RectOf(*this).Size().x / style.size - 2 * style.outline : kEndless;
    return Extent(BreakLines(Decode(text), maxWidth), style) * style.size;
}

Text::Fitted Text::FitInto(Vec2 room) const {
    const std::u32string letters = Decode(text);
    for (float size = style.size;; size *= 0.94f) {
        std::vector<Line> lines =
            BreakLines(letters, style.wrap ? room.x / size - 2 * style.outline : kEndless);
        // The largest em that fits in each direction; the floor keeps an extent of zero from
        // dividing.
        const Vec2 fit = room / glm::max(Extent(lines, style), 1e-3f);
        // Wrapped text is tried again a little smaller, since more then fits on each line.
        if (style.wrap && fit.y < size && size > style.size / 2) continue;
        // Below half the style's size wrapping is no longer retried, and the lines are simply
        // scaled down to fit.
        return {std::move(lines), std::max(0.0f, std::min({size, fit.x, fit.y}))};
    }
}

}  // namespace fairgrove
