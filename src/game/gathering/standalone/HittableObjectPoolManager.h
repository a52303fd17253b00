#pragma once

#include <map>
#include <vector>

#include "game/foundation/utilities/ObjectPool.h"
#include "game/gathering/nodes/HittableObject.h"

namespace fairgrove {

/// Pools resource nodes by what they pay, for a scene whose nodes do not come back in place.
class HittableObjectPoolManager : public Component {
public:
    struct PoolConfig {
        ResourceType type = ResourceType::Wood;
        Template node;
        int initialCount = 3;
    };

    static inline Ref<HittableObjectPoolManager> Instance;

    std::vector<PoolConfig> poolConfigs;

    /// Null for a type that has no pool.
    HittableObject* Get(ResourceType type);
    void Release(HittableObject& node);
    /// Releases it now, and puts a whole one in its place after `delay` seconds.
    void ReleaseWithRespawn(HittableObject& node, float delay);

private:
    void OnCreate() override;

    std::map<ResourceType, ObjectPool<HittableObject>> pools;
};

}  // namespace fairgrove
