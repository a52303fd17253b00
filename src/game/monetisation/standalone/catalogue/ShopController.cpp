/*
 * Builds the card grid and carries out what its buttons ask for. OnStart checks the services and
 * has the store initialize before Build makes one card for each catalogue item. A card's button
 * leads to Buy or Watch, and both apply the rewards only once the service reports success.
 */
#include "game/monetisation/standalone/catalogue/ShopController.h"

#include <fmt/chrono.h>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "game/monetisation/standalone/catalogue/ShopItemCard.h"
#include "game/monetisation/standalone/catalogue/ShopPrefs.h"

namespace fairgrove {
namespace {

/// "01:02:03", or "2.01:02:03" from a day on.
std::string TimeSpan(std::int64_t seconds) {
    // The hours of %T wrap at 24, so whole days go in front: 176523 seconds is 2 * 86400 + 3723,
    // giving 2.01:02:03.
    const std::string clock = fmt::format("{:%T}", std::chrono::seconds(seconds));
    return seconds < 86400 ? clock : fmt::format("{}.{}", seconds / 86400, clock);
}

}  // namespace

void ShopController::OnStart() {
    if (!catalogProvider) Log::Error("[Shop] Catalog provider missing");
    if (!iap) Log::Error("[Shop] IAP service missing");
    if (!ads) Log::Error("[Shop] Ads service missing");
    if (!catalogProvider || !iap || !ads) return;
    // The shop may be gone by the time the store answers, hence the test of `self`.
    iap->Initialize([self = Ref(this)](bool) {
        if (self) self->Build();
    });
}

void ShopController::Build() {
    // Clears the old cards first, so a rebuild replaces the grid and does not add to it.
    gridParent->DestroyChildren();
    for (const ShopItem& item : catalogProvider->LoadCatalog().items) AddCard(item);
}

void ShopController::AddCard(const ShopItem& item) {
    auto& card = *gridParent->Instantiate(cardTemplate).Get<ShopItemCard>();
    const bool isPlainName = item.imageKey.find('/') == std::string::npos;
    if (useResources && card.icon && isPlainName && Assets::Read("icons/" + item.imageKey + ".svg"))
        card.icon->sprite = Sprite::Icon(item.imageKey);

    const bool isWatchItem = item.itemType == ShopItemType::FreeRV;
    card.Bind(item, isWatchItem ? "FREE" : iap->GetLocalizedPrice(item),
              item.discount ? item.discount->ActivePercent() : 0,
              item.occurrence == Occurrence::Once && iap->IsPurchasedOnce(item.id), isWatchItem,
              isWatchItem && ads->IsRewardedReady(item.id));
    // Captures a copy of the item, since the catalogue it comes from lasts only as long as the
    // loop in Build.
    card.actionButton->onClick.Add(this, [=, this] { isWatchItem ? Watch(item) : Buy(item); });
}

void ShopController::Buy(const ShopItem& item) {
    // The callback owns the item and the applier, so a purchase is paid out even when the shop is
    // gone. It also outlasts the clicked card, which Build destroys.
    iap->Purchase(item, [self = Ref(this), applier = rewardApplier, item](bool success) {
        if (!success) return Log::Warning("[Shop] Purchase failed: {}", item.id);
        applier->ApplyRewards(item.rewards);
        if (self && item.occurrence == Occurrence::Once) self->Build();
        Log::Info("[Shop] Purchased: {}", item.displayName);
    });
}

void ShopController::Watch(const ShopItem& item) {
    const std::int64_t now = WallClock::NowUnix(), until = ShopPrefs::GetCooldownUntil(item.id);
    if (item.cooldownSeconds > 0 && now < until)
        return Log::Info("[Shop] Cooldown active: {}", TimeSpan(until - now));
    // Asked again on the press, as the card holds the answer from when it was built.
    if (!ads->IsRewardedReady(item.id)) return Log::Info("[Shop] RV not ready");

    ads->ShowRewarded(item.id, [applier = rewardApplier, item](bool success) {
        if (!success) return;
        applier->ApplyRewards(item.rewards);
        if (item.cooldownSeconds > 0)
            ShopPrefs::SetCooldownUntil(item.id, WallClock::NowUnix() + item.cooldownSeconds);
        Log::Info("[Shop] Reward granted via RV: {}", item.displayName);
    });
}

}  // namespace fairgrove
