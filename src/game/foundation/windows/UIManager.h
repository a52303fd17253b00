#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace fairgrove {

class CommercialBreakWindow;
class ItemSelectionUI;
class RectTransform;

struct UIElement {
    std::string name;
    Node* gameObject = nullptr;
};
enum class PANELNAME { MAINMENU, GAMEPLAY };
enum class POPUPNAME { NONE };

/// Holds the interface objects that are no managed windows, and opens the windows for the HUD's buttons.
class UIManager : public Component {
public:
    static inline Ref<UIManager> Instance;

    ItemSelectionUI* itemSelectionUI = nullptr;
    CommercialBreakWindow* commercialBreakWindow = nullptr;
    RectTransform* NoAd = nullptr;
    std::vector<UIElement> panels, popups;

    static void OpenShopPanel();
    static void OpenUpgradePanel();
    static void OpenDailyMissioPanel();
    static void OpenSettingsPanel();
    /// Slides in the notice that no advert is available.
    void ShowNoAd();

    void ShowPanel(PANELNAME name);
    void HideAllPanels();
    void ShowPopup(POPUPNAME name);
    void CloseTopPopup();
    void CloseAllPopups();

private:
    void OnCreate() override;
    void OnStart() override { ShowPanel(PANELNAME::MAINMENU); }

    std::vector<Node*> popupStack;
};

}  // namespace fairgrove
