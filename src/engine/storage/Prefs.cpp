/*
 * Gives typed access to the app's KeyValueStore. Reads fall back when a key is missing or holds
 * another type, and writes change memory until a requested commit reaches the disk. Records are
 * JSON texts, and one that fails to parse is moved to another key. CommitHold delays commits while
 * it is held.
 */
#include "engine/storage/Prefs.h"

#include <utility>

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace fairgrove {
namespace {

KeyValueStore& Store() { return AppLocal<KeyValueStore>(); }

const StoredValue* Find(std::string_view key) {
    const auto found = Store().Values().find(key);
    return found == Store().Values().end() ? nullptr : &found->second;
}

}  // namespace

bool Prefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

int Prefs::GetInt(std::string_view key, int fallback) {
    // `get_if` accepts a null pointer and returns null, so a missing key and a value of another
    // type both lead to the fallback.
    const auto* value = std::get_if<std::int64_t>(Find(key));
    // Stored integers have 64 bits; one that does not fit an int gives the fallback rather than a
    // cut-off number.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const auto* value = std::get_if<std::string>(Find(key));
    return value ? *value : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) { Store().Set(key, std::int64_t{value}); }
void Prefs::SetFloat(std::string_view key, float value) { Store().Set(key, double{value}); }
void Prefs::SetString(std::string_view key, std::string value) { Store().Set(key, std::move(value)); }
void Prefs::DeleteKey(std::string_view key) { Store().Delete(key); }
void Prefs::Flush() { Store().RequestCommit(); }

void Prefs::SetAside(std::string_view key) {
    const StoredValue* value = Find(key);
    if (!value) return;
    // This must come before DeleteKey, because `value` points into the store and dies with its
    // entry.
    Store().Set(std::string(key) + ".unreadable", *value);
    DeleteKey(key);
    Flush();
}

bool Prefs::ReadRecord(std::string_view key, const JsonArchive::Visit& visit) {
    const std::string text = GetString(key);
    if (text.empty()) return false;
    try {
        JsonArchive::Read(text, visit);
        return true;
    } catch (const JsonError& failure) {
        Log::Error("Load failed: {}\n{}", key, failure.what());
        SetAside(key);
        return false;
    }
}

std::uint64_t Prefs::Hash() {
    std::string everything;
    for (const auto& [key, value] : Store().Values()) {
        everything += key + std::visit([](const auto& held) { return fmt::format("={}\n", held); }, value);
    }
    // std::hash promises equal results only within one run of the program, so compare these hashes
    // in memory and do not store them.
    return std::hash<std::string>()(everything);
}

void CommitHold::Hold() {
    // Repeated calls count as one hold, matching the single Release that gives it back.
    if (heldStore) return;
    heldStore = &Store();
    heldStore->Hold();
}

void CommitHold::Release() {
    if (KeyValueStore* store = std::exchange(heldStore, nullptr)) store->Release();
}

}  // namespace fairgrove
