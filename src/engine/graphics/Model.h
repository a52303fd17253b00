#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/graphics/Shape.h"

namespace fairgrove {

struct Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// Coloured shapes, put together in code. Transforms work as they do on a Shape.
class Model {
public:
    Model& Add(const Shape& shape, Color color);
    /// Shines with its own colour whatever the light, as a lamp does.
    Model& AddGlowing(const Shape& shape, Color color);
    Model& Add(const Model& part);
    /// `count` copies of `part`, spread evenly round the Y axis.
    Model& AddRing(const Model& part, int count);

    Model At(Vec3 offset) const;
    Model At(float x, float y, float z) const { return At({x, y, z}); }
    Model Turned(Quat rotation) const;
    Model Turned(float x, float y, float z) const { return Turned(Euler(x, y, z)); }
    Model Scaled(Vec3 factors) const;
    Model Scaled(float factor) const { return Scaled(Vec3(factor)); }

    /// With every colour moved the fraction `t` toward `color`.
    Model Faded(Color color, float t) const;

    /// The parts that lie wholly at or below `height`, and the rest.
    std::pair<Model, Model> SplitAt(float height) const;
    bool IsEmpty() const { return parts.empty(); }

    /// Equal models share one mesh, and so one draw call.
    MeshPtr Bake() const;

private:
    struct Part {
        Shape shape;
        Color color;
        bool glows = false;
    };

    template <class Change>
    Model Transformed(Change change) const;
    std::size_t Hash() const;

    std::vector<Part> parts;
};

}  // namespace fairgrove
