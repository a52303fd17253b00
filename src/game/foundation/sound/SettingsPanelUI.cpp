/*
 * Shows the sound manager's three switches as sliding handles and flips them on a press. The
 * buttons are hooked up once, on creation, while each enabling copies the manager's current state
 * to the handles without a slide. A toggle changes the manager first and then draws what the
 * manager reports.
 */
#include "game/foundation/sound/SettingsPanelUI.h"

#include "engine/ui/UiTweens.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/foundation/sound/SoundManager.h"

namespace fairgrove {

void SettingsPanelUI::Show() {
    Window::Show();
    LogOpened();
}

void SettingsPanelUI::Hide() {
    Window::Hide();
    LogHidden();
}

void SettingsPanelUI::OnCreate() {
    music.button->onClick.Add(this, [this] { ToggleMusic(); });
    sfx.button->onClick.Add(this, [this] { ToggleSfx(); });
    haptic.button->onClick.Add(this, [this] { ToggleHaptic(); });
}

void SettingsPanelUI::OnEnable() {
    const SoundManager* sound = SoundManager::Instance;
    if (!sound) return;
    Set(music, sound->MusicEnabled(), false);
    Set(sfx, sound->SfxEnabled(), false);
    Set(haptic, sound->HapticEnabled(), false);
}

void SettingsPanelUI::ToggleMusic() {
    SoundManager* sound = SoundManager::Instance;
    if (!sound) return;
    sound->SetMusicEnabled(!sound->MusicEnabled());
    Set(music, sound->MusicEnabled(), true);
}

void SettingsPanelUI::ToggleSfx() {
    SoundManager* sound = SoundManager::Instance;
    if (!sound) return;
    sound->SetSfxEnabled(!sound->SfxEnabled());
    Set(sfx, sound->SfxEnabled(), true);
    // Comes after the switch has changed, so it is heard only when effects were just turned on.
    sound->PlaySFX("ui_click");
}

void SettingsPanelUI::ToggleHaptic() {
    SoundManager* sound = SoundManager::Instance;
    if (!sound) return;
    sound->SetHapticEnabled(!sound->HapticEnabled());
    Set(haptic, sound->HapticEnabled(), true);
    // Felt only when haptics were just turned on, as a sample of the new setting.
    sound->TryHaptic();
}

void SettingsPanelUI::OnBackButtonClicked() { GamePlayUI::ReturnToPlay(); }

void SettingsPanelUI::Set(ButtonToggle& toggle, bool on, bool animate) {
    // Stops a slide still under way, so that quick presses do not leave two tweens moving one
    // handle.
    toggle.activeTween.Kill();
    toggle.activeTween =
        tween::AnchoredMove(*toggle.handle, on ? toggle.onPos : toggle.offPos, tweenTime).SetEase(ease);
    if (!animate) toggle.activeTween.Kill(true);
    if (toggle.useColorInsteadOfSprite) {
        toggle.track->color = on ? toggle.bgOnColor : toggle.bgOffColor;
    } else if (const Sprite& sprite = on ? toggle.bgOnSprite : toggle.bgOffSprite) {
        // Reached only when the wanted sprite is set; otherwise the track keeps its picture.
        toggle.track->sprite = sprite;
    }
}

}  // namespace fairgrove
