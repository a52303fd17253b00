/*
 * Builds a clip through chained calls that each append a track or a marker, and samples a track at
 * a moment. Sampling needs at least one key and keys in ascending time. Outside their range the
 * nearest end key's value holds.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

namespace fairgrove {

Clip& Clip::Move(std::string node, std::vector<Key> keys) {
    tracks.push_back({std::move(node), Channel::Position, std::move(keys)});
    return *this;
}

Clip& Clip::Turn(std::string node, std::vector<Key> keys) {
    tracks.push_back({std::move(node), Channel::Rotation, std::move(keys)});
    return *this;
}

Clip& Clip::Spin(std::string node, Vec3 degrees) {
    // The end key copies `seconds` as it is now, so a later change of length does not stretch the
    // turn.
    tracks.push_back({std::move(node), Channel::Rotation, {{0, Vec3(0)}, {seconds, degrees}}, true});
    return *this;
}

Clip& Clip::Scale(std::string node, std::vector<Key> keys) {
    tracks.push_back({std::move(node), Channel::Scale, std::move(keys)});
    return *this;
}

Clip& Clip::Emit(float time, std::string event) {
    markers.push_back({time, std::move(event)});
    return *this;
}

Vec3 Clip::Track::At(float time) const {
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return after->value;
    if (after == keys.end()) return keys.back().value;
    // `after` is strictly later than `time`, so the divisor is above 0 even when keys share a
    // time. Keys at 1 and 3 give 0.25 at time 1.5.
    const float t = (time - after[-1].time) / (after->time - after[-1].time);
    return glm::mix(after[-1].value, after->value, linear ? t : SmoothStep(t));
}

}  // namespace fairgrove
