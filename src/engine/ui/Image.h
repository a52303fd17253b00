#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace fairgrove {

/// Shows a sprite in its node's rectangle: a Rounded fills it, an icon or picture keeps its proportions.
/// Without a sprite nothing is drawn.
class Image : public Component {
public:
    enum class Fill {
        None,
        Horizontal,  ///< From the left. A Rounded keeps its round ends.
        Vertical,    ///< From the bottom.
        Radial,      ///< Clockwise from the top.
    };
    /// A soft-edged opening, in fractions of the screen.
    struct Hole {
        Vec2 center{0};
        Vec2 size{0};
        float edgeFade = 0;
    };

    explicit Image(Sprite sprite = {}, Color color = kWhite) : sprite(std::move(sprite)), color(color) {}

    Sprite sprite;
    Color color;  ///< Multiplies the sprite's.
    Fill fill = Fill::None;
    float fillAmount = 1;
    std::optional<Hole> hole;
    /// Takes touches, for the nearest Control at or above it or else just to keep them from what is below.
    bool raycastTarget = false;
};

/// For a component beside an Image: lets some of the touches on it through.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;
};

}  // namespace fairgrove
