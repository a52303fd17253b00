/*
 * Walks the player through the trigger zones of a booted park, lets long frames pass and sometimes
 * presses random buttons, so that bad state shows itself as an exception. The zones are collected
 * once, before the walk. After a visit with presses, an advert, a pending purchase and open
 * screens are cleared, so that the next zone starts from play. The verdict comes last, from the
 * logged lines.
 */
#include "recovery/Rummage.h"

#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/graphics/DrawList.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "services/local/LocalStore.h"

namespace fairgrove {
namespace {

void PressAnyButton(TestPark& park, Random& random) {
    std::vector<Button*> buttons = FindAll<Button>();
    std::erase_if(buttons,
                  [](Button* button) { return !button->IsReachableAt(ScreenPointOf(button->GetNode())); });
    // Int leaves out its upper bound, so the size itself is never drawn.
    if (!buttons.empty()) park.Tap(buttons[random.Int(0, static_cast<int>(buttons.size()))]->GetNode());
}

void RunLongFrames(TestPark& park, int count) {
    while (count-- > 0) park.app->Step(Time::kMaxDelta);
}

std::vector<Vec3> Zones() {
    constexpr float kApart = 2.5f;
    std::vector<Vec3> places;
    for (const Collider* collider : FindAll<Collider>()) {
        const Vec3 place = Flat(collider->WorldBounds().center);
        const auto isNear = [place](Vec3 other) { return glm::distance(place, other) < kApart; };
        // Triggers found at x = 0, 2 and 4 give the places 0 and 4, since 2 is within 2.5 of the
        // first.
        if (collider->GetKind() == Collider::Kind::Trigger && std::ranges::none_of(places, isNear))
            places.push_back(place);
    }
    return places;
}

}  // namespace

void Rummage(TestPark& park, Random& random) {
    DrawList list;
    for (const Vec3 zone : Zones()) {
        park.StandAt(zone, 0s);
        RunLongFrames(park, random.Int(0, 4) == 0 ? 25 : 3);
        list.Collect();
        if (random.Int(0, 3) > 0) continue;
        for (int presses = 0; presses < 2; ++presses) {
            PressAnyButton(park, random);
            RunLongFrames(park, 4);
            list.Collect();
        }
        park.SkipAd();
        if (park.Store().PendingProduct()) park.Store().Cancel();
        GamePlayUI::ReturnToPlay();
    }
    EXPECT_THAT(park.errors.lines, testing::Each(testing::Not(testing::HasSubstr("Unhandled exception"))));
}

}  // namespace fairgrove
