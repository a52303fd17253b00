#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

class HelperAgent;
class Text;

/// Counts a gatherer's time down over its head.
class HelperTimerUI : public Component {
public:
    Text* label = nullptr;          ///< On a node below this one, which is switched on and off.
    HelperAgent* helper = nullptr;  ///< The nearest above unless set.
    bool hideWhenInactive = true;

private:
    void OnCreate() override;
    void OnUpdate() override;

    int shownSeconds = -1;
};

}  // namespace fairgrove
