/*
 * Places a pooled note and resets it, since collecting leaves it flagged and shrunk.
 */
#include "game/entrance/cash/CashPool.h"

namespace fairgrove {

CollectableCash& CashPool::GetCash(Vec3 position) {
    CollectableCash& note = cashPool->Get();
    note.GetNode().SetPose({position});
    note.ResetCash();
    return note;
}

}  // namespace fairgrove
