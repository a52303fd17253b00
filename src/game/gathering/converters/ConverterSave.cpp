/*
 * Stores converter records in Prefs, one under each machine's id, so that a batch can be resumed
 * after a restart.
 */
#include "game/gathering/converters/ConverterSave.h"

#include "engine/core/WallClock.h"
#include "engine/storage/Prefs.h"

namespace fairgrove {
namespace {

std::string KeyOf(const std::string& id) { return "conv_state_" + id; }

}  // namespace

std::optional<ConverterRuntimeState> ConverterSave::TryLoad(const std::string& id) {
    return Prefs::GetRecord<ConverterRuntimeState>(KeyOf(id));
}

void ConverterSave::Save(const ConverterRuntimeState& state) {
    // Records without an id would all share the bare prefix as their key and overwrite one
    // another.
    if (!state.id.empty()) Prefs::SaveRecord(KeyOf(state.id), state);
}

void ConverterSave::Clear(const std::string& id) {
    Prefs::DeleteKey(KeyOf(id));
    Prefs::Flush();
}

std::int64_t ConverterSave::NowUnix() { return WallClock::NowUnix(); }

}  // namespace fairgrove
