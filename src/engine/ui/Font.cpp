/*
 * Measures letters and packs their distance fields into one square atlas through FreeType. Advance
 * and GlyphOf each keep a map, so a letter is loaded once for its width and rendered once for its
 * picture. Render fills the atlas in shelves from row 0 up, moving the shared pen and shelf
 * height, and nothing is ever evicted.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Assets.h"

namespace fairgrove {

Font& Font::Get() {
    static Font font;
    return font;
}

Font::Font() : atlas(kAtlasSize * kAtlasSize) {
    const auto file = Assets::Path("fonts/Mplus2-ExtraBold.otf");
    if (FT_Init_FreeType(&library) || FT_New_Face(library, file.c_str(), 0, &face)) {
        throw std::runtime_error("The font " + file.string() + " cannot be read.");
    }
    // Must match kSpread; this module makes the field from a bitmap, as Render does.
    FT_Property_Set(library, "bsdf", "spread", &kSpread);
    FT_Set_Pixel_Sizes(face, 0, kPixelsPerEm);
}

Font::~Font() { FT_Done_FreeType(library); }

float Font::Advance(char32_t letter) {
    const auto [entry, isNew] = advances.try_emplace(letter);
    // Unscaled metrics are in font units, so 600 in an em of 1000 gives 0.6. A letter that fails
    // to load keeps 0.
    if (isNew && !FT_Load_Char(face, letter, FT_LOAD_NO_SCALE)) {
        entry->second = static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM;
    }
    return entry->second;
}

const Font::Glyph& Font::GlyphOf(char32_t letter) {
    const auto [entry, isNew] = glyphs.try_emplace(letter);
    // Failures are stored too, as an empty glyph, so they are not tried again.
    if (isNew) entry->second = Render(letter);
    return entry->second;
}

Font::Glyph Font::Render(char32_t letter) {
    // The field is taken from a bitmap, which is quicker than from the outline and copes with overlaps.
    if (FT_Load_Char(face, letter, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) || face->glyph->bitmap.rows == 0)
        return {};
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF)) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const glm::ivec2 size(bitmap.width, bitmap.rows);
    // A glyph too wide for the rest of the shelf starts a new one, a pixel above the tallest so
    // far.
    if (pen.x + size.x > kAtlasSize) pen = {0, pen.y + std::exchange(shelfHeight, 0) + 1};
    if (pen.y + size.y > kAtlasSize) return {};
    for (int row = 0; row < size.y; ++row) {
        // FreeType's top row comes first but the atlas starts at the bottom, so row 0 of 60 lands
        // at pen.y + 59.
        std::copy_n(bitmap.buffer + row * bitmap.pitch, size.x,
                    &atlas[(pen.y + size.y - 1 - row) * kAtlasSize + pen.x]);
    }
    const Vec2 corner(face->glyph->bitmap_left, face->glyph->bitmap_top - size.y);
    const Glyph glyph{{corner / float{kPixelsPerEm}, (corner + Vec2(size)) / float{kPixelsPerEm}},
                      {Vec2(pen) / float{kAtlasSize}, Vec2(pen + size) / float{kAtlasSize}}};
    pen.x += size.x + 1;
    shelfHeight = std::max(shelfHeight, size.y);
    return glyph;
}

}  // namespace fairgrove
