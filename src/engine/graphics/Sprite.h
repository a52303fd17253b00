#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/graphics/Model.h"

namespace fairgrove {

/// A rectangle with round corners that stays sharp at any size. Lengths are canvas units.
struct Rounded {
    float radius = 0;  ///< At most half the shorter side counts, so a large one gives a pill or a disc.
    Color fill;
    float outline = 0;  ///< Width, inward from the edge.
    Color outlineColor;
};

/// How a model is shown in a picture. It is framed to fit, on a clear background.
struct PictureView {
    float yaw = 25;    ///< Degrees round from the front (-Z).
    float pitch = 28;  ///< Degrees down.
    float zoom = 1;
};

/// Something that an Image can show. The host makes the pixels when they are first drawn.
class Sprite {
public:
    /// No sprite.
    Sprite() = default;
    Sprite(const Rounded& shape) : shape(shape) {}
    /// `assets/icons/<name>.svg`, which is square.
    static Sprite Icon(std::string name);
    /// A square picture rendered from a model, which is only built when needed. `name` tells pictures apart.
    static Sprite Picture(std::string name, std::function<Model()> model, PictureView view = {});

    explicit operator bool() const { return shape || !name.empty(); }

    std::optional<Rounded> shape;
    std::string name;              ///< Of an icon or a picture.
    std::function<Model()> model;  ///< Of a picture.
    PictureView view;
};

}  // namespace fairgrove
