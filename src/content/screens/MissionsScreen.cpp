/*
 * Builds the hidden daily missions window as a tree of nodes and hands pointers to its parts to
 * the game's components. AddMissionsScreen makes the window and its panel component first, because
 * the close button's handler and the bindings that follow refer to that component. The milestone
 * markers are laid out here from the catalogue, whereas mission rows are not: the panel gets a
 * function that builds one.
 */
#include "content/screens/MissionsScreen.h"

#include "content/screens/Balance.h"
#include "content/screens/Icons.h"
#include "content/screens/Kit.h"
#include "engine/ui/Slider.h"
#include "game/progression/missions/DailyMissionCatalog.h"
#include "game/progression/missions/DailyMissionsPanel.h"
#include "game/progression/missions/MilestoneBar.h"
#include "game/progression/missions/MilestoneMarker.h"
#include "game/progression/missions/MissionRow.h"

namespace fairgrove {

using namespace kit;

namespace {

// Bar returns the fill, so the slider goes on the fill's parent, the track. Callers rely on that:
// GetNode() of the result is the track, on which they put text or markers.
Slider& AddProgressBar(Node& parent, Place place, Color color) {
    Image& fill = Bar(parent, place, color);
    auto& slider = fill.GetNode().Parent()->Add<Slider>();
    slider.takesTouch = false;
    slider.fill = &fill;
    return slider;
}

Node& AddTick(Node& parent, Place place) {
    Node& tick = Card(parent, place, palette::go, kPill).GetNode();
    Icon(tick, Fill(place.sizeDelta.x * 0.2f), "check");
    return tick;
}

void Mission(Node& root) {
    root.name = "Mission";
    Sized(900, 150).ApplyTo(root);
    root.Add<Image>(CardSprite(palette::white, 34));
    auto& row = root.Add<MissionRow>();
    row.title = &Label(root, At(kTopLeft, {34, -16}, {680, 60}), "", Plain(42, TextStyle::Align::Left));
    row.progressBar = &AddProgressBar(root, At(kBottomLeft, {34, 24}, {680, 44}), palette::go);
    row.progressText = &Label(row.progressBar->GetNode(), Fill(), "", Plain(32));
    row.inProgressBadge = &Icon(root, At(kit::kRight, {-26, 2}, {124, 124}), "star").GetNode();
    row.starsText = &Label(*row.inProgressBadge, Fill({0, 0, 12, 0}), "", Outlined(40));
    row.completedBadge = &AddTick(root, At(kit::kRight, {-38, 0}, {100, 100}));
}

void AddMarker(Node& track, const MilestoneDefinition& milestone, int maxStars) {
    // Star count as a fraction of the track: 20 of 100 stars gives 0.2. The 1.0f forces float
    // division; with integers, a marker short of the maximum would land at 0.
    const Vec2 along(1.0f * milestone.requiredStars / maxStars, 0.5f);
    Node& node = Group(track, "Milestone", {along, along, kCenter, {0, 0}, {0, 0}});
    auto& marker = node.Add<MilestoneMarker>();
    marker.requiredStars = milestone.requiredStars;
    Card(node, Sized(30, 56), palette::cream, kPill);
    marker.smallLabel = &Label(node, At(kCenter, {0, -54}, {110, 44}), "", Plain(34));
    Node& prize = Card(node, At(kCenter, {0, 110}, {124, 148}), palette::purple.Lighter(0.7f), 26).GetNode();
    // Only the first reward is shown, and each milestone needs at least one.
    Icon(prize, At(kTop, {0, -14}, {80, 80}), IconOf(ToResourceType(milestone.rewards.at(0).type)));
    marker.rewardAmount = &Label(prize, At(kBottom, {0, 10}, {108, 46}), "", Plain(36));
    marker.claimedMark = &AddTick(prize, At(kTopRight, {14, 18}, {56, 56}));
    marker.claimedMark->SetActive(false);
}

MilestoneBar& AddStarBar(Node& card, const DailyMissionCatalog& catalog) {
    Node& node = Group(card, "Stars", At(kTop, {0, -350}, {900, 120}));
    auto& bar = node.Add<MilestoneBar>();
    bar.starsSlider = &AddProgressBar(node, At(kLeft, {110, 0}, {724, 40}), palette::yellow);
    bar.markersRoot = &bar.starsSlider->GetNode();
    // The last milestone sets the scale, so the catalogue must be in rising order of stars; an
    // earlier, larger one would lie past the track's end. With no milestones, back() is not
    // reached.
    for (const MilestoneDefinition& milestone : catalog.milestones)
        AddMarker(*bar.markersRoot, milestone, catalog.milestones.back().requiredStars);
    Node& star = Icon(node, At(kLeft, {-4, 4}, {136, 136}), "star").GetNode();
    bar.starsText = &Label(star, Fill({0, 0, 12, 0}), "0", Outlined(42));
    return bar;
}

Text& AddCountdown(Node& card) {
    Node& line = Group(card, "Countdown", At(kBottom, {0, 30}, {620, 70}));
    Icon(line, At(kLeft, {0, 0}, {60, 60}), "clock");
    Label(line, At(kLeft, {74, 0}, {330, 60}), "New missions in", Plain(38, TextStyle::Align::Left));
    return Label(line, At(kLeft, {410, 0}, {210, 60}), "", Plain(38, TextStyle::Align::Left));
}

}  // namespace

void AddMissionsScreen(Node& windows, const DailyMissionCatalog& catalog) {
    Node& window = Group(windows, "DailyMissionsPanel");
    window.SetActive(false);
    auto& panel = window.Add<DailyMissionsPanel>();
    Node& card = Dialog(window, "Daily missions", {980, 1420}, palette::purple);
    CloseButton(card).onClick.Add(&panel, [&panel] { panel.OnBackButtonClicked(); });
    Node& balances = Row(card, "Balances", At(kTop, {0, -100}, {920, 90}), 24);
    panel.cashText = &AddBalance(balances, ResourceType::Coin);
    panel.gemsText = &AddBalance(balances, ResourceType::Gems);
    panel.ticketText = &AddBalance(balances, ResourceType::Tickets);
    panel.milestoneBar = &AddStarBar(card, catalog);
    // The insets clear the neighbours: the star bar ends 350 + 120 = 470 below the card's top, the
    // countdown 30 + 70 = 100 above its bottom.
    panel.missionListRoot = &Column(card, "Missions", Fill({30, 30, 500, 110}), 12);
    panel.missionRowTemplate = Mission;
    panel.resetTimerText = &AddCountdown(card);
}

}  // namespace fairgrove
