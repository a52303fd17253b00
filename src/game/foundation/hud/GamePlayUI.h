#pragma once

#include <string_view>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/foundation/records/Resources.h"
#include "game/foundation/windows/Window.h"

namespace fairgrove {

class DailyCashGemOffers;
class Image;
class Text;
class UIHoleController;

/// The HUD. It listens for changes only while it is shown, and refreshes itself when it comes back.
class GamePlayUI : public Window {
public:
    /// 1 once the upgrade window has been opened.
    static constexpr std::string_view kUpgradesSeenKey = "player_upgrade_container";

    struct Counter {
        ResourceType type;
        Text* label = nullptr;
        Node* holder = nullptr;  ///< For a material: shown only while there is some.
    };

    Node* handPointer = nullptr;
    Node* variableJoystick = nullptr;
    std::vector<Counter> counters;
    Text* xpText = nullptr;
    Image* radialImage = nullptr;
    float fillDuration = 0.35f;
    Node* playerUpgrade = nullptr;
    Node* upgradeRedDot = nullptr;
    Node* dailyMission = nullptr;
    DailyCashGemOffers* _dailyCashGemOffers = nullptr;
    Node* shopRedDot = nullptr;
    Node* vipIcon = nullptr;
    UIHoleController* uIHoleController = nullptr;

    // It comes back every time a window closes, after the close's own click.
    GamePlayUI() { opensQuietly = true; }

    /// Shows the HUD in place of any other window.
    static void ReturnToPlay();
    static bool IsOnScreen();

    void Show() override;
    void Hide() override;
    void ShowVIPIcon();
    void HideVIPIcon();
    /// Hides the tutorial highlight.
    void DisbaleContainer();
    void UpdateXPFillAnimated(int current, int target);

    static void OpenCashSop();
    static void OpenGemSop();
    static void OpenTicketSop();
    void EnableJoystick() { variableJoystick->SetActive(true); }
    static void OnTestingClick();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void RefreshFeatures();
    void HandOff();
    Routine AskForRating();

    Tween _fillTw;
    bool isRateUsEnabled = false;
};

}  // namespace fairgrove
