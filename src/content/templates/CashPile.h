#pragma once

#include "game/entrance/cash/TicketCashPile.h"

namespace fairgrove {

/// A complete pile on a marked spot: its notes, trigger and label. `position`, and `source`, where the
/// notes fly in from, are in `parent`'s space, which must not be turned.
TicketCashPile& AddCashPile(Node& parent, Vec3 position, Vec3 source);
/// With the notes coming from just north of it.
inline TicketCashPile& AddCashPile(Node& parent, Vec3 position) {
    return AddCashPile(parent, position, position + Vec3(0, 1.2f, 2.6f));
}

}  // namespace fairgrove
