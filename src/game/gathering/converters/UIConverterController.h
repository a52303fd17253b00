#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace fairgrove {

class Button;
class CanvasGroup;
class Image;
class Machine;
class Slider;
class Text;

/// A machine's panel. It either offers an amount to convert, keeping up with the wallet while it is open,
/// or counts down the work and offers to finish it now. The countdown is only for show.
class UIConverterController : public Component {
public:
    static constexpr int kGemsToFinish = 5;

    CanvasGroup* canvasGroup = nullptr;  ///< Its alpha shows and hides the panel.

    Node* infoParent = nullptr;
    Slider* metalSlider = nullptr;
    Text* fromText = nullptr;
    Text* ToText = nullptr;
    Button* convertButton = nullptr;
    Node* NotEnoughText = nullptr;
    Node* notReadyText = nullptr;  ///< Optional: says why an affordable amount cannot be started.

    Node* timerHolder = nullptr;
    Text* timerText = nullptr;
    Text* timerTotalConvertValue = nullptr;
    Image* timeFillImage = nullptr;
    bool fillFromZero = true;

    Node* timerReduceHolder = nullptr;
    Button* freeReduceButton = nullptr;
    Node* speedReduceButton = nullptr;  ///< The paid ways to finish.

    /// Offers the least amount that `converter` takes.
    void Show(Machine& converter);
    /// For `units` of -1, shows the number on offer.
    void StartTimer(float seconds, int units = -1);
    void OnBatchComplete();
    void ResetToInputState();
    /// Does nothing while the machine is converting.
    void Hide();
    void ShowCanvas();

    void ConvertClicked();
    void OnSliderChanged(float value);
    void OnGemButtonClick();
    void OnWatchVideo();
    void OnFreeReduceClick();

private:
    void OnCreate() override;
    Routine FollowWallet();
    void Offer(int units);
    int AffordableUnits() const;
    Routine CountDown(double seconds);
    void ShowTime(double remaining, float elapsedFraction);
    void ShowInputControls(bool shown);
    void ShowTimerControls(bool shown);
    /// Empty for a machine that gives no free finish.
    std::string FreeFinishKey() const;
    bool HasFreeFinish() const;
    bool CanFinish() const;

    Machine* machine = nullptr;
    int offeredUnits = 1;
    RoutineHandle refreshing;  ///< The offer or the countdown.
};

}  // namespace fairgrove
