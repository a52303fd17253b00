/*
 * Drives the real camera from the virtual camera of the current state. SetTrigger only records the
 * starting pose, the field of view and the blend time; the movement happens in UpdateOutput, which
 * runs in the App's Cameras phase. States hold plain pointers, so the virtual cameras must still
 * exist whenever that runs.
 */
#include "engine/camera/CameraBrain.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/App.h"

namespace fairgrove {

void CameraBrain::AddState(std::string trigger, VirtualCamera& camera, float blendSeconds) {
    states.push_back({std::move(trigger), &camera, blendSeconds});
}

void CameraBrain::SetTrigger(std::string_view trigger) {
    const auto state = std::ranges::find(states, trigger, &State::trigger);
    if (state == states.end()) return;
    current = state - states.begin();
    justEntered = true;
    // Starts from the output's pose, not the old shot's, so a trigger in the middle of a blend
    // causes no jump.
    blendFrom = GetNode().GetPose();
    blendFromField = OutputCamera().fieldOfView;
    blendLeft = state->blendSeconds;
}

void CameraBrain::OnCreate() {
    App::Current().At(App::Phase::Cameras).Add(this, [this] { UpdateOutput(); });
}

void CameraBrain::UpdateOutput() {
    if (states.empty() || !IsActiveAndEnabled()) return;
    // The first state's camera is the one that play returns to, so it keeps up while others are shown.
    if (current != 0) states[0].camera->UpdatePose(false);
    VirtualCamera& shot = *states[current].camera;
    // Only the first update after entering snaps, so the shot starts settled instead of drifting
    // in from an old pose.
    shot.UpdatePose(std::exchange(justEntered, false));

    blendLeft = std::max(0.0f, blendLeft - Time::Delta());
    // With 0.5 s left of 2, SmoothStep gets 0.75. A blend time of 0 never counts as blending,
    // which also avoids dividing by 0.
    const float t = IsBlending() ? SmoothStep(1 - blendLeft / states[current].blendSeconds) : 1;
    const Pose to = shot.GetNode().GetPose();
    GetNode().SetPose(
        {glm::mix(blendFrom.position, to.position, t), Slerp(blendFrom.rotation, to.rotation, t)});
    OutputCamera().fieldOfView = glm::mix(blendFromField, shot.fieldOfView, t);
}

}  // namespace fairgrove
