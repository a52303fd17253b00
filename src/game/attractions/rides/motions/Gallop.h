#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

/// Lifts and lowers a merry-go-round's horse as if geared to the turntable, so it rests when that does.
class Gallop : public Component {
public:
    float height = 0.16f;  ///< Metres above and below where it was built.
    int leapsATurn = 5;

private:
    void OnCreate() override { rest = GetNode().LocalPosition(); }
    void OnLateUpdate() override {
        const Vec3 heading = GetNode().Forward();
        const float lift = height * std::sin(leapsATurn * std::atan2(heading.x, heading.z));
        GetNode().SetLocalPosition(rest + kUp * lift);
    }

    Vec3 rest{0};
};

}  // namespace fairgrove
