/*
 * Runs the boot as one routine: it starts the scene load with activation held back, loads the
 * stores, waits for the scene, fills the bar and then lets the scene in. Every step reports
 * through SetProgress, which keeps the value that the later steps read back to fill what remains.
 */
#include "game/foundation/boot/Splash.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/App.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/boot/ScriptableManager.h"
#include "services/Analytics.h"

namespace fairgrove {
namespace {

constexpr float kSceneReady = 0.9f;
constexpr float kFinalFillRate = 1.5f;

}  // namespace

void Splash::OnCreate() {
    Screen::Get().targetFrameRate = 60;
    if (fillImage && fillImage->fill == Image::Fill::None) {
        Log::Warning("[Splash] '{}' Image.type is {}. Set it to Filled to use fillAmount.",
                     fillImage->GetNode().name, "Simple");
    }
    SendDesignEvent("Game Launch");
    Log::SetEnabled(enableLogs);
}

void Splash::OnStart() { Start(Boot()); }

Routine Splash::Boot() {
    SceneLoad& load = App::Current().LoadSceneAsync(nextSceneIndex);
    // Has to be set before the first wait, or the scene could come in while the stores are still
    // loading.
    load.allowActivation = false;
    SetProgress(0);

    if (scriptableManager) {
        const IStartupTask::ReportProgress report = [this](float value) { SetProgress(value); };
        co_await scriptableManager->Run(report);
    } else {
        Log::Warning("[Splash] No ScriptableManager assigned.");
    }
    while (load.progress < kSceneReady) {
        // Covers part of what is left, so the bar cannot go back: with the load at 0.45, a bar at
        // 0 goes to 0.5 and then 0.75.
        SetProgress(progress + (1 - progress) * Clamp01(load.progress / kSceneReady));
        co_await NextFrame();
    }
    for (float t = 0; t < 1;) {
        t += Time::Delta() * kFinalFillRate;
        SetProgress(progress + Clamp01(t) * (1 - progress));
        co_await NextFrame();
    }
    SendDesignEvent("Splash Completed");
    load.allowActivation = true;
}

void Splash::SetProgress(float value) {
    progress = Clamp01(value);
    if (slider) slider->SetValue(progress);
    if (fillImage) fillImage->fillAmount = progress;
    if (loadingText) loadingText->text = fmt::format("{}%", RoundToInt(progress * 100));
}

}  // namespace fairgrove
