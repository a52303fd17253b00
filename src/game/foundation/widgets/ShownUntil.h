#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace fairgrove {

/// Switches its node off for good once what it stands in for has arrived.
class ShownUntil : public Component {
public:
    explicit ShownUntil(std::function<bool()> hasArrived) : hasArrived(std::move(hasArrived)) {}

private:
    void OnLateUpdate() override {
        if (hasArrived()) GetNode().SetActive(false);
    }

    std::function<bool()> hasArrived;
};

}  // namespace fairgrove
