#pragma once

#include <string>

#include "content/models/Palette.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"

namespace fairgrove {

inline constexpr Vec2 kZoneSize{2.1f, 2.1f};

/// A place to stand: a trigger, marked on the ground with an icon that says what standing there does.
struct Zone {
    Node& node;  ///< Holds the trigger, so the zone's component goes here.
    Collider& trigger;
    Node& mark;   ///< The canvas on the ground.
    Image& fill;  ///< Rises behind the icon; empty at first.
    Image& icon;
};

Zone AddZone(Node& parent, std::string name, Vec3 position, std::string icon, Color color = palette::ink,
             Vec2 size = kZoneSize);

}  // namespace fairgrove
