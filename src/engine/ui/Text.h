#pragma once

#include <string>
#include <vector>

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

    struct Line {
        std::u32string letters;
        float width = 0;  ///< In ems.
    };
    struct Fitted {
        std::vector<Line> lines;
        float size = 0;  ///< The em that it is drawn at.
    };
    static constexpr float kLineHeight = 1.22f;  ///< In ems.

    Fitted FitInto(Vec2 room) const;
};

}  // namespace fairgrove
