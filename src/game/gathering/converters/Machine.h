#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/gathering/converters/IResourceConverter.h"
#include "game/gathering/converters/OutputTable.h"

namespace fairgrove {

class Animator;
class ResourceUnlock;
class TriggerZoneHandler;
class UIConverterController;
struct ConverterResources;

/// What the converters and the arcade machine share: being unlocked, taking payment, and stacking output
/// until it is collected. They differ in what paces the work and in the record that they save of it.
class Machine : public Component, public IResourceConverter {
public:
    std::string uniqueId;  ///< Part of the saved keys.
    ResourceType requireResource = ResourceType::Metal;
    ResourceType convertedResource = ResourceType::Electronics;
    UIConverterController* uiConverterController = nullptr;
    ResourceUnlock* resourceUnlock = nullptr;
    Node* unlockHotSpot = nullptr;  ///< Shown while locked.
    Node* input = nullptr;          ///< Shown once unlocked.
    std::vector<TriggerZoneHandler*> triggerZoneHandlers;
    Animator* anim = nullptr;  ///< Follows the work, with the triggers "Play" and "Stop".
    OutputTable table;

    const std::string& UniqueId() const { return uniqueId.empty() ? GetNode().name : uniqueId; }
    /// Takes on the record's terms and look, and resumes the saved work the first time it is unlocked.
    /// It runs on every change of the wallet, so it disturbs neither the work nor an open panel.
    void InitData(ConverterResources& record);

    /// The machine has just been paid for.
    virtual void UpdateTask() = 0;
    /// Whether the panel should offer to start.
    virtual bool IsReadyToStart() const { return true; }
    /// Skips the wait that the panel is counting down.
    virtual void FinishNow() = 0;

    int ResourcePerItem() const final { return resourcePerItem; }
    float TimePerBatch() const final { return timePerBatch; }
    ResourceType RequireResource() const final { return requireResource; }
    ResourceType ConvertedResource() const final { return convertedResource; }
    bool IsConverting() const final { return isConverting; }
    bool CanCollect() const final { return table.Count() > 0; }
    void TryStartConversion(int amount) final;
    void CollectOutput() final;
    void ShowUI() final;
    void HideUI() final;

protected:
    /// Once a run.
    virtual void LoadAndResume() = 0;
    /// `units`, at least one, have been paid for.
    virtual void Begin(int units) = 0;
    /// The table has been emptied into the wallet.
    virtual void OnCollected(int units) = 0;
    /// Empty when there is none.
    virtual const Template& OutputTemplate() const = 0;

    void Stack(int units);
    void SetConverting(bool value);
    /// Shows the panel counting down.
    void ShowTimer(float seconds, int units);
    /// A saved time for one unit, or the machine's own where that one is absurd.
    float Plausible(float seconds) const;
    /// On the wall clock; 0 when that has been set back.
    static double SecondsSince(std::int64_t startUnix);

private:
    int resourcePerItem = 10;
    float timePerBatch = 10;
    bool isConverting = false;
    bool loaded = false;
    std::int64_t lastCollectFrame = -1;
};

}  // namespace fairgrove
