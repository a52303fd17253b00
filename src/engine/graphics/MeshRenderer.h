#pragma once

#include <optional>

#include "engine/graphics/Model.h"
#include "engine/scene/Component.h"

namespace fairgrove {

class CullGroup;

/// Draws a mesh at its node. The look settings belong to this renderer alone; the mesh is never changed.
class MeshRenderer : public Component {
public:
    explicit MeshRenderer(const Model& model) : mesh(model.Bake()) {}
    explicit MeshRenderer(MeshPtr mesh = {}) : mesh(std::move(mesh)) {}

    MeshPtr mesh;
    Color tint;                  ///< Multiplies the mesh's colours; an alpha below 1 makes it see-through.
    float fade = 1;              ///< A further factor on the alpha, for things that hide the player.
    std::optional<Color> flash;  ///< Replaces every colour while it is set.
    bool castsShadow = true;
    const CullGroup* cullGroup = nullptr;
    /// A promise, made before it is first enabled, that it never moves, changes or is switched off, so that
    /// it can be merged with its neighbours.
    bool isStatic = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A new child of `parent` that shows `model`.
MeshRenderer& AddModel(Node& parent, std::string name, const Model& model, Vec3 localPosition = Vec3(0));

}  // namespace fairgrove
