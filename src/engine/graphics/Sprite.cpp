/*
 * Both factories fill in a name and leave `shape` empty; an icon is a picture with no model
 * function.
 */
#include "engine/graphics/Sprite.h"

namespace fairgrove {

Sprite Sprite::Icon(std::string name) { return Picture(std::move(name), nullptr); }

Sprite Sprite::Picture(std::string name, std::function<Model()> model, PictureView view) {
    Sprite sprite;
    sprite.name = std::move(name);
    sprite.model = std::move(model);
    sprite.view = view;
    return sprite;
}

}  // namespace fairgrove
