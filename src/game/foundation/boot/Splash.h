#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

class Image;
class ScriptableManager;
class Slider;
class Text;

/// The boot screen: loads the stores and the game scene behind a progress bar, then lets the scene in.
class Splash : public Component {
public:
    // Each of these is optional.
    Slider* slider = nullptr;
    Image* fillImage = nullptr;
    Text* loadingText = nullptr;
    ScriptableManager* scriptableManager = nullptr;

    int nextSceneIndex = 1;
    bool enableLogs = true;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Boot();
    void SetProgress(float value);

    float progress = 0;
};

}  // namespace fairgrove
