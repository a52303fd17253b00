#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace fairgrove {

/// The game's one typeface, as a signed distance field. Metrics are there at once; glyphs are only rendered
/// into the atlas when they are first drawn.
class Font {
public:
    static constexpr int kAtlasSize = 1024;
    static constexpr int kPixelsPerEm = 56;
    static constexpr int kSpread = 10;  ///< The distance, in atlas pixels, at which the field runs out.
    static constexpr float kCapHeight = 0.73f;

    struct Glyph {
        Rect box;  ///< In ems from the pen on the baseline.
        Rect uv;
    };

    /// Shared by every App of the process.
    static Font& Get();

    /// In ems.
    float Advance(char32_t letter);
    const Glyph& GlyphOf(char32_t letter);

    /// One byte a pixel, the row at v = 0 first. The edge of a glyph is at 128, and inside is brighter.
    std::span<const std::uint8_t> AtlasPixels() const { return atlas; }
    /// Changes whenever the pixels do.
    int AtlasVersion() const { return static_cast<int>(glyphs.size()); }

private:
    Font();
    ~Font();
    Glyph Render(char32_t letter);

    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::vector<std::uint8_t> atlas;
    glm::ivec2 pen{0};  ///< Where the next glyph goes in the atlas.
    int shelfHeight = 0;
};

}  // namespace fairgrove
