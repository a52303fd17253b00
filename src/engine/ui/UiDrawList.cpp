/*
 * Sorts the visible canvases into three quad layers, keeping the draw order within each. A canvas
 * is laid out before it is painted, and without a main camera only screen canvases remain. The
 * painter gets the parent's matrix because it applies the canvas node's own transform itself.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/camera/Camera.h"
#include "engine/graphics/Frustum.h"
#include "engine/ui/UiPainter.h"

namespace fairgrove {
namespace {

bool IsInView(const Canvas& canvas, const Frustum& view) {
    constexpr float kOverhang = 2;  // Metres by which children may reach beyond their canvas.
    // Half the diagonal covers the canvas however it is turned: 3 by 4 at scale 1 gives 5 / 2 + 2
    // = 4.5.
    const float reach =
        glm::length(RectOf(canvas).sizeDelta) * std::abs(canvas.GetNode().Scale().x) / 2 + kOverhang;
    return view.Touches({canvas.GetNode().Position(), Vec3(reach)});
}

}  // namespace

void UiDrawList::Collect() {
    for (auto* layer : {&world, &worldOverlay, &screen}) layer->clear();
    const Camera* camera = Camera::Main();
    const std::optional<Frustum> view =
        camera ? std::optional(Frustum(camera->Projection() * camera->View())) : std::nullopt;
    for (Canvas* canvas : Canvas::InDrawOrder()) {
        if (canvas->mode != Canvas::Mode::Screen && !(view && IsInView(*canvas, *view))) continue;
        canvas->LayOut();
        auto& layer = canvas->mode == Canvas::Mode::Screen  ? screen
                      : canvas->mode == Canvas::Mode::World ? world
                                                            : worldOverlay;
        UiPainter(layer).Paint(canvas->GetNode(), canvas->GetNode().Parent()->WorldMatrix());
    }
}

}  // namespace fairgrove
