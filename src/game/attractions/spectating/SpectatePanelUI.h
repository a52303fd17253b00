#pragma once

#include "game/foundation/windows/Window.h"

namespace fairgrove {

class Text;

/// Takes the HUD's place while a ride is being watched.
class SpectatePanelUI : public Window {
public:
    Text* cashText = nullptr;
    Node* rewardHolder = nullptr;

    /// Pops the badge of a second's reward.
    void Animate();
    static void ExitButton();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace fairgrove
