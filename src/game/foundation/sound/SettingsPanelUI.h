/*
 * Declares a window whose three switches share one layout record and one drawing method, `Set`.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/windows/Window.h"

namespace fairgrove {

/// The settings window: three sliding switches.
class SettingsPanelUI : public Window {
public:
    struct ButtonToggle {
        Button* button = nullptr;
        RectTransform* handle = nullptr;
        Image* track = nullptr;
        Vec2 offPos{0}, onPos{0};
        Sprite bgOffSprite, bgOnSprite;
        // Chooses what `Set` changes on the track: the colour pair if true, the sprite pair if
        // not.
        bool useColorInsteadOfSprite = false;
        Color bgOffColor, bgOnColor;
        // The latest slide of the handle, kept so that the next `Set` can stop it.
        Tween activeTween;
    };

    float tweenTime = 0.15f;
    Ease ease = Ease::OutQuad;
    ButtonToggle music, sfx, haptic;

    void Show() override;
    void Hide() override;
    void ToggleMusic();
    void ToggleSfx();
    void ToggleHaptic();
    void OnBackButtonClicked();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Set(ButtonToggle& toggle, bool on, bool animate);
};

}  // namespace fairgrove
