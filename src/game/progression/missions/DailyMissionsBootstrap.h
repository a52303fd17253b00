#pragma once

#include <optional>

#include "engine/core/AppLocal.h"
#include "engine/scene/Component.h"
#include "game/progression/missions/DailyMissionCatalog.h"

namespace fairgrove {

/// Makes the missions service and counts the day's login, and does so again when the app comes back after
/// the day has ended.
class DailyMissionsBootstrap : public Component {
public:
    static constexpr std::string_view KEY_LAST_LOGIN_DAY = "dm_last_login_day";

    std::optional<DailyMissionCatalog> catalog;

    /// "yyyyMMdd".
    static std::string GetTodayKeyForPolicy(DailyMissionCatalog::ResetPolicy policy);

private:
    void OnCreate() override;
    void OnApplicationFocus(bool focused) override;

    void WipeAndInitialize();
    void OnInitialize();
    static void LoginPlayer();

    static inline AppStatic<bool> _didInit;
};

}  // namespace fairgrove
