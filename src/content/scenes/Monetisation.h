#pragma once

namespace fairgrove {

struct Park;

/// The ad and reporting services, the shop, and the plaza's boosters and offers.
void AddMonetisation(Park& park);

}  // namespace fairgrove
