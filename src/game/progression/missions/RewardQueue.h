#pragma once

#include <deque>
#include <string>

#include "engine/scene/Component.h"
#include "engine/storage/Prefs.h"

namespace fairgrove {

enum class RewardKind { Coin, Gems, XP, Tickets };

struct PendingReward {
    RewardKind kind = RewardKind::Coin;
    int amount = 0;
    Action apply;       ///< Credits it.
    std::string debug;  ///< Where it comes from.
};

/// Rewards that are claimed but wait for their moment on the screen. They exist only in memory, so the store
/// commits nothing while any wait, and whatever forces a commit pays them first.
class RewardQueue : public Component {
public:
    static inline Ref<RewardQueue> Instance;

    void Enqueue(PendingReward reward);
    bool HasPending() const { return !_q.empty(); }
    /// The oldest; there must be one.
    const PendingReward& Next() const { return _q.front(); }
    /// Pays the oldest, if there is one.
    void ApplyNext();
    /// Pays them all, and any that are added meanwhile.
    void DrainAll();

private:
    void OnCreate() override;
    void OnApplicationPause(bool) override { DrainAll(); }
    void OnApplicationFocus(bool) override { DrainAll(); }
    void OnApplicationQuit() override { DrainAll(); }

    std::deque<PendingReward> _q;
    CommitHold untilPaid;
};

}  // namespace fairgrove
