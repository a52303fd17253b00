#pragma once

#include <algorithm>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "game/foundation/records/ObjectName.h"
#include "game/foundation/records/Resources.h"

namespace fairgrove {

struct ImageData {
    ObjectName name;
    std::vector<Sprite> images;  ///< One for each variant.
};

struct ResourceTypeIcon {
    ResourceType type;
    Sprite sprite;
};

/// The pictures of the attractions and the icons of the resources.
class SelectionImages : public Component {
public:
    std::vector<ImageData> Images;
    std::vector<ResourceTypeIcon> iconsByType;

    // No sprite for what it does not have.
    Sprite IconOf(ResourceType type) const {
        const auto found = std::ranges::find(iconsByType, type, &ResourceTypeIcon::type);
        return found == iconsByType.end() ? Sprite() : found->sprite;
    }
    Sprite PictureOf(ObjectName kind, std::size_t variant) const {
        const auto found = std::ranges::find(Images, kind, &ImageData::name);
        return found == Images.end() || variant >= found->images.size() ? Sprite() : found->images[variant];
    }
};

}  // namespace fairgrove
