#pragma once

#include <map>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "game/foundation/records/PlayerUpgradeData.h"

namespace fairgrove {

class Image;
class Text;

/// One step in the upgrade window.
class UpgradeSlotUI : public Component {
public:
    struct Icons {
        Sprite small, large;
    };

    Text* titleText = nullptr;
    Text* valueText = nullptr;
    Text* descriptionText = nullptr;
    Node* glowActiveHolder = nullptr;  ///< Marks the next step.
    Node* lockIcon = nullptr;          ///< Marks those after it.
    Image* smallIcon = nullptr;
    Image* GlowLargeIcon = nullptr;
    Image* DiamondImage = nullptr;
    Sprite DiamondDefault, DiamondActive;
    std::map<UpgradeType, Icons> icons;

    void Setup(const UpgradeItem& item, int index, int nextIndex);
};

}  // namespace fairgrove
