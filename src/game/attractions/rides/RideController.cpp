/*
 * Runs a ride's cycle. Board walks a visitor to the gate, AssignSeatToCustomer seats him and
 * schedules a start, and TryStartRide plays the motion once the seats are full. When the motion
 * ends, OnRunComplete starts the release routine, which empties the seats so that boarding can
 * resume. Visitors on the way and visitors seated are counted separately, and their sum is held
 * against totalAvailableSeats.
 */
#include "game/attractions/rides/RideController.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/attractions/rides/IRideMotion.h"
#include "game/attractions/rides/RideTicketCounter.h"
#include "game/attractions/rides/SeatMarker.h"
#include "game/entrance/gates/TicketCounterSpawner.h"
#include "game/entrance/visitors/VisitorAgent.h"
#include "game/entrance/visitors/VisitorPool.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/camera/CameraManager.h"
#include "game/progression/tasks/TaskManager.h"

namespace fairgrove {
namespace {

// Keeps the current mesh when the node has no renderer or the variant is out of range. A negative
// index becomes a huge unsigned value, and so fails the range test too.
void SetMesh(const Node& node, const std::vector<MeshPtr>& variants, std::size_t variant) {
    auto* renderer = node.Get<MeshRenderer>();
    if (renderer && variant < variants.size()) renderer->mesh = variants[variant];
}

}  // namespace

void RideController::OnEnable() {
    Attraction::OnEnable();
    TaskManager::OnTaskChanged.Add(this, [this](TaskData*) { UpgradeCheck(); });
}

void RideController::OnDisable() {
    Attraction::OnDisable();
    TaskManager::OnTaskChanged.Remove(this);
}

void RideController::Initialize(RideData& data) {
    // Set before Open and UpgradeCheck, as the seat setup and the upgrade test read it.
    rideData = &data;
    Open(AttractionRecord(data));
    Log::Info("Initialized ride: {}, Level: {}, Unlocked: {}", data.rideName, data.currentLevel,
              TrueOrFalse(data.isUnlocked));
    UpgradeCheck();
}

void RideController::UpgradeCheck() {
    // Other rides leave their upgrade point untouched here.
    if (objName != ObjectName::BoatRide) return;
    upgradePoint->SetActive(Installer().taskManager->IsCompleted(TaskIds::BuildTicketingCounter) &&
                            rideData->CanUpgrade());
}

// Goes through one handle, so a further level change restarts the wait.
void RideController::ApplyLevel() { ridePlayCo = Restart(ridePlayCo, WaitForRideToEnd()); }

Routine RideController::WaitForRideToEnd() {
    // New cars and gondolas cannot join these two in mid-run.
    const bool waits = objName == ObjectName::RollerCoaster || objName == ObjectName::FerrisWheel;
    while (waits && rideMotion && rideMotion->IsPlaying()) co_await NextFrame();
    // Sets the total to zero, from which ApplySeatVisuals counts the open seats up again.
    ResetSeats();
    ApplySeatVisuals();
    // A level with no more seats than the last leaves a full ride that nobody else would start.
    if (!seatedCustomers.empty()) StartRide();
}

void RideController::PayUpgradeReward(int before, bool byAd) {
    // With `before` at 2, an upgrade by ad takes the reward of LevelAt(2) and a paid one that of
    // LevelAt(1).
    const CostList& reward = RawData().LevelAt(byAd ? before : before - 1)->reward;
    if (!reward.empty())
        Log::Info("Adding Upgrade Reward {} amount {}", NameOf(reward[0].resourceType), reward[0].cost);
    Wallet().Add(reward);
}

void RideController::ResetSeats() {
    for (const SeatData& group : seatData) {
        group.seat->SetActive(false);
        for (Node* seat : group.seats) seat->SetActive(false);
    }
    totalAvailableSeats = 0;
}

void RideController::ApplySeatVisuals() {
    const RideLevelData* level = rideData->CurrentLevelData();
    // Stops at the shorter list: with 3 groups and 2 level entries, the third group stays hidden.
    // Without level data no seat opens, and the line gets no places.
    for (std::size_t i = 0; level && i < std::min(seatData.size(), level->perSeatsDatas.size()); ++i)
        ShowSeatGroup(i, level->perSeatsDatas[i]);
    queueManager->GenerateQueuePositions(totalAvailableSeats, rideData->rideName, false);
    UpdateCount();
}

// Expects ResetSeats to have hidden the group, because a locked seat is merely skipped. A group
// shows once one of its seats is open: locked, open, open adds 2 to the total.
void RideController::ShowSeatGroup(std::size_t index, const PerSeatsData& level) {
    const SeatData& group = seatData[index];
    const int variant = rideData->rideColorIndex;
    const bool isWheel = objName == ObjectName::FerrisWheel;
    if (objName == ObjectName::RollerCoaster)
        SetMesh(*group.seat, index == 0 ? engineMesh : buggyMesh, variant);
    if (isWheel) SetMesh(*group.seat->Children().front(), engineMesh, variant);

    for (std::size_t i = 0; i < std::min(group.seats.size(), level.listOfSeatData.size()); ++i) {
        if (level.listOfSeatData[i].isLocked) continue;
        group.seat->SetActive(true);
        group.seats[i]->SetActive(true);
        if (isWheel) SetMesh(*group.seats[i], buggyMesh, variant);
        ++totalAvailableSeats;
    }
}

void RideController::UpdateCount() {
    Log::Info("Updating Count {}  - {}", CustomerCount(), totalAvailableSeats);
    visitorsCount->text = fmt::format("{}/{}", CustomerCount(), totalAvailableSeats);
}

bool RideController::IsBusy() const {
    // The release routine counts as busy because riders still hold their seats after the motion
    // has stopped.
    return releaseCo.IsRunning() || (rideMotion && rideMotion->IsPlaying());
}

void RideController::Board(VisitorAgent& customer, Node& gate) {
    // Counted before he walks, so that his seat is not promised twice. With 8 seats, 5 seated and
    // 2 walking, HasFreeCapacity allows one more. The caller makes that check.
    ++inTransitToSeat;
    AddAmount(customer);
    UpdateCount();
    customer.MoveToPoint(&gate, [this, &customer] { AssignSeatToCustomer(customer); });
}

SeatMarker* RideController::FirstFreeSeat() const {
    for (const SeatData& group : seatData) {
        for (const Node* seat : group.seats) {
            auto* marker = seat->Get<SeatMarker>();
            if (seat->IsActive() && !marker->IsOccupied()) return marker;
        }
    }
    return nullptr;
}

void RideController::AssignSeatToCustomer(VisitorAgent& customer) {
    // Moves him from the walking count to the seated list. The floor of zero covers a call that
    // did not come through Board.
    inTransitToSeat = std::max(0, inTransitToSeat - 1);
    SeatMarker* seat = FirstFreeSeat();
    if (!seat) return customer.MoveToExitPoint(Installer().ticketCounterSpawner->parkExitPoint, false);
    seat->AssignCustomer(customer);
    seatedCustomers.push_back(&customer);
    StartRide();
    Installer().taskManager->Report(TaskIds::TakeVisitorsToBoatRide);
}

void RideController::StartRide() {
    // Seating each visitor schedules a try, so several can be pending. TryStartRide checks the
    // conditions again when its second is up.
    Invoke(1, [this] { TryStartRide(); });
}

void RideController::TryStartRide() {
    // Counts seated riders and not those walking: 7 seated of 8 with one on the way does not
    // start.
    if (!rideMotion || IsBusy() || !IsAllSeatsFilled()) return;
    SpectateState(true);
    rideMotion->Play([this] { OnRunComplete(); });
}

void RideController::SpectateState(bool shown) {
    if (spectateObj) spectateObj->SetActive(shown);
}

void RideController::OnRunComplete() {
    // Started first, so IsBusy has the release to go by before the ticket counter hears of the
    // end.
    releaseCo = Start(ReleaseVisitorsWithDelay(0.5f));
    rideTicketCounter->OnRideCycleCompleted();
    CameraManager::instance->ExitIfWatching(cameraTag);
    SpectateState(false);
    Log::Info("<color=orange> Ride Complete - Resetting Seats</color>");
}

Routine RideController::ReleaseVisitorsWithDelay(float delay) {
    // Riders leave half a second apart, so 8 take about 4 seconds. The list must not change while
    // the loop waits, and IsBusy keeps boarding shut meanwhile.
    for (VisitorAgent* rider : seatedCustomers) {
        if (!rider) continue;
        rider->GetNode().SetParent(*Installer().visitorPool->poolContainer);
        rider->GetNode().SetPose(point->GetPose());
        rider->MoveToExitPoint(Installer().ticketCounterSpawner->parkExitPoint, false);
        co_await Seconds(delay);
    }
    // FirstFreeSeat reads the markers and CustomerCount reads the list, so both are emptied before
    // the line moves up.
    for (SeatMarker* seat : GetNode().GetAllInChildren<SeatMarker>()) seat->ClearSeat();
    seatedCustomers.clear();
    queueManager->RepositionQueue();
    UpdateCount();
}

}  // namespace fairgrove
