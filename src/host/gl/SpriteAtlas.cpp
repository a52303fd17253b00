/*
 * Fills the layers of an array texture with sprites, on demand. LayerOf looks a sprite up by name
 * and, the first time, gives it a layer, makes its pixels with LoadIcon or RenderPicture and
 * passes them to Upload, which builds the smaller levels on the CPU. Rendering a picture goes
 * through the shared WorldPass and changes GL's bindings, so sprites should be asked for before a
 * frame's own drawing starts.
 */
#include "host/gl/SpriteAtlas.h"

#include <SDL_image.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/graphics/Lighting.h"

namespace fairgrove {
namespace {

constexpr int kLayers = 160;
// The levels measure 256, 128, 64, 32 and 16 pixels a side.
constexpr int kLevels = 5;

// Averages each block of two by two pixels, channel by channel, so `size` must be even. With
// premultiplied colour, transparent pixels do not bleed into the edges.
std::vector<std::uint8_t> Halved(const std::vector<std::uint8_t>& pixels, int size) {
    std::vector<std::uint8_t> half;
    for (int y = 0; y < size; y += 2) {
        for (int i = 0; i < size * 2; ++i) {
            // Here i counts the bytes of an output row, and each output pixel steps over two
            // source pixels, or 8 bytes: i = 5 starts at byte 9, the green of source pixel 2.
            const std::uint8_t* corner = &pixels[y * size * 4 + i / 4 * 8 + i % 4];
            // Adding 2 rounds to the nearest: 1, 2, 2 and 2 give 2 rather than 1.
            half.push_back((corner[0] + corner[4] + corner[size * 4] + corner[size * 4 + 4] + 2) / 4);
        }
    }
    return half;
}

/// Frames `mesh` so that it just fits.
Mat4 Framing(const Mesh& mesh, Quat gaze, float zoom) {
    // The conjugate of a unit quaternion is its inverse, which turns the world into the viewer's
    // axes.
    const Mat4 turn = glm::mat4_cast(glm::conjugate(gaze));
    Vec3 low(1e9f), high(-1e9f);
    for (const Vertex& vertex : mesh.vertices) {
        const Vec3 point = turn * Vec4(vertex.position, 1);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const Vec3 center = (low + high) * 0.5f;
    // At a zoom of 1, a mesh 10 units across gets a view 10.4 wide, a small margin at the edges.
    const float half = std::max(high.x - low.x, high.y - low.y) * 0.52f / zoom;
    return glm::orthoLH_NO(center.x - half, center.x + half, center.y - half, center.y + half, low.z - 1,
                           high.z + 1) *
           turn;
}

}  // namespace

SpriteAtlas::SpriteAtlas(WorldPass& world) : world(world) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, kLevels, GL_RGBA8, kSize, kSize, kLayers);
    SetSampling(GL_TEXTURE_2D_ARRAY, GL_LINEAR_MIPMAP_NEAREST);
}

int SpriteAtlas::LayerOf(const Sprite& sprite) {
    // The size is read before the insertion, so new names get layers 0, 1, 2 and so on. Once the
    // layers run out, each further name overwrites the last one, 159.
    const auto [entry, isNew] = layers.try_emplace(sprite.name, std::min<int>(layers.size(), kLayers - 1));
    if (isNew && layers.size() > kLayers) Log::Error("The sprite atlas has no room for '{}'.", sprite.name);
    if (isNew) Upload(sprite.model ? RenderPicture(sprite) : LoadIcon(sprite.name), entry->second);
    return entry->second;
}

SpriteAtlas::Pixels SpriteAtlas::LoadIcon(const std::string& name) {
    Pixels pixels(4 * kSize * kSize);
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> image(nullptr, SDL_FreeSurface);
    if (const auto svg = Assets::Read("icons/" + name + ".svg")) {
        SDL_RWops* source = SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size()));
        image.reset(IMG_LoadSizedSVG_RW(source, kSize, kSize));
        SDL_RWclose(source);
    }
    if (!image || image->w != kSize || image->h != kSize) {
        Log::Warning("The icon '{}' cannot be loaded.", name);
        // The pixels are still all zero, so a missing icon shows as fully transparent.
        return pixels;
    }
    for (int y = 0; y < kSize; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(image->pixels) + (kSize - 1 - y) * image->pitch;
        // The index i | 3 is that of the pixel's alpha, so a colour of 200 at an alpha of 128 is
        // stored as 100.
        for (int i = 0; i < 4 * kSize; ++i)
            pixels[4 * kSize * y + i] = i % 4 == 3 ? row[i] : row[i] * row[i | 3] / 255;
    }
    return pixels;
}

SpriteAtlas::Pixels SpriteAtlas::RenderPicture(const Sprite& sprite) {
    const MeshPtr mesh = sprite.model().Bake();
    DrawList list;
    list.opaque = list.shadows = {{mesh}};
    list.viewProjection = Framing(*mesh, Euler(sprite.view.pitch, sprite.view.yaw, 0), sprite.view.zoom);
    // A zoom of 0.8 widens the sun's view to 1.3 times the mesh's larger extent.
    list.sunViewProjection = Framing(*mesh, LookRotation(-Lighting::Get().towardSun), 0.8f);

    // Drawing at twice the size and halving smooths the edges without multisampling, which
    // ReadPixels cannot handle.
    const RenderTarget target(glm::ivec2(2 * kSize), 0);
    world.Draw(list, target, {0, 0, 0, 0});
    return Halved(target.ReadPixels(), 2 * kSize);
}

void SpriteAtlas::Upload(Pixels pixels, int layer) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    for (int level = 0, size = kSize; level < kLevels; ++level, size /= 2) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, layer, size, size, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data());
        pixels = Halved(pixels, size);
    }
}

}  // namespace fairgrove
