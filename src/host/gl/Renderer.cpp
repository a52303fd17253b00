#include "host/gl/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Input.h"
#include "engine/graphics/Lighting.h"

namespace fairgrove {

const RenderTarget& Renderer::Draw() {
    constexpr int kSamples = 4;
    const Vec2 screen = Screen::Get().size;
    if (!frame || frame->size != glm::ivec2(screen)) {
        multisampled.emplace(screen, kSamples);
        frame.emplace(screen, 0);
    }
    list.Collect();
    ui.Prepare(list.ui);
    stats = {};

    world.Draw(list, *multisampled, Lighting::Get().background);
    ui.Draw(list.ui.world, list.viewProjection);
    world.DrawFaded(list);
    multisampled->CopyTo(frame->framebuffer);

    // The interface smooths its own edges.
    glDisable(GL_DEPTH_TEST);
    ui.Draw(list.ui.worldOverlay, list.viewProjection);
    ui.Draw(list.ui.screen, glm::ortho(0.0f, screen.x, 0.0f, screen.y));
    return *frame;
}

}  // namespace fairgrove
