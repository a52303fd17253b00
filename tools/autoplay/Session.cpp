/*
 * Runs the game on simulated time, one thirtieth of a second per Step, and judges how the run is
 * going. After the app's frame, Step updates the progress figures, takes the periodic counts and
 * looks for a reason to stop. A restart or an ending leaves it as an exception, after which a
 * caller must let go of pointers into the game. The app is replaced at a restart, while `played`
 * and the other figures carry on.
 */
#include "autoplay/Session.h"

#include <fmt/format.h>

#include "content/scenes/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Prefs.h"
#include "game/entrance/visitors/VisitorAgent.h"
#include "game/foundation/boot/GameInstaller.h"
#include "services/Services.h"
#include "services/local/LocalAds.h"
#include "support/ResidentMemory.h"

namespace fairgrove {
namespace {

constexpr double kFirstMorning = 1'780'045'200;
constexpr double kPatience = 20 * 60;  ///< Seconds on one task.

const std::vector<TaskData>& Chain() { return Saved().taskDataSO->playerTaskData.tasks; }

int CountNodes(const Node& node) {
    int count = 1;
    for (const Node* child : node.Children()) count += CountNodes(*child);
    return count;
}

}  // namespace

Session::Session(const Options& given) : options(given) {
    // Added before Boot, so errors logged while the game starts are counted too.
    Log::onLine.Add(this, [this](Log::Level level, std::string_view line) {
        if (level != Log::Level::Error) return;
        ++errors;
        fmt::print("error: {}\n", line);
    });
    Boot(kFirstMorning);
    // Has to follow Boot, since the chain is read from the running game.
    if (!options.until.empty() && std::ranges::count(Chain(), options.until, &TaskData::taskID) == 0)
        throw std::runtime_error("There is no task named " + options.until + ".");
}

void Session::Boot(double wallClock) {
    app.reset();
    // The seconds played shift the seed: with seed 1, a restart at 600 seconds boots with 601, not
    // with the first boot's random numbers again.
    app.emplace(AppOptions{.dataFolder = options.data,
                           .seed = options.seed + static_cast<std::uint32_t>(played),
                           .simulatedNow = wallClock});
    StartGame(*app);
    for (int frames = 0; !GameInstaller::Instance; ++frames) {
        if (frames > 1000) throw std::runtime_error("The game scene never came up.");
        app->Step(kFrame);
    }
    app->Step(kFrame);
    bootedAt = played;
}

LocalAds& Session::Ads() { return dynamic_cast<LocalAds&>(*Services::Get().ads); }

void Session::Step() {
    app->Step(kFrame);
    played += kFrame;
    NoteProgress();
    if (played >= nextCensus) TakeCensus();
    if (played >= (hours + 1) * 3600) NoteFootprint();
    CheckForEnd();
    // Comes after CheckForEnd, so a run that is over ends instead of booting again. The current
    // wall clock is handed on, with any jumps made so far.
    if (options.restartEvery > 0 && played - bootedAt >= options.restartEvery) {
        Boot(WallClock::Now());
        throw Rebooted();
    }
}

void Session::NoteProgress() {
    constexpr double kPanTime = 1.5;
    const auto open = std::ranges::find(Chain(), false, &TaskData::isCompleted);
    tasksDone = static_cast<int>(std::ranges::count(Chain(), true, &TaskData::isCompleted));
    // The picture waits until the task is 1.5 seconds old. Calling this every frame is fine, as
    // Shoot ignores a subject it has had.
    if (!task.empty() && played - taskSince > kPanTime) Shoot(task);
    const std::string_view now = open == Chain().end() ? std::string_view() : open->taskID;
    if (now == task) return;

    if (!task.empty()) {
        const PlayerData& player = SavedPlayer();
        longestTask = std::max(longestTask, played - taskSince);
        fmt::print("{:5.1f} min  {:<34} took {:3.1f}  level {:2}  {} coins, {} wood, {} metal\n", played / 60,
                   task, (played - taskSince) / 60, player.xpLevel, player.coins, player.woods,
                   player.metals);
    }
    task = now;
    taskSince = played;
}

void Session::TakeCensus() {
    nextCensus = played + 10;
    std::map<const VisitorAgent*, Standstill> now;
    for (const VisitorAgent* visitor : FindAll<VisitorAgent>()) {
        const Vec3 place = visitor->GetNode().Position();
        const auto before = visitors.find(visitor);
        // Distance is measured from where the standstill began, so slow drift adds up: at 0.2 per
        // census, the third move is 0.6 away and starts a new standstill. The old pointers serve
        // as keys and are not followed, as their visitors may be gone.
        const bool stood = before != visitors.end() && glm::distance(before->second.place, place) < 0.5f;
        now[visitor] = stood ? before->second : Standstill{place, played};
    }
    visitors = std::move(now);
}

void Session::NoteFootprint() {
    constexpr double kTooLong = 10 * 60;
    std::string idle;
    for (const auto& [visitor, standstill] : visitors) {
        if (played - standstill.since > kTooLong)
            idle += fmt::format(" ({:.0f}, {:.0f})", standstill.place.x, standstill.place.z);
    }
    // Raising `hours` here also puts the next note an hour later.
    fmt::print("hour {}: {} nodes, {:.1f} MB, {} visitors, still for ten minutes:{}\n", ++hours,
               CountNodes(app->Root()), ResidentMegabytes(), visitors.size(), idle.empty() ? " none" : idle);
}

void Session::CheckForEnd() const {
    // Checked before the endings below, so a negative balance fails a run that would otherwise
    // succeed on this frame.
    for (int number = 0; number < kResourceTypeCount; ++number) {
        const auto type = static_cast<ResourceType>(number);
        if (type != ResourceType::XP && Wallet().GetAmount(type) < 0)
            throw Over{false, fmt::format("The balance of {} is negative.", NameOf(type))};
    }
    if (options.minutes > 0) {
        if (played >= options.minutes * 60) throw Over{true, "Time is up."};
        return;
    }
    const auto goal = std::ranges::find(Chain(), options.until, &TaskData::taskID);
    // With no matching goal, the run succeeds once no task is open; with one, as soon as that task
    // is done, whatever else remains.
    if (goal == Chain().end() ? task.empty() : goal->isCompleted) throw Over{true, "Done."};
    if (played - taskSince > kPatience)
        throw Over{false, fmt::format("Stuck on {} while trying to {}.", task, errand)};
}

void Session::Shoot(const std::string& subject) {
    // The insertion doubles as the test for a repeat. It also raises the count used in the file
    // name, so the first picture is numbered 01.
    if (options.shots.empty() || !pictured.insert(subject).second) return;
    if (!camera) camera.emplace();
    std::filesystem::create_directories(options.shots);
    camera->Save(options.shots / fmt::format("{:02}-{}.png", pictured.size(), subject));
}

void Session::Report(double wallSeconds) {
    Shoot("end");
    // The picture needs the running app, so it comes first; the hash below is read after quitting.
    app->Quit();
    fmt::print(R"({{"tasks_done": {}, "game_minutes": {:.1f}, "longest_task_minutes": {:.1f}, )"
               R"("wall_seconds": {:.1f}, "errors": {}, "state": "{:016x}"}})"
               "\n",
               tasksDone, played / 60, longestTask / 60, wallSeconds, errors, Prefs::Hash());
}

}  // namespace fairgrove
