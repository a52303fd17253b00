#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

/// Gives every control a click sound, whenever it was made.
class GlobalUIButtonSfx : public Component {
public:
    /// A control whose node carries this stays silent.
    class NoClickSfx : public Component {};

    bool includeToggles = true;
    bool includeSliders = false;

private:
    void OnCreate() override;

    static inline Ref<GlobalUIButtonSfx> _instance;
};

}  // namespace fairgrove
