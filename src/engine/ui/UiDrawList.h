#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace fairgrove {

/// One rectangle of the interface, ready for the renderer. Everything that varies is per quad, so a whole
/// layer can go in one draw call.
struct UiQuad {
    enum class Kind { Rounded, Sprite, Glyph };

    Kind kind = Kind::Rounded;
    /// The bottom-left corner and the two edges from it: world space, which on a screen canvas is pixels.
    Vec3 origin{0}, right{0}, up{0};
    Vec2 size{0};  ///< In canvas units, which `radius` and a Rounded's `outline` are in too.
    Color color;   ///< With every tint and group alpha applied, as in `outlineColor`.
    Color outlineColor;
    float radius = 0;
    float outline = 0;                     ///< For a Glyph, in distance-field values below the edge at 0.5.
    const Sprite* sprite = nullptr;        ///< An icon or picture, valid until the next frame is stepped.
    Rect glyph;                            ///< In the font atlas, 0..1; `min` goes with `origin`.
    Image::Fill fill = Image::Fill::None;  ///< Cuts away what is beyond `fillAmount`.
    float fillAmount = 1;
    std::optional<Rect> clip;  ///< Screen pixels.
    std::optional<Image::Hole> hole;
};

/// Everything that the canvases show this frame, each layer from back to front.
struct UiDrawList {
    std::vector<UiQuad> world;
    std::vector<UiQuad> worldOverlay;
    std::vector<UiQuad> screen;

    /// Refills the layers from the active canvases, leaving out world canvases that the camera cannot see.
    void Collect();
};

}  // namespace fairgrove
