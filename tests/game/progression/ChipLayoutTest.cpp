/*
 * Adds chips one by one to check the preferred size, then rebuilds the layout to check positions.
 */
#include <gtest/gtest.h>

#include "engine/scene/App.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/tasks/TaskResourceMasonryLayout.h"

namespace fairgrove {
namespace {

TEST(ChipLayout, FormsCentredRowsOfAtMostFiveChips) {
    // Cells are 140 by 80 with gaps of 12 and 8, so three across need 3 * 140 + 2 * 12 = 444. Four
    // chips form two rows of two, and a sixth adds nothing.
    const Vec2 sizes[] = {{140, 80}, {292, 80}, {444, 80}, {292, 168}, {444, 168}, {444, 168}};
    App app;
    Node& group = app.Scene().AddChild("Chips");
    auto& frame = group.Add<RectTransform>();
    frame.sizeDelta = {600, 200};
    auto& layout = group.Add<TaskResourceMasonryLayout>();
    layout.useChildPreferredSize = false;
    for (const Vec2 size : sizes) {
        group.AddChild("Chip").Add<RectTransform>();
        EXPECT_EQ(layout.PreferredSize(), size) << group.Children().size() << " chips";
    }
    frame.RebuildLayout();
    EXPECT_EQ(group.Children()[1]->LocalPosition(), Vec3(0, 60, 0));
    EXPECT_EQ(group.Children()[4]->LocalPosition(), Vec3(76, -28, 0));
    EXPECT_EQ(group.Children()[5]->LocalPosition(), Vec3(0));
}

}  // namespace

}  // namespace fairgrove
