#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace fairgrove {

class Button;
class Image;
class LocalAds;
class Text;

/// Shows what LocalAds is playing: the full-screen card and the banner of play tips.
class HouseAdView : public Component {
public:
    Node* card = nullptr;
    Text* cardTip = nullptr;
    Text* countdown = nullptr;
    Image* progress = nullptr;
    Button* closeButton = nullptr;
    Button* doneButton = nullptr;  ///< Shown once the advert has been watched.
    Node* banner = nullptr;
    Text* bannerTip = nullptr;
    std::vector<std::string> tips;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<LocalAds> ads;
};

}  // namespace fairgrove
