#pragma once

#include "game/attractions/funding/PrereqListUI.h"
#include "game/foundation/windows/Window.h"

namespace fairgrove {

/// Lists what an upgrade needs, for a player who is short of it.
class ItemPopupUI : public Window {
public:
    PrereqListUI* content = nullptr;

    void PopulateData(const CostList& cost);
    void Show() override;
    void Hide() override;
    /// 0 for XP and tokens, which no upgrade costs.
    static int GetHave(ResourceType type);
};

}  // namespace fairgrove
