/*
 * Drains the wallet into a list of costs while the player stays in the zone, then raises
 * `onFunded`. `Init` must supply the wallet, costs and progress list before
 * `BeginWhilePlayerInside` starts the coroutine, which spends a budget each frame, publishes the
 * progress and saves at intervals. `soPaid` points to the caller's list of payments, or to the
 * zone's own if none was given. Leaving during a drain, pausing and quitting save without waiting
 * for the interval.
 */
#include "game/attractions/funding/FundingFillZone.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Guarded.h"
#include "engine/ui/Image.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/progression/tasks/TaskUIController.h"

namespace fairgrove {

void FundingFillZone::Init(IWalletService& payer, CostList requirements, PaidList* progressList,
                           Action persist) {
    // Unsaved progress belongs to the previous setup, so it is saved before `_persist` is
    // replaced.
    if (unsavedSince) ForcePersist();
    if (!progressList)
        Log::Warning(
            "[FundingFillZone] progressList was null. Caller should pass a shared list from the SO.");
    wallet = &payer;
    req = std::move(requirements);
    soPaid = progressList ? progressList : &unsavedPaid;
    _persist = std::move(persist);
    for (const auto& line : req) GetOrCreate(line.resourceType);
    ShowFill(CalcProgress01(), alwaysShowFill || CalcProgress01() > 0);
    SafeRefreshTaskUI();
}

void FundingFillZone::BeginWhilePlayerInside() {
    // A running drain is kept, so entering twice does not start a second one.
    if (_quitting || !wallet || co.IsRunning()) return;
    ShowFill(CalcProgress01(), true);
    co = Start(DrainCo());
}

void FundingFillZone::EndWhenPlayerLeaves() {
    if (co.IsRunning()) ForcePersist();
    co.Stop();
    ShowFill(CalcProgress01(), alwaysShowFill || CalcProgress01() > 0);
}

void FundingFillZone::ClearSavedProgress() {
    soPaid->clear();
    PublishProgress();
}

void FundingFillZone::DevResetThisZone() {
    co.Stop();
    ClearSavedProgress();
    ForcePersist();
    ShowFill(CalcProgress01(), false);
}

int FundingFillZone::GetRemaining(ResourceType type) const {
    const auto line = std::ranges::find(req, type, &PreRequisiteToUnlockRide::resourceType);
    return line == req.end() ? 0 : GetRemaining(type, line->cost);
}

int FundingFillZone::GetPaid(ResourceType type) const {
    const auto entry = std::ranges::find(*soPaid, type, &ResourceProgress::resourceType);
    return entry == soPaid->end() ? 0 : std::max(0, entry->contributed);
}

ResourceProgress& FundingFillZone::GetOrCreate(ResourceType type) {
    const auto entry = std::ranges::find(*soPaid, type, &ResourceProgress::resourceType);
    return entry != soPaid->end() ? *entry : soPaid->emplace_back(ResourceProgress{type});
}

std::int64_t FundingFillZone::Missing() const {
    std::int64_t missing = 0;
    for (const auto& [type, cost] : req) missing += GetRemaining(type, cost);
    return missing;
}

float FundingFillZone::CalcProgress01() const {
    std::int64_t total = 0;
    for (const auto& line : req) total += std::max(0, line.cost);
    // Costs of 100 and 50 with 30 still missing give 120 / 150 = 0.8. A total of zero counts as
    // full progress, which also avoids dividing by zero.
    return total > 0 ? static_cast<float>(total - Missing()) / total : 1;
}

std::string FundingFillZone::SignatureOf(const CostList& costs) {
    std::vector<std::string> lines;
    for (const auto& [type, cost] : costs)
        lines.push_back(fmt::format("{}:{}", static_cast<int>(type), cost));
    // Sorting makes the order of the costs irrelevant: 2:50 and 0:100 give 0:100|2:50 either way
    // round.
    std::ranges::sort(lines);
    return fmt::format("{}", fmt::join(lines, "|"));
}

int FundingFillZone::FrameBudget() const {
    if (Time::Delta() == 0) return 0;
    // At least one unit keeps short frames from rounding to nothing. With
    // `overrideCompleteSeconds` set, the budget is a share of what is missing: a frame of 0.125 s
    // against 2 s, with 480 missing, gives 30.
    if (overrideCompleteSeconds <= 0) return std::max(1, RoundToInt(Time::Delta() * unitsPerSecond));
    return std::max(1, CeilToInt(Time::Delta() / std::max(overrideCompleteSeconds, 1e-4f) * Missing()));
}

int FundingFillZone::SpendTick(int budget) {
    struct Share {
        ResourceType type;
        int take, amount;
    };
    std::vector<Share> shares;
    std::int64_t takes = 0;
    for (const auto& [type, cost] : req) {
        const int take = wallet ? std::min(GetRemaining(type, cost), wallet->GetBalance(type)) : 0;
        if (take > 0) takes += shares.emplace_back(Share{type, take, take}).take;
    }
    if (budget <= 0 || shares.empty()) return 0;

    if (budget < takes) {
        int leftover = budget;
        // Each resource gets an even part, capped by what it can take, and the remainder goes out
        // one unit at a time from `_rrIndex`. A budget of 1 over three resources gives 0 each and
        // leaves 1 over; moving the index on lets another resource have it next time.
        for (Share& share : shares)
            leftover -= share.amount = std::min(share.take, budget / static_cast<int>(shares.size()));
        for (std::size_t i = 0; i < shares.size() && leftover > 0; ++i) {
            Share& share = shares[(i + _rrIndex) % shares.size()];
            if (share.amount < share.take) ++share.amount, --leftover;
        }
        _rrIndex = (_rrIndex + 1) % shares.size();
    }
    int spent = 0;
    for (const Share& share : shares) {
        // Only what has left the wallet is credited, so a refused spend adds no progress.
        if (share.amount == 0 || !wallet->TrySpend(share.type, share.amount)) continue;
        GetOrCreate(share.type).contributed = SaturatingAdd(GetPaid(share.type), share.amount);
        spent += share.amount;
    }
    return spent;
}

Routine FundingFillZone::DrainCo() {
    // An empty wallet does not end the loop, which waits a frame and tries again.
    while (!IsFullyFunded()) {
        if (SpendTick(FrameBudget()) > 0) {
            TickCoins();
            commitHold.Hold();
            // The mark keeps the time of the first unsaved payment, so steady spending cannot put
            // off the save.
            if (!unsavedSince) unsavedSince = Time::UnscaledNow();
            PublishProgress();
        }
        FlushIfDue();
        co_await NextFrame();
    }
    Finish();
}

void FundingFillZone::TickCoins() {
    constexpr double kTickSeconds = 0.1;
    if (Time::Now() < nextTickAt) return;
    // Spaces the sounds at least 0.1 s apart, however many frames spend in between.
    nextTickAt = Time::Now() + kTickSeconds;
    SoundManager::Play("pay");
}

void FundingFillZone::Finish() {
    ShowFill(1, !hideOnFunded);
    // The save comes before the event, so the payments have been handed to `_persist` when
    // listeners act.
    if (unsavedSince) ForcePersist();
    Guarded([this] { onFunded.Raise(); });
    SafeRefreshTaskUI();
}

void FundingFillZone::ShowFill(float amount, bool visible) {
    if (!fill) return;
    fill->fillAmount = amount;
    fill->SetEnabled(visible);
}

void FundingFillZone::PublishProgress() {
    if (fill) fill->fillAmount = CalcProgress01();
    onProgress.Raise(CalcProgress01());
    SafeRefreshTaskUI();
}

void FundingFillZone::SafeRefreshTaskUI() {
    try {
        if (TaskUIController::instance) TaskUIController::instance->RefreshCurrentResourcesUI(this);
    } catch (const std::exception& failure) {
        // A standard exception from the task display is only logged, so it cannot break off the
        // drain that called it.
        Log::Warning("TaskUI refresh error: {}", failure.what());
    }
}

Routine FundingFillZone::RefreshUIOnNextFrame() {
    co_await NextFrame();
    SafeRefreshTaskUI();
}

void FundingFillZone::FlushIfDue() {
    if (unsavedSince && Time::UnscaledNow() - *unsavedSince >= saveInterval) ForcePersist();
}

void FundingFillZone::ForcePersist() {
    // Turns away a nested call, should `_persist` lead back here while it runs.
    if (std::exchange(_persistInFlight, true)) return;
    try {
        if (_persist) _persist();
    } catch (const std::exception& failure) {
        Log::Error("[FundingFillZone] Persist failed at {}: {}", "ForcePersist", failure.what());
    }
    _persistInFlight = false;
    unsavedSince.reset();
    commitHold.Release();
}

void FundingFillZone::OnDisable() {
    // The drain stops first, so it cannot spend anything more after the save.
    co.Stop();
    if (unsavedSince) ForcePersist();
}

void FundingFillZone::OnApplicationPause(bool paused) {
    if (paused) ForcePersist();
}

void FundingFillZone::OnApplicationFocus(bool focused) {
    if (!focused) ForcePersist();
}

void FundingFillZone::OnApplicationQuit() {
    _quitting = true;
    co.Stop();
    ForcePersist();
}

}  // namespace fairgrove
