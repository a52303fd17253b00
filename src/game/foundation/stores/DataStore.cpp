/*
 * Moves a record between memory and its stored JSON. Loading reads the stored text over the record
 * and then mends it, or begins a first run if there is none. Seeding parses, fixes up and then
 * saves, so the stored text already holds the fixes.
 */
#include "game/foundation/stores/DataStore.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/scene/App.h"
#include "engine/storage/Prefs.h"

namespace fairgrove {

void DataStore::Load() {
    if (!Prefs::HasKey(texts.key)) return FirstRun();

    const std::string json = Prefs::GetString(texts.key);
    try {
        Read(json, Parse::Overwrite);
    } catch (const JsonError&) {
        // Must come before `FirstRun`, which by default saves the seed under this same key.
        Prefs::SetAside(texts.key);
        FirstRun();
        throw;
    }
    LogLoaded(json);
    MendStored();
}

void DataStore::FirstRun() {
    StartAfresh();
    Log::Warning("{}", texts.missing);
}

void DataStore::ParseJson() {
    if (jsonData.empty()) return Log::Error("No JSON data provided!");
    try {
        Read(jsonData, Parse::Replace);
    } catch (const JsonError&) {
        // Returns before `Save`, so a bad seed does not replace the stored text.
        return Log::Error("{}", texts.badSeed);
    }
    FixUpSeed();
    Log::Info("{}", texts.parsed);
    Save();
}

void DataStore::Save() {
    const std::string json = Write();
    Prefs::SetString(texts.key, json);
    Prefs::Flush();
    Log::Info("{}{}", texts.saved, json);
}

void DataStore::Export(std::string_view fileName) {
    const std::filesystem::path path = App::Current().DataFolder() / fileName;
    // Flushing before the stream is tested also catches a write that fails only when the buffer is
    // emptied.
    if (std::ofstream(path) << Write() << std::flush) {
        Log::Info("JSON saved at: {}", path.string());
    } else {
        Log::Error("Could not write {}", path.string());
    }
}

void DataStore::DebugData() const {
    if (Prefs::HasKey(texts.key)) LogLoaded(Prefs::GetString(texts.key));
}

void DataStore::LogLoaded(std::string_view json) const { Log::Info("{}{}", texts.loaded, json); }

}  // namespace fairgrove
