/*
 * Builds the hidden upgrades window: a scrolling ladder of steps above a row with the gem price
 * and the buy button. AddUpgradeScreen creates the UpgradeManagerUI component, and AddLadder gives
 * it the scroll area, the progress bar along the spine and Slot, the function that builds a step.
 * The steps themselves are not made here, and the buy button gets no handler here, only a pointer
 * in the component.
 */
#include "content/screens/UpgradeScreen.h"

#include "content/screens/Kit.h"
#include "content/screens/Tutorial.h"
#include "game/progression/upgrades/UpgradeManagerUI.h"
#include "game/progression/upgrades/UpgradeSlotUI.h"

namespace fairgrove {

using namespace kit;

namespace {

// From the centre of a row 900 wide, so 50 from its left edge. A diamond of 60 turned by 45
// degrees is about 85 wide and spans 8 to 92, clear of the card, which begins at 112.
constexpr float kSpineX = -400;

constexpr std::pair<UpgradeType, const char*> kIcons[] = {
    {UpgradeType::PlayerMovementSpeed, "speed"},       {UpgradeType::Tool1Upgrade, "hammer"},
    {UpgradeType::ParkEntryIncome, "income"},          {UpgradeType::VisitorEntrySpeed, "gate"},
    {UpgradeType::ResourceConversionSpeed, "convert"},
};

void AddGlow(Node& card, UpgradeSlotUI& slot) {
    slot.glowActiveHolder = &Card(card, Fill(-4), palette::yellow.Lighter(0.45f), 38).GetNode();
    slot.GlowLargeIcon = &Icon(*slot.glowActiveHolder, At(kLeft, {20, 0}, {144, 144}), "");
    Rock(slot.GlowLargeIcon->GetNode(), 8);
}

/// 190 high, so that the bar ends at a diamond.
void Slot(Node& root) {
    root.name = "Step";
    Sized(900, 190).ApplyTo(root);
    auto& slot = root.Add<UpgradeSlotUI>();
    for (const auto& [type, icon] : kIcons) slot.icons[type] = {Sprite::Icon(icon), Sprite::Icon(icon)};
    slot.DiamondDefault = CardSprite(palette::sand, 12);
    slot.DiamondActive = CardSprite(palette::go, 12);
    slot.DiamondImage = &Picture(root, At(kCenter, {kSpineX, 0}, {60, 60}), {});
    slot.DiamondImage->GetNode().SetLocalRotation(Euler(0, 0, 45));

    Node& card = Card(root, Fill({112, 8, 10, 10}), palette::white, 34).GetNode();
    slot.smallIcon = &Icon(card, At(kLeft, {32, 0}, {112, 112}), "");
    AddGlow(card, slot);
    slot.titleText = &Label(card, At(kTopLeft, {180, -26}, {380, 48}), "", Plain(34, TextStyle::Align::Left));
    slot.titleText->style.color = palette::purple.Darker(0.15f);
    slot.descriptionText =
        &Label(card, At(kBottomLeft, {180, 30}, {390, 64}), "", Plain(42, TextStyle::Align::Left));
    slot.valueText =
        &Label(card, At(kit::kRight, {-26, 0}, {170, 80}), "", Plain(52, TextStyle::Align::Right));
    slot.valueText->style.color = palette::pine;
    // Added after the rest of the card, so the veil covers it; the lock is its child and shows and
    // hides with it.
    slot.lockIcon = &Patch(card, Fill(), palette::cream.WithAlpha(0.45f), 34).GetNode();
    Icon(*slot.lockIcon, At(kLeft, {100, -40}, {64, 64}), "lock");
}

void AddLadder(Node& card, UpgradeManagerUI& ui) {
    ui.scrollRect = &ScrollColumn(card, Fill({30, 30, 100, 220}), 0);
    ui.content = ui.scrollRect->content;
    ui.slotParent = &ui.content->GetNode();
    ui.slotParent->Get<LinearLayout>()->reversed = true;
    ui.slotTemplate = Slot;
    // The spine and the bar are children of the same layout as the steps, and `ignoreLayout` keeps
    // them from being stacked as steps.
    RectOf(Patch(*ui.slotParent, {kBottom, kTop, kCenter, {kSpineX, 0}, {26, 0}}, palette::sand))
        .ignoreLayout = true;
    // Zero high with its pivot at the bottom, so it grows upwards. Steps are 190 high with no gap,
    // which puts the third diamond at 2 * 190 + 95 = 475.
    ui.bar = &RectOf(Patch(*ui.slotParent, {kBottom, kBottom, kBottom, {kSpineX, 0}, {26, 0}}, palette::go));
    ui.bar->ignoreLayout = true;
}

}  // namespace

void AddUpgradeScreen(Node& windows) {
    Node& window = Group(windows, "UpgradePanel");
    window.SetActive(false);
    auto& ui = window.Add<UpgradeManagerUI>();
    Node& card = Dialog(window, "Upgrades", {980, 1420}, palette::orange);
    CloseButton(card).onClick.Add(&ui, [&ui] { ui.OnBackButtonClick(); });
    AddLadder(card, ui);
    Node& price =
        Card(card, At(kBottomLeft, {50, 62}, {450, 104}), palette::ink.Darker(0.3f), kPill).GetNode();
    Icon(price, At(kLeft, {16, 0}, {80, 80}), "gem");
    ui.gemCostText = &Label(price, Fill({100, 28, 0, 0}), "", Plain(56));
    ui.upgradeButton = &TextButton(card, "BuyUpgrade", At(kBottomRight, {-44, 40}, {410, 148}), "UPGRADE");
}

}  // namespace fairgrove
