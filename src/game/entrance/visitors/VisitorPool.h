#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Component.h"

namespace fairgrove {

class VisitorAgent;

/// Makes visitors and recycles the ordinary ones, the longest idle first.
class VisitorPool : public Component {
public:
    std::vector<Template> visitorTemplates;  ///< Used in turn.
    Template vipVisitorTemplate;
    int initialPoolSize = 15;
    Node* poolContainer = nullptr;  ///< The parent of every visitor who is not on a ride.

    /// Active and reset. Null when there is no template to make one from.
    VisitorAgent* GetVisitor(Vec3 spawnPosition);
    /// Always a new one.
    VisitorAgent* GetVIPVisitor(Vec3 spawnPosition);
    void ReturnVisitor(VisitorAgent& visitor);
    void ClearPool();

private:
    void OnCreate() override { InitializePool(); }
    void InitializePool();
    VisitorAgent* Make(const Template& from);
    void AddToPool();

    std::deque<VisitorAgent*> pool;
    std::size_t totalSpawned = 0;
};

}  // namespace fairgrove
