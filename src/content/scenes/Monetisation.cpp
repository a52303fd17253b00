#include "content/scenes/Monetisation.h"

#include <fmt/format.h>

#include "content/scenes/Park.h"
#include "content/scenes/ParkLayout.h"
#include "content/screens/AdScreens.h"
#include "content/screens/ShopScreen.h"
#include "content/templates/PlazaStands.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/foundation/widgets/ShownNearPlayer.h"
#include "game/foundation/windows/UIManager.h"
#include "game/monetisation/ads/AdConfiguration.h"
#include "game/monetisation/ads/CommercialAd.h"
#include "game/monetisation/reporting/AnalyticsIntializer.h"
#include "game/monetisation/reporting/AttributionManager.h"
#include "services/local/LocalStore.h"

namespace fairgrove {
namespace {

void AddAdService(Park& park) {
    auto& ads = park.managers.AddChild("AdConfiguration").Add<AdConfiguration>();
    ads.useBannerAd = ads.useInterstitialAd = ads.useRewardedAd = true;

    auto& breaks = park.managers.AddChild("CommercialAd").Add<CommercialAd>();
    breaks.firstDuration = 180;
    breaks.secondDuration = 240;
    park.installer.commercialAd = &breaks;
    park.ui.commercialBreakWindow = &AddBreakNotice(park.overlays);
}

void StockLocalStore() {
    auto* store = dynamic_cast<LocalStore*>(Services::Get().store.get());
    if (!store) return;
    const auto stock = [store](const char* id, const char* title, double price) {
        store->catalogue.push_back({id, title, fmt::format("${:.2f}", price), price, "USD"});
    };
    stock("cash_small", "Bag of coins", 0.99);
    stock("cash_large", "Chest of coins", 3.99);
    stock("gems_small", "Handful of gems", 1.99);
    stock("gems_large", "Heap of gems", 4.99);
    stock("tickets_small", "Strip of tickets", 0.99);
    stock("tickets_medium", "Book of tickets", 2.99);
    stock("tickets_large", "Roll of tickets", 5.99);
    stock("tickets_huge", "Crate of tickets", 9.99);
    stock("income_forever", "Double income for good", 4.99);
    stock("gatherers_unlimited", "Gatherers until you quit", 2.99);
}

void AddPlaza(Park& park) {
    using enum ResourceType;
    Node& plaza = park.world.AddChild("Plaza", OnGround(layout::kPlaza.min));
    // The barrows stand wide of the booster stands, so that they hide neither zone from the camera.
    AddIncomeStand(plaza, {3.9f, 0, 7.1f});
    AddSpeedStand(plaza, {7.1f, 0, 7.1f}, park.player);
    AddOffer(plaza, {1.7f, 0, 1.5f}, {Wood, 100}, 300);
    AddOffer(plaza, {9.3f, 0, 1.5f}, {Metal, 80}, 300);
    // The booster stands are near enough for the pop-up of each to cover part of the other's sign, which
    // gives way meanwhile rather than show the ends of its words.
    Node& income = *plaza.Find("IncomeStand");
    Node& speed = *plaza.Find("SpeedStand");
    for (auto [stand, other] : {std::pair(&income, &speed), {&speed, &income}})
        stand->Find("Model")->Get<ShownNearPlayer>()->quietSpots.push_back(other->Position());
    // From the hire station, whose pop-up covers part of them, they would also stand at the screen's edge.
    if (const Node* hire = park.world.Find("HireStation")) {
        for (const char* sign : {"IncomeStand", "SpeedStand", "WoodOffer", "MetalOffer"})
            plaza.Find(sign)->Find("Model")->Get<ShownNearPlayer>()->quietSpots.push_back(hire->Position());
    }
}

}  // namespace

void AddMonetisation(Park& park) {
    park.managers.AddChild("Attribution").Add<AttributionManager>();
    park.managers.AddChild("Analytics").Add<AnalyticsIntializer>();
    AddAdService(park);
    StockLocalStore();
    AddPlaza(park);
    park.hud->_dailyCashGemOffers = &AddShopScreen(park.windows);
    AddStoreSheet(park.overlays);
    AddHouseAds(park.controls, park.overlays);
}

}  // namespace fairgrove
