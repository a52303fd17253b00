#pragma once

namespace fairgrove {

class Node;
class SettingsPanelUI;

/// The settings window. Its switches are named after their icons: "musicSwitch", "soundSwitch" and
/// "hapticSwitch".
SettingsPanelUI& AddSettingsScreen(Node& windows);

}  // namespace fairgrove
