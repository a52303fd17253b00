/*
 * Keeps idle visitors in a queue, taken from the front and returned to the back. Both kinds pass
 * through Spawn, which places, activates and resets them, but a VIP is built for each request and
 * never enters the queue here.
 */
#include "game/entrance/visitors/VisitorPool.h"

#include "engine/core/Log.h"
#include "game/entrance/visitors/VisitorAgent.h"

namespace fairgrove {
namespace {

VisitorAgent* Spawn(VisitorAgent* visitor, Vec3 position) {
    visitor->GetNode().SetPosition(position);
    visitor->GetNode().SetActive(true);
    visitor->ResetForSpawn(position, kNoRotation);
    return visitor;
}

}  // namespace

void VisitorPool::InitializePool() {
    if (visitorTemplates.empty()) return Log::Error("[VisitorPool] No visitorTemplates assigned.");
    for (int i = 0; i < initialPoolSize; ++i) AddToPool();
}

VisitorAgent* VisitorPool::Make(const Template& from) {
    ++totalSpawned;
    return poolContainer->Build(from).Get<VisitorAgent>();
}

void VisitorPool::AddToPool() {
    // With 3 templates, totals of 0 to 3 pick templates 0, 1, 2 and 0. VIPs raise the total too,
    // so each one shifts the turn.
    pool.push_back(Make(visitorTemplates[totalSpawned % visitorTemplates.size()]));
}

VisitorAgent* VisitorPool::GetVisitor(Vec3 spawnPosition) {
    if (pool.empty() && visitorTemplates.empty()) return nullptr;
    if (pool.empty()) AddToPool();
    VisitorAgent* visitor = pool.front();
    pool.pop_front();
    return Spawn(visitor, spawnPosition);
}

VisitorAgent* VisitorPool::GetVIPVisitor(Vec3 spawnPosition) {
    return vipVisitorTemplate ? Spawn(Make(vipVisitorTemplate), spawnPosition) : nullptr;
}

void VisitorPool::ReturnVisitor(VisitorAgent& visitor) {
    visitor.PrepareForPool();
    visitor.GetNode().SetActive(false);
    visitor.GetNode().SetParent(*poolContainer);
    pool.push_back(&visitor);
}

void VisitorPool::ClearPool() {
    // The exchange empties the queue first, so it holds no pointer to a destroyed visitor.
    for (VisitorAgent* visitor : std::exchange(pool, {})) visitor->GetNode().Destroy();
}

}  // namespace fairgrove
