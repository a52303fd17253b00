#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/wallet/IWalletService.h"

namespace fairgrove {

class Image;

/// Pays a cost list out of the wallet, a little each frame, while the player stands in its owner's trigger.
///
/// The wallet saves itself at every payment, but the owner's record is saved only now and then. In between
/// the zone holds the store's commit, so that the disk never has the one without the other.
class FundingFillZone : public Component {
public:
    Image* fill = nullptr;
    int unitsPerSecond = 120;           ///< Counts only when `overrideCompleteSeconds` is 0 or less.
    float overrideCompleteSeconds = 1;  ///< Each frame pays its share of this time of what is still missing.
    bool alwaysShowFill = true;
    bool hideOnFunded = false;
    float saveInterval = 0.5f;
    /// Raised when everything is paid, and again whenever the player stands in a paid zone.
    Event<> onFunded;
    Event<float> onProgress;

    /// `progressList` lies in the owner's record, which `persist` saves.
    void Init(IWalletService& payer, CostList requirements, PaidList* progressList, Action persist);
    void BeginWhilePlayerInside();
    void EndWhenPlayerLeaves();
    /// The owner saves its record afterwards.
    void ClearSavedProgress();
    void DevResetThisZone();

    int GetRemaining(ResourceType type, int cost) const {
        return std::max(0, std::max(0, cost) - GetPaid(type));
    }
    /// Of the first line of that type.
    int GetRemaining(ResourceType type) const;
    int GetPaid(ResourceType type) const;
    const CostList& GetMyCostsList() const { return req; }
    float CalcProgress01() const;
    bool IsFullyFunded() const { return Missing() == 0; }
    /// Spends up to `budget` units, spread evenly over the lines. Returns how many it spent.
    int SpendTick(int budget);

    /// Equal for lists with the same lines, in any order.
    static std::string SignatureOf(const CostList& costs);
    std::string BuildMyRecipeSignature() const { return SignatureOf(req); }
    bool MatchesSignature(const CostList& costs) const {
        return SignatureOf(costs) == BuildMyRecipeSignature();
    }

private:
    void OnEnable() override { Start(RefreshUIOnNextFrame()); }
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    Routine DrainCo();
    Routine RefreshUIOnNextFrame();
    int FrameBudget() const;
    std::int64_t Missing() const;
    ResourceProgress& GetOrCreate(ResourceType type);
    /// At most ten times a second, however many frames pay.
    void TickCoins();
    void Finish();
    void ShowFill(float amount, bool visible);
    void PublishProgress();
    void SafeRefreshTaskUI();
    void FlushIfDue();
    void ForcePersist();

    CostList req;
    IWalletService* wallet = nullptr;
    PaidList unsavedPaid;
    PaidList* soPaid = &unsavedPaid;
    Action _persist;
    RoutineHandle co;
    CommitHold commitHold;
    std::optional<double> unsavedSince;  ///< Unscaled time of the oldest payment that is not in the store.
    double nextTickAt = 0;               ///< Game time.
    std::size_t _rrIndex = 0;
    bool _quitting = false;
    bool _persistInFlight = false;
};

}  // namespace fairgrove
