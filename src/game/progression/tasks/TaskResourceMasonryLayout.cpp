/*
 * Lays out up to five children in rows, each centred on its own. BuildRows groups and measures
 * them for both PreferredSize and PlaceChildren, so the size asked for matches the rows that are
 * placed.
 */
#include "game/progression/tasks/TaskResourceMasonryLayout.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace fairgrove {

Vec2 TaskResourceMasonryLayout::GetChildSize(const RectTransform& child) const {
    // Width and height fall back to cellSize separately, so a child may set just one of them.
    const Vec2 wanted = useChildPreferredSize ? child.PreferredSize() : Vec2(0);
    return {wanted.x > 0 ? wanted.x : cellSize.x, wanted.y > 0 ? wanted.y : cellSize.y};
}

std::vector<TaskResourceMasonryLayout::Row> TaskResourceMasonryLayout::BuildRows() const {
    const std::vector<RectTransform*> children = LayoutChildren();
    // Four children make two rows of 2, and five make 3 and 2. Children past the fifth are neither
    // measured nor placed.
    const std::size_t count = std::min<std::size_t>(children.size(), 5), perRow = count == 4 ? 2 : 3;
    std::vector<Row> rows;
    for (std::size_t i = 0; i < count; ++i) {
        Row& row = i % perRow == 0 ? rows.emplace_back() : rows.back();
        const Vec2 size = GetChildSize(*children[i]);
        // The gap is added before every child but the first: three of width 40 with spacing 8 make
        // 136.
        row.size = {row.size.x + size.x + (row.children.empty() ? 0 : spacingX),
                    std::max(row.size.y, size.y)};
        row.children.push_back(children[i]);
    }
    return rows;
}

Vec2 TaskResourceMasonryLayout::PreferredSize() const {
    // Starting one gap below zero leaves n - 1 gaps for n rows; without rows the height is raised
    // to 0 below.
    Vec2 size{0, -spacingY};
    for (const Row& row : BuildRows()) size = {std::max(size.x, row.size.x), size.y + spacingY + row.size.y};
    return {size.x + padding.left + padding.right, std::max(size.y, 0.0f) + padding.top + padding.bottom};
}

void TaskResourceMasonryLayout::PlaceChildren() {
    const float available =
        std::max(RectOf(*this).Size().x, PreferredSize().x - padding.left - padding.right);
    float y = padding.top;
    for (const Row& row : BuildRows()) {
        float x = (available - row.size.x) / 2 + padding.left;
        for (RectTransform* child : row.children) {
            const Vec2 size = GetChildSize(*child);
            Place(*child, {x, y}, size);
            x += size.x + spacingX;
        }
        y += row.size.y + spacingY;
    }
}

}  // namespace fairgrove
