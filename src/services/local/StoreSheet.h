#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

class Button;
class LocalStore;
class Text;

/// The sheet on which the player confirms or cancels a purchase from the LocalStore.
class StoreSheet : public Component {
public:
    Node* sheet = nullptr;
    Text* title = nullptr;
    Text* price = nullptr;
    Button* confirmButton = nullptr;
    Button* cancelButton = nullptr;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<LocalStore> store;
};

}  // namespace fairgrove
