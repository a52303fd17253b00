/*
 * Steers by holding the joystick toward the next corner of a path and reading the position back
 * after each frame. WalkTo and Wait pass their frames through Step, which looks at the screen
 * about every 0.6 s of play and hands over to AnswerScreen. Answering runs frames of its own with
 * the thumb lifted, so much more than one frame can pass within a Step, and the walking loops push
 * the joystick anew before each one.
 */
#include "autoplay/Walker.h"

#include "engine/navigation/NavMesh.h"
#include "engine/ui/TouchRouter.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/gathering/player/PlayerController.h"
#include "services/local/LocalAds.h"

namespace fairgrove {
namespace {

constexpr float kArrived = 0.3f;
constexpr double kReactionTime = 0.6;

Vec2 Toward(Vec3 place) { return {place.x - Walker::Position().x, place.z - Walker::Position().z}; }

}  // namespace

Vec3 Walker::Position() { return Flat(Installer().GetPlayer()->GetNode().Position()); }

void Walker::WalkTo(Vec3 place, const Condition& enough) {
    for (int attempt = 0; attempt < 6; ++attempt) {
        std::vector<Vec3> path = NavMesh::CalculatePath(Position(), Flat(place));
        if (path.empty()) path = {place};
        if (Follow(path, enough)) break;
        Sidestep();
    }
    thumb.Lift();
    Step();
}

// Progress means beating the nearest distance so far by 0.05, so jitter on the spot counts as
// idle. Only frames in which the player moves are counted, and the 21st since the last progress
// gives up.
bool Walker::Follow(const std::vector<Vec3>& path, const Condition& enough) {
    constexpr int kFramesToTrip = 20;
    for (const Vec3 corner : path) {
        float nearest = glm::length(Toward(corner));
        for (int idleFrames = 0; glm::length(Toward(corner)) > kArrived;) {
            if (enough && enough()) return true;
            thumb.Push(glm::normalize(Toward(corner)));
            Step();
            if (const float left = glm::length(Toward(corner)); left < nearest - 0.05f) {
                nearest = left;
                idleFrames = 0;
            } else if (Installer().GetPlayer()->IsMoving() && ++idleFrames > kFramesToTrip) {
                return false;
            }
        }
    }
    return true;
}

void Walker::Sidestep() {
    const float angle = random.Range(0, 2 * std::numbers::pi_v<float>);
    for (int frames = 0; frames < 12; ++frames) {
        thumb.Push({std::cos(angle), std::sin(angle)});
        Step();
    }
}

// Arrival is loose by kArrived, so the bar is 2.2 - 0.3 = 1.9: from 1.5 away it walks out first,
// from 2.0 it goes straight in.
void Walker::Enter(const Node& zone) {
    constexpr float kOutside = 2.2f;
    const Vec3 place = zone.Position();
    if (glm::length(Toward(place)) < kOutside - kArrived) {
        WalkTo(place + (place.x < 0 ? kRight : -kRight) * kOutside);
        Wait(0.2);
    }
    WalkTo(place);
}

void Walker::Wait(double seconds, const Condition& enough) {
    thumb.Lift();
    const double end = session.Now() + seconds;
    // Runs a frame before it asks, so even a wait of 0 s takes one.
    do Step();
    while (session.Now() < end && !(enough && enough()));
}

void Walker::Step() {
    session.Step();
    while (session.Now() >= nextLook) {
        nextLook = session.Now() + kReactionTime;
        if (!AnswerScreen()) return;
        while (session.Now() < nextLook) session.Step();
    }
}

bool Walker::AnswerScreen() {
    const bool hasAdvert = Session::Ads().IsFullScreenShowing();
    if (!hasAdvert && GamePlayUI::IsOnScreen() && !TouchRouter::IsCovered(Screen::Get().size * 0.5f))
        return false;

    thumb.Lift();
    for (const double seen = session.Now() + kReactionTime; session.Now() < seen;) session.Step();
    if (hasAdvert && Session::Ads().SecondsLeft() > 0) {
        session.Shoot("advert");
        return true;
    }
    // The last card is the one that an advert pays for.
    const std::string choice = "Choice" + std::to_string(session.options.ads ? 2 : random.Int(0, 2));
    // The first name that can be tapped wins, and its picture is taken before the tap changes the
    // screen. When there is none, Step returns and the next look comes 0.6 s later.
    for (const std::string& answer : std::initializer_list<std::string>{
             "AdClose", choice, "Collect", "StopWatching", "StoreCancel", "Close"}) {
        if (!Thumb::CanTap(answer)) continue;
        session.Shoot("window-" + answer);
        return thumb.Tap(answer);
    }
    return false;
}

}  // namespace fairgrove
