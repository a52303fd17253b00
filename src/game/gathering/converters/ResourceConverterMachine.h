#pragma once

#include "game/gathering/converters/ConverterSave.h"
#include "game/gathering/converters/Machine.h"

namespace fairgrove {

/// A machine paced by the clock: a batch yields a unit at a time, and goes on while the game is closed.
class ResourceConverterMachine : public Machine {
public:
    struct OutputTemplateMap {
        ResourceType type = ResourceType::Electronics;
        Template unit;
    };

    std::vector<OutputTemplateMap> outputTemplates;  ///< The first row of a type that has a template wins.
    Template defaultOutputTemplate;

    /// Produces the rest of the running batch at once.
    void CompleteNow();

    /// Puts units on the table that count for no task and no batch.
    void RebuildWaitingOutput(int units) { Stack(units); }
    void CompactStack() { table.Compact(); }
    /// Whether anything stands on the table; the overflow does not count.
    bool HasPhysicalOutput() const { return table.Stacked() > 0; }
    int MaxStackCapacity() const { return table.Capacity(); }
    void SetPlayerAtOutput(bool value) { playerAtOutput = value; }
    bool IsPlayerAtOutput() const { return playerAtOutput; }

    void UpdateTask() override;
    void FinishNow() override { CompleteNow(); }
    bool IsAvailable() const override { return !IsConverting() && !CanCollect(); }

private:
    void LoadAndResume() override;
    void Begin(int units) override;
    void OnCollected(int units) override;
    const Template& OutputTemplate() const override;

    void ResumeBatch();
    void StartBatch(float secondsShown);
    Routine RunBatch();
    void EndBatch();
    void Produce(int units);
    void UpdateTask(int unitsProduced);
    void Save();
    int UnitsLeft() const { return state.batchTotal - state.batchProduced; }
    float PerUnit() const { return Plausible(state.totalSeconds / std::max(1, state.batchTotal)); }

    ConverterRuntimeState state;
    RoutineHandle batch;
    double noSpawnBefore = 0;  ///< Game time.
    bool playerAtOutput = false;
};

}  // namespace fairgrove
