#pragma once

#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace fairgrove {

/// Keeps one root record for the whole run and saves it, whole, as JSON under one key. The game changes the
/// record in place and then calls the store's save. This is the pattern; each store gives it its own names.
class DataStore {
public:
    std::string jsonData;  ///< The seed for a first run.

    DataStore(const DataStore&) = delete;
    DataStore& operator=(const DataStore&) = delete;
    virtual ~DataStore() = default;

    /// Replaces the record with the seed, and saves.
    void ParseJson();
    /// Logs the stored text, if there is one.
    void DebugData() const;
    std::string_view Key() const { return texts.key; }

protected:
    /// The store's key and the lines it logs.
    struct Texts {
        std::string_view key, loaded, parsed, missing, saved;
        std::string_view badSeed = "Failed to parse the seed JSON.";
    };
    enum class Parse { Overwrite, Replace };

    explicit DataStore(const Texts& texts) : texts(texts) {}

    /// A stored text that does not parse is set aside and the store starts as on a first run; the JsonError
    /// is then passed on.
    void Load();
    void Save();
    /// Writes the record to a file of that name beside the save.
    void Export(std::string_view fileName);

    /// Overwriting keeps the values of the fields that `json` lacks.
    template <class Record>
    static void ReadInto(Record& record, std::string_view json, Parse parse) {
        record = FromJson(json, parse == Parse::Overwrite ? record : Record{});
    }

    /// Leaves the record as it was when it throws.
    virtual void Read(std::string_view json, Parse parse) = 0;
    virtual std::string Write() = 0;
    virtual void FixUpSeed() {}
    /// Puts right what a stored record says that the game cannot live with, and warns once if it did.
    virtual void MendStored() {}
    /// What a load does when nothing is stored.
    virtual void StartAfresh() { ParseJson(); }
    virtual void LogLoaded(std::string_view json) const;

private:
    void FirstRun();

    const Texts texts;
};

}  // namespace fairgrove
