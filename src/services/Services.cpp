/*
 * Gives every service its local implementation, in the one Services object that AppLocal hands
 * out.
 */
#include "services/Services.h"

#include "engine/core/AppLocal.h"
#include "services/local/LocalAds.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalAttribution.h"
#include "services/local/LocalHaptics.h"
#include "services/local/LocalLinks.h"
#include "services/local/LocalStore.h"

namespace fairgrove {

Services& Services::Get() { return AppLocal<Services>(); }

Services::Services()
    : ads(std::make_unique<LocalAds>()),
      store(std::make_unique<LocalStore>()),
      attribution(std::make_unique<LocalAttribution>()),
      analytics(std::make_unique<LocalAnalytics>()),
      haptics(std::make_unique<LocalHaptics>()),
      links(std::make_unique<LocalLinks>()) {}

// Defined here because a unique_ptr cannot delete an incomplete type, and the header only declares
// IAds, IStore and IAttribution.
Services::~Services() = default;

void SendDesignEvent(std::string_view name, std::optional<float> value) {
    Services::Get().analytics->NewDesignEvent(name, value);
}

}  // namespace fairgrove
