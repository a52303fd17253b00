#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

namespace fairgrove {

class CullGroup;

/// An animation state machine over the nodes below its own, on game time. Layer 0 poses the whole body;
/// layer 1 overrides, by its weight, the nodes that its current clip animates.
class Animator : public Component {
public:
    using Condition = std::function<bool(const Animator&)>;

    const CullGroup* cullGroup = nullptr;

    // Authoring

    /// A layer's first state is the one it starts in. The nodes must be there, in their rest pose.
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

    /// Empty for a layer without states.
    std::string_view CurrentState(int layer = 0) const;
    bool HasState(std::string_view state, int layer = 0) const;
    /// Whether the layer's clip plays once and has reached its end.
    bool IsFinished(int layer = 0) const;

    /// Poses the nodes for drawing. That is all a pose is for, so frames that nobody sees skip it.
    static void PoseAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Animators;

    /// Relative to a node's rest pose.
    struct Offset {
        Vec3 position{0}, angles{0}, scale{1};
    };
    struct Bone {
        Node* node;
        Pose rest;
        Vec3 restScale;
        Offset offset;
    };
    struct State {
        std::string name;
        Clip clip;
        std::vector<std::size_t> bones;  ///< One for each track.
    };
    struct Playback {
        std::size_t state = 0;
        float time = 0;
    };
    struct Layer {
        std::vector<State> states;
        Playback now, fadingOut;
        float fadeSeconds = 0, fadeLeft = 0;
        float weight = 1;
    };
    struct Transition {
        std::string state;
        float fadeSeconds;
        std::string trigger;
        Condition condition;
    };

    void Advance();
    void FollowTransitions();
    void AdvanceLayer(Layer& layer);
    void ApplyPose();
    void Blend(const Layer& layer, const Playback& playback, float weight);
    std::size_t BoneFor(const std::string& nodeName);
    std::optional<std::size_t> FindState(std::string_view state, int layer) const;

    std::vector<Bone> bones;
    std::array<Layer, 2> layers;
    std::vector<Transition> triggers, rules;
    const Transition* pendingTrigger = nullptr;
    std::map<std::string, float, std::less<>> parameters;
    std::map<std::string, Event<>, std::less<>> events;
};

}  // namespace fairgrove
