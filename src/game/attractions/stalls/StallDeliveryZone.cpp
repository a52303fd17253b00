/*
 * Makes a sale each time the bar of someone serving here fills up. Stay events note the bars and
 * try to start ServiceLoop, which handles one sale and the pause after it; exit events forget a
 * bar and cancel the loop if it was the one in use. `activeServer` keeps that bar for the whole
 * loop, so a helper who arrives during the player's sale takes over only with the next.
 */
#include "game/attractions/stalls/StallDeliveryZone.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/attractions/stalls/StallController.h"
#include "game/foundation/utilities/Tags.h"
#include "game/foundation/widgets/FillBarController.h"

namespace fairgrove {

void StallDeliveryZone::OnTriggerStay(Collider& other) {
    if (other.HasTag(tags::helper)) {
        helperBar = other.GetNode().Get<FillBarController>();
    } else if (other.HasTag(tags::player) && !controller->IsAutomated()) {
        playerBar = other.GetNode().Get<FillBarController>();
    } else {
        // Others, and the player at an automated stall, must not start a sale.
        return;
    }
    TryKickoff();
}

void StallDeliveryZone::OnTriggerExit(Collider& other) {
    const auto* bar = other.GetNode().Get<FillBarController>();
    if (!bar) return;
    if (bar == playerBar) playerBar = nullptr;
    if (bar == helperBar) helperBar = nullptr;
    // This also holds after the delivery, while the loop waits for the next visitor: the server's
    // leaving ends the wait.
    if (bar == activeServer) KillServing();
}

bool StallDeliveryZone::FrontVisitorReady() const { return controller->Line().ReadyHead() != nullptr; }

void StallDeliveryZone::TryKickoff() {
    // Stay events keep coming, so a running loop must block a second one.
    if (servingRoutine.IsRunning() || !FrontVisitorReady()) return;
    activeServer = helperBar ? helperBar : playerBar;
    if (activeServer) servingRoutine = Start(ServiceLoop());
}

// Needs an `activeServer`. The routine stops first, so it cannot go on to deliver.
void StallDeliveryZone::KillServing() {
    servingRoutine.Stop();
    std::exchange(activeServer, nullptr)->StopFilling();
}

Routine StallDeliveryZone::ServiceLoop() {
    constexpr float kSecondsToServe = 3;
    // Still true from the last sale; left so, the wait below would end at once.
    fillDone = false;
    activeServer->Fill();
    activeServer->StartFilling(
        this, [this] { fillDone = true; }, kSecondsToServe);
    while (!fillDone) co_await NextFrame();
    activeServer->Fill();
    TryDeliverToCustomer();

    while (!FrontVisitorReady()) co_await NextFrame();
    // The pause begins when the next visitor stands ready, not when the last one was served.
    if (const float pause = ResolveServeDelay(); pause > 0) co_await Seconds(pause);
    // The next stay of either server starts the next sale.
    activeServer = nullptr;
}

void StallDeliveryZone::TryDeliverToCustomer() {
    QueueManager& line = controller->Line();
    VisitorAgent* head = line.PeekFirst();
    // The line may have emptied while the bar was filling.
    if (!head) return;
    line.Dequeue();
    line.RepositionQueue();
    controller->StartAnimation(*head);
}

float StallDeliveryZone::ResolveServeDelay() const {
    const Vec2 range = interServeDelayRandom;
    // The default range of 0 to 0 is not one, so the fixed 0.25 seconds apply; 0.2 to 0.6 would be
    // drawn from.
    return range.x < range.y ? Random::Shared().Range(range.x, range.y) : interServeDelay;
}

}  // namespace fairgrove
