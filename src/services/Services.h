#pragma once

#include <memory>

#include "services/Analytics.h"
#include "services/Haptics.h"
#include "services/Links.h"

namespace fairgrove {

class IAds;
class IAttribution;
class IStore;

/// The outside services of the running App. Each starts as its local implementation, which a host or a test
/// may replace before the game starts.
struct Services {
    static Services& Get();

    Services();
    ~Services();

    std::unique_ptr<IAds> ads;
    std::unique_ptr<IStore> store;
    std::unique_ptr<IAttribution> attribution;
    std::unique_ptr<IAnalytics> analytics;
    std::unique_ptr<IHaptics> haptics;
    std::unique_ptr<ILinks> links;
};

}  // namespace fairgrove
