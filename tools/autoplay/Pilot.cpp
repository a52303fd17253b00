/*
 * Chooses and carries out one errand at a time, from what the scene and the save show at that
 * moment. RunErrand tries the side errands first and then turns to the current task, whose needs
 * are followed down the supply chain: Fund finds what is missing, Obtain picks the source, and
 * Produce may call Obtain or Fund again for its own material or machine. Earn is the fallback
 * wherever nothing better can be done. Taps and Browse step the session, so an exception from
 * Session::Step can cut an errand short, and pointers into the scene must not be kept from one
 * errand to the next.
 */
#include "autoplay/Pilot.h"

#include "engine/ui/Slider.h"
#include "game/attractions/AttractionTasks.h"
#include "game/attractions/funding/FundingFillZone.h"
#include "game/attractions/operators/HelperNPC.h"
#include "game/attractions/plots/Plot.h"
#include "game/attractions/queues/QueueManager.h"
#include "game/attractions/rides/RideController.h"
#include "game/entrance/cash/TicketCashPile.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/gathering/converters/Machine.h"
#include "game/gathering/converters/UIConverterController.h"
#include "game/gathering/nodes/HittableObject.h"
#include "game/gathering/player/PlayerController.h"
#include "game/gathering/wrecks/DestructibleParent.h"
#include "game/gathering/wrecks/DestructiblePart.h"
#include "game/progression/tasks/TaskManager.h"
#include "game/progression/upgrades/UpgradeManager.h"

namespace fairgrove {
namespace {

// Ties a machine, known by its product, to the task that unlocks it and the task that has it make
// something.
struct MachineTasks {
    ResourceType product;
    std::string_view unlock, work;
};

constexpr MachineTasks kMachineTasks[] = {
    {ResourceType::Electronics, TaskIds::UnlockElectronicsConvertor, TaskIds::Convert1Electronics},
    {ResourceType::NutsAndBolts, TaskIds::UnlockNutsBoltsConvertor, TaskIds::Convert1NutsBolts},
    {ResourceType::Tokens, TaskIds::UnlockWoodenTokensConvertor, TaskIds::Convert20WoodenTokens},
    {ResourceType::Tickets, TaskIds::UnlockTicketingArcadeMachine, TaskIds::Get1Ticket},
};

Node* Find(std::string_view name) { return App::Current().Scene().Find(name); }

int Balance(ResourceType type) { return Wallet().GetAmount(type); }

float DistanceTo(const Component& thing) {
    return glm::distance(Walker::Position(), Flat(thing.GetNode().Position()));
}

/// The nearest of the `candidates` that `keep` accepts, or null.
template <class Candidates, class Keep>
auto Nearest(const Candidates& candidates, Keep keep) {
    // Candidates must be pointers. On a tie the earlier one stays, and null comes back when none
    // is accepted.
    typename Candidates::value_type nearest = nullptr;
    for (const auto candidate : candidates) {
        if (keep(candidate) && (!nearest || DistanceTo(*candidate) < DistanceTo(*nearest)))
            nearest = candidate;
    }
    return nearest;
}

Machine& MakerOf(ResourceType product) {
    // Inactive machines are searched too, so that one can be found before it is unlocked. The
    // result is dereferenced unchecked: some machine in the scene must make `product`.
    const std::vector<Machine*> machines = FindAll<Machine>(Inactive::Include);
    return **std::ranges::find(machines, product, &Machine::convertedResource);
}

bool CanAffordUpgrade() {
    const int next = Installer().upgradeManager->GetNextClaimableIndex();
    // A negative index means no upgrade to claim, and must be ruled out before the ladder is read.
    return next >= 0 && UpgradeManager::Ladder()[next].gemCost <= Balance(ResourceType::Gems);
}

bool NeedsServing(const Attraction& attraction) {
    // A capacity is asked of rides alone; at any other attraction, a queue without an automated
    // operator is enough.
    const auto* ride = dynamic_cast<const RideController*>(&attraction);
    return !attraction.IsAutomated() && attraction.Line().QueueCount() > 0 &&
           (!ride || ride->HasFreeCapacity());
}

}  // namespace

void Pilot::RunErrand() {
    const double start = session.Now();
    const TaskData* task = Installer().taskManager->CurrentTask();
    // A finished task needs no more work; the wait gives the game time to move on to the next.
    if (task && task->isCompleted) return walker.Wait(0.5);
    if (!HireOperator() && !BuyUpgrade() && !ClaimMissions() && !WelcomeVip() && !TakeOffers())
        task ? WorkOn(*task) : Earn();
    // An errand can return without a single frame having run, for instance when no tree is left to
    // hit. Waiting here keeps the clock moving, so that the next choice meets a changed park.
    if (session.Now() - start < 0.1) walker.Wait(0.3);
}

void Pilot::WorkOn(const TaskData& task) {
    if (WorkOnPlot(task) || WorkOnMachine(task)) return;
    const std::string_view id = task.taskID;
    if (id == TaskIds::BuildTicketingCounter) return Fund(Find("CounterBuildZone"));
    if (id == TaskIds::UpgradeTicketingCounter) return Fund(Find("SecondGateZone"));
    if (id == TaskIds::Collect10Wood) return Gather(ResourceType::Wood);
    if (id == TaskIds::Invite2Visitors)
        return StandIn(Find("SpeedZone"), 10, [&task] { return task.isCompleted; });
    if (id == TaskIds::TakeVisitorsToBoatRide)
        return Serve(*Find("BoatRidePlot")->GetInChildren<Attraction>());
    Earn();
}

bool Pilot::WorkOnPlot(const TaskData& task) {
    // The first plot that owns the task ends the search; `continue` passes over the others.
    for (const Plot* plot : FindAll<Plot>()) {
        const auto& [demolish, build, upgrade, fullyUpgrade] = AttractionTasks::Of(plot->objName);
        if (task.taskID == demolish) {
            Demolish(*plot);
        } else if (task.taskID == build) {
            Fund(plot->buildZone);
        } else if (task.taskID == upgrade || task.taskID == fullyUpgrade) {
            Fund(plot->GetNode().Find("UpgradeZone"));
        } else {
            continue;
        }
        return true;
    }
    return false;
}

bool Pilot::WorkOnMachine(const TaskData& task) {
    for (const auto& [product, unlock, work] : kMachineTasks) {
        if (task.taskID == unlock) Fund(MakerOf(product).unlockHotSpot);
        // Asks for what is still to be made: with 5 of 20 done, 15 units.
        if (task.taskID == work) Produce(MakerOf(product), task.targetCount - task.currentCount);
        if (task.taskID == unlock || task.taskID == work) return true;
    }
    return false;
}

void Pilot::Demolish(const Plot& plot) {
    Intend("clear a wreck");
    if (!plot.Wreck()) return;
    // Yields the wreck part that the player is working on, or null when the target is something
    // else or nothing.
    const auto isBusy = [] {
        return dynamic_cast<DestructiblePart*>(Installer().GetPlayer()->CurrentTarget());
    };
    const DestructiblePart* nearest =
        Nearest(plot.Wreck()->parts, [](const DestructiblePart* part) { return !part->IsBroken(); });
    if (nearest) walker.WalkTo(nearest->GetNode().Position(), isBusy);
    // Stays while a part is the target, for 20 seconds at most. If the walk ended without one, the
    // wait is over at once.
    walker.Wait(20, [&] { return !isBusy(); });
}

void Pilot::Fund(const Node* zone) {
    // Without a zone, or a funding zone inside it, there is nothing to pay into, so the time goes
    // into coins.
    const auto* funding = zone ? zone->GetInChildren<FundingFillZone>() : nullptr;
    if (!funding) return Earn();

    // What a machine makes is ordered first and coins come last, because both arrive while one is elsewhere.
    using enum ResourceType;
    for (const ResourceType type : {NutsAndBolts, Electronics, Tokens, Wood, Metal, Coin}) {
        // What is already in the purse counts: 30 wood still to pay with 12 in hand leaves 18 to
        // obtain. A made product whose machine is running is passed over, so the next shortage is
        // dealt with meanwhile.
        const int missing = funding->GetRemaining(type) - Balance(type);
        const bool isMade = type != Wood && type != Metal && type != Coin;
        if (missing > 0 && !(isMade && MakerOf(type).IsConverting())) return Obtain(type, missing);
    }
    // Getting here with a cost still uncovered means, among the types above, that a machine is at
    // work on it. Coins are earned until it is done.
    for (const auto& [type, cost] : funding->GetMyCostsList()) {
        if (funding->GetRemaining(type) > Balance(type)) return Earn();
    }
    Intend("pay in " + zone->name);
    // The zone may disappear while it is being paid, so the wait tests this reference before it
    // uses it.
    const Ref<const FundingFillZone> watched = funding;
    walker.Enter(*zone);
    walker.Wait(12, [&] { return !watched || !watched->IsActiveAndEnabled() || watched->IsFullyFunded(); });
    walker.Wait(1);
}

void Pilot::Obtain(ResourceType type, int amount) {
    if (type == ResourceType::Coin) return Earn();
    // The amount is dropped here: Gather works on a single object, and later errands come back for
    // the rest.
    if (type == ResourceType::Wood || type == ResourceType::Metal) return Gather(type);
    Produce(MakerOf(type), amount);
}

void Pilot::Gather(ResourceType type) {
    Intend("gather " + std::string(NameOf(type)));
    // Leaves out objects that are broken, above the player's level or taken by a helper, since
    // walking to them would bring nothing.
    const HittableObject* nearest = Nearest(FindAll<HittableObject>(), [type](const HittableObject* node) {
        return node->objectType == type && !node->IsBroken() && node->PlayerMeetsLevel() &&
               node->OwnerKind() != CollectorKind::Helper;
    });
    if (!nearest) return;
    const auto isMine = [nearest] { return Installer().GetPlayer()->CurrentTarget() == nearest; };
    walker.WalkTo(nearest->GetNode().Position(), [&] { return isMine() || nearest->IsBroken(); });
    // Holds still for as long as this object stays the target, up to 15 seconds.
    walker.Wait(15, [&] { return !isMine(); });
}

void Pilot::Produce(Machine& machine, int units) {
    const Node& root = machine.GetNode();
    // An inactive input is taken to mean that the machine is still locked, so its unlock zone is
    // funded first.
    if (!machine.input->IsActiveInHierarchy()) return Fund(machine.unlockHotSpot);
    if (machine.IsConverting()) return Earn();
    Intend("use " + root.name);
    // Finished goods are fetched before a new batch is ordered.
    if (machine.CanCollect()) return walker.Enter(*root.Find("OutputZone"));

    // With 5 units at 4 each the price is 20; a balance of 8 sends the pilot off for the missing
    // 12. The batch is started by a later errand, once the balance covers it.
    const int price = units * machine.ResourcePerItem();
    if (Balance(machine.requireResource) < price)
        return Obtain(machine.requireResource, price - Balance(machine.requireResource));
    walker.Enter(*root.Find("InputZone"));
    walker.Wait(0.8);
    walker.Wait(30, [&machine] { return machine.IsReadyToStart(); });
    walker.thumb.Slide(*machine.uiConverterController->metalSlider, static_cast<float>(price));
    session.Shoot(root.name);
    if (!walker.thumb.Tap(root, "Convert")) return;
    walker.Wait(0.5);
    // The advert is a second choice, tried when the free finish cannot be tapped and --ads is
    // given.
    if (!walker.thumb.Tap(root, "FinishFree") && session.options.ads) walker.thumb.Tap(root, "FinishAd");
}

void Pilot::Earn() {
    Intend("earn coins");
    // A stop is worth what it brings for each metre of the way.
    const auto worth = [](int coins, const Component& place) {
        // The added 15 keeps the divisor above zero and stops a tiny sum close by from winning: 60
        // coins at 5 metres score 3, while 200 coins at 35 metres score 4.
        return static_cast<float>(coins) / (DistanceTo(place) + 15);
    };
    float best = 0;
    // Stays the choice when no pile or queue scores above 0.
    Action go = [this] { StandIn(Find("SpeedZone"), 4); };
    for (const TicketCashPile* pile : FindAll<TicketCashPile>()) {
        if (worth(pile->TotalAmount(), *pile) <= best) continue;
        best = worth(pile->TotalAmount(), *pile);
        go = [this, pile] { walker.Enter(pile->GetNode()); };
    }
    for (const Attraction* attraction : FindAll<Attraction>()) {
        if (!NeedsServing(*attraction)) continue;
        const int fares = attraction->Line().QueueCount() * attraction->RawData().CurrentLevel()->Price();
        if (worth(fares, *attraction) <= best) continue;
        best = worth(fares, *attraction);
        go = [this, attraction] { Serve(*attraction); };
    }
    // The loops above merely compare; the walk starts here, once the best stop is known.
    go();
}

void Pilot::Serve(const Attraction& attraction) {
    Intend("serve at " + attraction.GetName());
    StandIn(attraction.GetNode().Find("ServiceZone"), 1);
    // Ends early when the queue is empty, the ride is full or an operator has taken over.
    walker.Wait(20, [&attraction] { return !NeedsServing(attraction); });
}

void Pilot::StandIn(const Node* zone, double seconds, const Walker::Condition& enough) {
    // A missing zone skips the walk but not the wait, so time passes either way.
    if (zone) walker.WalkTo(zone->Position());
    walker.Wait(seconds, enough);
}

bool Pilot::HireOperator() {
    const TaskManager& tasks = *Installer().taskManager;
    // Closed until the chain reaches the first hiring task, and open from then on.
    if (!tasks.IsCurrent(TaskIds::UnlockBoatRideHelper) && !tasks.IsCompleted(TaskIds::UnlockBoatRideHelper))
        return false;
    for (const Attraction* attraction : FindAll<Attraction>()) {
        const auto* npc = attraction->GetNode().GetInChildren<HelperNPC>();
        if (!npc || npc->IsHired()) continue;
        // With --ads an advert can pay, so the price does not matter.
        if (!session.options.ads && Balance(ResourceType::Coin) < attraction->RawData().helperPrice) continue;
        Intend("hire the operator of " + attraction->GetName());
        walker.WalkTo(npc->GetNode().Position(), [npc] { return npc->uiCanvas->IsActive(); });
        walker.Wait(0.8);
        session.Shoot("operator");
        if (!walker.thumb.Tap(npc->GetNode(), "HireForFree"))
            walker.thumb.Tap(npc->GetNode(), session.options.ads ? "HireWithAd" : "HireWithCoins");
        walker.Wait(1);
        if (!npc->IsHired()) walker.WalkTo(npc->GetNode().Position() - kForward * 2.5f);
        // True even when the hire failed, because the walk has used up this errand.
        return true;
    }
    return false;
}

bool Pilot::BuyUpgrade() {
    const TaskManager& tasks = *Installer().taskManager;
    if (!tasks.IsCurrent(TaskIds::UpgradePlayer) && !tasks.IsCompleted(TaskIds::UpgradePlayer)) return false;
    // Affordability comes first, so the window is not opened for nothing.
    if (!CanAffordUpgrade() || !walker.thumb.Tap("UpgradeButton")) return false;
    Intend("buy an upgrade");
    Browse("upgrades");
    while (CanAffordUpgrade() && walker.thumb.Tap("BuyUpgrade")) Browse("upgraded");
    return true;
}

bool Pilot::ClaimMissions() {
    if (session.Now() < nextMissions) return false;
    // Set before the tap, so a button that cannot be reached is also left alone for ten minutes.
    nextMissions = session.Now() + 10 * 60;
    if (!walker.thumb.Tap("MissionsButton")) return false;
    Browse("missions");
    return true;
}

bool Pilot::TakeOffers() {
    if (!session.options.ads || session.Now() < nextOffers || SavedPlayer().xpLevel < 4) return false;
    nextOffers = session.Now() + 6 * 60;
    for (const char* name : {"IncomeStand", "SpeedStand", "WoodOffer", "MetalOffer", "HireStation"}) {
        const Node* stand = Find(name);
        if (!stand || !stand->IsActiveInHierarchy()) continue;
        Intend(std::string("take the offer of ") + name);
        walker.WalkTo(stand->Find("Mark")->Position());
        walker.Wait(1);
        session.Shoot(name);
        // "Timed" is tried when "ad" cannot be tapped; stands that are absent or inactive were
        // skipped above.
        if (walker.thumb.Tap(*stand, "ad") || walker.thumb.Tap(*stand, "Timed")) walker.Wait(1);
    }
    return true;
}

bool Pilot::WelcomeVip() {
    if (!session.options.ads || session.Now() < nextVip) return false;
    const Node* button = Find("VipAd");
    if (!button || !button->IsActiveInHierarchy()) return false;
    // Set once the button has been seen, so until then each call looks for it again.
    nextVip = session.Now() + 4 * 60;
    Intend("let a VIP in");
    StandIn(Find("SpeedZone"), 1);
    session.Shoot("vip");
    if (walker.thumb.Tap("VipAd")) walker.Wait(1);
    return true;
}

void Pilot::Browse(const std::string& window) {
    // Steps the session directly, because walking is not wanted while a window is open.
    for (const double end = session.Now() + 1; session.Now() < end;) session.Step();
    session.Shoot(window);
}

}  // namespace fairgrove
