/*
 * Fills three cards for a context and reports the clicked one as a Choice through a callback.
 * OnCreate wires the buttons, Show replaces the callback and the card contents, and Select closes
 * the window before reporting. The stored key tells whether a card was ever clicked, which steers
 * the hand and isFirstEver.
 */
#include "game/attractions/plots/ItemSelectionUI.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/attractions/plots/SelectionImages.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/gathering/player/PlayerController.h"

namespace fairgrove {

void ItemSelectionUI::OnCreate() {
    for (int i = 0; i < std::ssize(options); ++i)
        options[i].selectButton->onClick.Add(this, [this, i] { Select(i); });
}

void ItemSelectionUI::OnEnable() {
    const bool isFirstEver = Prefs::GetInt(kPickedOnceKey) == 0;
    Log::Info("Hand  {}", TrueOrFalse(isFirstEver));
    Log::Info("Hand found {}", TrueOrFalse(hand != nullptr));
    if (hand) hand->SetActive(isFirstEver);
    Installer().GetPlayer()->HardStop();
}

void ItemSelectionUI::Show(const IContext& context, const Object* owner,
                           std::function<void(const Choice&)> callback) {
    onSelected.Clear();
    onSelected.Add(owner, std::move(callback));
    for (int i = 0; i < std::ssize(options); ++i) {
        options[i].icon->sprite = Installer().selectionImages->PictureOf(context.Kind(), i);
        options[i].incomeText->text =
            std::to_string(i == kAdCard ? context.IncomeRV() : context.IncomeNormal());
        options[i].labelText->text = i == kAdCard ? "FREE" : "CLAIM";
    }
    // Asked before activating, so a second Show on an open window stays silent.
    if (!GetNode().IsActive()) SoundManager::Play("window_open");
    GetNode().SetActive(true);
}

void ItemSelectionUI::Select(int index) {
    // Read before the key is written, or isFirstEver would never be true. A first click on card 2
    // gives {true, 2, true}.
    const Choice choice{index == kAdCard, index, Prefs::GetInt(kPickedOnceKey) == 0};
    Prefs::SetInt(kPickedOnceKey, 1);
    Hide();
    onSelected.Raise(choice);
}

}  // namespace fairgrove
