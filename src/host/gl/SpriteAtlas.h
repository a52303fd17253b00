#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "host/gl/WorldPass.h"

namespace fairgrove {

/// The icons and pictures, one to a layer of an array texture, each made when it is first needed.
class SpriteAtlas {
public:
    static constexpr int kSize = 256;

    explicit SpriteAtlas(WorldPass& world);

    /// May draw, and so disturbs the bound framebuffer.
    int LayerOf(const Sprite& sprite);

    const GlTexture texture;

private:
    using Pixels = std::vector<std::uint8_t>;  ///< Premultiplied RGBA, the bottom row first.

    static Pixels LoadIcon(const std::string& name);
    Pixels RenderPicture(const Sprite& sprite);
    void Upload(Pixels pixels, int layer);

    WorldPass& world;
    std::map<std::string, int> layers;
};

}  // namespace fairgrove
