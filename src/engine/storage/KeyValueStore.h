#pragma once

#include <optional>
#include <set>

#include "engine/core/Event.h"
#include "engine/storage/SaveFile.h"

namespace fairgrove {

/// The values behind Prefs, and the rule for when they reach the disk. Until it is opened it is only memory.
class KeyValueStore : public Object {
public:
    /// `onLocked` runs once the folder is ours and before the save is read. Throws SaveUnavailable.
    void Open(const std::filesystem::path& folder, const Action& onLocked);

    const StoredValues& Values() const { return values; }
    void Set(std::string_view key, StoredValue value);
    void Delete(std::string_view key);

    void RequestCommit() { commitRequested = true; }
    void Hold() { ++holds; }
    void Release() { --holds; }
    /// Commits if that was asked for and nothing holds it back.
    void EndFrame();
    /// Writes every change now. A failure is logged, and tried again by later frames.
    void Commit();

private:
    StoredValues values;
    std::set<std::string> changedKeys;
    std::optional<SaveFile> file;
    int holds = 0;
    bool commitRequested = false;
    std::optional<double> retryAt;  ///< Set while writes are failing.
};

}  // namespace fairgrove
