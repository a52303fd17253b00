#pragma once

#include <functional>
#include <memory>

#include "game/progression/missions/AppEventBus.h"
#include "game/progression/missions/DailyMissionCatalog.h"

namespace fairgrove {

/// How one mission counts what happens in the game.
class MissionStrategy : public Object {
public:
    using OnProgress = std::function<void(std::string_view missionId, int delta)>;

    MissionStrategy(const MissionDefinition& def, IEventBus& bus, OnProgress onProgress)
        : def(def), bus(bus), onProgress(std::move(onProgress)) {}

    virtual void Attach() = 0;
    virtual void Dispose() = 0;

protected:
    const MissionDefinition& def;
    IEventBus& bus;
    OnProgress onProgress;
};

/// Counts one event of the bus.
class EventCountMissionStrategy : public MissionStrategy {
public:
    using MissionStrategy::MissionStrategy;

    std::string_view eventName;

    void Attach() override;
    void Dispose() override { bus.Unsubscribe(eventName, std::exchange(_handler, ListenerId::None)); }

private:
    ListenerId _handler = ListenerId::None;
};

struct MissionStrategyFactory {
    /// Throws std::out_of_range for a type that does not exist.
    static std::unique_ptr<MissionStrategy> Create(const MissionDefinition& def, IEventBus& bus,
                                                   MissionStrategy::OnProgress onProgress);
};

}  // namespace fairgrove
