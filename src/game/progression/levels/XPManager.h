#pragma once

#include <any>

#include "engine/scene/Component.h"

namespace fairgrove {

/// Turns XP into levels on the frame after it changes, pays their rewards and opens the level-up window.
class XPManager : public Component {
public:
    enum class UpdateSource { Unknown, XPManager, Wallet, TaskManager };

    /// The hub payload of this manager's broadcasts.
    struct PlayerUpdate {
        UpdateSource source = UpdateSource::Unknown;
        bool xpChanged = false;
        bool inventoryChanged = false;
    };

    Event<> OnXPChanged;  ///< After every check.

    /// Within the current level.
    static int CurrentXP();
    static int CurrentLevel();

private:
    struct Climb {
        int levels = 0, cash = 0, gems = 0;
    };

    void OnEnable() override;
    /// XP may be owed from the last run, and the task that would bring more may need the level first.
    void OnStart() override { CoalesceCheck(); }
    void OnDisable() override;

    void OnPlayerDataChanged(const std::any& payload);
    void CoalesceCheck();
    Routine DoCheckNextFrame();
    static void CheckLevelUpCatchUp();
    static Climb SpendXPOnLevels();
    static void PayAndBroadcast(const Climb& climb);

    bool _deferScheduled = false;
    int _lastObservedXP = 0;
};

}  // namespace fairgrove
