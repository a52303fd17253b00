#pragma once

#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace fairgrove {

/// Lays out the task card's chips in centred rows: up to three in one, four or five in two. Any more stay
/// where they are.
class TaskResourceMasonryLayout : public LayoutGroup {
public:
    Vec2 cellSize{140, 80};  ///< For a child that prefers no size.
    bool useChildPreferredSize = true;
    float spacingX = 12;
    float spacingY = 8;

    Vec2 PreferredSize() const override;
    void PlaceChildren() override;

private:
    struct Row {
        std::vector<RectTransform*> children;
        Vec2 size{0};
    };

    std::vector<Row> BuildRows() const;
    Vec2 GetChildSize(const RectTransform& child) const;
};

}  // namespace fairgrove
