#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/ui/RectTransform.h"

namespace fairgrove {

struct TextStyle {
    enum class Align { Left, Center, Right };

    float size = 40;  ///< The em, in canvas units.
    Color color;
    Align align = Align::Center;
    float outline = 0;  ///< Width as a fraction of the size, up to 0.16.
    Color outlineColor;
    bool wrap = false;
};

/// UTF-8 text, centred vertically in its node's rectangle. What would not fit is shrunk until it does.
class Text : public Component {
public:
    explicit Text(std::string text = {}, TextStyle style = {}) : text(std::move(text)), style(style) {}

    std::string text;
    TextStyle style;

    /// At full size; wrapped text is measured at its rectangle's width.
    Vec2 PreferredSize() const;
};

}  // namespace fairgrove
