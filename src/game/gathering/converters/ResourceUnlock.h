#pragma once

#include "game/attractions/funding/PayingZone.h"

namespace fairgrove {

class Machine;
struct ConverterResources;

/// The zone where a machine is paid for.
class ResourceUnlock : public PayingZone {
public:
    Machine* machine = nullptr;

    /// The record must outlive the zone.
    void SetData(ConverterResources& record);

private:
    void OnFunded() override;

    ConverterResources* converter = nullptr;
};

}  // namespace fairgrove
