#pragma once

#include <string>
#include <string_view>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"

namespace fairgrove {

/// A state machine of shots that drives the Camera on its node, blending from one to the next on game time.
class CameraBrain : public Component {
public:
    /// The first state added is the one it starts in.
    void AddState(std::string trigger, VirtualCamera& camera, float blendSeconds);
    /// Blends to that state's camera from whatever is on screen. An unknown trigger is ignored.
    void SetTrigger(std::string_view trigger);

    std::string_view CurrentState() const { return states[current].trigger; }
    bool IsBlending() const { return blendLeft > 0; }
    Camera& OutputCamera() const { return *GetNode().Get<Camera>(); }

private:
    struct State {
        std::string trigger;
        VirtualCamera* camera;
        float blendSeconds;
    };

    void OnCreate() override;
    void UpdateOutput();

    std::vector<State> states;
    std::size_t current = 0;
    bool justEntered = true;
    Pose blendFrom;
    float blendFromField = 0;
    float blendLeft = 0;
};

}  // namespace fairgrove
