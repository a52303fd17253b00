#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Model.h"
#include "game/attractions/Attraction.h"

namespace fairgrove {

class IRideMotion;
class RideTicketCounter;
class SeatMarker;
class Text;

/// One group of seats: a boat, a car, a wheel.
struct SeatData {
    Node* seat = nullptr;
    std::vector<Node*> seats;  ///< Each holds a SeatMarker.
};

/// A built ride. It boards until every seat is taken, runs, lets its riders off, and boards again.
class RideController : public Attraction {
public:
    IRideMotion* rideMotion = nullptr;
    RideTicketCounter* rideTicketCounter = nullptr;
    std::vector<SeatData> seatData;  ///< In the order of a level's `perSeatsDatas`.
    Node* point = nullptr;           ///< Where riders are put down.
    Text* visitorsCount = nullptr;
    Node* spectateObj = nullptr;  ///< Shown while the ride runs.
    std::string cameraTag;        ///< The camera state that watches this ride.
    Node* EngineBuggy = nullptr;  ///< The coaster's front car.
    /// By variant: the coaster's first and other cars, or the ferris wheel's wheel and gondolas.
    std::vector<MeshPtr> engineMesh, buggyMesh;

    RideData* rideData = nullptr;
    int totalAvailableSeats = 0;

    void Initialize(RideData& data);
    RideData* GetRideData() const { return rideData; }

    bool IsAllSeatsFilled() const { return std::ssize(seatedCustomers) >= totalAvailableSeats; }
    /// Running, or letting its riders off.
    bool IsBusy() const;
    /// Whether one more visitor may be sent to a seat.
    bool HasFreeCapacity() const { return !IsBusy() && CustomerCount() < totalAvailableSeats; }
    /// Seated or on the way.
    int CustomerCount() const { return static_cast<int>(seatedCustomers.size()) + inTransitToSeat; }
    /// Takes the fare, and walks the visitor by way of `gate` to a seat.
    void Board(VisitorAgent& customer, Node& gate);
    void AssignSeatToCustomer(VisitorAgent& customer);
    void StartRide();
    void TryStartRide();

    void ResetSeats();
    void ApplySeatVisuals();
    void UpgradeCheck();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ApplyLevel() override;
    void PayUpgradeReward(int before, bool byAd) override;
    void ShowSeatGroup(std::size_t index, const PerSeatsData& level);
    SeatMarker* FirstFreeSeat() const;
    void UpdateCount();
    void SpectateState(bool shown);
    void OnRunComplete();
    Routine ReleaseVisitorsWithDelay(float delay);
    Routine WaitForRideToEnd();

    std::vector<Ref<VisitorAgent>> seatedCustomers;
    int inTransitToSeat = 0;
    RoutineHandle releaseCo, ridePlayCo;
};

}  // namespace fairgrove
