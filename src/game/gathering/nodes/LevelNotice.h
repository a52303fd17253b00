#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fairgrove {

class CanvasGroup;
class KeepOnScreen;
class Text;

/// Pops up on its node to tell the player which level something asks for. One shows at a time: a player who
/// touches two locked things at once would see two notices over each other.
class LevelNotice : public Component {
public:
    Text* lockText = nullptr;
    /// Optional: runs only while the notice shows, since every tree and rock has a hidden one.
    KeepOnScreen* keepOnScreen = nullptr;
    float showDur = 0.25f, holdDur = 1.5f, hideDur = 0.2f;  ///< Seconds.

    void Show(int level);
    void Hide();

private:
    void OnCreate() override;

    static inline Ref<LevelNotice> shown;

    CanvasGroup* lockGroup = nullptr;
    Tween _lockSeq;
    double _nextLockToastAt = 0;
};

}  // namespace fairgrove
