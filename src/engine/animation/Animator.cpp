/*
 * Plays clips on the nodes below a component and blends them into one pose. In the app's Animation
 * phase every enabled Animator follows its transitions, moves its layers on in time and raises the
 * markers passed. Posing is a separate step, PoseAll, which reads the playback times and writes
 * the nodes, so time and events go on even when no pose is made. States, triggers and rules are
 * meant to be set up first, because a pending trigger is kept as a pointer into the list of
 * triggers.
 */
#include "engine/animation/Animator.h"

#include <stdexcept>

#include "engine/core/AppLocal.h"
#include "engine/core/Roster.h"
#include "engine/core/Time.h"
#include "engine/graphics/CullGroup.h"
#include "engine/scene/App.h"

namespace fairgrove {

// Holds the app's enabled animators, and hooks into the Animation phase once for all of them.
class Animators : public Object {
public:
    Animators() {
        App::Current().At(App::Phase::Animation).Add(this, [this] {
            enabled.ForEach(std::mem_fn(&Animator::Advance));
        });
    }

    Roster<Animator> enabled;
};

namespace {

// A looping clip's time stays below its length, while any other stops exactly at its end.
// IsFinished relies on both.
float Wrapped(const Clip& clip, float time) {
    return clip.wrap == Clip::Wrap::Loop ? std::fmod(time, clip.seconds) : std::min(time, clip.seconds);
}

}  // namespace

Animator& Animator::AddState(std::string name, Clip clip, int layer) {
    State state{std::move(name), std::move(clip)};
    // One bone index per track, in the same order, which lets Blend walk both lists with one
    // index.
    for (const Clip::Track& track : state.clip.tracks) state.bones.push_back(BoneFor(track.node));
    layers.at(layer).states.push_back(std::move(state));
    return *this;
}

// Clips that animate the same node share one bone, so that their offsets blend. The rest pose is
// read when the node is first named, hence before any clip has moved it.
std::size_t Animator::BoneFor(const std::string& nodeName) {
    const auto known =
        std::ranges::find_if(bones, [&](const Bone& bone) { return bone.node->name == nodeName; });
    if (known != bones.end()) return known - bones.begin();
    Node* node = GetNode().Find(nodeName);
    if (!node) throw std::invalid_argument("A clip animates " + nodeName + ", which is not there.");
    bones.push_back({node, {node->LocalPosition(), node->LocalRotation()}, node->LocalScale()});
    return bones.size() - 1;
}

Animator& Animator::AddTrigger(std::string trigger, std::string state, float fadeSeconds) {
    triggers.push_back({std::move(state), fadeSeconds, std::move(trigger)});
    return *this;
}

Animator& Animator::AddRule(std::string state, Condition condition, float fadeSeconds) {
    rules.push_back({std::move(state), fadeSeconds, {}, std::move(condition)});
    return *this;
}

Event<>& Animator::On(std::string_view event) { return events[std::string(event)]; }

// Bools share the map of floats as 0 and 1, so an unset one reads as false.
void Animator::SetBool(std::string_view name, bool value) { SetFloat(name, value); }

void Animator::SetFloat(std::string_view name, float value) { parameters[std::string(name)] = value; }

bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0; }

float Animator::GetFloat(std::string_view name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::SetTrigger(std::string_view name) {
    const auto found = std::ranges::find(triggers, name, &Transition::trigger);
    // An unknown name leaves a trigger that is already pending in place.
    if (found != triggers.end()) pendingTrigger = &*found;
}

void Animator::ResetTrigger(std::string_view name) {
    if (pendingTrigger && pendingTrigger->trigger == name) pendingTrigger = nullptr;
}

std::optional<std::size_t> Animator::FindState(std::string_view state, int layer) const {
    const std::vector<State>& states = layers.at(layer).states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const std::string_view name = states[i].name;
        // Without a dot, find gives npos, and npos + 1 wraps to 0, so the whole name is compared
        // again.
        if (name == state || name.substr(name.find('.') + 1) == state) return i;
    }
    return std::nullopt;
}

bool Animator::HasState(std::string_view state, int layer) const {
    return FindState(state, layer).has_value();
}

void Animator::CrossFade(std::string_view state, float fadeSeconds, int layerIndex) {
    const auto index = FindState(state, layerIndex);
    // An unknown state changes nothing. The layer's index has been checked by at() in FindState,
    // so the plain [] below is enough.
    if (!index) return;
    Layer& layer = layers[layerIndex];
    // Only the new playback moves on from here; the old one is held at the time it had reached. A
    // fade of 0 seconds leaves fadeLeft at 0, and the new state shows at once.
    layer.fadingOut = std::exchange(layer.now, {*index});
    layer.fadeSeconds = layer.fadeLeft = fadeSeconds;
}

void Animator::SetLayerWeight(int layer, float weight) { layers.at(layer).weight = Clamp01(weight); }

void Animator::Rebind() {
    // All but the states returns to its default, which also puts the layer's weight back to 1.
    // Bones, triggers, rules and events are kept.
    for (Layer& layer : layers) layer = {.states = std::move(layer.states)};
    parameters.clear();
    pendingTrigger = nullptr;
}

std::string_view Animator::CurrentState(int layerIndex) const {
    const Layer& layer = layers.at(layerIndex);
    return layer.states.empty() ? std::string_view() : layer.states[layer.now.state].name;
}

bool Animator::IsFinished(int layerIndex) const {
    const Layer& layer = layers.at(layerIndex);
    // A layer without states counts as finished.
    return layer.states.empty() || layer.now.time >= layer.states[layer.now.state].clip.seconds;
}

void Animator::OnEnable() { AppLocal<Animators>().enabled.Add(this); }

void Animator::OnDisable() { AppLocal<Animators>().enabled.Remove(this); }

void Animator::Advance() {
    FollowTransitions();
    for (Layer& layer : layers) {
        if (!layer.states.empty()) AdvanceLayer(layer);
    }
}

void Animator::FollowTransitions() {
    // The trigger is used up even if its state is already playing. It goes before the rules for
    // this frame only: on the next, a rule that holds for another state takes over.
    const Transition* next = std::exchange(pendingTrigger, nullptr);
    for (std::size_t i = 0; !next && i < rules.size(); ++i)
        next = rules[i].condition(*this) ? &rules[i] : nullptr;
    // A rule goes on holding frame after frame, so without this check its clip would start again
    // each time. The comparison is with the state's full name.
    if (next && next->state != CurrentState()) CrossFade(next->state, next->fadeSeconds);
}

void Animator::AdvanceLayer(Layer& layer) {
    const Clip& clip = layer.states[layer.now.state].clip;
    // Both times are kept apart from the playback, since a marker's handler may call CrossFade and
    // reset it during the loop below.
    const float from = layer.now.time, to = from + Time::Delta();
    layer.now.time = Wrapped(clip, to);
    layer.fadeLeft = std::max(0.0f, layer.fadeLeft - Time::Delta());

    for (const Clip::Marker& marker : clip.markers) {
        // In a looping clip of 1 second that goes from 0.9 to 1.1, a marker at 0.05 counts as 1.05
        // and is raised. A clip that has stopped at its end starts each frame from there, so a
        // marker at the end is not raised twice.
        const bool passedAfterWrapping = clip.wrap == Clip::Wrap::Loop && marker.time + clip.seconds <= to;
        if ((from < marker.time && marker.time <= to) || passedAfterWrapping) On(marker.event).Raise();
    }
}

void Animator::PoseAll() { AppLocal<Animators>().enabled.ForEach(std::mem_fn(&Animator::ApplyPose)); }

void Animator::ApplyPose() {
    // Only the pose is skipped out of sight. Without a cull group the nodes are always posed.
    if (cullGroup && !cullGroup->IsInSight()) return;
    // Each pose is built up from rest, so a node that no current clip animates goes back to its
    // rest pose.
    for (Bone& bone : bones) bone.offset = {};
    for (const Layer& layer : layers) {
        if (layer.states.empty()) continue;
        // The share of the old state falls from 1 to 0: with 0.025 left of 0.1 seconds, it is 0.25
        // and the new state's is 0.75. Checking fadeLeft first also avoids dividing by a fade of
        // 0.
        const float fade = layer.fadeLeft > 0 ? layer.fadeLeft / layer.fadeSeconds : 0;
        if (fade > 0) Blend(layer, layer.fadingOut, layer.weight * fade);
        Blend(layer, layer.now, layer.weight * (1 - fade));
    }
    for (const auto& [node, rest, restScale, offset] : bones) {
        // Positions are added to the rest pose, while rotations and scales multiply it, so an
        // untouched offset changes nothing.
        node->SetLocalPosition(rest.position + offset.position)
            .SetLocalRotation(rest.rotation * Euler(offset.angles))
            .SetLocalScale(restScale * offset.scale);
    }
}

void Animator::Blend(const Layer& layer, const Playback& playback, float weight) {
    const State& state = layer.states[playback.state];
    for (std::size_t i = 0; i < state.bones.size(); ++i) {
        const Clip::Track& track = state.clip.tracks[i];
        Offset& offset = bones[state.bones[i]].offset;
        Vec3& value = track.channel == Clip::Channel::Position   ? offset.position
                      : track.channel == Clip::Channel::Rotation ? offset.angles
                                                                 : offset.scale;
        // Mixes towards the track's value from what earlier layers left: 0.2 with a track at 0.6
        // and weight 0.5 gives 0.4. Channels without a track keep their value. Angles are mixed
        // one by one and become a rotation only in ApplyPose.
        value = glm::mix(value, track.At(playback.time), weight);
    }
}

}  // namespace fairgrove
