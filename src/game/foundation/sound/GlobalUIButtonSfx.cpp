/*
 * Hooks one click-sound handler to the events that all buttons, toggles and sliders share.
 */
#include "game/foundation/sound/GlobalUIButtonSfx.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/sound/SoundManager.h"

namespace fairgrove {

void GlobalUIButtonSfx::OnCreate() {
    // A second instance would double every click sound, so it destroys its node before
    // subscribing.
    if (_instance) return GetNode().Destroy();
    _instance = this;
    const auto click = [](const Control& control) {
        if (!control.GetNode().Get<NoClickSfx>()) SoundManager::Play("click");
    };
    Button::onAnyClick.Add(this, click);
    if (includeToggles) Toggle::onAnyValueChanged.Add(this, click);
    if (includeSliders) Slider::onAnyValueChanged.Add(this, click);
}

}  // namespace fairgrove
