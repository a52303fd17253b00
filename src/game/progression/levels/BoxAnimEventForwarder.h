#pragma once

#include "game/progression/levels/XPUIController.h"

namespace fairgrove {

/// Passes the reward box's animation event on to its window.
class BoxAnimEventForwarder : public Component {
public:
    XPUIController* ui = nullptr;

    void OnBoxOpened() const {
        if (ui) ui->OnBoxOpened();
    }
};

}  // namespace fairgrove
