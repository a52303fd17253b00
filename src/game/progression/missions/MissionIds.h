#pragma once

#include <string_view>

namespace fairgrove {

/// The names on the missions' bus.
namespace Events {
inline constexpr std::string_view Login = "evt_login_daily";
inline constexpr std::string_view ItemBroken = "evt_item_broken";
inline constexpr std::string_view BuildOrUpgrade = "evt_build_or_upgrade";
inline constexpr std::string_view AdWatched = "evt_ad_watched";
inline constexpr std::string_view VipVisitorApproved = "evt_vip_visitor_approved";
}  // namespace Events

/// The catalogue's missions, each fed by the event in the same place above.
namespace MissionIds {
inline constexpr std::string_view LoginDaily = "login_daily";
inline constexpr std::string_view Break100Items = "break_100_items";
inline constexpr std::string_view BuildOrUpgrade = "build_or_upgrade";
inline constexpr std::string_view WatchAds = "watch_ads";
inline constexpr std::string_view VipVisitors = "vip_visitors";
}  // namespace MissionIds

}  // namespace fairgrove
