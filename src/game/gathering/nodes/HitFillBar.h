#pragma once

#include <span>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fairgrove {

class Image;
class Text;

/// One "+n" row.
struct GainEntry {
    int amount = 0;
    Sprite icon;
};

/// Floats over whatever is being hit: how much of it is left, and what the last hit paid. Its node is the
/// canvas, which it turns to the camera while there is something to see.
class HitFillBar : public Component {
public:
    Image* fillImage = nullptr;
    Node* backgroundRoot = nullptr;
    float minVisible = 0.0001f;  ///< The bar shows only for a fill above this.

    // The pop-up for one resource.
    Node* TextHolder = nullptr;
    Text* value = nullptr;
    Image* resourceImage = nullptr;
    float gainAnimDuration = 0.1f;  ///< Seconds of counting up.

    // The rows for several.
    Node* gainsRoot = nullptr;
    Template gainRow;  ///< Holds an Image and a Text.

    float popupLifetime = 0.6f;  ///< Seconds from the last gain until it is hidden.

    bool faceAway = false;  ///< Turns +Z away from the camera, which is how a canvas is read.
    bool yawOnly = true;
    float smooth = 0;  ///< 0 turns at once; otherwise the share of the turn made in a second.
    float yawOffsetDeg = 0;
    bool autoUnmirror = true;
    bool autoFlipBackface = true;  ///< Turns half round whenever +Z would point away from the camera.

    void SetFill(float fill);
    void ResetFill();
    void ShowGain(int amount, const Sprite& icon);
    /// Replaces the rows. Entries of 0 or less get none.
    void ShowGains(std::span<const GainEntry> gains);

private:
    void OnStart() override;
    void OnLateUpdate() override;

    void Unmirror();
    bool HasSomethingToShow() const;
    Quat Facing(const Node& camera) const;
    void HidePopup();

    RoutineHandle _hideCR, _hideCRList;
    Tween _countTween, _scaleTween;
};

}  // namespace fairgrove
