#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/foundation/utilities/Tags.h"

namespace fairgrove {

class MeshRenderer;

/// Makes a ride see-through while the player stands in the collider on this node, which it makes a trigger.
class RideProximityFade : public Component {
public:
    /// Whose meshes fade, with whatever is put on it later, such as riders in their seats. When null, this
    /// node's.
    Node* root = nullptr;
    /// Which of the ride's own renderers fade; when empty, all those under the root.
    std::vector<Ref<MeshRenderer>> targetRenderers;
    /// Whoever sits on the ride is under the root on a node with this tag, and fades with it all the same.
    std::string riderTag = tags::visitor;
    std::string playerTag = tags::player;
    float fadedAlpha = 0.3f;
    float fadeSpeed = 8;              ///< Per second.
    float restoreThreshold = 0.995f;  ///< From here up the ride is drawn solid.

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Show(float fade);
    bool Fades(const MeshRenderer& renderer) const;

    float current = 1;
    int insideCount = 0;
    std::vector<Ref<MeshRenderer>> faded;  ///< Those last given a fade below 1.
};

}  // namespace fairgrove
