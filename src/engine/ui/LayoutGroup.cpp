/*
 * Measures and places the children of rows, columns and grids. Each layout adds up a preferred
 * size, padding included, then uses it again in PlaceChildren to share out spare room. Corners are
 * worked out from the top left with y down, and Place alone turns them into anchored positions
 * with y up.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace fairgrove {
namespace {

Vec2 Total(const Padding& padding) { return {padding.left + padding.right, padding.top + padding.bottom}; }

}  // namespace

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> rects;
    for (const Node* child : GetNode().Children()) {
        RectTransform* rect = child->IsActive() ? child->Get<RectTransform>() : nullptr;
        if (rect && !rect->ignoreLayout) rects.push_back(rect);
    }
    return rects;
}

// Pins both anchors to the parent's top-left corner, so the size is just sizeDelta. With a centred
// pivot, corner (10, 20) and size (100, 40) give the position (60, -40).
void LayoutGroup::Place(RectTransform& child, Vec2 corner, Vec2 size) const {
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    child.anchoredPosition = Vec2(corner.x, -corner.y - size.y) + child.pivot * size;
}

Vec2 LinearLayout::PreferredSize() const {
    const int along = direction == Direction::Row ? 0 : 1, across = 1 - along;
    Vec2 size(0);
    for (float gap = 0; const RectTransform* child : LayoutChildren()) {
        const Vec2 wanted = child->PreferredSize();
        // The gap is 0 for the first child and the spacing from then on, so two children of 50
        // with a spacing of 10 need 110.
        size[along] += std::exchange(gap, spacing) + wanted[along];
        size[across] = std::max(size[across], wanted[across]);
    }
    return size + Total(padding);
}

void LinearLayout::PlaceChildren() {
    const int along = direction == Direction::Row ? 0 : 1;
    const Vec2 room = RectOf(*this).Size(), inset(padding.left, padding.top);
    std::vector<RectTransform*> children = LayoutChildren();
    if (reversed) std::ranges::reverse(children);

    // The preferred size already holds the padding. A room of 300, 200 wanted, a left padding of
    // 10 and alignment 0.5 start the row at 60.
    float cursor = (inset + (room - PreferredSize()) * alignment)[along];
    for (RectTransform* child : children) {
        const Vec2 size = child->PreferredSize();
        // Across the direction each child is aligned by its own size; the other axis is
        // overwritten by the cursor.
        Vec2 corner = inset + (room - Total(padding) - size) * alignment;
        corner[along] = std::exchange(cursor, cursor + size[along] + spacing);
        Place(*child, corner, size);
    }
}

Vec2 GridLayout::PreferredSize() const {
    const int count = static_cast<int>(LayoutChildren().size());
    // Needs at least one column. The rows round up, so 7 children in 3 columns take 3 rows.
    const Vec2 cells(std::min(count, columns), (count + columns - 1) / columns);
    // Each cell brings a spacing and the last one is taken off; the max keeps an empty grid from
    // going below zero.
    return glm::max(cells * (cellSize + spacing) - spacing, 0.0f) + Total(padding);
}

void GridLayout::PlaceChildren() {
    const std::vector<RectTransform*> children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    const Vec2 room = RectOf(*this).Size(), pitch = cellSize + spacing;
    const float top = padding.top + (room.y - PreferredSize().y) / 2;
    for (int i = 0; i < count; ++i) {
        // The last row may be short: with 7 children in 3 columns, row 2 holds 1 and is centred by
        // that count.
        const int row = i / columns, inRow = std::min(columns, count - row * columns);
        const float left = (room.x - inRow * pitch.x + spacing.x) / 2;
        Place(*children[i], Vec2(left, top) + Vec2(i % columns, row) * pitch, cellSize);
    }
}

}  // namespace fairgrove
