// Opens each window and pop-up of the game at each screen size and writes what it shows to PNG files:
//   fairgrove-gallery FOLDER [WIDTHxHEIGHT...] [--only NAME]
// Without sizes it uses 540x960, 412x915, 768x1024 and 1280x720.

#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/scenes/Game.h"
#include "content/screens/CatalogueScreen.h"
#include "content/screens/Kit.h"
#include "engine/core/Input.h"
#include "engine/storage/Prefs.h"
#include "game/attractions/Attraction.h"
#include "game/attractions/plots/ItemSelectionUI.h"
#include "game/attractions/plots/Plot.h"
#include "game/attractions/rides/IRideMotion.h"
#include "game/attractions/rides/RideController.h"
#include "game/entrance/cash/TicketCashPile.h"
#include "game/entrance/gates/ParkCapacity.h"
#include "game/entrance/gates/TicketCounterController.h"
#include "game/entrance/gates/TicketQueueManager.h"
#include "game/entrance/visitors/VisitorAgent.h"
#include "game/entrance/visitors/VisitorPool.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/foundation/hud/RateStarsUI.h"
#include "game/foundation/hud/UIFlyRouter.h"
#include "game/foundation/windows/UIManager.h"
#include "game/foundation/windows/WindowsManager.h"
#include "game/gathering/helpers/ResourceHelperHanlder.h"
#include "game/monetisation/ads/AdConfiguration.h"
#include "game/monetisation/ads/CommercialAd.h"
#include "game/monetisation/ads/CommercialBreakWindow.h"
#include "game/monetisation/boosters/DoubleIncomeController.h"
#include "game/monetisation/boosters/SpeedBoostController.h"
#include "game/monetisation/shop/ShopPanelUI.h"
#include "game/progression/levels/XPUIController.h"
#include "game/progression/missions/DailyMissionsPanel.h"
#include "game/progression/upgrades/UpgradeManagerUI.h"
#include "host/Snapshot.h"
#include "services/local/LocalAds.h"
#include "support/TestPark.h"

namespace fairgrove {
namespace {

using enum ResourceType;

// One picture to take: `name` goes into the file name and is what --only matches, `setup` is the
// park to start from, and `act` brings the park to the moment to be shown.
struct Shot {
    std::string name;
    TestPark::Setup setup;
    std::function<void(TestPark&)> act;
};

/// Every machine open, with something to put in each.
TestPark::Setup Works() {
    return {.level = 9,
            .coins = 500,
            .wood = 200,
            .metal = 200,
            .gems = 7,
            .task = "none",
            .edit = [](ScriptableManager& stores) {
                // BalanceField returns a pointer to a member, which .* applies to the saved data
                // to reach the balance of tokens.
                stores.playerData->PlayerData.*PlayerData::BalanceField(Tokens) = 200;
                for (ConverterResources& record : stores.resourceItemSO->playerResources.converters)
                    record.isUnlocked = true;
                Prefs::SetInt(GamePlayUI::kUpgradesSeenKey, 1);
            }};
}

TestPark::Setup Built() {
    return {.level = 10,
            .coins = 12400,
            .wood = 128,
            .metal = 64,
            .gems = 85,
            .tickets = 3,
            .allBuilt = true,
            .task = "none",
            .edit = [](ScriptableManager& stores) {
                // With every unlock level at 1, no ride or stall asks for more than the park's
                // level of 10.
                for (RideData& ride : stores.RidesDataSO->RideData) ride.UnlockLevel = 1;
                for (StallData& stall : stores.stallsDataSO->stallData) stall.unlockLevel = 1;
                Prefs::SetInt(GamePlayUI::kUpgradesSeenKey, 1);
            }};
}

// Switches commercialAd off so that it cannot come up in the middle of a shot. Acts that run the
// park for long or need a certain window call it first.
void Quiet(TestPark&) { Installer().commercialAd->SetEnabled(false); }

template <class T>
auto Opens() {
    // Hands back an action instead of acting at once, because the park it needs is not made until
    // main reaches the shot. The helpers below work in the same way.
    return [](TestPark& park) {
        Quiet(park);
        WindowsManager::Get->ShowWindow<T>();
        park.Run(1s);
    };
}

// Looks for the part under its own plot, since plots share names for their parts: "BoatRide" and
// "BuildZone" give the BuildZone under BoatRidePlot.
Node& PlotPart(TestPark& park, std::string_view plot, std::string_view part) {
    return *park.Find(std::string(plot) + "Plot").Find(part);
}

auto StandsIn(std::string plot, std::string part, TestPark::Duration wait = 3s) {
    // Captures by copy, as the action runs long after the arguments of this call are gone.
    return [=](TestPark& park) {
        Quiet(park);
        park.StandIn(PlotPart(park, plot, part), wait);
    };
}

/// Pays in at that zone, with plenty to pay, and waits for the choice of styles.
auto Chooses(std::string plot, std::string zone) {
    return [=](TestPark& park) {
        Quiet(park);
        for (const ResourceType type : {Coin, Wood, Metal}) Wallet().Add(type, 100000);
        park.StandIn(PlotPart(park, plot, zone));
        // How long paying in takes is not fixed, so this waits for the window itself, for up to 15
        // s, and then gives it a second more before the picture.
        park.RunUntil([] { return UIManager::Instance->itemSelectionUI->GetNode().IsActive(); }, 15s);
        park.Run(1s);
    };
}

/// Fills the ride with newcomers, sends it off and watches it.
auto Spectates(std::string plot) {
    return [=](TestPark& park) {
        Quiet(park);
        Attraction& ride = *park.Find(plot + "Plot").GetInChildren<Attraction>();
        // The cast to a reference throws if the attraction is not a RideController, and main then
        // prints the error in place of the picture.
        const auto& seats = dynamic_cast<RideController&>(ride).totalAvailableSeats;
        for (int i = 0; i < seats; ++i) {
            // These visitors come straight from the pool and not through a gate, so their entry is
            // registered here, one for each.
            Installer().parkCapacity->RegisterEntry();
            ride.AddToQueue(
                *Installer().visitorPool->GetVisitor(PlotPart(park, plot, "QueueStart").Position()));
        }
        // Waits until everyone in the queue has come to stand in line, so that the ride is sent
        // off with all its newcomers and not just the first to arrive.
        park.RunUntil([&ride] { return ride.Line().StandingCount() == ride.GetQueueCount(); });
        park.StandIn(PlotPart(park, plot, "ServiceZone"));
        park.RunUntil([&ride] { return dynamic_cast<RideController&>(ride).rideMotion->IsPlaying(); });
        // The request for a rating comes about now, once a run.
        park.Run(1s);
        if (WindowsManager::Get->GetWindow<RateStarsUI>()->IsShown()) GamePlayUI::ReturnToPlay();
        park.StandIn(PlotPart(park, plot, "SpectateZone"), 3.3s);
    };
}

auto AtMachine(std::string id) {
    return [=](TestPark& park) {
        Quiet(park);
        // The 11 s at the input zone give the machine time to be fed. ReturnToPlay then clears
        // what has opened over the game, and the last second lets the view settle.
        park.StandIn(*park.Find(id).Find("InputZone"), 11s);
        GamePlayUI::ReturnToPlay();
        park.Run(1s);
    };
}

auto AtStand(std::string stand) {
    return [=](TestPark& park) {
        Quiet(park);
        park.StandIn(park.Find(stand), 2s);
    };
}

auto InShop(ShopPanelUI::Section section) {
    return [=](TestPark& park) {
        Quiet(park);
        ShopPanelUI::Open(section);
        park.Run(1s);
    };
}

/// Earns just enough for the next level.
auto LevelsUp(TestPark::Duration wait) {
    return [=](TestPark& park) {
        Quiet(park);
        const XPData* level = Saved().xPDataSO->GetLevelEntry(SavedPlayer().xpLevel);
        // The table holds totals and not steps, so what is held already comes off: with 250 for
        // the level and 180 in hand, 70 is added.
        Wallet().Add(XP, level->cumulativeXP - SavedPlayer().xp);
        park.Run(wait);
    };
}

TestPark::Setup TwoGates() {
    return {.counter = true, .task = "none", .edit = [](ScriptableManager& stores) {
                stores.ticketCounterSO->ticketCounterData.Gate(1)->isActive = true;
            }};
}

/// Where the player stands once a VIP holds up the line.
enum class NearVip {
    BesideTheLines,
    CloseEnoughForTheOffer,
};

/// Waits for a VIP to hold up the line, and stands `where`.
auto AtVip(NearVip where) {
    const bool close = where == NearVip::CloseEnoughForTheOffer;
    return [=](TestPark& park) {
        Quiet(park);
        // Raises the limit so that a full park does not keep the line from moving before a VIP
        // turns up.
        Installer().parkCapacity->maxCapacity = 1000;
        VisitorAgent* vip = nullptr;
        // The condition stores the current VIP as it asks, so `vip` is set once the wait ends. The
        // null test has to come first, because there may be none yet.
        park.RunUntil(
            [&] { return (vip = TicketQueueManager::Instance->CurrentVIP()) && vip->VIPIsBlocking(); }, 120s);
        // The two minutes can pass without a VIP, and then the picture shows the park as it is.
        if (!vip) return;
        // Both variants first go to a spot beside the place in line. The near one stays just 1 s
        // there, as it has a second walk to make.
        park.StandAt(vip->TargetQueuePoint->Position() - 3.0f * kForward + 3.0f * kRight, close ? 1s : 3s);
        // The position is read again after that wait. The offset puts the player about 1.6 from
        // the VIP, as 1.2 and 1 are the sides of a right angle.
        if (close) park.StandAt(vip->GetNode().Position() + Vec3(1.2f, 0, -1), 2s);
    };
}

std::vector<Shot> Shots() {
    // `fresh` is a new game, `early` a poor park at level 2, and `cleared` one whose plot is
    // unlocked but not built on, as the choice at a BuildZone needs.
    const TestPark::Setup fresh{};
    const TestPark::Setup early{.level = 2, .coins = 40, .wood = 30, .metal = 10, .task = "upgrade_player"};
    const TestPark::Setup cleared{
        .wood = 25, .metal = 15, .plot = AreaStateType::Unlocked, .task = "build_boat_ride"};
    return {
        {"boot", fresh,
         [](TestPark& park) {
             park.Restart();
             // Leaves the park without an app, which tells main to start one itself and stop at
             // the boot screen.
             park.app.reset();
         }},
        {"hud-first", fresh, [](TestPark& park) { park.Run(2s); }},
        {"hud-early", early, [](TestPark& park) { park.Run(2s); }},
        {"hud-late", Built(),
         [](TestPark& park) {
             Quiet(park);
             park.Run(2s);
         }},
        {"shop", Built(), InShop(ShopPanelUI::Section::Cash)},
        {"shop-tickets", Built(), InShop(ShopPanelUI::Section::Tickets)},
        {"upgrades", Built(), Opens<UpgradeManagerUI>()},
        {"missions", Built(), Opens<DailyMissionsPanel>()},
        {"settings", Built(),
         [](TestPark& park) {
             Quiet(park);
             park.Tap("SettingsButton");
             park.Run(1s);
         }},
        {"rate-us", Built(), Opens<RateStarsUI>()},
        {"level-up", early, LevelsUp(0.3s)},
        {"level-up-tiles", early, LevelsUp(4s)},
        {"choice-build", cleared, Chooses("BoatRide", "BuildZone")},
        {"choice-stall", Built(), Chooses("BalloonStand", "UpgradeZone")},
        {"not-enough",
         {.allBuilt = true, .task = "none"},
         [](TestPark& park) {
             Quiet(park);
             // Asks for the upgrade directly, without standing in a zone. The setup names no
             // balances, unlike Built, which is rich enough to pay.
             park.Find("BoatRidePlot").GetInChildren<Attraction>()->OfferUpgrade();
             park.Run(1s);
         }},
        {"spectate", Built(), Spectates("FerrisWheel")},
        {"operator", Built(), StandsIn("BoatRide", "OperatorSpot", 2s)},
        {"machine-press", Works(), AtMachine("Metal_To_Electronics")},
        {"machine-furnace", Works(), AtMachine("Metal_To_NutsBolts")},
        {"machine-sawmill", Works(), AtMachine("Wood_To_Token")},
        {"machine-arcade", Works(), AtMachine("Token_To_Ticket")},
        {"plaza-income", Built(), AtStand("IncomeStand")},
        {"plaza-speed", Built(), AtStand("SpeedStand")},
        {"plaza-offer", Built(), AtStand("WoodOffer")},
        {"plaza-boosters", Built(),
         [](TestPark& park) {
             Quiet(park);
             // Calls the handlers of both stands directly, so the two boosters start at the same
             // moment without a walk from one to the other.
             park.Find("IncomeStand").Get<DoubleIncomeController>()->OnTicketPressed();
             park.Find("SpeedStand").Get<SpeedBoostController>()->OnBuyWithTicket();
             // The midpoint of the two stands, moved 4 back so that both fit in view: stands at x
             // = 2 and x = 6 give x = 4.
             park.StandAt((park.Find("IncomeStand").Position() + park.Find("SpeedStand").Position()) / 2.0f -
                              4.0f * kForward,
                          2s);
         }},
        {"hire-station",
         {.level = 4, .tickets = 2, .task = "none"},
         [](TestPark& park) {
             Quiet(park);
             park.StandIn(FindFirst<ResourceHelperHanlder>()->GetNode(), 2s);
         }},
        {"advert", Built(),
         [](TestPark& park) {
             Quiet(park);
             // The reward is an empty function, as only the advert itself is to be seen. After 2 s
             // it is still running, while the next shot waits until it has played out.
             AdConfiguration::instance->ShowRewarded(&Installer(), [] {});
             park.Run(2s);
         }},
        {"advert-done", Built(),
         [](TestPark& park) {
             Quiet(park);
             AdConfiguration::instance->ShowRewarded(&Installer(), [] {});
             // Half a second past the time to watch, so that the picture shows the state after the
             // countdown.
             park.Run(TestPark::Duration(LocalAds::kSecondsToWatch + 0.5));
         }},
        {"no-advert", Built(),
         [](TestPark& park) {
             Quiet(park);
             UIManager::Instance->ShowNoAd();
             park.Run(0.8s);
         }},
        {"break-notice", Built(),
         [](TestPark& park) {
             Quiet(park);
             UIManager::Instance->commercialBreakWindow->Show();
             park.Run(0.6s);
         }},
        {"store-sheet", Built(),
         [](TestPark& park) {
             // Makes the action and runs it at once, so this shot starts from the open shop, with
             // commercialAd switched off already.
             InShop(ShopPanelUI::Section::Cash)(park);
             park.Tap("cash_small");
             park.Run(0.6s);
         }},
        {"daily-claim", Built(),
         [](TestPark& park) {
             InShop(ShopPanelUI::Section::Cash)(park);
             park.Tap("DailyCoin");
             // The advert needs a moment to open after the tap before it can be watched. The 0.4 s
             // after it catch the claim while it is still on show.
             park.Run(0.3s);
             park.WatchAd();
             park.Run(0.4s);
         }},
        {"fly-coins", Built(),
         [](TestPark& park) {
             Quiet(park);
             // From the player, halfway to the counters.
             UIFlyRouter::instance->StartAnimate({{Coin, 50}, {Wood, 20}});
             park.Run(0.9s);
         }},
        {"fly-gem", TwoGates(),
         [](TestPark& park) {
             Quiet(park);
             TicketCashPile& pile = *TicketQueueManager::Instance->controller->ticketCashPile;
             pile.SpawnGem();
             // Beside it until the camera has come along, then on it: picked up, and on its way.
             park.StandAt(Flat(pile.gemParentTrandform->Position()) + 1.6f * kRight, 2s);
             park.StandAt(Flat(pile.gemParentTrandform->Position()), 0.3s);
         }},
        {"vip", TwoGates(), AtVip(NearVip::BesideTheLines)},
        {"vip-near", TwoGates(), AtVip(NearVip::CloseEnoughForTheOffer)},
        {"catalogue", Built(),
         [](TestPark& park) {
             Quiet(park);
             // The catalogue is no window of the game, so it is put into the running scene on a
             // canvas of its own.
             park.app->Scene().Instantiate([](Node& root) { AddCatalogueScreen(kit::ScreenCanvas(root)); });
             park.Run(0.5s);
         }},
    };
}

// Reads "412x915" as 412 by 915. Without an x, without digits on either side of it, or with a
// number too large for an int, the result is empty.
std::optional<Vec2> ParseSize(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    int width = 0, height = 0;
    if (std::from_chars(text.data(), text.data() + x, width).ec != std::errc() ||
        std::from_chars(text.data() + x + 1, text.data() + text.size(), height).ec != std::errc())
        return std::nullopt;
    return Vec2(width, height);
}

}  // namespace
}  // namespace fairgrove

int main(int argc, char** argv) {
    using namespace fairgrove;
    if (argc < 2) {
        fmt::print("usage: fairgrove-gallery FOLDER [WIDTHxHEIGHT...] [--only NAME...]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::vector<Vec2> sizes;
    std::vector<std::string> only;
    for (int i = 2; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Takes the one name that follows, and can be given again for more. As the last argument
        // it has no name, so it falls through to ParseSize, which cannot read it, and the program
        // ends with 2.
        if (argument == "--only" && i + 1 < argc) {
            only.emplace_back(argv[++i]);
        } else if (const auto size = ParseSize(argument)) {
            sizes.push_back(*size);
        } else {
            fmt::print("cannot read {}\n", argument);
            return 2;
        }
    }
    if (sizes.empty()) sizes = {{540, 960}, {412, 915}, {768, 1024}, {1280, 720}};
    std::filesystem::create_directories(folder);

    // One Snapshot serves all the pictures, and it is declared out here so that it outlives every
    // park.
    Snapshot camera;
    for (const Shot& shot : Shots()) {
        if (!only.empty() && std::ranges::find(only, shot.name) == only.end()) continue;
        for (const Vec2 size : sizes) {
            const auto file = folder / fmt::format("{}-{}x{}.png", shot.name, int(size.x), int(size.y));
            try {
                // A copy, because the shot is shared by all the sizes and only the screen differs.
                TestPark::Setup setup = shot.setup;
                setup.screen = size;
                // Each picture gets a park of its own, since an act spends, opens and moves things
                // that the next size must not start with.
                TestPark park(setup);
                shot.act(park);
                if (!park.app) {
                    // The boot screen: a fresh app, a frame or two in.
                    park.app.emplace(AppOptions{.dataFolder = park.folder.path});
                    // The app is new, so it is given the size before StartGame, and the first
                    // frames are laid out for it.
                    Screen::Get().Resize(size);
                    StartGame(*park.app);
                    // Three frames of 1/60 s come to 0.05 s of play, early enough for the boot
                    // screen still to be up.
                    for (int frame = 0; frame < 3; ++frame) park.app->Step(1.0 / 60);
                }
                camera.Save(file);
                fmt::print("{}\n", file.string());
            } catch (const std::exception& error) {
                // Caught inside the loop, so a shot that fails costs one picture and the rest are
                // still taken. Its line carries the message after the file name.
                fmt::print("{}: {}\n", file.string(), error.what());
            }
        }
    }
    return 0;
}
