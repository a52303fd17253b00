/*
 * Holds the values in memory and remembers which keys have changed since the last successful
 * write. Commit sends just those keys to the file; EndFrame calls it once a commit is requested,
 * no hold remains and any retry delay has passed.
 */
#include "engine/storage/KeyValueStore.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace fairgrove {
namespace {

constexpr double kRetrySeconds = 1;

}  // namespace

void KeyValueStore::Open(const std::filesystem::path& folder, const Action& onLocked) {
    file.emplace(folder);
    onLocked();
    values = file->Load();
}

void KeyValueStore::Set(std::string_view key, StoredValue value) {
    const auto found = values.find(key);
    if (found != values.end() && found->second == value) return;
    // `emplace` returns the key's entry whether or not it was there already, so repeated changes
    // are written once.
    values.insert_or_assign(*changedKeys.emplace(key).first, std::move(value));
}

void KeyValueStore::Delete(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

void KeyValueStore::EndFrame() {
    if (commitRequested && holds == 0 && Time::RealNow() >= retryAt.value_or(0)) Commit();
}

void KeyValueStore::Commit() {
    SaveFile::Changes changes;
    for (const std::string& key : changedKeys) {
        const auto found = values.find(key);
        // A changed key that is no longer in `values` was deleted, and goes out as nullopt.
        changes[key] = found == values.end() ? std::nullopt : std::optional(found->second);
    }
    try {
        if (file && !changes.empty()) file->Write(changes);
    } catch (const std::runtime_error& failure) {
        if (!retryAt) Log::Error("The game could not be saved and will keep trying: {}", failure.what());
        retryAt = Time::RealNow() + kRetrySeconds;
        // The changed keys are kept and the request is renewed, so a later EndFrame writes them
        // again, also after a direct Commit.
        commitRequested = true;
        return;
    }
    if (std::exchange(retryAt, std::nullopt)) Log::Info("The game is being saved again.");
    changedKeys.clear();
    commitRequested = false;
}

}  // namespace fairgrove
