#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace fairgrove {

enum class XPRewardType { Cash, Gems, Feature };

struct RewardData {
    XPRewardType type = XPRewardType::Cash;
    std::string key;  ///< "Cash", "Gems" or the feature word.
    int amount = 0;
    Sprite sprite;
};

/// One tile of the level-up window: an amount, or the name of a feature.
class XPRewardItem : public Component {
public:
    Image* icon = nullptr;
    Text* label = nullptr;
    Text* amountText = nullptr;

    void Setup(const RewardData& reward) {
        const bool feature = reward.type == XPRewardType::Feature;
        icon->sprite = reward.sprite;
        label->text = feature ? reward.key : "";
        amountText->text = std::to_string(reward.amount);
        amountText->GetNode().SetActive(!feature);
    }
};

}  // namespace fairgrove
