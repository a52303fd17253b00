#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fairgrove {

class Image;

/// The timed bar over a character that is boarding, serving or about to spectate.
class FillBarController : public Component {
public:
    Node* fillbg = nullptr;  ///< Shown only during a fill.
    Image* fillImage = nullptr;

    /// Fills over `seconds` of game time and then calls `onComplete`, unless `owner` is gone by then.
    /// Ignored until the previous fill has been cleared with Fill or StopFilling.
    void StartFilling(const Object* owner, Action onComplete, float seconds);
    /// Clears the way for the next fill.
    void Fill() { isFilling = false; }
    /// Abandons the fill without calling its action.
    void StopFilling();
    bool IsFilling() const { return isFilling; }

private:
    void OnStart() override;
    void ResetBar();

    Tween currentTween;
    bool isFilling = false;
};

}  // namespace fairgrove
