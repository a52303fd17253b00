/*
 * Hands the saved resource table to the enabled nodes; a node disabled at that moment keeps its
 * old values, and a new tool level takes effect only when UpdateData runs again.
 */
#include "game/gathering/nodes/ResourceManager.h"

#include "game/foundation/boot/GameInstaller.h"
#include "game/gathering/nodes/HittableObject.h"

namespace fairgrove {

void ResourceManager::UpdateData() {
    const auto& table = Saved().resourceItemSO->playerResources.resourceItemData;
    HittableObject::All().ForEach([&](HittableObject& node) { node.SetData(table); });
}

}  // namespace fairgrove
