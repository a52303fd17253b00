#pragma once

#include <string>
#include <vector>

#include "game/attractions/queues/IQueueProvider.h"

namespace fairgrove {

/// Lists every attraction that visitors can be sent to.
class RidesAndStallsManager : public Component {
public:
    using Providers = std::vector<IQueueProvider*>;

    /// The first registration under a type and id holds.
    void Register(std::string_view type, int id, IQueueProvider& provider);

    // In the order of registration.
    Providers GetOnlyRides() const;
    Providers GetOnlyStalls() const;
    Providers GetOnlyArcadeMachines() const;
    /// By key.
    Providers GetAllProvidersSorted() const;

private:
    struct Entry {
        std::string key;
        IQueueProvider* provider;
    };

    template <class Predicate>
    static Providers Select(const std::vector<Entry>& entries, Predicate wanted);

    std::vector<Entry> allProviders;
};

}  // namespace fairgrove
