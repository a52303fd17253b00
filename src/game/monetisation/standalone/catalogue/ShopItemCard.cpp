/*
 * Fills a card from values that ShopController has already worked out; the card itself asks no
 * service.
 */
#include "game/monetisation/standalone/catalogue/ShopItemCard.h"

#include <fmt/format.h>

namespace fairgrove {
namespace {

std::string Describe(const std::vector<RewardEntry>& rewards) {
    std::vector<std::string> pieces;
    for (const RewardEntry& reward : rewards) {
        // 500 Cash and a NoAds reward read "500 Cash + No Ads"; an amount of 0 or less leaves just
        // the kind.
        pieces.push_back(reward.kind == "NoAds" ? "No Ads"
                         : reward.amount <= 0   ? reward.kind
                                                : fmt::format("{} {}", reward.amount, reward.kind));
    }
    return fmt::format("{}", fmt::join(pieces, " + "));
}

}  // namespace

void ShopItemCard::Bind(const ShopItem& item, std::string price, int discountPercent, bool owned,
                        bool isWatchItem, bool adReady) {
    titleText->text = item.displayName;
    rewardText->text = Describe(item.rewards);
    priceText->text = std::move(price);
    discountBadge->SetActive(discountPercent > 0);
    discountText->text = fmt::format("-{}%", discountPercent);
    ownedBadge->SetActive(owned);
    // An owned item can never be pressed. Readiness of an advert matters to watch items only, so
    // `adReady` is ignored for one that is bought.
    actionButton->interactable = !owned && (!isWatchItem || adReady);
    actionButtonText->text = isWatchItem ? "Watch" : "Buy";
}

}  // namespace fairgrove
