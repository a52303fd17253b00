/*
 * Carries a machine from locked to paid for, started and collected, leaving the pace of the work
 * to its subclasses. InitData loads saved work once, TryStartConversion takes payment and calls
 * Begin, and subclasses put their output on the table through Stack. CollectOutput empties the
 * table into the wallet and then calls OnCollected, so a record saved there no longer counts those
 * units.
 */
#include "game/gathering/converters/Machine.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/gathering/converters/ResourceUnlock.h"
#include "game/gathering/converters/TriggerZoneHandler.h"
#include "game/gathering/converters/UIConverterController.h"

namespace fairgrove {

void Machine::InitData(ConverterResources& record) {
    resourcePerItem = record.resourcePerItem;
    timePerBatch = static_cast<float>(record.conversionTime);
    for (TriggerZoneHandler* zone : triggerZoneHandlers) zone->SetMachine(this);

    unlockHotSpot->SetActive(!record.isUnlocked);
    input->SetActive(record.isUnlocked);
    if (!record.isUnlocked) {
        resourceUnlock->SetData(record);
    } else if (!std::exchange(loaded, true)) {
        LoadAndResume();
    }
}

// At 10 per item, an amount of 25 is spent whole and begins 2 units. The checks come before Spend,
// so a refused start costs nothing.
void Machine::TryStartConversion(int amount) {
    if (isConverting || resourcePerItem <= 0 || timePerBatch <= 0 || amount < resourcePerItem) return;
    if (!Wallet().Spend(requireResource, amount)) return;
    // Hidden before Begin, which may show the panel again with its countdown.
    HideUI();
    Begin(amount / resourcePerItem);
}

void Machine::CollectOutput() {
    // A second call in the same frame is ignored. An empty table is ruled out first, so it does
    // not use up the frame.
    if (!CanCollect() || std::exchange(lastCollectFrame, Time::Frame()) == Time::Frame()) return;
    const int units = table.TakeAll();
    Wallet().Add(convertedResource, units);
    OnCollected(units);
    if (IsAvailable()) uiConverterController->ResetToInputState();
}

void Machine::ShowUI() {
    uiConverterController->ResetToInputState();
    uiConverterController->Show(*this);
}

void Machine::HideUI() { uiConverterController->Hide(); }

// A missing origin or template is only logged: the units still reach the table, which counts them
// as overflow.
void Machine::Stack(int units) {
    if (units <= 0) return;
    if (!table.outputOrigin) {
        Log::Error("[{}] outputOrigin is not assigned.", GetNode().name);
    } else if (!OutputTemplate()) {
        Log::Warning("[{}] No template for {}; it goes to the overflow.", GetNode().name,
                     NameOf(convertedResource));
    }
    table.Add(units, OutputTemplate());
}

void Machine::SetConverting(bool value) {
    isConverting = value;
    if (anim) anim->SetTrigger(value ? "Play" : "Stop");
}

void Machine::ShowTimer(float seconds, int units) {
    uiConverterController->Show(*this);
    uiConverterController->StartTimer(seconds, units);
}

float Machine::Plausible(float seconds) const {
    constexpr float kHour = 3600;
    // Zero, negative and NaN all fail this test and give timePerBatch; exactly 3600 is kept.
    return seconds > 0 && seconds <= kHour ? seconds : timePerBatch;
}

double Machine::SecondsSince(std::int64_t startUnix) {
    return std::max(0.0, static_cast<double>(WallClock::NowUnix()) - static_cast<double>(startUnix));
}

}  // namespace fairgrove
