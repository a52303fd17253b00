#pragma once

#include <functional>

#include "autoplay/Thumb.h"
#include "engine/core/Random.h"

namespace fairgrove {

/// Gets about the park, and deals on the way with whatever comes up over it: adverts, choices, windows.
class Walker {
public:
    using Condition = std::function<bool()>;

    explicit Walker(Session& session) : session(session), thumb(session), random(session.options.seed) {}

    /// Walks there, or until `enough` holds. Gives up on a place that it cannot reach.
    void WalkTo(Vec3 place, const Condition& enough = {});
    /// Walks in from outside, even when it stands there already.
    void Enter(const Node& zone);
    /// Stands still for that long, or until `enough` holds.
    void Wait(double seconds, const Condition& enough = {});
    static Vec3 Position();

    Session& session;
    Thumb thumb;

private:
    /// Returns false when it has stopped getting anywhere.
    bool Follow(const std::vector<Vec3>& path, const Condition& enough);
    void Sidestep();
    void Step();
    /// Returns whether anything was in the way.
    bool AnswerScreen();

    Random random;
    double nextLook = 0;
};

}  // namespace fairgrove
