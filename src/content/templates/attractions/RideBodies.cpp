/*
 * Assembles the five rides from their models. Each function adds the variants of the ride's
 * scenery, fills ride.seatData with groups of seats, and adds one motion component that is given
 * the nodes it drives. Seats join the group added last, so every AddGroup must come before the
 * AddSeat calls meant for it. Models that differ by variant go through AddVariants or the ride's
 * mesh lists; the others are set on their renderers straight away.
 */
#include "content/templates/attractions/RideBodies.h"

#include "content/models/attractions/Boat.h"
#include "content/models/attractions/BumperCars.h"
#include "content/models/attractions/Carousel.h"
#include "content/models/attractions/Coaster.h"
#include "content/models/attractions/FerrisWheel.h"
#include "content/templates/attractions/GrowingModel.h"
#include "engine/spline/SplineFollower.h"
#include "game/attractions/rides/RideController.h"
#include "game/attractions/rides/SeatMarker.h"
#include "game/attractions/rides/motions/BoatSwing.h"
#include "game/attractions/rides/motions/CarManagerEachSpline.h"
#include "game/attractions/rides/motions/CarouselAnimation.h"
#include "game/attractions/rides/motions/FerrisWheelAnimation.h"
#include "game/attractions/rides/motions/Gallop.h"
#include "game/attractions/rides/motions/KeepWorldRotation.h"
#include "game/attractions/rides/motions/RideSplineController.h"

namespace fairgrove {
namespace {

// The motion goes on the ride's own node rather than on the body. The ride has a single
// rideMotion, so a second call would replace the first.
template <class Motion>
Motion& AddMotion(RideController& ride) {
    Motion& motion = ride.GetNode().Add<Motion>();
    ride.rideMotion = &motion;
    return motion;
}

// Adds an empty group and returns its node, so that the caller can hang things on it or move it.
Node& AddGroup(RideController& ride, Node& parent, std::string name, Vec3 position = Vec3(0)) {
    return *ride.seatData.emplace_back(SeatData{&parent.AddChild(std::move(name), position), {}}).seat;
}

/// A seat at `position` in the group added last. The rider sits at `riderPose` on it.
Node& AddSeat(RideController& ride, Vec3 position, const Pose& riderPose = {}) {
    // There must be a group already, as back() on an empty list is undefined.
    SeatData& group = ride.seatData.back();
    Node& seat = *group.seats.emplace_back(&group.seat->AddChild("Seat", position));
    seat.Add<SeatMarker>();
    // The rider's place is a child of the seat, so it follows the seat through every movement.
    seat.AddChild("Rider", riderPose.position).SetLocalRotation(riderPose.rotation);
    return seat;
}

// Bakes one mesh per variant, so that the index in the list is the variant number. The level stays
// as LiveryOf sets it.
std::vector<MeshPtr> InEachVariant(const RideController& ride, GrowingModel::Part part) {
    std::vector<MeshPtr> meshes;
    for (int variant = 0; variant < kVariants; ++variant)
        meshes.push_back(part(LiveryOf(ride.objName, variant)).Bake());
    return meshes;
}

// The spline is shared, so several cars can run on one track, each with its own progress.
SplineFollower& PutOnTrack(Node& car, std::shared_ptr<const Spline> track, double progress) {
    auto& follower = car.Add<SplineFollower>();
    follower.spline = std::move(track);
    follower.SetProgress(progress);
    return follower;
}

}  // namespace

void AddBoat(RideController& ride, Node& body) {
    // The swing is about the pivot's X axis, and is best seen from the side.
    Node& pivot = body.AddChild("Axle", boat::kPivot).SetLocalRotation(Euler(0, 90, 0)).AddChild("Pivot");
    AddVariants(ride, body, boat::Frame, {.node = &pivot, .part = boat::Ship});
    AddGroup(ride, pivot, "Benches");
    // The benches take no livery, so one look serves all variants and levels.
    for (int i = 0; i < boat::kSeats; ++i) AddSeat(ride, boat::SeatPlace(i)).Add<MeshRenderer>(boat::Seat());

    auto& swing = AddMotion<BoatSwing>(ride);
    swing.pivot = &pivot;
    swing.swingAngle = 34;
    swing.swingDuration = 1.25f;
}

void AddCoaster(RideController& ride, Node& body) {
    // The track fills the slot of the moving part but hangs straight from the body, as the station
    // does. Heights in its model are therefore heights above the same ground, and it can have a
    // floor.
    AddVariants(ride, body, coaster::Station, {.node = &body, .part = coaster::Track, .floor = true});
    ride.engineMesh = InEachVariant(ride, coaster::Engine);
    ride.buggyMesh = InEachVariant(ride, coaster::Car);

    auto& train = AddMotion<RideSplineController>(ride);
    train.controller = &ride;
    train.speed = 6.5f;
    const auto course = coaster::Course();
    for (int i = 0; i < coaster::kCars; ++i) {
        // Each car is a group with one seat, because each follows the track by itself.
        Node& car = AddGroup(ride, body, i == 0 ? "Engine" : "Car");
        // No mesh is given here: the ride holds those for engine and cars in engineMesh and
        // buggyMesh.
        car.Add<MeshRenderer>();
        AddSeat(ride, coaster::kSeatPlace);
        train.followers.push_back(&PutOnTrack(car, course, coaster::ParkedAt(*course, i)));
    }
    // The first group is the car made at i = 0, so this has to follow the loop, and no other group
    // may be added before it.
    ride.EngineBuggy = ride.seatData.front().seat;
}

void AddFerrisWheel(RideController& ride, Node& body) {
    // The group's node is also the node that turns, so the gondolas added to it go round with the
    // wheel.
    Node& wheel = AddGroup(ride, body, "Wheel", ferris::kHub);
    wheel.AddChild("Spokes").Add<MeshRenderer>();
    AddVariants(ride, body, ferris::Stand, {.node = &wheel, .part = ferris::WheelTrimmings});
    ride.engineMesh = InEachVariant(ride, ferris::Wheel);
    ride.buggyMesh = InEachVariant(ride, ferris::Gondola);
    for (int i = 0; i < ferris::kGondolas; ++i) {
        // The rider is turned half round from the gondola's own facing.
        Node& gondola = AddSeat(ride, ferris::GondolaPlace(i), {ferris::kSeatPlace, Euler(0, 180, 0)});
        gondola.Add<MeshRenderer>();
        // As a child of the wheel, a gondola would otherwise tip over as the wheel turns.
        gondola.Add<KeepWorldRotation>();
    }

    auto& turning = AddMotion<FerrisWheelAnimation>(ride);
    turning.rotationTransform = &wheel;
    turning.rotationDuration = 8;
}

void AddBumperCars(RideController& ride, Node& body) {
    constexpr float kRunSeconds = 12;
    // There is no moving part, so baseMesh is null in each of the variants.
    AddVariants(ride, body, bumper::Rink);
    auto& traffic = AddMotion<CarManagerEachSpline>(ride);
    traffic.controller = &ride;
    for (int i = 0; i < bumper::kCars; ++i) {
        const auto [track, laps] = bumper::RouteOf(i);
        Node& car = AddGroup(ride, body, "Bumper car " + std::to_string(i + 1));
        car.Add<MeshRenderer>(bumper::Car(i));
        AddSeat(ride, bumper::kSeatPlace);
        PutOnTrack(car, track, 0);
        // The speed is chosen so that every car needs the same 12 seconds, however long its route:
        // 2 laps of a track 18 long make 36 / 12 = 3 per second.
        traffic.cars.push_back({&car, track, track->Length() * laps / kRunSeconds, laps});
    }
}

void AddCarousel(RideController& ride, Node& body) {
    Node& turntable = body.AddChild("Turntable");
    // The turntable stands unturned at the body's origin, so what is low in its frame is low on
    // the ground too, and it can have a floor.
    AddVariants(ride, body, carousel::Base, {.node = &turntable, .part = carousel::Turntable, .floor = true});
    AddGroup(ride, turntable, "Horses");
    for (int i = 0; i < carousel::kHorses; ++i) {
        const Pose place = carousel::HorsePlace(i);
        // The horse is the seat. Its rotation is set after it is added, and the rider on the
        // saddle turns with it.
        Node& horse = AddSeat(ride, place.position, {carousel::kSaddle}).SetLocalRotation(place.rotation);
        horse.Add<MeshRenderer>(carousel::Horse(i));
        horse.Add<Gallop>();
    }
    AddMotion<CarouselAnimation>(ride).rotationTransform = &turntable;
}

}  // namespace fairgrove
