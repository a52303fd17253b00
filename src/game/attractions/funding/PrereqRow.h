#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/records/Resources.h"

namespace fairgrove {

class Image;
class Text;

/// One line of a cost: its icon and how much is still missing.
class PrereqRow : public Component {
public:
    Image* icon = nullptr;
    Text* amount = nullptr;

    void Init(ResourceType type, int cost);
    void SetRemaining(int remaining);
};

}  // namespace fairgrove
