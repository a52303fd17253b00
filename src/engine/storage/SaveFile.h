#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace fairgrove {

/// The save cannot be used at all. The message is one sentence for the player.
class SaveUnavailable : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

using StoredValue = std::variant<std::int64_t, double, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

class Database;

/// `save.db` in a folder, kept from other programs for as long as this object lives.
class SaveFile {
public:
    /// A value to write, or none for a key to delete.
    using Changes = std::map<std::string, std::optional<StoredValue>>;

    /// Throws SaveUnavailable.
    explicit SaveFile(const std::filesystem::path& folder);
    ~SaveFile();

    /// Reads everything and makes a copy of the sound file. A damaged one is moved aside and the last copy
    /// takes its place. Throws SaveUnavailable.
    StoredValues Load();
    /// All or nothing. Throws std::runtime_error.
    void Write(const Changes& changes);

private:
    StoredValues Read();
    void Restore();
    void BackUp();

    const std::filesystem::path path;
    const std::filesystem::path backup;
    int lock = -1;
    std::unique_ptr<Database> database;
};

}  // namespace fairgrove
