#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/foundation/wallet/IRewardService.h"
#include "game/progression/missions/DailyMissionsState.h"

namespace fairgrove {

// What the daily missions need from their surroundings, each with the simple form that the game uses.

class IMissionRepository {
public:
    virtual ~IMissionRepository() = default;
    /// Nothing when no state is saved, or it cannot be read.
    virtual std::optional<DailyMissionsState> Load() = 0;
    virtual void Save(const DailyMissionsState& state) = 0;
};

class PrefsMissionRepository : public IMissionRepository {
public:
    static constexpr std::string_view KEY = "daily_missions_v1";

    std::optional<DailyMissionsState> Load() override;
    void Save(const DailyMissionsState& state) override;
};

class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;
    virtual std::int64_t NowUnix() const = 0;
    /// "yyyyMMdd".
    virtual std::string TodayKeyUTC() const = 0;
};

class SystemTimeProvider : public ITimeProvider {
public:
    std::int64_t NowUnix() const override;
    std::string TodayKeyUTC() const override;
};

class IPlayerLevelService {
public:
    virtual ~IPlayerLevelService() = default;
    virtual int CurrentLevel() const = 0;
};

/// Lets missions count from the first start, long before the HUD offers their window.
class SimpleLevelService : public IPlayerLevelService {
public:
    int CurrentLevel() const override { return 99; }
};

/// Only logs: milestones are paid through the RewardQueue.
class SimpleRewardService : public IRewardService {
public:
    void Grant(const RewardItem& reward) override;
};

class IExclamationService {
public:
    virtual ~IExclamationService() = default;
    virtual void SetMissionsBadge(bool on) = 0;
};

/// Only logs: the red dot asks the service itself.
class SimpleExclamationService : public IExclamationService {
public:
    void SetMissionsBadge(bool on) override;
};

/// One of each; the simple ones unless replaced.
struct MissionPorts {
    std::shared_ptr<IMissionRepository> repo = std::make_shared<PrefsMissionRepository>();
    std::shared_ptr<ITimeProvider> time = std::make_shared<SystemTimeProvider>();
    std::shared_ptr<IPlayerLevelService> levelSvc = std::make_shared<SimpleLevelService>();
    std::shared_ptr<IRewardService> rewardSvc = std::make_shared<SimpleRewardService>();
    std::shared_ptr<IExclamationService> badgeSvc = std::make_shared<SimpleExclamationService>();
};

}  // namespace fairgrove
