#include "host/gl/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/Camera.h"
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

    const Color background = Lighting::Get().background;
    if (Camera::Main()) {
        world.Draw(list, *multisampled, background);
        ui.Draw(list.ui.world, list.viewProjection);
        world.DrawFaded(list);
        multisampled->CopyTo(frame->framebuffer);
    } else {
        // A screen with no world behind it, such as the boot screen, is spared the shadows and the smoothing,
        // which a software renderer spends much of its frame on.
        frame->Bind();
        glClearColor(background.r, background.g, background.b, background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // The interface smooths its own edges.
    glDisable(GL_DEPTH_TEST);
    ui.Draw(list.ui.worldOverlay, list.viewProjection);
    ui.Draw(list.ui.screen, glm::ortho(0.0f, screen.x, 0.0f, screen.y));
    return *frame;
}

}  // namespace fairgrove
