/*
 * Lends out footprint nodes, the longest returned first, and makes a new one when none is waiting,
 * so the pool can outgrow its preload.
 */
#include "game/gathering/player/FootprintPool.h"

namespace fairgrove {

void FootprintPool::OnCreate() {
    for (int i = 0; i < preload; ++i) q.push_back(&GetNode().Build(decal));
}

Node& FootprintPool::Get() {
    if (q.empty()) return GetNode().Instantiate(decal);
    Node& print = *q.front();
    q.pop_front();
    print.SetActive(true);
    return print;
}

// A print must come back only once per loan, or it would be queued twice and lent to two users.
void FootprintPool::Return(Node& print) {
    print.SetActive(false);
    q.push_back(&print);
}

}  // namespace fairgrove
