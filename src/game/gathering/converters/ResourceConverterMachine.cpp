/*
 * Turns a paid batch into output one unit at a time, driven by a routine that runs frame by frame.
 * Begin writes a new record and StartBatch launches RunBatch, which produces, reports and saves
 * each unit until EndBatch closes the record. CompleteNow cuts the wait short. After a restart,
 * LoadAndResume restores the table and ResumeBatch adds what fell due by the wall clock before the
 * routine goes on.
 */
#include "game/gathering/converters/ResourceConverterMachine.h"

#include "engine/core/Time.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/gathering/converters/UIConverterController.h"
#include "game/progression/tasks/TaskManager.h"

namespace fairgrove {
namespace {

struct OutputTasks {
    ResourceType output;
    std::string_view unlock, convert;
};
constexpr std::array kTasks{
    OutputTasks{ResourceType::Electronics, TaskIds::UnlockElectronicsConvertor, TaskIds::Convert1Electronics},
    OutputTasks{ResourceType::NutsAndBolts, TaskIds::UnlockNutsBoltsConvertor, TaskIds::Convert1NutsBolts},
    OutputTasks{ResourceType::Tokens, TaskIds::UnlockWoodenTokensConvertor, TaskIds::Convert20WoodenTokens},
};

// An output without a row in kTasks reports nothing.
void Report(ResourceType output, std::string_view OutputTasks::*task, int amount) {
    const auto tasks = std::ranges::find(kTasks, output, &OutputTasks::output);
    if (tasks != kTasks.end()) Installer().taskManager->Report((*tasks).*task, amount);
}

}  // namespace

void ResourceConverterMachine::UpdateTask() { Report(convertedResource, &OutputTasks::unlock, 1); }

void ResourceConverterMachine::UpdateTask(int unitsProduced) {
    Report(convertedResource, &OutputTasks::convert, unitsProduced);
}

void ResourceConverterMachine::Begin(int units) {
    state = {.id = UniqueId(),
             .running = true,
             .batchTotal = units,
             .totalSeconds = TimePerBatch() * static_cast<float>(units),
             .startUnix = ConverterSave::NowUnix()};
    StartBatch(state.totalSeconds);
}

void ResourceConverterMachine::StartBatch(float secondsShown) {
    SetConverting(true);
    Save();
    ShowTimer(secondsShown, UnitsLeft());
    batch = Restart(batch, RunBatch());
}

// Yields at most one unit a frame and carries surplus time over: at 2 seconds a unit, a clock of
// 2.1 leaves 0.1 for the next. The clock also runs on during the pause after a collection, so that
// pause delays a unit without losing time.
Routine ResourceConverterMachine::RunBatch() {
    for (float clock = 0; UnitsLeft() > 0;) {
        co_await NextFrame();
        clock += Time::Delta();
        if (clock < PerUnit() || Time::Now() < noSpawnBefore) continue;
        clock -= PerUnit();
        Produce(1);
        UpdateTask(1);
        Save();
    }
    EndBatch();
}

void ResourceConverterMachine::CompleteNow() {
    if (!IsConverting()) return;
    // Stopped first, or the routine could go on to end the batch a second time.
    batch.Stop();
    // Read before Produce, which brings UnitsLeft to 0.
    const int units = UnitsLeft();
    Produce(units);
    EndBatch();
    UpdateTask(units);
}

void ResourceConverterMachine::EndBatch() {
    SetConverting(false);
    uiConverterController->OnBatchComplete();
    state.running = false;
    state.startUnix = 0;
    Save();
}

// Leaves saving to its callers.
void ResourceConverterMachine::Produce(int units) {
    Stack(units);
    state.batchProduced += units;
    state.producedLifetime = SaturatingAdd(state.producedLifetime, units);
}

void ResourceConverterMachine::OnCollected(int units) {
    constexpr float kPause = 0.1f;
    state.collectedLifetime = SaturatingAdd(state.collectedLifetime, units);
    Save();
    // Holds back the next unit for a moment after the table has been emptied.
    noSpawnBefore = Time::Now() + kPause;
}

void ResourceConverterMachine::LoadAndResume() {
    state = ConverterSave::TryLoad(UniqueId()).value_or(ConverterRuntimeState());
    state.id = UniqueId();
    state.batchTotal = std::max(0, state.batchTotal);
    state.batchProduced = std::clamp(state.batchProduced, 0, state.batchTotal);
    // Fills the table before any Save, which would otherwise record it as empty.
    RebuildWaitingOutput(state.waitingOnTable);
    if (state.running) return ResumeBatch();
    Save();
}

/// What fell due meanwhile counts for no task, and the unit that was under way starts over, so the panel
/// counts down a whole unit's time for each unit left.
void ResourceConverterMachine::ResumeBatch() {
    // The floor avoids dividing by zero, since Plausible falls back on timePerBatch, which is only
    // checked when a conversion is started.
    const double perUnit = std::max(PerUnit(), 0.0001f);
    const double elapsed = SecondsSince(state.startUnix);
    // For 10 units at 5 seconds with 4 produced, 32 seconds make 6 due, so 2 are added and the
    // panel shows 20 seconds for the other 4. The minimum is taken as a double because a very long
    // absence might not fit an int.
    const int due = static_cast<int>(std::min<double>(elapsed / perUnit, state.batchTotal));
    Produce(std::max(0, due - state.batchProduced));
    if (UnitsLeft() == 0) return EndBatch();
    StartBatch(static_cast<float>(perUnit * UnitsLeft()));
}

void ResourceConverterMachine::Save() {
    state.waitingOnTable = table.Count();
    ConverterSave::Save(state);
}

// Rows of the right type but without a template are passed over.
const Template& ResourceConverterMachine::OutputTemplate() const {
    const auto row = std::ranges::find_if(outputTemplates, [this](const OutputTemplateMap& candidate) {
        return candidate.type == convertedResource && candidate.unit;
    });
    return row == outputTemplates.end() ? defaultOutputTemplate : row->unit;
}

}  // namespace fairgrove
