/*
 * Builds the settings window: three switch rows in a column, whose buttons, knobs and tracks are
 * handed to the SettingsPanelUI component as one ButtonToggle each. The rows only describe their
 * on and off looks; no click handler is attached here except the close button's.
 */
#include "content/screens/SettingsScreen.h"

#include "content/screens/Kit.h"
#include "game/foundation/sound/SettingsPanelUI.h"

namespace fairgrove {

using namespace kit;

namespace {

/// The whole row is the button.
SettingsPanelUI::ButtonToggle AddSwitch(Node& column, const std::string& icon, std::string caption) {
    // Half the room that the knob leaves in its track, (200 - 100) / 2 = 50, so at either end it
    // lies flush with the track's edge.
    constexpr float kTravel = 50;
    Node& row = Patch(column, Sized(760, 156), palette::path.Lighter(0.25f), 40).GetNode();
    row.name = icon + "Switch";
    Icon(row, At(kLeft, {28, 0}, {104, 104}), icon);
    Label(row, Fill({160, 250, 0, 0}), std::move(caption), Plain(54, TextStyle::Align::Left));
    Image& track = Card(row, At(kit::kRight, {-28, 0}, {200, 100}), palette::go, kPill);
    Image& knob = Card(track.GetNode(), Sized(100, 100), palette::white, kPill);

    Button& button = row.Add<Button>();
    button.squashes = false;
    return {.button = &button,
            .handle = &RectOf(knob),
            .track = &track,
            .offPos = {-kTravel, 0},
            .onPos = {kTravel, 0},
            .bgOffSprite = CardSprite(palette::slate, kPill),
            .bgOnSprite = CardSprite(palette::go, kPill)};
}

}  // namespace

SettingsPanelUI& AddSettingsScreen(Node& windows) {
    Node& window = Group(windows, "SettingsPanelUI");
    auto& settings = window.Add<SettingsPanelUI>();
    Node& card = Dialog(window, "Settings", {880, 720}, palette::blue);
    // Three rows of 156 with two gaps of 26 take 520 of the 720 - 110 - 40 = 570 left for them.
    Node& column = Column(card, "Switches", Fill({0, 0, 110, 40}), 26);
    settings.music = AddSwitch(column, "music", "Music");
    settings.sfx = AddSwitch(column, "sound", "Sounds");
    settings.haptic = AddSwitch(column, "haptic", "Vibration");
    CloseButton(card).onClick.Add(&settings, [&settings] { settings.OnBackButtonClicked(); });
    return settings;
}

}  // namespace fairgrove
