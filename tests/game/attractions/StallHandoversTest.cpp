/*
 * Sells items by driving the motions of the stalls directly, with no queue or payment, and checks
 * which props each visitor then shows. Sell takes a visitor from the pool, gives it to the motion
 * and starts the handover without waiting for it to finish, so several calls in a row make sales
 * that overlap. The tests then let the park run and compare the props as lists of shown and
 * hidden.
 */
#include <gmock/gmock.h>

#include "content/scenes/ParkLayout.h"
#include "game/attractions/stalls/ISallMotion.h"
#include "game/attractions/stalls/StallController.h"
#include "game/entrance/visitors/VisitorAgent.h"
#include "game/entrance/visitors/VisitorPool.h"
#include "support/TestPark.h"

namespace fairgrove {
namespace {

using testing::ElementsAre;

/// A park with every stall built and no visitors but those that a test brings.
class StallHandovers : public testing::Test {
protected:
    StallController& Stall(ObjectName kind, int level) {
        const auto stalls = FindAll<StallController>();
        // The result is used unchecked, so the stall must exist; the fixture builds them all.
        StallController& stall = **std::ranges::find(stalls, kind, &StallController::objName);
        // Written straight into the data, without an upgrade, so any level can be tried, even one
        // beyond the props.
        stall.data->stallCurrentLevel = level;
        return stall;
    }

    VisitorAgent& Sell(StallController& stall, Action onComplete = {}) {
        const layout::Plot& plot = layout::PlotOf(stall.objName);
        VisitorAgent& visitor = *Installer().visitorPool->GetVisitor(plot.center + plot.QueueStart());
        // Gives the new visitor a moment in the scene before the motion takes over. A second sale
        // thus starts 0.1 s after the first.
        park.Run(0.1s);
        // The visitor has to be set before Play, which takes no visitor of its own.
        stall.stallMotion->SetVisitor(&visitor);
        stall.stallMotion->Play(std::move(onComplete));
        return visitor;
    }

    static std::vector<bool> Shown(const std::vector<Node*>& props) {
        std::vector<bool> shown;
        // Asks about the whole hierarchy, so a prop under a hidden parent counts as hidden.
        for (const Node* prop : props) shown.push_back(prop->IsActiveInHierarchy());
        return shown;
    }

    bool Leaves(const VisitorAgent& visitor) {
        return park.RunUntil([&] { return !visitor.IsActiveAndEnabled(); }, 90s);
    }

    TestPark park{{.level = 10, .allBuilt = true}};
};

TEST_F(StallHandovers, TwoWhoArriveTogetherEachLeaveWithTheirOwnItem) {
    for (const auto& [kind, props] : {std::pair(ObjectName::BalloonStand, &VisitorAgent::baloonItem),
                                      std::pair(ObjectName::PopCornStand, &VisitorAgent::popCornItem)}) {
        SCOPED_TRACE(NameOf(kind));
        StallController& stall = Stall(kind, 1);
        VisitorAgent& first = Sell(stall);
        VisitorAgent& second = Sell(stall);
        park.Run(3.5s);
        // Level 1 gives the second of the three props, and each visitor must have it although
        // their handovers overlapped.
        EXPECT_THAT(Shown(first.*props), ElementsAre(false, true, false));
        EXPECT_THAT(Shown(second.*props), ElementsAre(false, true, false));
        // The stall's own copy of that item must be out of sight again after both sales.
        EXPECT_FALSE(stall.GetNode().Find("From stall")->Children()[1]->IsActive());
        EXPECT_TRUE(Leaves(first) && Leaves(second));
    }
}

TEST_F(StallHandovers, ALevelBeyondThePropsGivesTheLastOne) {
    VisitorAgent& visitor = Sell(Stall(ObjectName::BalloonStand, 40));
    park.Run(3s);
    // Level 40 has no prop of its own, so the choice stops at the last of the three.
    EXPECT_THAT(Shown(visitor.baloonItem), ElementsAre(false, false, true));
}

TEST_F(StallHandovers, SprinklesComeOnlyAtTheLastLevel) {
    for (const int level : {1, 2}) {
        bool served = false;
        VisitorAgent& visitor = Sell(Stall(ObjectName::IceCreamStand, level), [&] { served = true; });
        ASSERT_TRUE(park.RunUntil([&] { return served; }, 6s));
        // The first two parts show at both levels; the third joins them only at level 2.
        EXPECT_THAT(Shown(visitor.iceCreamItem[level]->Children()), ElementsAre(true, true, level == 2));
        EXPECT_TRUE(Leaves(visitor));
    }
}

TEST_F(StallHandovers, IceCreamIsServedInTurnWhateverHappensToThoseInFront) {
    StallController& stall = Stall(ObjectName::IceCreamStand, 0);
    std::vector<int> done;
    // The first customer vanishes as soon as the sale has begun. The sale must still report its
    // end, or those behind would wait for good.
    Sell(stall, [&] { done.push_back(1); }).GetNode().SetActive(false);
    Sell(stall, [&] {
        done.push_back(2);
        // Thrown after the entry is made, so the list shows that the listener ran, and the third
        // sale shows that the queue survived it.
        throw std::runtime_error("A faulty listener");
    });
    VisitorAgent& last = Sell(stall, [&] { done.push_back(3); });

    ASSERT_TRUE(park.RunUntil([&] { return last.iceCreamItem[0]->IsActive(); }, 10s));
    // The third visitor already holds the ice cream while that sale has not yet reported, so only
    // 1 and 2 are listed.
    EXPECT_THAT(done, ElementsAre(1, 2));
    EXPECT_TRUE(Leaves(last));
    EXPECT_THAT(done, ElementsAre(1, 2, 3));
    EXPECT_FALSE(stall.stallMotion->IsPlaying());
}

}  // namespace
}  // namespace fairgrove
