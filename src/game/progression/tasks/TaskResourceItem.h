#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace fairgrove {

/// One chip of the task card: how much of a resource is still needed.
class TaskResourceItem : public Component {
public:
    Text* m_Text = nullptr;
    Image* icon = nullptr;
    Node* completedImage = nullptr;

    void Bind(int amount, Sprite sprite) {
        completedImage->SetActive(false);
        m_Text->text = std::to_string(amount);
        icon->sprite = std::move(sprite);
    }

    void SetDone() {
        m_Text->text.clear();
        completedImage->SetActive(true);
    }
};

}  // namespace fairgrove
