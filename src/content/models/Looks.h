#pragma once

#include <optional>

#include "engine/graphics/Model.h"

namespace fairgrove {

/// What tells one character from another.
struct Look {
    Model head;  ///< With its face, hair and hat; the origin is the neck.
    Color skin, shirt, sleeves, trousers;
    std::optional<Model> outfit;  ///< Worn over the shirt; the origin is the hips.
};

inline constexpr int kVisitorLooks = 8;

/// `index` wraps round.
Look VisitorLook(int index);
Look PlayerLook();
Look VipLook();
Look OperatorLook();
Look GathererLook();
Look GuideLook();

}  // namespace fairgrove
