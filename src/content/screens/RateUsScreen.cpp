/*
 * Builds the rating window: five star buttons and a rate button that report to one RateStarsUI
 * component, and a close button that returns to play.
 */
#include "content/screens/RateUsScreen.h"

#include "content/screens/Kit.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/foundation/hud/RateStarsUI.h"

namespace fairgrove {

using namespace kit;

namespace {

void AddStars(RateStarsUI& rating, Node& card) {
    Node& row = Row(card, "Stars", At(kBottom, {0, 230}, {800, 150}), 12);
    for (int i = 0; i < 5; ++i) {
        Image& star = Picture(row, Sized(144, 144), rating.offSprite);
        star.GetNode().name = "Star" + std::to_string(i + 1);
        // `i` is captured by value, since the loop variable is gone when a star is clicked. The
        // handler gets 0 to 4 for the nodes named Star1 to Star5.
        star.GetNode().Add<Button>().onClick.Add(&rating, [&rating, i] { rating.OnStarClicked(i); });
        rating.starImages.push_back(&star);
    }
}

}  // namespace

RateStarsUI& AddRateUsScreen(Node& windows) {
    Node& window = Group(windows, "RateStarsUI");
    auto& rating = window.Add<RateStarsUI>();
    // Both sprites are set before AddStars, which gives each star `offSprite` to begin with.
    rating.onSprite = Sprite::Icon("star");
    rating.offSprite = Sprite::Icon("star_empty");
    rating.applicationIdentifier = "fairgrove";

    Node& card = Dialog(window, "Rate us", {900, 980}, palette::purple);
    Icon(card, At(kTop, {0, -110}, {360, 360}), "logo");
    Label(card, At(kTop, {0, -490}, {800, 80}), "Enjoying Fairgrove?", Plain(58));
    AddStars(rating, card);
    TextButton(card, "RateButton", At(kBottom, {0, 50}, {460, 146}), "RATE").onClick.Add(&rating, [&rating] {
        rating.OnRateUsButtonClicked();
    });
    CloseButton(card).onClick.Add(&rating, GamePlayUI::ReturnToPlay);
    return rating;
}

}  // namespace fairgrove
