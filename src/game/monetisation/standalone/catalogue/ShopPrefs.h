#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Strings.h"
#include "engine/storage/Prefs.h"

namespace fairgrove {

/// What the catalogue shop remembers of each item.
struct ShopPrefs {
    static bool GetOncePurchased(const std::string& id) { return Prefs::GetInt("shop.once." + id) == 1; }
    static void SetOncePurchased(const std::string& id) {
        Prefs::SetInt("shop.once." + id, 1);
        Prefs::Flush();
    }

    /// Unix seconds; 0 when nothing readable is stored.
    static std::int64_t GetCooldownUntil(const std::string& id) {
        return ParseInt64(Prefs::GetString("shop.cd." + id)).value_or(0);
    }
    static void SetCooldownUntil(const std::string& id, std::int64_t until) {
        Prefs::SetString("shop.cd." + id, std::to_string(until));
        Prefs::Flush();
    }
};

}  // namespace fairgrove
