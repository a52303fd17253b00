#pragma once

#include <cstdint>
#include <span>

namespace fairgrove {

/// The game's one typeface, as a signed distance field. Metrics are there at once; glyphs are only rendered
/// into the atlas when they are first drawn.
class Font {
public:
    static constexpr int kAtlasSize = 1024;

    /// Shared by every App of the process.
    static Font& Get();

    /// One byte a pixel, the row at v = 0 first. The edge of a glyph is at 128, and inside is brighter.
    std::span<const std::uint8_t> AtlasPixels() const;
    /// Changes whenever the pixels do.
    int AtlasVersion() const;
};

}  // namespace fairgrove
