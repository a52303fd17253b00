#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

class DailyMissionService;

/// Shows the dot on the HUD's missions button while a milestone waits, whichever day's service is current.
class DailyMissionRedDotNotifier : public Component {
public:
    Node* redDot = nullptr;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { Unhook(); }

    void Hook(DailyMissionService& service);
    void Unhook();
    void Refresh();

    Ref<DailyMissionService> _svc;
};

}  // namespace fairgrove
