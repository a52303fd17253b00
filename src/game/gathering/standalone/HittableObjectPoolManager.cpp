/*
 * Builds one pool for each configured resource type on creation, then lends nodes out and takes
 * them back by type. A respawn is a release followed by a delayed Get.
 */
#include "game/gathering/standalone/HittableObjectPoolManager.h"

namespace fairgrove {

void HittableObjectPoolManager::OnCreate() {
    Instance = this;
    // When two configs share a type, try_emplace keeps the first.
    for (const auto& [type, node, count] : poolConfigs) pools.try_emplace(type, node, count, GetNode());
}

HittableObject* HittableObjectPoolManager::Get(ResourceType type) {
    const auto pool = pools.find(type);
    return pool == pools.end() ? nullptr : &pool->second.Get();
}

void HittableObjectPoolManager::Release(HittableObject& node) {
    if (const auto pool = pools.find(node.objectType); pool != pools.end()) pool->second.Release(node);
}

void HittableObjectPoolManager::ReleaseWithRespawn(HittableObject& node, float delay) {
    Release(node);
    // Pose, type and data are copied now, because the released node may be lent out again and
    // changed before the delay ends.
    Invoke(delay,
           [this, type = node.objectType, pose = node.GetNode().GetPose(), data = node.GetResourceData()] {
               HittableObject* fresh = Get(type);
               if (!fresh) return;
               fresh->GetNode().SetPose(pose);
               fresh->ResetCurrentHits();
               fresh->Reappear();
               if (data) fresh->SetData(*data);
           });
}

}  // namespace fairgrove
