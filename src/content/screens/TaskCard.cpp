/*
 * Builds the task card and stores pointers to its parts in the TaskUIController passed in.
 * AddTaskCard stacks the text, the resource chips and the progress bar in a column that grows with
 * its content, and sets the icon tile beside them, outside that layout. Chip is handed over as a
 * function, so no chip exists until it is called.
 */
#include "content/screens/TaskCard.h"

#include "content/screens/Icons.h"
#include "content/screens/Kit.h"
#include "game/foundation/widgets/Avoided.h"
#include "game/progression/tasks/TaskResourceItem.h"
#include "game/progression/tasks/TaskResourceMasonryLayout.h"
#include "game/progression/tasks/TaskUIController.h"

namespace fairgrove {

using namespace kit;

namespace {

constexpr float kTextWidth = 520;

void Chip(Node& root) {
    root.name = "Chip";
    Sized(164, 48).ApplyTo(root);
    auto& chip = root.Add<TaskResourceItem>();
    chip.icon = &Icon(root, At(kLeft, {0, 0}, {52, 52}), "");
    chip.m_Text = &Label(root, Fill({58, 0, 0, 0}), "", Plain(38, TextStyle::Align::Left));
    Node& done = Patch(root, At(kLeft, {60, 0}, {44, 44}), palette::go).GetNode();
    Icon(done, Fill(6), "check");
    chip.completedImage = &done;
}

void AddChips(Node& panel, TaskUIController& card) {
    card.resourceHolder = card.content = &Group(panel, "Chips", Sized(kTextWidth, 48));
    auto& layout = card.content->Add<TaskResourceMasonryLayout>();
    layout.spacingY = 2;
    card.taskResourceItem = Chip;
    // Relies on the resource types being numbered from 0 without gaps; each of them needs an icon
    // name.
    for (int number = 0; number < kResourceTypeCount; ++number) {
        const auto type = static_cast<ResourceType>(number);
        card.iconsByType.push_back({type, Sprite::Icon(IconOf(type))});
    }
}

void AddIconTile(Node& panel, TaskUIController& card) {
    // Stretched from the panel's bottom to its top less 40, so the tile grows with the column.
    // `ignoreLayout` keeps the column from placing it as a row.
    Image& tile = Patch(panel, {kBottomLeft, kTopLeft, kLeft, {20, 0}, {140, -40}}, palette::sky, 24);
    RectOf(tile).ignoreLayout = true;
    card.taskImage = &Icon(tile.GetNode(), Fill(10), "");
}

}  // namespace

Node& AddTaskCard(Node& parent, TaskUIController& card) {
    Node& holder = Group(parent, "TaskCard", At(kTop, {0, 24}, {0, 0}));
    holder.Add<CanvasGroup>();
    Node& panel = Column(holder, "Panel", {kTop, kTop, kTop, {0, 300}, {kTextWidth + 206, 0}}, 6);
    auto& column = *panel.Get<LinearLayout>();
    // Left and right padding add up to the 206 in the panel's width, so the content is exactly
    // `kTextWidth` wide. The 178 on the left clears the icon tile, which ends at 20 + 140 = 160.
    column.padding = {178, 28, 18, 22};
    column.alignment = {0, 0};
    column.fitHeight = true;

    card.popupUI = &panel;
    Avoided::Band(*panel.Get<RectTransform>());
    card.taskBGSprite = CardSprite(palette::cream);
    card.taskCompletedSprite = CardSprite(palette::go.Lighter(0.62f));
    card.taskBG = &panel.Add<Image>(card.taskBGSprite);
    AddIconTile(panel, card);
    card.taskText = &Label(panel, Sized(kTextWidth, 58), "", Plain(38, TextStyle::Align::Left));
    RectOf(*card.taskText).preferredSize = {kTextWidth, 58};
    AddChips(panel, card);
    card.progressFill = &Bar(panel, Sized(kTextWidth, 40));
    card.progressText = &Label(*card.progressFill->GetNode().Parent(), Fill(), "", Plain(30));
    return holder;
}

}  // namespace fairgrove
