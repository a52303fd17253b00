#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace fairgrove {

/// A keyframed animation of named nodes. Keys are relative to each node's rest pose and are joined smoothly.
struct Clip {
    enum class Channel { Position, Rotation, Scale };
    enum class Wrap { Once, Loop };

    struct Key {
        float time = 0;  ///< Seconds.
        Vec3 value{0};
    };
    struct Track {
        std::string node;
        Channel channel = Channel::Rotation;
        std::vector<Key> keys;
        bool linear = false;  ///< Joins the keys at an even pace instead.

        Vec3 At(float time) const;
    };
    struct Marker {
        float time = 0;
        std::string event;
    };

    Clip() = default;
    Clip(float seconds, Wrap wrap) : seconds(seconds), wrap(wrap) {}

    /// Offsets, in metres.
    Clip& Move(std::string node, std::vector<Key> keys);
    /// Euler angles.
    Clip& Turn(std::string node, std::vector<Key> keys);
    /// Turns at an even pace by `degrees` over the whole clip.
    Clip& Spin(std::string node, Vec3 degrees);
    /// Factors.
    Clip& Scale(std::string node, std::vector<Key> keys);
    Clip& Emit(float time, std::string event);

    float seconds = 1;
    Wrap wrap = Wrap::Loop;
    std::vector<Track> tracks;
    std::vector<Marker> markers;
};

}  // namespace fairgrove
