#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/foundation/utilities/Tags.h"

namespace fairgrove {

class Animator;

/// Makes a character wave for as long as it stands in the trigger.
class UpperBodyWaveOnStay : public Component {
public:
    LayerMask reactToLayers = kAllLayers;
    std::string requiredTag = tags::player;  ///< Empty for anyone.
    int upperBodyLayer = 1;
    std::string stateWave = "UpperBody.PlayerWave";
    std::string stateEmpty = "UpperBody.Empty";
    float crossFade = 0.1f;
    float graceSeconds = 0.25f;  ///< The wave ends this long after one who vanished was last seen.

private:
    struct Waver {
        Ref<Animator> animator;
        double lastSeen;
    };

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnUpdate() override;
    void OnDisable() override;
    /// Null for a collider that does not count.
    Animator* AnimatorOf(const Collider& other) const;
    template <class Predicate>
    void StopWaving(Predicate done);

    std::vector<Waver> _startedHere;
};

}  // namespace fairgrove
