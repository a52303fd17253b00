#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

namespace fairgrove {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Places its node's active children, in sibling order, whenever the canvas is laid out.
class LayoutGroup : public Component {
public:
    Padding padding;
    /// Its own rectangle takes the preferred size on these axes.
    bool fitWidth = false;
    bool fitHeight = false;

    /// Padding included.
    virtual Vec2 PreferredSize() const = 0;
    virtual void PlaceChildren() = 0;

protected:
    /// The active children that take part in layout.
    std::vector<RectTransform*> LayoutChildren() const;
    /// `corner` is the child's top-left one, measured right and down from the group's.
    void Place(RectTransform& child, Vec2 corner, Vec2 size) const;
};

/// A row from the left or a column from the top, each child at its preferred size.
class LinearLayout : public LayoutGroup {
public:
    enum class Direction { Row, Column };

    explicit LinearLayout(Direction direction, float spacing = 0) : direction(direction), spacing(spacing) {}

    Direction direction;
    float spacing;
    Vec2 alignment{0.5f};   ///< Where spare room leaves the children: (0, 0) top left, (1, 1) bottom right.
    bool reversed = false;  ///< The first child comes last.

    Vec2 PreferredSize() const override;
    void PlaceChildren() override;
};

/// Equal cells, `columns` to a row, with each row and the whole block centred.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 3;

    Vec2 PreferredSize() const override;
    void PlaceChildren() override;
};

}  // namespace fairgrove
