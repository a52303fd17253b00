#include "game/foundation/widgets/KeepOnScreen.h"

#include <limits>

#include "engine/camera/Camera.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace fairgrove {
namespace {

constexpr float kMargin = 10;
/// How near a body comes, in the panel's units, before a faded rectangle begins to fade, so that it has
/// gone by the time that the body reaches it.
constexpr float kBodyMargin = 60;
constexpr float kFadeSeconds = 0.1f;

struct Body {
    Ref<Node> node;
    Vec3 size;
};

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The box around the corners of a body's box on the screen.
Rect OnScreen(const Camera& camera, const Node& node, Vec3 size) {
    Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at = node.Position() + Vec3((corner & 1 ? 0.5f : -0.5f) * size.x, corner & 2 ? size.y : 0,
                                               (corner & 4 ? 0.5f : -0.5f) * size.z);
        const Vec2 pixel = camera.WorldToScreen(at);
        rect.min = glm::min(rect.min, pixel);
        rect.max = glm::max(rect.max, pixel);
    }
    return rect;
}

/// What world panels keep clear of, and where each shown one is this frame: finding that lays out a
/// whole screen canvas, so it is done once a frame rather than once a panel.
struct Avoided {
    std::vector<Ref<RectTransform>> sides, bands;
    std::vector<Body> bodies;
    std::int64_t frame = -1;
    std::vector<Rect> shownSides, shownBands, shownBodies;

    void Refresh(const Camera& camera) {
        if (std::exchange(frame, Time::Frame()) == Time::Frame()) return;
        const auto shown = [](std::vector<Ref<RectTransform>>& all, std::vector<Rect>& rects) {
            std::erase_if(all, [](const Ref<RectTransform>& each) { return !each; });
            rects.clear();
            for (const RectTransform* each : all) {
                if (each->GetNode().IsActiveInHierarchy()) rects.push_back(each->ScreenRect());
            }
        };
        shown(sides, shownSides);
        shown(bands, shownBands);
        std::erase_if(bodies, [](const Body& each) { return !each.node; });
        shownBodies.clear();
        for (const Body& each : bodies) {
            if (each.node->IsActiveInHierarchy())
                shownBodies.push_back(OnScreen(camera, *each.node, each.size));
        }
    }
};

Avoided& TheAvoided() { return AppLocal<Avoided>(); }

/// The slide, within [lowest, highest] if that range is not empty and in its middle if it is, nearest 0.
float Slide(float lowest, float highest) {
    return lowest <= highest ? glm::clamp(0.0f, lowest, highest) : (lowest + highest) / 2;
}

}  // namespace

void KeepOnScreen::Avoid(RectTransform& rect) {
    TheAvoided().sides.emplace_back(&rect);
    TheAvoided().frame = -1;
}

void KeepOnScreen::AvoidBand(RectTransform& rect) {
    TheAvoided().bands.emplace_back(&rect);
    TheAvoided().frame = -1;
}

void KeepOnScreen::AvoidBody(Node& body, Vec3 size) {
    TheAvoided().bodies.push_back({&body, size});
    TheAvoided().frame = -1;
}

void KeepOnScreen::OnLateUpdate() {
    constexpr float kProbe = 100, kUnbounded = std::numeric_limits<float>::max();
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Node& panel = *GetNode().Parent();
    const float middle = camera->WorldToScreen(panel.Position()).x;
    const float pixelsPerUnit =
        (camera->WorldToScreen(panel.TransformPoint(kRight * kProbe)).x - middle) / kProbe;
    if (pixelsPerUnit <= 0) return;
    Avoided& avoided = TheAvoided();
    avoided.Refresh(*camera);
    const Vec2 screen = Screen::Get().size;

    // Up or down first, out from under a band across its width, if it can come out; a rectangle that cannot
    // tucks in under the band instead, rather than show its end beside it.
    RectTransform& rect = *GetNode().Get<RectTransform>();
    Rect seen = rect.ScreenRect();
    seen.min.y -= lifted * pixelsPerUnit;
    seen.max.y -= lifted * pixelsPerUnit;
    float floor = -kUnbounded, ceiling = kUnbounded;
    const Rect* cover = nullptr;
    for (const Rect& band : avoided.shownBands) {
        if (band.max.x <= seen.min.x || band.min.x >= seen.max.x) continue;
        if (band.Center().y < screen.y / 2) {
            floor = std::max(floor, band.max.y);
        } else {
            ceiling = std::min(ceiling, band.min.y);
        }
        if (band.min.y <= seen.min.y && band.max.y >= seen.max.y) cover = &band;
    }
    const float margin = kMargin * pixelsPerUnit;
    float rise = Slide(floor + margin - seen.min.y, ceiling - margin - seen.max.y) / pixelsPerUnit;
    if (std::abs(rise) > lift.value_or(rect.Size().y + kMargin)) rise = 0;
    if (rise != 0) cover = nullptr;
    rect.anchoredPosition.y += rise - lifted;
    for (Node* follower : followers) follower->Get<RectTransform>()->anchoredPosition.y += rise - lifted;
    lifted = rise;
    seen.min.y += rise * pixelsPerUnit;
    seen.max.y += rise * pixelsPerUnit;

    // Then sideways, clear of the edges and of what stands beside it at its height, or within the band it
    // is tucked under.
    float left = cover ? cover->min.x : 0, right = cover ? cover->max.x : screen.x;
    for (const Rect& beside : avoided.shownSides) {
        if (cover || beside.max.y <= seen.min.y || beside.min.y >= seen.max.y) continue;
        if (beside.Center().x < screen.x / 2) {
            left = std::max(left, beside.max.x);
        } else {
            right = std::min(right, beside.min.x);
        }
    }
    // Where its middle may go; in the middle of the gap when the gap is too narrow for it.
    const float half = (rect.PreferredSize().x / 2 + (cover ? 0 : kMargin)) * pixelsPerUnit;
    const float wanted = Slide(left + half - middle, right - half - middle) / pixelsPerUnit;
    const float slide = glm::clamp(wanted, -reach, reach);
    seen.min.x += (slide - rect.anchoredPosition.x) * pixelsPerUnit;
    seen.max.x += (slide - rect.anchoredPosition.x) * pixelsPerUnit;
    rect.anchoredPosition.x = slide;
    for (Node* follower : followers)
        follower->Get<RectTransform>()->anchoredPosition.x = slide - glm::clamp(slide, -slack, slack);
    if (fader) Fade(seen, pixelsPerUnit, slide != wanted);
}

void KeepOnScreen::Fade(const Rect& seen, float pixelsPerUnit, bool stuck) {
    const float margin = kBodyMargin * pixelsPerUnit;
    bool covers = stuck, near = false;
    for (const Rect& body : TheAvoided().shownBodies) {
        covers = covers || Overlap(seen, body);
        near = near || Overlap(seen, {body.min - margin, body.max + margin});
    }
    fader->alpha = covers ? 0 : Clamp01(fader->alpha + (near ? -1 : 1) * Time::Delta() / kFadeSeconds);
}

}  // namespace fairgrove
