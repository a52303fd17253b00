/*
 * Works out rectangles from anchors, and converts between them and the screen. Sizes are computed
 * on demand up through the ancestors, while positions are written to the nodes by LayOut, which
 * goes from parent to child. So the size queries need no layout, but whatever reads a node's
 * transform depends on the last one. Around therefore lays out the canvas first; ScreenToLocal
 * does not.
 */
#include "engine/ui/RectTransform.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace fairgrove {
namespace {

template <class Project>
Rect Around(const RectTransform& rect, Project project) {
    if (Canvas* canvas = rect.GetCanvas()) canvas->LayOut();
    const auto [min, max] = rect.LocalRect();
    Rect around{Vec2(1e9f), Vec2(-1e9f)};
    // All four corners are needed, since a turned rectangle can reach furthest at any of them.
    for (const Vec2 corner : {min, max, Vec2(min.x, max.y), Vec2(max.x, min.y)}) {
        const Vec2 point = project(rect.GetNode().TransformPoint({corner, 0}));
        around = {glm::min(around.min, point), glm::max(around.max, point)};
    }
    return around;
}

}  // namespace

// The canvas's own rectangle ends the chain. Any other must have a parent node, which is read
// without a check.
RectTransform* RectTransform::ParentRect() const {
    return GetNode().Get<Canvas>() ? nullptr : GetNode().Parent()->Get<RectTransform>();
}

Rect RectTransform::RectWithin(const Rect* parentRect) const {
    // Anchors from 0 to 1 in a parent 400 wide with a sizeDelta of -20 give 380. Without a parent
    // only sizeDelta counts.
    const Vec2 size = sizeDelta + (parentRect ? parentRect->Size() * (anchorMax - anchorMin) : Vec2(0));
    return {-pivot * size, (1.0f - pivot) * size};
}

Rect RectTransform::LocalRect() const {
    // Equal anchors take nothing from the parent's size, so the walk up can stop here.
    const RectTransform* parent = anchorMin == anchorMax ? nullptr : ParentRect();
    const Rect parentRect = parent ? parent->LocalRect() : Rect{};
    return RectWithin(&parentRect);
}

Vec2 RectTransform::Size() const { return LocalRect().Size(); }

// The part between the anchors is fixed, so adding the difference to sizeDelta gives exactly the
// size asked for.
void RectTransform::SetSize(Vec2 size) { sizeDelta += size - Size(); }

Vec2 RectTransform::PreferredSize() const {
    const auto* group = GetNode().Get<LayoutGroup>();
    const auto* text = GetNode().Get<Text>();
    // The group goes before the text when a node has both.
    const Vec2 wanted = group ? group->PreferredSize() : text ? text->PreferredSize() : Size();
    return {preferredSize.x > 0 ? preferredSize.x : wanted.x,
            preferredSize.y > 0 ? preferredSize.y : wanted.y};
}

void RectTransform::RebuildLayout() {
    const RectTransform* parent = ParentRect();
    const Rect parentRect = parent ? parent->LocalRect() : Rect{};
    LayOut(parent ? &parentRect : nullptr);
}

void RectTransform::LayOut(const Rect* parentRect) {
    if (auto* group = GetNode().Get<LayoutGroup>()) {
        const Vec2 size = Size(),
                   wanted = group->fitWidth || group->fitHeight ? group->PreferredSize() : size;
        // The group must take its fitted size before it places children, because their spare room
        // is shared out from that size.
        SetSize({group->fitWidth ? wanted.x : size.x, group->fitHeight ? wanted.y : size.y});
        group->PlaceChildren();
    }
    if (parentRect) {
        // For stretched anchors the pivot picks the point between them: anchors 0 and 1 with pivot
        // 0.5 give the parent's middle.
        const Vec2 anchor = parentRect->min + parentRect->Size() * glm::mix(anchorMin, anchorMax, pivot);
        GetNode().SetLocalPosition({anchor + anchoredPosition, 0});
    }
    // Taken only now, so that the children see the size after fitting. They come after their
    // parent because a LayoutGroup has just written their anchors and sizes.
    const Rect own = RectWithin(parentRect);
    for (const Node* child : GetNode().Children()) {
        if (auto* rect = child->IsActive() ? child->Get<RectTransform>() : nullptr) rect->LayOut(&own);
    }
}

Canvas* RectTransform::GetCanvas() const { return GetNode().GetInParents<Canvas>(); }

Rect RectTransform::ScreenRect() const {
    return Around(
        *this, [canvas = GetCanvas()](Vec3 point) { return canvas ? canvas->ToScreen(point) : Vec2(point); });
}

Rect RectTransform::RectIn(const RectTransform& other) const {
    return Around(*this, [&other](Vec3 point) { return Vec2(other.GetNode().InverseTransformPoint(point)); });
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 pixel) const {
    const Node& node = GetNode();
    const auto ray = GetCanvas() ? GetCanvas()->RayThrough(pixel) : std::nullopt;
    const float approach = ray ? glm::dot(ray->direction, node.Forward()) : 0;
    // A ray along the plane never meets it, and a rectangle scaled to nothing has no inverse.
    if (std::abs(approach) < 1e-4f || node.Scale().x * node.Scale().y == 0) return std::nullopt;
    // The distance along the ray to the rectangle's plane; below zero the plane lies behind the
    // ray's start.
    const float distance = glm::dot(node.Position() - ray->origin, node.Forward()) / approach;
    if (distance < 0) return std::nullopt;
    return Vec2(node.InverseTransformPoint(ray->origin + ray->direction * distance));
}

bool RectTransform::ContainsScreenPoint(Vec2 pixel) const {
    const auto local = ScreenToLocal(pixel);
    return local && LocalRect().Contains(*local);
}

Vec2 ScreenPointOf(const Node& node) {
    if (const auto* rect = node.Get<RectTransform>()) return rect->ScreenRect().Center();
    return Camera::Main() ? Vec2(Camera::Main()->WorldToScreen(node.Position())) : Vec2(0);
}

}  // namespace fairgrove
