/*
 * Works out the discount that holds at this moment.
 */
#include "game/monetisation/standalone/catalogue/ShopCatalog.h"

#include "engine/core/WallClock.h"

namespace fairgrove {

int DiscountData::ActivePercent() const {
    const double now = WallClock::Now();
    const auto bound = [now](const std::string& text) {
        // An open bound becomes `now` itself, which passes both inclusive comparisons; a failed
        // parse gives no value, and thus 0.
        return text.empty() ? now : WallClock::ParseIso(text, WallClock::Zone::Local);
    };
    const std::optional<double> start = bound(startIsoUtc), end = bound(endIsoUtc);
    return percent > 0 && start && end && *start <= now && now <= *end ? percent : 0;
}

}  // namespace fairgrove
