#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/widgets/IWorldButtonReceiver.h"

namespace fairgrove {

/// Passes a tap on its node, on a tappable collider or on a Button, to the receiver that owns it.
class WorldSpaceButton : public Component {
public:
    Component* explicitReceiver = nullptr;  ///< Without one, the nearest among the parents.
    bool isCoin = false;                    ///< Otherwise it is the advert button.

private:
    void OnCreate() override;
    void OnTap() override;

    IWorldButtonReceiver* receiver = nullptr;
};

}  // namespace fairgrove
