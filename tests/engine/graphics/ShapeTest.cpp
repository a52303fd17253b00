/*
 * Checks generated shapes by measuring them instead of comparing stored vertices. Signed volume
 * shows whether faces point outward and sizes are right, and matching each edge with its reverse
 * shows whether the surface is closed. The later tests bake shapes into meshes, to check when
 * meshes are shared and whether a transformed copy keeps its winding and normals.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Model.h"
#include "engine/scene/App.h"

namespace fairgrove {
namespace {

/// Negative when the faces point inward.
float Volume(const Shape& shape) {
    // Each triangle spans a tetrahedron with the origin, of signed volume a·(b×c)/6. In a closed
    // shape the parts outside the solid cancel, so it need not contain the origin. Corners
    // (1,0,0), (0,1,0), (0,0,1) give 1/6.
    float volume = 0;
    for (std::size_t i = 0; i < shape.corners.size(); i += 3)
        volume += glm::dot(shape.corners[i], glm::cross(shape.corners[i + 1], shape.corners[i + 2])) / 6;
    return volume;
}

/// Edges that no neighbour runs the other way: the rims of holes, and of faces that are turned over.
int OpenEdges(const Shape& shape) {
    const std::size_t count = shape.corners.size();
    const auto edge = [&](std::size_t i) {
        // Runs from corner i to the next one in the same triangle, wrapping at its end: for i = 5
        // the triangle starts at 3 and (5 + 1) % 3 is 0, so the edge goes from 5 to 3.
        return std::pair(shape.corners[i], shape.corners[i / 3 * 3 + (i + 1) % 3]);
    };
    // Neighbouring triangles store their own copies of a corner, which may differ by rounding.
    const auto meet = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-4f; };
    int open = 0;
    for (std::size_t i = 0; i < count; ++i) {
        bool matched = false;
        for (std::size_t j = 0; j < count && !matched; ++j)
            matched = meet(edge(i).first, edge(j).second) && meet(edge(i).second, edge(j).first);
        open += !matched;
    }
    return open;
}

TEST(Shape, SolidsAreClosedAndFaceOutward) {
    const std::vector<Vec2> letterL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The line between two of its corners runs through the notch.
    const std::vector<Vec2> notched{{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}};
    // The bevelled box is 8 less twelve prisms of 0.045 × 1.4 and eight corner pieces of 0.0225,
    // about 7.06. The mirrored box must keep a positive volume, so Scaled has to turn its
    // triangles over.
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } solids[] = {
        {"box", Box(1, 2, 3), 6},
        {"bevelled box", Box(2, 2, 2, 0.3f), 7.06f},
        {"mirrored box", Box(1, 2, 3).Scaled(-1, 1, 1), 6},
        {"cylinder", Cylinder(1, 2, 24, 0.05f), 2 * kPi},
        {"cone", Cone(1, 3, 24), kPi},
        {"ball", Ball(1, 24), 4 * kPi / 3},
        {"dome", Dome(1, 24), 2 * kPi / 3},
        {"lump", Lump(1, 5), Volume(Ball(1, 7))},
        {"torus", Torus(2, 0.5f, 24, 20), kPi * kPi},
        {"concave outline", Extrude(letterL, 2), 6},
        {"clockwise outline", Extrude({letterL.rbegin(), letterL.rend()}, 2), 6},
        {"notched outline", Extrude(notched, 1), 3},
        {"upright rod", Rod({0, 0, 0}, {0, 2, 0}, 1, 24), 2 * kPi},
        {"slanted rod", Rod({1, 1, 1}, {4, -3, 1}, 1, 24), 5 * kPi},
    };
    for (const auto& [name, shape, volume] : solids) {
        EXPECT_EQ(OpenEdges(shape), 0) << name;
        // The 5% leaves room for flat facets inside a round surface: a 24-sided circle has about
        // 1% less area than a true one.
        EXPECT_NEAR(Volume(shape), volume, volume * 0.05f) << name;
    }
}

TEST(Shape, AnOutlineIsCappedWithoutOverlap) {
    // Each corner in turn comes first, because that decides which ears are tried.
    std::vector<Vec2> outline{{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}};
    for (std::size_t turn = 0; turn < outline.size(); ++turn) {
        std::rotate(outline.begin(), outline.begin() + 1, outline.end());
        const std::vector<Vec3> corners = Extrude(outline, 1).corners;
        // Taking only the z part of each cross product leaves out the side walls. The absolute
        // value makes overlapping triangles add up instead of cancelling, so anything above the
        // two caps of area 3 shows an overlap.
        float area = 0;
        for (std::size_t i = 0; i < corners.size(); i += 3)
            area += std::abs(glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]).z) / 2;
        EXPECT_NEAR(area, 2 * 3, 1e-4f) << turn;
    }
}

TEST(Shape, ATubeKeepsItsGirthRoundAnUprightHoop) {
    std::vector<Vec3> hoop;
    for (int i = 0; i < 24; ++i) hoop.push_back(Euler(0, 0, 15.0f * i + 4) * kUp * 5.0f);
    const Shape tube = Tube(hoop, 0.2f, 5, true);
    for (std::size_t i = 0; i < tube.corners.size(); i += 3) {
        const Vec3 a = tube.corners[i], b = tube.corners[i + 1], c = tube.corners[i + 2];
        // The tube's axis runs along chords of the hoop, whose middles lie at 5·cos 7.5°, about
        // 4.96. A facet of a five-sided tube of radius 0.2 should be 0.2·cos 36°, about 0.16, from
        // that axis, and a pinched or twisted stretch would come closer.
        const Vec3 middle = (a + b + c) / 3.0f, axis = Normalized({middle.x, middle.y, 0}) * 4.96f;
        ASSERT_GT(glm::dot(Normalized(glm::cross(b - a, c - a)), middle - axis), 0.12f) << i / 3;
    }
}

TEST(Model, OnlyEqualModelsShareAMesh) {
    const App app;
    constexpr Color kRed{1, 0, 0};
    const MeshPtr mesh = Model().Add(Ball(1), kRed).Bake();
    EXPECT_EQ(Model().Add(Ball(1), kRed).Bake(), mesh);
    // Each of these differs from the first model in one respect: colour, glow or a shift of 0.01.
    EXPECT_NE(Model().Add(Ball(1), kWhite).Bake(), mesh);
    EXPECT_NE(Model().AddGlowing(Ball(1), kRed).Bake(), mesh);
    EXPECT_NE(Model().Add(Ball(1), kRed).At(0, 0.01f, 0).Bake(), mesh);
}

TEST(Mesh, ACopyStillFacesOutwardWhenSquashedAndMirrored) {
    const App app;
    Mesh copy;
    // The scale has a negative determinant, which reverses the winding, and it is uneven, so
    // normals turned by the plain matrix would no longer stand upright on the surface.
    copy.Append(*Model().Add(Ball(1), kWhite).Bake(), Mat4(glm::mat3({-3, 0, 0}, {0, 0.5f, 0}, {0, 0, 1})));
    for (std::size_t i = 0; i < copy.indices.size(); i += 3) {
        const auto corner = [&](int n) { return copy.vertices[copy.indices[i + n]]; };
        const Vec3 a = corner(0).position;
        const Vec3 outward = Normalized(glm::cross(corner(1).position - a, corner(2).position - a));
        ASSERT_GT(glm::dot(outward, a), 0);
        ASSERT_GT(glm::dot(outward, Normalized(corner(0).normal)), 0.99f);
    }
}

}  // namespace
}  // namespace fairgrove
