#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/storage/SaveFile.h"

struct sqlite3;

namespace fairgrove {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool isDamage)
        : std::runtime_error(message), isDamage(isDamage) {}

    const bool isDamage;  ///< The file's contents are at fault, rather than the disk or the machine.
};

/// An SQLite connection. Everything throws DatabaseError.
class Database {
public:
    using Row = std::vector<StoredValue>;

    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with its `?` bound to `arguments`. NULL reads as an empty text.
    std::vector<Row> Run(const char* sql, const Row& arguments = {});
    /// Ends the open transaction, if there is one, without its changes.
    void RollBack() noexcept;

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace fairgrove
