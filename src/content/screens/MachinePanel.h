#pragma once

#include "engine/scene/Node.h"
#include "game/foundation/records/Resources.h"

namespace fairgrove {

class UIConverterController;

/// A machine's panel, hidden at first. It floats above a player who stands at `inputZone`, clear of the HUD.
UIConverterController& AddMachinePanel(Node& parent, Vec3 inputZone, ResourceType input, ResourceType output);

}  // namespace fairgrove
