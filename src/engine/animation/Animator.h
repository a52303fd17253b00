#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

namespace fairgrove {

/// An animation state machine over the nodes below its own, on game time. Layer 0 poses the whole body;
/// a higher layer overrides, by its weight, the nodes that its current clip animates.
class Animator : public Component {
public:
    using Condition = std::function<bool(const Animator&)>;

    // Authoring

    /// A layer's first state is the one it starts in.
    Animator& AddState(std::string name, Clip clip, int layer = 0);
    /// Setting `trigger` enters `state` on layer 0 from any other, and uses the trigger up. Of several
    /// triggers set in one frame, the last wins.
    Animator& AddTrigger(std::string trigger, std::string state, float fadeSeconds = 0.1f);
    /// Layer 0 is in the first state, in the order added, whose condition holds.
    Animator& AddRule(std::string state, Condition condition, float fadeSeconds = 0.1f);
    /// Raised as a playing clip passes a marker of that name.
    Event<>& On(std::string_view event);

    // Driving. Unknown parameters and triggers are harmless.

    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    /// Starts `state` from its beginning. It may be given by its full name ("UpperBody.Empty") or by what
    /// follows the dot.
    void CrossFade(std::string_view state, float fadeSeconds, int layer = 0);
    void SetLayerWeight(int layer, float weight);
    /// Back to the first states, the rest pose and unset parameters.
    void Rebind();

    std::string_view CurrentState(int layer = 0) const;
};

}  // namespace fairgrove
