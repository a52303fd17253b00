/*
 * Boots the real game on a temporary save folder and a simulated clock, and plays it by stepping
 * frames and feeding in touches. The constructor writes the wanted state with a first app, then
 * Restart opens a second that loads it. Time passes only through steps, so each helper that waits
 * or taps moves the whole park on.
 */
#include "support/TestPark.h"

#include <stdexcept>

#include "content/scenes/Game.h"
#include "content/scenes/Stores.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/RectTransform.h"
#include "game/gathering/player/PlayerController.h"
#include "services/Services.h"
#include "services/local/LocalAds.h"
#include "services/local/LocalStore.h"

namespace fairgrove {
namespace {

// Order matters: allBuilt overrides `plot`, the first-ride flag is derived from the result, and
// `edit` comes last so that it can change anything set here.
void Prepare(ScriptableManager& stores, const TestPark::Setup& setup) {
    PlayerData& player = stores.playerData->PlayerData;
    player.xpLevel = setup.level;
    player.coins = setup.coins;
    player.woods = setup.wood;
    player.metals = setup.metal;
    player.gems = setup.gems;
    player.tickets = setup.tickets;
    player.isTicketCounterEnabled = setup.counter;
    if (setup.plot) player.rideStatuses[0].currentState = *setup.plot;
    for (auto* statuses : {&player.rideStatuses, &player.stallStatuses}) {
        for (RideStatus& status : *statuses) {
            if (setup.allBuilt) status.currentState = AreaStateType::RideConstructed;
        }
    }
    player.isFirstRideUnlocked = player.rideStatuses[0].currentState == AreaStateType::RideConstructed;

    for (TaskData& task : stores.taskDataSO->playerTaskData.tasks) {
        // Tasks before the named one are marked done. An empty name leaves them all as they were;
        // a name that no task has completes them all.
        if (setup.task.empty() || task.taskID == setup.task) break;
        task.currentCount = task.targetCount;
        task.isCompleted = task.isRewarded = true;
    }
    if (setup.edit) setup.edit(stores);
}

Node* FindActive(const Node& parent, std::string_view name) {
    for (Node* child : parent.Children()) {
        if (!child->IsActive()) continue;
        // Searches depth first and never looks inside an inactive node.
        if (Node* found = child->name == name ? child : FindActive(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

TestPark::TestPark(const Setup& setup) : screen(setup.screen) {
    Open();
    Log::SetEnabled(false);
    for (const auto& entry : Stores().BuildEntries()) entry.load();
    Prepare(Stores(), setup);
    for (const auto& entry : Stores().BuildEntries()) entry.save();
    app->Quit();
    Restart();
}

void TestPark::Open() {
    app.emplace(AppOptions{.dataFolder = folder.path, .simulatedNow = wallClock});
    Screen::Get().Resize(screen);
}

void TestPark::Restart(Duration away) {
    // The clock must be read while the old app still runs. If it is gone already, the stored time
    // serves instead.
    wallClock = (app ? WallClock::Now() : wallClock) + away.count();
    app.reset();
    Open();
    Boot();
}

void TestPark::Boot() {
    constexpr Duration kOpeningPan = 3s;
    StartGame(*app);
    for (int frames = 0; !GameInstaller::Instance; ++frames) {
        if (frames > 200) throw std::runtime_error("The game scene never came up.");
        app->Step(Time::kMaxDelta);
    }
    Run(kOpeningPan);
}

void TestPark::Step() { app->Step(Time::kFixedDelta); }

void TestPark::Run(Duration time) {
    for (int frames = RoundToInt(time.count() / Time::kFixedDelta); frames > 0; --frames) Step();
}

bool TestPark::RunUntil(const std::function<bool()>& done, Duration limit) {
    // Real time sets the limit, so a paused game cannot wait for ever. `done` is asked before the
    // first step, so a condition that already holds costs no frame.
    for (const double end = Time::RealNow() + limit.count(); !done(); Step()) {
        if (Time::RealNow() > end) return false;
    }
    return true;
}

void TestPark::StandAt(Vec3 position, Duration time) {
    Player().GetNode().Get<Rigidbody>()->Teleport(position);
    Run(time);
}

void TestPark::TapAt(Vec2 pixel) {
    // Each phase gets its own frame, so the game sees the press before the release.
    for (const Touch::Phase phase : {Touch::Phase::Down, Touch::Phase::Up}) {
        Input::Get().touches.push_back({phase, pixel});
        Step();
    }
}

void TestPark::Tap(const Node& node) { TapAt(ScreenPointOf(node)); }

bool TestPark::WatchAd() {
    // The extra 0.1 seconds carries the viewing safely past the time that earns a reward.
    if (Ads().IsFullScreenShowing()) Run(Duration(LocalAds::kSecondsToWatch + 0.1));
    return SkipAd();
}

bool TestPark::SkipAd() {
    if (!Ads().IsFullScreenShowing()) return false;
    Step();
    Tap("AdClose");
    Run(0.1s);
    return true;
}

Node& TestPark::Find(std::string_view name) const {
    // An active node wins over a hidden one of the same name, which is only the fallback.
    Node* found = FindActive(app->Root(), name);
    if (!found) found = app->Root().Find(name);
    if (!found) throw std::runtime_error("The park has no node named " + std::string(name) + ".");
    return *found;
}

// Casting to a reference throws std::bad_cast if another kind of service is installed.
LocalAds& TestPark::Ads() const { return dynamic_cast<LocalAds&>(*Services::Get().ads); }

LocalStore& TestPark::Store() const { return dynamic_cast<LocalStore&>(*Services::Get().store); }

}  // namespace fairgrove
