#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Frustum.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Model.h"
#include "engine/ui/UiDrawList.h"

namespace fairgrove {

class Camera;
class LineRenderer;
class MeshRenderer;

/// Everything that a frame shows, culled and grouped so that a renderer has only to draw it.
class DrawList {
public:
    static constexpr int kShadowMapSize = 1280;
    /// Copies of one mesh get a draw call of their own when they come to this many triangles.
    static constexpr std::size_t kTrianglesWorthACall = 2500;

    struct Instance {
        Mat4 transform{1};
        Color tint;
        Color flash = kClear;  ///< Its alpha is how far it replaces the mesh's colours.
    };
    /// One draw call: a run of `instances`.
    struct Batch {
        MeshPtr mesh;
        int first = 0;
        int count = 1;
    };
    /// Whether a thing shows, and whether its shadow does.
    struct Sight {
        bool seen = false;
        bool shades = false;

        explicit operator bool() const { return seen || shades; }
    };
    /// One mesh at one place. The pointer is valid until the next frame is stepped.
    struct Piece {
        const MeshPtr* mesh;
        Instance instance;
        Sight sight;
        std::uint64_t meshId = 0;  ///< The mesh's, at hand for sorting.
    };
    /// Faded things too small for a call each, all of one fade, to be drawn as one with
    /// `instances[instance]`, which gives that fade.
    struct Oddments {
        std::vector<Piece> pieces;
        int instance = 0;
    };
    /// Some of the indices of `scenery`.
    struct Patch {
        std::span<const std::uint32_t> indices;
        Sight sight;
    };

    /// Refills the list from the running App.
    void Collect();

    Vec3 eye{0};
    Mat4 viewProjection{1};
    Mat4 sunViewProjection{1};
    MeshPtr scenery;  ///< All that is static, in world space.
    std::vector<Patch> patches;
    std::vector<Piece> oddments;          ///< Solid things too small for a call each, to be drawn as one.
    std::vector<Instance> instances{1};   ///< The first leaves a mesh as it is.
    std::vector<Oddments> fadedOddments;  ///< One for each fade. Only the first `fadedGroups` are in use.
    std::size_t fadedGroups = 0;
    std::vector<Batch> shadows;
    std::vector<Batch> thinShadows;  ///< Those of see-through things, which block only a share of the sun.
    std::vector<Batch> opaque;
    std::vector<Batch> translucent;  ///< Things that are see-through by nature, from back to front.
    std::vector<Batch> faded;        ///< Solid things made see-through, of which only the front should show.
    UiDrawList ui;

private:
    void Aim(const Camera& camera);
    void AimSun(const Camera& camera);
    /// Whether the box or its shadow may show: false is sure.
    bool MayBeSeen(const Bounds& box) const;
    Sight SightOf(const Bounds& box, bool castsShadow) const;
    void AddScenery();
    void AddMesh(const MeshRenderer& renderer);
    void AddPiece(std::vector<Piece>& pieces, const MeshPtr& mesh, const Instance& instance,
                  bool castsShadow);
    void AddLine(const LineRenderer& line);
    void BatchSolids();
    void BatchFaded();
    /// Sorts `pieces` by mesh, batches the copies of a mesh that are worth a call, and puts the rest in
    /// `small`.
    void BatchOrMerge(std::span<Piece> pieces, std::vector<Piece>& small, std::vector<Batch>& pass,
                      std::vector<Batch>& shadowPass);
    void BatchPieces(std::span<const Piece> pieces, std::vector<Batch>& pass, std::vector<Batch>& shadowPass);

    Frustum view{viewProjection}, sunView{sunViewProjection};
    Vec3 shadowPerMetre{0};  ///< From a point one metre up to its shadow.
    std::vector<Piece> solidPieces, translucentPieces, fadedPieces;
};

}  // namespace fairgrove
