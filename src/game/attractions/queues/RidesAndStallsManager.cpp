/*
 * Keeps one list of providers under keys made of type and id, and answers queries by filtering it
 * on the provider's runtime type. It stores plain pointers and has no removal, so a provider must
 * outlive its use here.
 */
#include "game/attractions/queues/RidesAndStallsManager.h"

#include "engine/core/Log.h"
#include "game/attractions/rides/RideController.h"
#include "game/attractions/stalls/StallController.h"

namespace fairgrove {
namespace {

template <class Kind>
bool Is(const IQueueProvider* provider) {
    return dynamic_cast<const Kind*>(provider) != nullptr;
}

}  // namespace

void RidesAndStallsManager::Register(std::string_view type, int id, IQueueProvider& provider) {
    // Type "stall" with id 3 gives "stall_3", so equal ids of different types do not clash.
    const std::string key = fmt::format("{}_{}", type, id);
    if (std::ranges::count(allProviders, key, &Entry::key) > 0) return;
    allProviders.push_back({key, &provider});
    Log::Info("Registered: {} with ID: {}", provider.GetName(), key);
}

template <class Predicate>
RidesAndStallsManager::Providers RidesAndStallsManager::Select(const std::vector<Entry>& entries,
                                                               Predicate wanted) {
    Providers selected;
    for (const Entry& entry : entries) {
        if (wanted(entry.provider)) selected.push_back(entry.provider);
    }
    return selected;
}

RidesAndStallsManager::Providers RidesAndStallsManager::GetOnlyRides() const {
    return Select(allProviders, Is<RideController>);
}

RidesAndStallsManager::Providers RidesAndStallsManager::GetOnlyStalls() const {
    return Select(allProviders, Is<StallController>);
}

RidesAndStallsManager::Providers RidesAndStallsManager::GetOnlyArcadeMachines() const {
    // Whatever is not an Attraction counts as a machine.
    return Select(allProviders, std::not_fn(Is<Attraction>));
}

RidesAndStallsManager::Providers RidesAndStallsManager::GetAllProvidersSorted() const {
    // A copy is sorted, which leaves the registration order intact for the other queries. Keys
    // compare as text, so "stall_10" comes before "stall_2".
    std::vector<Entry> sorted = allProviders;
    std::ranges::sort(sorted, {}, &Entry::key);
    return Select(sorted, Is<IQueueProvider>);
}

}  // namespace fairgrove
