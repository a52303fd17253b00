#pragma once

#include <vector>

#include "game/foundation/windows/Window.h"

namespace fairgrove {

class Button;
class RectTransform;
class ScrollRect;
class Text;
class UpgradeManager;
class UpgradeSlotUI;

/// The upgrade window: the ladder from the bottom up, a bar that climbs it, and one button for the next step.
class UpgradeManagerUI : public Window {
public:
    ScrollRect* scrollRect = nullptr;
    Template slotTemplate;
    Node* slotParent = nullptr;
    RectTransform* content = nullptr;  ///< Of the scroll view; pivoted at its top.
    RectTransform* bar = nullptr;      ///< Stands on the content's bottom.
    Button* upgradeButton = nullptr;
    Text* gemCostText = nullptr;
    float offset = -500;  ///< Scrolls the next step this far back down from the top of the view.

    void Show() override;
    void Hide() override;
    void OnBackButtonClick();
    void ScrollToIndex_ContentMinusItem(int index, float fromTop);

private:
    void OnCreate() override;

    void PopulateUI();
    void ShowPrice(int next);
    void Buy();
    void SetBarAndScroll(int next);
    float BarHeight(int next) const;
    /// Measured from the content's bottom.
    float TopOf(const UpgradeSlotUI& slot) const;

    UpgradeManager* manager = nullptr;
    std::vector<UpgradeSlotUI*> slots;
};

}  // namespace fairgrove
