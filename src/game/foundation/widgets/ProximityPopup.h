#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fairgrove {

/// A panel in the world that springs open while the player stands in the trigger on its node.
class ProximityPopup : public Component {
public:
    float animateDuration = 0.3f;
    float lingerTimeout = 0.25f;  ///< A player who is no longer reported counts as gone after this long.
    Node* popup = nullptr;
    Node* popupBack = nullptr;  ///< Optional: shown while the panel is closed.

    void Show();
    void Hide();

    /// The overshooting scale with which every pop-up in the world opens.
    static void SpringOpen(Node& panel, float stepSeconds);
    /// The shrink to nothing with which they close.
    static Tween Shut(Node& panel, float seconds);

protected:
    void OnEnable() override;
    virtual bool FollowsPlayer() const { return true; }

private:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool Counts(const Collider& other) const;
    void SnapShut();

    std::optional<double> playerSeenAt;
};

}  // namespace fairgrove
