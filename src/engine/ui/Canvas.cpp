/*
 * Keeps a roster of the enabled canvases, sorts them for drawing, fits screen canvases to the
 * display and converts between pixels and canvas space. World canvases need the main camera for
 * that, while in screen canvases pixels are the world space.
 */
#include "engine/ui/Canvas.h"

#include <tuple>

#include "engine/camera/Camera.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Input.h"
#include "engine/core/Roster.h"
#include "engine/ui/TouchRouter.h"

namespace fairgrove {
namespace {

Roster<Canvas>& Enabled() { return AppLocal<Roster<Canvas>>(); }

}  // namespace

std::vector<Canvas*> Canvas::InDrawOrder() {
    // Each key is worked out once, not at every comparison.
    using Key = std::tuple<bool, Mode, int, float>;
    std::vector<std::pair<Key, Canvas*>> keyed;
    const Vec3 eye = Camera::Main() ? Camera::Main()->GetNode().Position() : Vec3(0);
    Enabled().ForEach([&keyed, eye](Canvas& canvas) {
        const bool onScreen = canvas.mode == Mode::Screen;
        // `onScreen` leads because Mode::Screen is the lowest mode and would otherwise be drawn
        // first. Distances are negated to put the farthest first: 5 and 3 become -25 and -9.
        keyed.emplace_back(Key(onScreen, canvas.mode, canvas.sortOrder,
                               onScreen ? 0 : -LengthSquared(canvas.GetNode().Position() - eye)),
                           &canvas);
    });
    std::ranges::stable_sort(keyed, {}, &std::pair<Key, Canvas*>::first);
    std::vector<Canvas*> canvases;
    canvases.reserve(keyed.size());
    for (const auto& [key, canvas] : keyed) canvases.push_back(canvas);
    return canvases;
}

void Canvas::OnEnable() {
    Enabled().Add(this);
    TouchRouter::Get();
    if (mode == Mode::Screen) FitToScreen();
}

void Canvas::OnDisable() { Enabled().Remove(this); }

void Canvas::LayOut() {
    if (mode == Mode::Screen) FitToScreen();
    RectOf(*this).RebuildLayout();
}

void Canvas::FitToScreen() {
    const Vec2 screen = Screen::Get().size, ratio = screen / referenceResolution;
    // Blends the two ratios. For 1080 by 2400 they are 1 and 1.25, so matching the width gives a
    // canvas of 1080 by 2400 units, and the height 864 by 1920.
    const float scale = std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
    GetNode().SetLocalScale(scale).SetLocalPosition({screen * 0.5f, 0});
    RectOf(*this).sizeDelta = screen / scale;
}

Vec2 Canvas::ToScreen(Vec3 point) const {
    return mode == Mode::Screen || !Camera::Main() ? point : Camera::Main()->WorldToScreen(point);
}

std::optional<Ray> Canvas::RayThrough(Vec2 pixel) const {
    if (mode == Mode::Screen) return Ray{{pixel, -1}, kForward};
    // Without a main camera there is no ray, so callers must handle an empty result.
    return Camera::Main() ? std::optional(Camera::Main()->ScreenToRay(pixel)) : std::nullopt;
}

}  // namespace fairgrove
