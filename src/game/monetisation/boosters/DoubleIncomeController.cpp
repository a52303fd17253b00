/*
 * Drives the income multiplier for a timed or a permanent boost. The permanent flag is read first
 * and wins: while it is set, a timed activation only applies the permanent state again.
 */
#include "game/monetisation/boosters/DoubleIncomeController.h"

#include "engine/storage/Prefs.h"
#include "game/foundation/wallet/BoostRuntime.h"
#include "game/monetisation/boosters/WorldSpaceSpeedBoostView.h"

namespace fairgrove {

void DoubleIncomeController::LoadAndResume() {
    _permanent = Prefs::GetInt(KeyPermanent) == 1;
    if (_permanent) return MakePermanentActiveUIAndBoost();
    // With no stored boost to run on, the multiplier is set to 1 explicitly.
    if (!Resume()) Apply(false);
}

void DoubleIncomeController::Apply(bool on) { BoostRuntime::SetIncomeMultiplier(on ? incomeMultiplier : 1); }

void DoubleIncomeController::ActivateTimed(int seconds) {
    _permanent ? MakePermanentActiveUIAndBoost() : Extend(seconds);
}

void DoubleIncomeController::MakePermanent() {
    _permanent = true;
    Prefs::SetInt(KeyPermanent, 1);
    MakePermanentActiveUIAndBoost();
}

void DoubleIncomeController::MakePermanentActiveUIAndBoost() {
    Apply(true);
    SaveState(false);
    // A countdown left running would call Apply(false) at its end and undo the permanent boost.
    StopCountdown();
    if (view) view->ShowSoldOut();
    // The scene holds the stand as it is for sale, so every start puts it away again.
    for (Node* part : {mesh, zone}) {
        if (part) part->SetActive(false);
    }
}

}  // namespace fairgrove
