/*
 * Wraps SQLite so that a statement goes in with its arguments and comes out as rows of
 * StoredValue. Result codes pass through Check, which throws, while unique_ptrs close the
 * connection and finalize statements on the way out.
 */
#include "engine/storage/Database.h"

#include <sqlite3.h>

namespace fairgrove {
namespace {

int Bind(sqlite3_stmt* statement, int index, const StoredValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *whole);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    const auto& text = std::get<std::string>(value);
    // SQLITE_STATIC makes SQLite read the string in place. That holds because `arguments` outlives
    // the statement, which Run finalizes before it returns.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

StoredValue Column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, index)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
        default:
            // The blob pointer is null for NULL and for zero length, hence the test. Using the
            // byte count keeps any zero bytes inside the text.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
            return bytes ? std::string(bytes, sqlite3_column_bytes(statement, index)) : std::string();
    }
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite usually hands back a connection even when opening fails. Owning it before Check lets
    // the error message be read and the connection be closed.
    connection.reset(opened);
    Check(result);
}

std::vector<Database::Row> Database::Run(const char* sql, const Row& arguments) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
    // SQLite numbers parameters from 1 but columns from 0.
    for (std::size_t i = 0; i < arguments.size(); ++i)
        Check(Bind(statement, static_cast<int>(i + 1), arguments[i]));

    std::vector<Row> rows;
    int result = 0;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(statement); ++i) row.push_back(Column(statement, i));
    }
    // The loop also ends on an error, which only this check tells apart from SQLITE_DONE.
    Check(result);
    return rows;
}

// The result is ignored, as SQLite reports an error when no transaction is open.
void Database::RollBack() noexcept { sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    // Our statements are fixed, so a plain SQL error means that the schema is not ours.
    const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw DatabaseError(sqlite3_errmsg(connection.get()), isDamage);
}

}  // namespace fairgrove
