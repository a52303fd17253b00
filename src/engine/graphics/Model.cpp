/*
 * Collects coloured shapes and turns them into shared meshes. Transforms return changed copies and
 * leave the original alone, while the Add methods extend the model in place and return it for
 * chaining. Bake hashes the parts, and builds a mesh only when BakedMeshes holds none under that
 * hash.
 */
#include "engine/graphics/Model.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "engine/core/AppLocal.h"
#include "engine/graphics/Mesh.h"

namespace fairgrove {
namespace {

// Adding a half rounds to the nearest: 0.5 gives 128 and 1 gives 255.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); }

template <class T>
std::size_t HashBytes(const T* data, std::size_t count) {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(data), count * sizeof(T)});
}

struct BakedMeshes : std::unordered_map<std::size_t, MeshPtr> {};

}  // namespace

Model& Model::Add(const Shape& shape, Color color) {
    parts.push_back({shape, color});
    return *this;
}

Model& Model::AddGlowing(const Shape& shape, Color color) {
    parts.push_back({shape, color, true});
    return *this;
}

Model& Model::Add(const Model& part) {
    parts.insert(parts.end(), part.parts.begin(), part.parts.end());
    return *this;
}

Model& Model::AddRing(const Model& part, int count) {
    // Four copies stand at 0, 90, 180 and 270 degrees; a full turn would repeat the first.
    for (int i = 0; i < count; ++i) Add(part.Turned(0, 360.0f * i / count, 0));
    return *this;
}

template <class Change>
Model Model::Transformed(Change change) const {
    Model changed;
    for (const Part& part : parts) changed.parts.push_back({change(part.shape), part.color, part.glows});
    return changed;
}

Model Model::At(Vec3 offset) const {
    return Transformed([=](const Shape& shape) { return shape.At(offset); });
}

Model Model::Turned(Quat rotation) const {
    return Transformed([=](const Shape& shape) { return shape.Turned(rotation); });
}

Model Model::Scaled(Vec3 factors) const {
    return Transformed([=](const Shape& shape) { return shape.Scaled(factors); });
}

Model Model::Faded(Color color, float t) const {
    Model faded;
    for (const Part& part : parts) faded.Add(part.shape, part.color.Mixed(color, t));
    return faded;
}

std::pair<Model, Model> Model::SplitAt(float height) const {
    std::pair<Model, Model> halves;
    for (const Part& part : parts) {
        // One corner above the height is enough to send the whole part to the second model; no
        // shape is cut.
        const bool low =
            std::ranges::all_of(part.shape.corners, [=](Vec3 corner) { return corner.y <= height; });
        (low ? halves.first : halves.second).parts.push_back(part);
    }
    return halves;
}

std::size_t Model::Hash() const {
    constexpr std::size_t kPrime = 1099511628211;
    std::size_t hash = 0;
    for (const Part& part : parts) {
        // Multiplying between the steps makes the order of the parts count.
        hash = (hash * kPrime ^ HashBytes(part.shape.corners.data(), part.shape.corners.size())) * kPrime;
        hash ^= HashBytes(&part.color, 1) + part.glows;
    }
    return hash;
}

MeshPtr Model::Bake() const {
    // A reference into the map, so that the assignment at the end fills the slot which this lookup
    // made.
    MeshPtr& shared = AppLocal<BakedMeshes>()[Hash()];
    if (shared) return shared;

    auto mesh = std::make_shared<Mesh>();
    for (const auto& [shape, color, glows] : parts) {
        const std::array bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(glows)};
        for (std::size_t i = 0; i + 2 < shape.corners.size(); i += 3) {
            const Vec3 a = shape.corners[i], b = shape.corners[i + 1], c = shape.corners[i + 2];
            // Edges of 0.01 at right angles have a cross product only 0.0001 long; the factor
            // brings it to 1 before normalizing, and leaves the direction alone.
            const Vec3 normal = Normalized(glm::cross(b - a, c - a) * 1e4f);
            mesh->AddTriangle({Vertex{a, normal, bytes}, Vertex{b, normal, bytes}, Vertex{c, normal, bytes}});
        }
    }
    return shared = mesh;
}

}  // namespace fairgrove
