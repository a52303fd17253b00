#pragma once

#include <vector>

#include "engine/graphics/Frustum.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Model.h"
#include "engine/ui/UiDrawList.h"

namespace fairgrove {

class Camera;
class LineRenderer;

/// Everything that a frame shows, culled and grouped so that a renderer has only to draw it.
class DrawList {
public:
    static constexpr int kShadowMapSize = 1024;

    struct Instance {
        Mat4 transform{1};
        Color tint;
        Color flash = kClear;  ///< Its alpha is how far it replaces the mesh's colours.
    };
    /// One draw call: a run of `instances`.
    struct Batch {
        MeshPtr mesh;
        int first = 0;
        int count = 0;
    };

    /// Refills the list from the running App.
    void Collect();

    Mat4 viewProjection{1};
    Mat4 sunViewProjection{1};
    std::vector<Instance> instances;
    std::vector<Batch> shadows;
    std::vector<Batch> opaque;
    std::vector<Batch> translucent;  ///< Things that are see-through by nature.
    std::vector<Batch> faded;        ///< Solid things made see-through, of which only the front should show.
    UiDrawList ui;

private:
    struct Item {
        std::vector<Batch>* pass;
        const MeshPtr* mesh;
        Instance instance;
    };

    void AimSun(const Camera& camera);
    void CollectMeshes();
    void AddLine(const LineRenderer& line);
    void GroupItems();

    std::vector<Item> items;
};

}  // namespace fairgrove
