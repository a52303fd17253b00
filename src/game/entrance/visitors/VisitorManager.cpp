/*
 * Finds a line for each visitor by trying rides, stalls and arcade machines, with a separate
 * round-robin cursor for each group. Those who fit nowhere are sent to a waiting spot and kept in
 * a list, which a repeating timer offers round again from the front.
 */
#include "game/entrance/visitors/VisitorManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/attractions/queues/RidesAndStallsManager.h"
#include "game/entrance/visitors/VisitorAgent.h"
#include "game/foundation/boot/GameInstaller.h"

namespace fairgrove {

void VisitorManager::OnStart() {
    InvokeRepeating(retryInterval, retryInterval, [this] { RetryWaiting(); });
}

void VisitorManager::AssignVisitorToRide(VisitorAgent& visitor) {
    ++_assignCounter;
    // With arcadeEveryN at 3, visitors 3, 6 and 9 try the machines first. Zero turns this off, and
    // the test for it also guards the modulo.
    if (TryAssign(visitor, arcadeEveryN != 0 && _assignCounter % arcadeEveryN == 0)) return;
    Log::Info("No available queue found in rides, stalls, or arcade machines.");
    SendToWait(visitor);
}

bool VisitorManager::TryAssign(VisitorAgent& visitor, bool arcadeFirst) {
    const RidesAndStallsManager& park = *Installer().rideAndStallManager;
    const auto rides = [&] { return TryAssignRoundRobin(visitor, park.GetOnlyRides(), _rideStart); };
    const auto stalls = [&] { return TryAssignRoundRobin(visitor, park.GetOnlyStalls(), _stallStart); };
    const auto machines = [&] {
        return TryAssignRoundRobin(visitor, park.GetOnlyArcadeMachines(), _machineStart);
    };

    if (arcadeFirst && machines()) return true;
    // The draw settles only the order: the other group is still tried when the first has no room,
    // and the machines come last.
    const bool ridesFirst = Random::Shared().Int(0, 100) < rideProbability;
    return (ridesFirst ? rides() || stalls() : stalls() || rides()) || machines();
}

bool VisitorManager::TryAssignRoundRobin(VisitorAgent& visitor, const std::vector<IQueueProvider*>& providers,
                                         std::size_t& cursor) {
    const std::size_t count = providers.size();
    for (std::size_t i = 0; i < count; ++i) {
        IQueueProvider& provider = *providers[(cursor + i) % count];
        if (!provider.HasAvailableQueueSlot()) continue;
        provider.AddToQueue(visitor);
        // The next search starts just past the provider that took the visitor: with 4 providers,
        // cursor 2 and i = 1, provider 3 is used and the cursor wraps to 0.
        cursor = (cursor + i + 1) % count;
        Log::Info("Assigned to {}", provider.GetName());
        return true;
    }
    // An empty list must be skipped here, as the modulo would divide by zero.
    if (count > 0) cursor = (cursor + 1) % count;
    return false;
}

void VisitorManager::SendToWait(VisitorAgent& visitor) {
    const auto crowdAt = [this](const Node* spot) {
        return std::ranges::count(waiting, spot, &Waiter::spot);
    };
    // Picks the spot with the fewest waiters, the earliest on a tie. Without spots the visitor is
    // still listed and simply stays where it is.
    const Node* spot = waitingSpots.empty() ? nullptr : std::ranges::min(waitingSpots, {}, crowdAt);
    waiting.push_back({&visitor, spot});
    visitor.MoveTo(spot, false);
}

void VisitorManager::RetryWaiting() {
    // Visitors who are gone or inactive must go first, since the loop below dereferences the front
    // one. It stops at the first who cannot be placed, which keeps the order of waiting.
    std::erase_if(waiting,
                  [](const Waiter& each) { return !each.visitor || !each.visitor->IsActiveAndEnabled(); });
    while (!waiting.empty() && TryAssign(*waiting.front().visitor, false)) waiting.erase(waiting.begin());
}

}  // namespace fairgrove
