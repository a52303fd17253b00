#include "engine/storage/SaveFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/Database.h"

namespace fairgrove {
namespace {

namespace fs = std::filesystem;

fs::path Suffixed(fs::path path, std::string_view suffix) { return path += suffix; }

/// Renames a database, with its journal, to a name that nothing has yet.
fs::path MoveAside(const fs::path& file) {
    fs::path aside = Suffixed(file, ".damaged");
    for (int n = 2; fs::exists(aside); ++n) aside = Suffixed(file, fmt::format(".damaged-{}", n));
    for (const char* part : {"-wal", "-shm", ""}) {
        if (fs::exists(Suffixed(file, part))) fs::rename(Suffixed(file, part), Suffixed(aside, part));
    }
    return aside;
}

std::unique_ptr<Database> Connect(const fs::path& file, const char* lockingMode) {
    auto database = std::make_unique<Database>(file);
    database->Run(lockingMode);
    database->Run("PRAGMA journal_mode = WAL");
    database->Run("PRAGMA synchronous = NORMAL");
    return database;
}

std::unique_ptr<Database> Connect(const fs::path& file) {
    try {
        return Connect(file, "PRAGMA locking_mode = NORMAL");
    } catch (const DatabaseError& failure) {
        if (failure.isDamage) throw;
        // A full disk has no room for the shared index of the journal, which this mode does without.
        return Connect(file, "PRAGMA locking_mode = EXCLUSIVE");
    }
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder) : path(folder / "save.db"), backup(Suffixed(path, ".bak")) {
    std::error_code ignored;  // Opening the folder tells whether it is there.
    fs::create_directories(folder, ignored);
    lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) throw SaveUnavailable(fmt::format("The save folder {} cannot be opened.", folder.string()));
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        close(lock);
        throw SaveUnavailable(
            fmt::format("Fairgrove is already running with the save in {}.", folder.string()));
    }
}

SaveFile::~SaveFile() {
    database.reset();
    close(lock);
}

StoredValues SaveFile::Load() {
    try {
        // At worst the save, then its copy, is moved aside, and the third try starts afresh.
        for (int tries = 1;; ++tries) {
            try {
                StoredValues values = Read();
                BackUp();
                return values;
            } catch (const DatabaseError& failure) {
                if (!failure.isDamage || tries == 3) throw;
                database.reset();
                Log::Error("The save is damaged ({}) and was moved to {}.", failure.what(),
                           MoveAside(path).string());
                Restore();
            }
        }
    } catch (const std::runtime_error& failure) {
        throw SaveUnavailable(
            fmt::format("The save {} cannot be opened ({}).", path.string(), failure.what()));
    }
}

StoredValues SaveFile::Read() {
    // A file that has lost its table, as an emptied one has, is damaged if it ever was sound.
    const bool wasSound = fs::exists(path) && fs::exists(backup);
    database = Connect(path);
    if (!wasSound) database->Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");

    const auto verdict = database->Run("PRAGMA integrity_check(1)");
    if (verdict.at(0).at(0) != StoredValue("ok")) throw DatabaseError("it fails the integrity check", true);

    StoredValues values;
    for (Database::Row& row : database->Run("SELECT CAST(key AS TEXT), value FROM prefs")) {
        values[std::get<std::string>(row[0])] = std::move(row[1]);
    }
    return values;
}

void SaveFile::Restore() {
    if (!fs::exists(backup))
        return Log::Warning("There is no good copy of the save, so the game starts afresh.");
    // A rename needs no room on the disk, and a new copy is made as soon as this one has been read.
    fs::rename(backup, path);
    Log::Warning("The last good copy of the save has taken its place.");
}

void SaveFile::BackUp() {
    const fs::path unfinished = Suffixed(backup, ".tmp");
    try {
        fs::remove(unfinished);
        database->Run("VACUUM INTO ?", {unfinished.string()});
        fs::rename(unfinished, backup);
    } catch (const std::runtime_error& failure) {
        Log::Warning("No copy of the save could be made: {}", failure.what());
    }
}

void SaveFile::Write(const Changes& changes) {
    try {
        database->Run("BEGIN IMMEDIATE");
        for (const auto& [key, value] : changes) {
            if (value) {
                database->Run("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", {key, *value});
            } else {
                database->Run("DELETE FROM prefs WHERE key = ?", {key});
            }
        }
        database->Run("COMMIT");
    } catch (const DatabaseError&) {
        database->RollBack();
        throw;
    }
}

}  // namespace fairgrove
