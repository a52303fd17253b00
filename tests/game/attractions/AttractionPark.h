#pragma once

#include <gtest/gtest.h>

#include "content/scenes/ParkLayout.h"
#include "game/attractions/plots/Plot.h"
#include "game/attractions/rides/IRideMotion.h"
#include "game/attractions/rides/RideController.h"
#include "game/entrance/cash/TicketCashPile.h"
#include "game/entrance/gates/ParkCapacity.h"
#include "game/entrance/visitors/VisitorAgent.h"
#include "game/entrance/visitors/VisitorPool.h"
#include "game/foundation/windows/UIManager.h"
#include "game/monetisation/ads/AdConfiguration.h"
#include "game/monetisation/ads/CommercialAd.h"
#include "game/progression/missions/DailyMissions.h"
#include "services/local/LocalAds.h"
#include "support/TestPark.h"

namespace fairgrove {

inline constexpr std::array kRides{ObjectName::BoatRide, ObjectName::RollerCoaster, ObjectName::FerrisWheel,
                                   ObjectName::BumperCars, ObjectName::MerryGoRound};

/// A park seen from one of its plots. Unless it has a counter, the only visitors are those a test brings.
class AttractionPark : public TestPark {
public:
    /// Everything is built, every operator is for hire and no task is left.
    static Setup Built(std::function<void(ScriptableManager&)> edit = {}) {
        // At the first level, where no prompt comes up by itself to take the taps.
        const auto unlockAll = [edit](ScriptableManager& stores) {
            for (RideData& ride : stores.RidesDataSO->RideData) ride.UnlockLevel = 1;
            for (StallData& stall : stores.stallsDataSO->stallData) stall.unlockLevel = 1;
            if (edit) edit(stores);
        };
        return {.allBuilt = true, .task = "none", .edit = unlockAll};
    }

    explicit AttractionPark(ObjectName kind, const Setup& setup = Built()) : TestPark(setup), kind(kind) {
        // A break would pause the game until somebody closed it.
        Installer().commercialAd->SetEnabled(false);
    }
    ~AttractionPark() {
        for (const std::string& line : errors.lines) EXPECT_TRUE(line.ends_with("No fill.")) << line;
    }

    Plot& Site() const { return *Find(std::string(NameOf(kind)) + "Plot").Get<Plot>(); }
    const AttractionRecord& Record() const { return Site().RawData(); }
    Node& Part(std::string_view name) const { return *Site().GetNode().Find(name); }
    Attraction& Open() const { return *Site().GetNode().GetInChildren<Attraction>(); }
    RideController& Ride() const { return dynamic_cast<RideController&>(Open()); }
    int Takings() const { return Open().ticketCashPile->TotalAmount(); }
    static bool IsChoosing() { return UIManager::Instance->itemSelectionUI->GetNode().IsActive(); }

    static int MissionCount(std::string_view id) {
        const auto& missions = DailyMissions::Service()->Missions();
        const auto found = std::ranges::find_if(missions, [id](const auto& each) { return each.id == id; });
        return DailyMissions::Service()->GetProgress(found - missions.begin()).current;
    }

    /// Uses up the advert that is loaded, and lets no other load.
    void RunOutOfAds() {
        Ads().fills = false;
        AdConfiguration::instance->ShowRewarded(&Installer(), [] {});
        Step();
        EXPECT_TRUE(SkipAd());
    }

    void StepAside(Duration time = 0.2s) { StandAt({0, 0, Site().GetNode().Position().z}, time); }

    /// Stands in that zone until the choice is open and can be tapped.
    bool PayIn(std::string_view zone) {
        StandIn(Part(zone));
        const bool opened = RunUntil(IsChoosing, 15s);
        Run(0.5s);
        return opened;
    }
    bool PayForUpgrade() {
        Wallet().Add(Record().NextLevel()->cost);
        return PayIn("UpgradeZone");
    }
    void Choose(int card) { Tap("Choice" + std::to_string(card)); }

    /// Puts newcomers in the line, and waits until all of it stands.
    std::vector<VisitorAgent*> Queue(int count) {
        std::vector<VisitorAgent*> visitors;
        for (int i = 0; i < count; ++i) {
            Installer().parkCapacity->RegisterEntry();
            Open().AddToQueue(
                *visitors.emplace_back(Installer().visitorPool->GetVisitor(Part("QueueStart").Position())));
        }
        EXPECT_TRUE(RunUntil([this] { return Open().Line().StandingCount() == Open().GetQueueCount(); }));
        return visitors;
    }

    /// Fills the ride by hand, and returns its riders as it sets off.
    std::vector<VisitorAgent*> StartRun() {
        const auto riders = Queue(Ride().totalAvailableSeats);
        StandIn(Part("ServiceZone"));
        EXPECT_TRUE(RunUntil([this] { return Ride().rideMotion->IsPlaying(); }));
        return riders;
    }

    ObjectName kind;
};

}  // namespace fairgrove
