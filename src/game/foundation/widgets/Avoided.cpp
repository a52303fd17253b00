/*
 * Gathers the screen rectangles of registered interface parts and bodies, at most once a frame
 * unless something new is registered. Side, Band and Body add references to one registry, and Now
 * refreshes it for a camera and hands back the result, which Cuts can test a rectangle against.
 * Destroyed entries are dropped, while inactive ones stay registered but are left out of the
 * result.
 */
#include "game/foundation/widgets/Avoided.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace fairgrove {
namespace {

struct Tracked {
    Ref<Node> node;
    Vec3 size;
};

/// The box around the corners of a body's box on the screen.
Rect OnScreen(const Camera& camera, const Node& node, Vec3 size) {
    // Starts inside out, so that the first corner sets both limits.
    Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number pick the side along x, y and z: corner 5, binary 101, is
        // right, bottom and far in z. Width and depth are centred on the node while height rises
        // from it, so a size of 2, 3, 2 at the origin spans x -1 to 1 and y 0 to 3.
        const Vec3 at = node.Position() + Vec3((corner & 1 ? 0.5f : -0.5f) * size.x, corner & 2 ? size.y : 0,
                                               (corner & 4 ? 0.5f : -0.5f) * size.z);
        const Vec2 pixel = camera.WorldToScreen(at);
        rect.min = glm::min(rect.min, pixel);
        rect.max = glm::max(rect.max, pixel);
    }
    return rect;
}

struct Registry {
    std::vector<Ref<RectTransform>> sides, bands;
    std::vector<Tracked> bodies;
    std::int64_t frame = -1;
    Avoided::Shown shown;

    void Refresh(const Camera& camera) {
        // The exchange stores the current frame and gives back the previous one, so a second call
        // in a frame stops here. The bodies then stay as the first caller's camera saw them.
        if (std::exchange(frame, Time::Frame()) == Time::Frame()) return;
        const auto find = [](std::vector<Ref<RectTransform>>& all, std::vector<Rect>& rects) {
            // Destroyed entries go first, because the loop below uses each pointer without a test.
            std::erase_if(all, [](const Ref<RectTransform>& each) { return !each; });
            rects.clear();
            for (const RectTransform* each : all) {
                if (each->GetNode().IsActiveInHierarchy()) rects.push_back(each->ScreenRect());
            }
        };
        find(sides, shown.sides);
        find(bands, shown.bands);
        std::erase_if(bodies, [](const Tracked& each) { return !each.node; });
        shown.bodies.clear();
        for (const Tracked& each : bodies) {
            if (each.node->IsActiveInHierarchy())
                shown.bodies.push_back(OnScreen(camera, *each.node, each.size));
        }
    }
};

Registry& TheRegistry() { return AppLocal<Registry>(); }

}  // namespace

void Avoided::Side(RectTransform& rect) {
    TheRegistry().sides.emplace_back(&rect);
    // No frame has the number -1, so the next Now gathers again even if it already did in this
    // frame.
    TheRegistry().frame = -1;
}

void Avoided::Band(RectTransform& rect) {
    TheRegistry().bands.emplace_back(&rect);
    TheRegistry().frame = -1;
}

void Avoided::Body(Node& body, Vec3 size) {
    TheRegistry().bodies.push_back({&body, size});
    TheRegistry().frame = -1;
}

// True when the rectangle runs past the screen or a side or band covers part of it. One that lies
// wholly inside a cover is not cut by that cover, and bodies are not considered.
bool Avoided::Shown::Cuts(const Rect& seen, Vec2 screen) const {
    const auto cuts = [&seen](const Rect& cover) { return cover.Overlaps(seen) && !cover.Contains(seen); };
    return !Rect{Vec2(0), screen}.Contains(seen) || std::ranges::any_of(sides, cuts) ||
           std::ranges::any_of(bands, cuts);
}

const Avoided::Shown& Avoided::Now(const Camera& camera) {
    TheRegistry().Refresh(camera);
    // The reference leads to the registry's own result, which a later refresh overwrites, so copy
    // whatever must outlast the frame.
    return TheRegistry().shown;
}

}  // namespace fairgrove
