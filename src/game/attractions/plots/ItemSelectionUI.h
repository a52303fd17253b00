#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/attractions/plots/IContext.h"

namespace fairgrove {

class Button;
class Image;
class Text;

/// One card of the choice window.
struct ItemOptionUI {
    Image* icon = nullptr;
    Text* incomeText = nullptr;
    Text* labelText = nullptr;
    Button* selectButton = nullptr;
};

/// The choice window: three styles of an attraction, of which the last earns more and costs an advert.
class ItemSelectionUI : public Component {
public:
    static constexpr int kAdCard = 2;
    /// 1 from the first click on any card.
    static constexpr std::string_view kPickedOnceKey = "hand_select_ride_shown";

    struct Choice {
        bool isRV;
        int index;  ///< Becomes the attraction's variant.
        bool isFirstEver;
    };

    std::array<ItemOptionUI, 3> options;
    Node* hand = nullptr;  ///< Points at the advert card until a card has been clicked.

    /// May be called again while it is open. It is hidden before `onSelected` runs, so that can reopen it.
    void Show(const IContext& context, const Object* owner, std::function<void(const Choice&)> onSelected);
    void Hide() { GetNode().SetActive(false); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void Select(int index);

    Event<const Choice&> onSelected;
};

}  // namespace fairgrove
