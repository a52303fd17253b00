#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/spline/Spline.h"

namespace fairgrove {

/// Carries its node along a spline that lies in its parent's space, +Z forward and +Y up, on game time.
class SplineFollower : public Component {
public:
    enum class Wrap {
        Once,  ///< Stops following at progress 1.
        Loop,  ///< Starts again at 0.
    };

    std::shared_ptr<const Spline> spline;
    float speed = 1;  ///< Metres a second.
    Wrap wrap = Wrap::Loop;
    bool follow = false;  ///< Moves while this is set and the component is enabled.

    /// 0..1 of the spline's length.
    double Progress() const { return progress; }
    /// Also places the node.
    void SetProgress(double value);

private:
    void OnUpdate() override;

    double progress = 0;
};

}  // namespace fairgrove
