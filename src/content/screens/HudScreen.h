#pragma once

namespace fairgrove {

class GamePlayUI;
class Node;

/// The HUD window. It leaves the top centre, under the counters, to the task card, and the bottom 130 units
/// to the banner. Its buttons are named "UpgradeButton", "MissionsButton", "ShopButton" and "SettingsButton".
GamePlayUI& AddHudScreen(Node& windows);

}  // namespace fairgrove
