/*
 * Defines the catalogue as plain data that is read from JSON: a catalogue holds items, and an item
 * holds its rewards and perhaps a discount. ShopController chooses between buying and watching by
 * `itemType`.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace fairgrove {

enum class ShopItemType { Bundle, Item, FreeRV };
enum class Occurrence { Once, Infinite };

struct RewardEntry {
    // Free text, not an enum: RewardApplier matches it by spelling, and ShopItemCard shows it to
    // the player.
    std::string kind;
    int amount = 0;
    std::string payload;

    JSON_FIELDS(kind, amount, payload)
};

struct DiscountData {
    int percent = 0;
    std::string startIsoUtc, endIsoUtc;  ///< An empty bound is open.

    JSON_FIELDS(percent, startIsoUtc, endIsoUtc)

    /// 0 outside its dates, and when one of them does not parse.
    int ActivePercent() const;
};

struct ShopItem {
    struct PlatformIds {
        std::string ios, android, windows;

        JSON_FIELDS(ios, android, windows)
    };

    std::string id;
    std::string displayName;
    ShopItemType itemType = ShopItemType::Bundle;
    // Once makes ShopController ask whether the item is already owned and rebuild the cards after
    // a purchase.
    Occurrence occurrence = Occurrence::Once;
    std::string priceString;
    std::int64_t priceMicros = 0;
    std::vector<RewardEntry> rewards;
    std::optional<DiscountData> discount;
    // ShopController looks up an icon only for a key without a slash.
    std::string imageKey;
    PlatformIds platformProductIds;
    int cooldownSeconds = 0;  ///< Between two watched adverts.

    JSON_FIELDS(id, displayName, itemType, occurrence, priceString, priceMicros, rewards, discount, imageKey,
                platformProductIds, cooldownSeconds)
};

struct ShopCatalog {
    std::vector<ShopItem> items;

    JSON_FIELDS(items)
};

}  // namespace fairgrove
