#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/foundation/windows/Window.h"

namespace fairgrove {

/// Asks for a rating. Five stars lead to the store page, if there is one.
class RateStarsUI : public Window {
public:
    std::vector<Image*> starImages;
    Sprite onSprite, offSprite;
    std::string storePageAddress;
    std::string applicationIdentifier;

    void Show() override;
    void Hide() override;
    int CurrentRating() const { return rating; }
    void OnStarClicked(int index) { SetRating(index + 1); }
    void OnRateUsButtonClicked();

private:
    void SetRating(int stars);

    int rating = 0;
};

}  // namespace fairgrove
