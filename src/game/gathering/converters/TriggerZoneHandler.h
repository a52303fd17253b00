#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

class IResourceConverter;

enum class TriggerType { Input, Output };

/// One of a machine's two zones: the input opens its panel, the output collects what it has made.
class TriggerZoneHandler : public Component {
public:
    explicit TriggerZoneHandler(TriggerType triggerType) : triggerType(triggerType) {}

    TriggerType triggerType;

    void SetMachine(IResourceConverter* value) { machine = value; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SetPlayerAtOutput(bool value);

    IResourceConverter* machine = nullptr;
};

}  // namespace fairgrove
