#pragma once

#include "game/foundation/boot/GameInstaller.h"

namespace fairgrove {

/// The entrance's record. Change it in place, then call SaveCounter.
inline TicketCounterData& SavedCounter() { return Saved().ticketCounterSO->ticketCounterData; }
inline void SaveCounter() { Saved().ticketCounterSO->SaveToJson(); }

}  // namespace fairgrove
