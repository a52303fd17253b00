/*
 * Applies a timed boost to the player's speed and stores its multiplier along with the state that
 * the base class keeps.
 */
#include "game/monetisation/boosters/SpeedBoostController.h"

#include "engine/core/WallClock.h"
#include "engine/storage/Prefs.h"
#include "game/gathering/player/PlayerController.h"

namespace fairgrove {

void SpeedBoostController::ActivateOrExtend(int seconds) {
    if (extendIfReused || !IsActive(WallClock::NowUnix())) Extend(seconds);
}

void SpeedBoostController::Apply(bool on) {
    if (player) player->SetSpeedBoost(on ? boostMultiplier : 1);
}

void SpeedBoostController::SaveState(bool active) {
    // Written before the base call, so that the flush there comes after this key as well.
    Prefs::SetFloat(KeyMult, active ? boostMultiplier : 1);
    TimedBooster::SaveState(active);
}

}  // namespace fairgrove
