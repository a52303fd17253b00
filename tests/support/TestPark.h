#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/App.h"
#include "game/foundation/boot/GameInstaller.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace fairgrove {

using namespace std::chrono_literals;

class LocalAds;
class LocalStore;

/// The whole game, booted without a window on a simulated clock, with a save of its own.
class TestPark {
public:
    using Duration = std::chrono::duration<double>;

    /// How the saved game differs from a new one.
    struct Setup {
        int level = 1;
        int coins = 0, wood = 0, metal = 0, gems = 0, tickets = 0;
        std::optional<AreaStateType> plot;  ///< For the boat ride.
        bool allBuilt = false;              ///< Every attraction.
        bool counter = false;
        /// The current task; all before it are done. An id that no task has finishes the chain.
        std::string_view task;
        std::function<void(ScriptableManager&)> edit;  ///< Anything else. Prefs can be written here too.
        Vec2 screen{540, 960};                         ///< The display, in pixels.
    };

    TestPark() : TestPark(Setup()) {}
    /// Returns with the HUD up and the opening pan over.
    explicit TestPark(const Setup& setup);

    /// Drops the game as a kill would, and boots it from the store after `away` on the wall clock.
    void Restart(Duration away = 0s);
    void Step();
    void Run(Duration time);
    /// Returns whether `done` came true in time.
    bool RunUntil(const std::function<bool()>& done, Duration limit = 60s);

    PlayerController& Player() const { return *Installer().GetPlayer(); }
    /// Puts the player there and lets `time` pass.
    void StandAt(Vec3 position, Duration time = 0.1s);
    void StandIn(const Node& zone, Duration time = 0.1s) { StandAt(Flat(zone.Position()), time); }
    void TapAt(Vec2 pixel);
    /// Taps its middle, as a finger would: whatever covers it takes the tap instead.
    void Tap(const Node& node);
    void Tap(std::string_view name) { Tap(Find(name)); }
    /// Sits through the advert that is showing, or closes it at once. Returns whether there was one.
    bool WatchAd();
    bool SkipAd();

    /// The first node of that name, an active one if there is any. Throws when there is none.
    Node& Find(std::string_view name) const;
    int Balance(ResourceType type) const { return Wallet().GetAmount(type); }
    LocalAds& Ads() const;
    LocalStore& Store() const;

    const TempFolder folder;
    const LogCapture errors{Log::Level::Error};
    std::optional<App> app;

private:
    void Open();
    void Boot();

    Vec2 screen;
    double wallClock = 1'780'000'000;  ///< A Thursday evening in May.
};

}  // namespace fairgrove
