/*
 * Runs a machine's panel in two states that share one routine handle: an offer redrawn every frame
 * from the wallet, and a countdown. Show stores the machine and starts the offer. The slider and
 * Offer settle on whole units, which ConvertClicked turns back into resource for the machine.
 * StartTimer swaps the offer for the countdown, and OnBatchComplete stops either one and hides the
 * panel. The gem, advert and free finishes all end in the machine's FinishNow.
 */
#include "game/gathering/converters/UIConverterController.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/utilities/HelperFunctions.h"
#include "game/gathering/converters/Machine.h"
#include "game/monetisation/ads/AdConfiguration.h"
#include "game/progression/missions/MissionReports.h"

namespace fairgrove {

void UIConverterController::OnCreate() {
    metalSlider->wholeNumbers = true;
    metalSlider->onValueChanged.Add(this, [this](float value) { OnSliderChanged(value); });
    convertButton->onClick.Add(this, [this] { ConvertClicked(); });
    freeReduceButton->onClick.Add(this, [this] { OnFreeReduceClick(); });
}

void UIConverterController::ShowCanvas() { canvasGroup->alpha = 1; }

void UIConverterController::Show(Machine& converter) {
    machine = &converter;
    ShowCanvas();
    ShowTimerControls(false);
    offeredUnits = 1;
    refreshing = Restart(refreshing, FollowWallet());
}

// Passing the last offer through Offer each frame lowers it once the wallet no longer covers it
// and widens the slider as the wallet grows, but otherwise leaves the player's choice alone.
Routine UIConverterController::FollowWallet() {
    for (;;) {
        Offer(offeredUnits);
        co_await NextFrame();
    }
}

// Counts whole units: 23 in the wallet at 5 a unit gives 4. A rate of zero or less gives 0 instead
// of a division by zero.
int UIConverterController::AffordableUnits() const {
    const int per = machine->ResourcePerItem();
    return per > 0 ? HelperFunctions::GetPlayerResource(SavedPlayer(), machine->RequireResource()) / per : 0;
}

void UIConverterController::Offer(int units) {
    // The floor of 1 keeps the clamp's range valid when nothing is affordable; the texts then show
    // the price of one unit while the slider and button are hidden.
    const int per = machine->ResourcePerItem(), most = std::max(1, AffordableUnits());
    const bool affordable = AffordableUnits() > 0, ready = machine->IsReadyToStart();
    offeredUnits = std::clamp(units, 1, most);
    fromText->text = std::to_string(offeredUnits * per);
    ToText->text = std::to_string(offeredUnits);
    metalSlider->minValue = static_cast<float>(per);
    metalSlider->maxValue = static_cast<float>(most * per);
    // Notifying here would call OnSliderChanged, which calls Offer again.
    metalSlider->SetValueWithoutNotify(static_cast<float>(offeredUnits * per));

    metalSlider->GetNode().SetActive(affordable);
    convertButton->GetNode().SetActive(affordable);
    convertButton->interactable = affordable && ready;
    NotEnoughText->SetActive(!affordable);
    if (notReadyText) notReadyText->SetActive(affordable && !ready);
}

void UIConverterController::OnSliderChanged(float value) {
    if (!machine || machine->IsConverting()) return;
    // The slider runs in resource, not units, so the division snaps it: at 5 a unit, 13 becomes 2
    // units and Offer moves the handle back to 10.
    Offer(Saturate(static_cast<std::int64_t>(value) / std::max(1, machine->ResourcePerItem())));
}

void UIConverterController::ConvertClicked() {
    if (machine) machine->TryStartConversion(offeredUnits * machine->ResourcePerItem());
}

void UIConverterController::StartTimer(float seconds, int units) {
    ShowCanvas();
    ShowInputControls(false);
    ShowTimerControls(true);
    freeReduceButton->GetNode().SetActive(HasFreeFinish());
    speedReduceButton->SetActive(!HasFreeFinish());
    timerTotalConvertValue->text = std::to_string(units == -1 ? offeredUnits : units);
    // Takes the place of the offer routine, which could otherwise switch the slider and button
    // back on in the next frame.
    refreshing = Restart(refreshing, CountDown(seconds));
}

Routine UIConverterController::CountDown(double seconds) {
    // Zero seconds skips the loop, so the division by the total never meets a zero.
    for (double remaining = seconds; remaining > 0; remaining -= Time::Delta()) {
        ShowTime(remaining, static_cast<float>(1 - remaining / seconds));
        co_await NextFrame();
    }
    ShowTime(0, 1);
}

void UIConverterController::ShowTime(double remaining, float elapsedFraction) {
    timerText->text = HelperFunctions::FormatTime(static_cast<float>(remaining));
    timeFillImage->fillAmount = fillFromZero ? elapsedFraction : 1 - elapsedFraction;
}

void UIConverterController::OnBatchComplete() {
    // Stopped first, since a routine still running would draw over the reset state.
    refreshing.Stop();
    ResetToInputState();
    canvasGroup->alpha = 0;
}

void UIConverterController::ResetToInputState() {
    ShowTimerControls(false);
    ShowTime(0, 0);
    ShowInputControls(true);
}

void UIConverterController::Hide() {
    if (machine && !machine->IsConverting()) OnBatchComplete();
}

void UIConverterController::ShowInputControls(bool shown) {
    for (Node* control : {infoParent, &metalSlider->GetNode(), &convertButton->GetNode()})
        control->SetActive(shown);
    // Both notices go whichever way the controls are switched; Offer brings back the one that
    // applies.
    NotEnoughText->SetActive(false);
    if (notReadyText) notReadyText->SetActive(false);
}

void UIConverterController::ShowTimerControls(bool shown) {
    timerHolder->SetActive(shown);
    timerReduceHolder->SetActive(shown);
}

bool UIConverterController::CanFinish() const { return machine && machine->IsConverting(); }

void UIConverterController::OnGemButtonClick() {
    // Spend comes second, so no gems are taken when there is nothing to finish.
    if (CanFinish() && Wallet().Spend(ResourceType::Gems, kGemsToFinish)) machine->FinishNow();
}

void UIConverterController::OnWatchVideo() {
    if (!CanFinish()) return;
    AdConfiguration::instance->ShowRewarded(this, [this] {
        machine->FinishNow();
        ReportAdWatched();
    });
}

void UIConverterController::OnFreeReduceClick() {
    if (!CanFinish() || !HasFreeFinish()) return;
    // The use is marked and flushed before the machine finishes, so it is already stored by then.
    Prefs::SetInt(FreeFinishKey(), 1);
    Prefs::Flush();
    machine->FinishNow();
}

std::string UIConverterController::FreeFinishKey() const {
    if (!machine) return {};
    const ResourceType output = machine->ConvertedResource();
    if (output != ResourceType::Tokens && output != ResourceType::Tickets) return {};
    return fmt::format("conv_first_free_used_{}_{}", NameOf(output), machine->UniqueId());
}

bool UIConverterController::HasFreeFinish() const {
    const std::string key = FreeFinishKey();
    return !key.empty() && Prefs::GetInt(key) != 1;
}

}  // namespace fairgrove
