#pragma once

namespace fairgrove {

/// The owner of buttons that stand in the world.
class IWorldButtonReceiver {
public:
    virtual ~IWorldButtonReceiver() = default;
    virtual void OnCoinBuyButtonPressed() = 0;
    virtual void OnAdButtonPressed() = 0;
};

}  // namespace fairgrove
