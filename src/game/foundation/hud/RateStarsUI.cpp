/*
 * Shows the rating window with no stars lit, keeps the chosen rating, and on confirmation opens
 * the store page for five stars before going back to the HUD.
 */
#include "game/foundation/hud/RateStarsUI.h"

#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/gathering/player/PlayerController.h"
#include "services/Services.h"

namespace fairgrove {

void RateStarsUI::Show() {
    Window::Show();
    Installer().GetPlayer()->HardStop();
    SendDesignEvent("Rate Us");
    SetRating(0);
    LogOpened();
}

void RateStarsUI::Hide() {
    Window::Hide();
    LogHidden();
}

void RateStarsUI::SetRating(int stars) {
    // The clamp also bounds the rating by the number of images, so five stars can be reached only
    // with at least five of them.
    rating = std::clamp(stars, 0, static_cast<int>(starImages.size()));
    if (!onSprite || !offSprite) return;
    // A rating of 3 lights the images at 0, 1 and 2.
    for (int i = 0; Image * star : starImages) star->sprite = i++ < rating ? onSprite : offSprite;
}

void RateStarsUI::OnRateUsButtonClicked() {
    if (rating == 5 && !storePageAddress.empty()) {
        // An address that already has a query is extended with '&'; otherwise '?' begins one.
        const char separator = storePageAddress.find('?') == std::string::npos ? '?' : '&';
        Services::Get().links->Open(storePageAddress + separator + "id=" + applicationIdentifier);
    }
    GamePlayUI::ReturnToPlay();
}

}  // namespace fairgrove
