/*
 * Creates the pool in OnCreate, which must run before GetCash or ReturnCash; the template, size
 * and parent have to be set by then.
 */
#pragma once

#include <optional>

#include "game/entrance/cash/CollectableCash.h"
#include "game/foundation/utilities/ObjectPool.h"

namespace fairgrove {

/// Recycles the notes of a cash pile.
class CashPool : public Component {
public:
    Template cashTemplate;
    int initialSize = 20;
    Node* poolParent = nullptr;

    CollectableCash& GetCash(Vec3 position);
    void ReturnCash(CollectableCash& note) { cashPool->Release(note); }

private:
    void OnCreate() override { cashPool.emplace(cashTemplate, initialSize, *poolParent); }

    // Empty until OnCreate, because the pool is built from fields that are set later than
    // construction.
    std::optional<ObjectPool<CollectableCash>> cashPool;
};

}  // namespace fairgrove
