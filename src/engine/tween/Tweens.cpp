/*
 * Builds the tweens for nodes and variables out of two functions: one reads the starting value,
 * the other writes the value for an eased progress. From pairs them, and Progress stores them in a
 * TweenState that the running list owns, so callers may drop the handle. The functions hold plain
 * references, which is why the target must own what they touch: Seek calls them only while the
 * target lives.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/tween/TweenState.h"

namespace fairgrove::tween {
namespace {

/// Reads the starting value when the tween begins, and hands it to `apply` with each progress.
template <class Read, class Apply>
Tween From(const Object& target, float seconds, Read read, Apply apply) {
    // Shared, because the two lambdas are stored apart: one writes the value at the beginning, the
    // other reads it later.
    auto from = std::make_shared<decltype(read())>();
    return Progress(
        target, seconds, [=](float t) { apply(*from, t); }, [=] { *from = read(); });
}

Vec3 Along(Vec3 start, const std::vector<Vec3>& points, float t) {
    float length = 0;
    for (Vec3 previous = start; const Vec3 point : points)
        length += glm::distance(std::exchange(previous, point), point);
    // Progress is spent as distance. With legs of 3 and 1, progress 0.5 leaves 2, which is two
    // thirds along the first leg.
    float left = t * length;
    for (const Vec3 point : points) {
        const float leg = glm::distance(start, point);
        if (left < leg) return glm::mix(start, point, left / leg);
        left -= leg;
        start = point;
    }
    // Reached at full progress and when an ease overshoots; without points this is the unchanged
    // start.
    return start;
}

}  // namespace

Tween Progress(const Object& target, float seconds, std::function<void(float)> apply, Action begin) {
    const auto state = TweenState::Start(target, seconds);
    state->apply = std::move(apply);
    state->begin = std::move(begin);
    return Tween(state);
}

Tween Value(const Object& target, float& variable, float to, float seconds) {
    return From(
        target, seconds, [&variable] { return variable; },
        [&variable, to](float from, float t) { variable = glm::mix(from, to, t); });
}

// With no height the arc vanishes, leaving a straight line.
Tween Move(Node& node, Vec3 to, float seconds) { return Jump(node, to, 0, 1, seconds); }

Tween Jump(Node& node, Vec3 to, float height, int jumps, float seconds) {
    return From(
        node, seconds, [&node] { return node.Position(); },
        [=, &node](Vec3 from, float t) {
            // The place within the current arc. The parabola below is 0 at both ends and `height`
            // in the middle: with 2 jumps, progress 0.25 gives 0.5, the first peak.
            const float arc = glm::fract(t * jumps);
            node.SetPosition(glm::mix(from, to, t) + kUp * (4 * height * arc * (1 - arc)));
        });
}

Tween Path(Node& node, std::vector<Vec3> points, float seconds) {
    return From(
        node, seconds, [&node] { return node.Position(); },
        [&node, points = std::move(points)](Vec3 from, float t) {
            node.SetPosition(Along(from, points, t));
        });
}

Tween Scale(Node& node, Vec3 to, float seconds) {
    return From(
        node, seconds, [&node] { return node.LocalScale(); },
        [&node, to](Vec3 from, float t) { node.SetLocalScale(glm::mix(from, to, t)); });
}

Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // A whole number of half sine waves brings the scale back to rest at the end. 10 a second for
    // 0.35 seconds gives 3.
    const float swings = std::max(1.0f, std::floor(vibrato * seconds));
    // With 3 swings the peaks at 1/6, 1/2 and 5/6 reach 1, -0.6 and 0.2 of the punch, before
    // `elasticity` scales the negative one.
    const auto spring = [=, &node](Vec3 rest, float t) {
        // The first swing is the full punch, and each later one is smaller.
        const float swing = std::sin(t * swings * kPi) * std::min(1.0f, (1 - t) / (1 - 0.5f / swings));
        node.SetLocalScale(rest + punch * (swing < 0 ? swing * elasticity : swing));
    };
    // Linear, since the default ease would crowd the swings into the beginning.
    return From(
               node, seconds, [&node] { return node.LocalScale(); }, spring)
        .SetEase(Ease::Linear);
}

Tween LocalRotate(Node& node, Quat to, float seconds) {
    return From(
        node, seconds, [&node] { return node.LocalRotation(); },
        [&node, to](Quat from, float t) { node.SetLocalRotation(glm::normalize(glm::slerp(from, to, t))); });
}

Tween RotateBy(Node& node, Vec3 degrees, float seconds) {
    // The angles are scaled instead of blending towards a final rotation, in which whole turns
    // would be lost.
    return From(
        node, seconds, [&node] { return node.LocalRotation(); },
        [&node, degrees](Quat from, float t) { node.SetLocalRotation(from * Euler(degrees * t)); });
}

// Its length is zero until steps are added, so an empty one ends at the next update.
Tween Sequence(const Object& target) { return Tween(TweenState::Start(target, 0)); }

// The action is the tween's OnComplete, so a plain Kill or the owner's end cancels it.
Tween DelayedCall(const Object& owner, float seconds, Action action) {
    return Tween(TweenState::Start(owner, seconds)).SetUnscaled().OnComplete(&owner, std::move(action));
}

void Kill(const Object& target, bool complete) { TweenState::KillAll(target, complete); }

}  // namespace fairgrove::tween
