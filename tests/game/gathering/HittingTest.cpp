/*
 * Checks how the player hits trees, rocks and wrecks, and what that pays, shows and saves. The
 * tests put targets on a piece of open ground or go to the wrecks where they stand, place the
 * player by them, let time run and read the wallet, the target's owner and the stage shown. Touch
 * is measured against the drawn mesh rather than the colliders, so the helpers for that work out
 * how far a target reaches on each side. Wreck tests also restart the park to see that progress is
 * kept and a reward is paid once.
 */
#include <gmock/gmock.h>

#include "content/scenes/ParkLayout.h"
#include "content/templates/Gem.h"
#include "content/templates/ResourceNode.h"
#include "engine/core/Input.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/widgets/KeepOnScreen.h"
#include "game/gathering/helpers/HelperAgent.h"
#include "game/gathering/nodes/HitReaction.h"
#include "game/gathering/nodes/LevelNotice.h"
#include "game/gathering/player/PlayerController.h"
#include "game/gathering/standalone/TriggerForwarder.h"
#include "game/gathering/wrecks/DestructibleParent.h"
#include "game/gathering/wrecks/DestructiblePart.h"
#include "support/TestPark.h"

namespace fairgrove {
namespace {

using enum ResourceType;

// The second spot is 1 m from the first, close enough to chop a small tree planted there; the
// third is 8 m away, out of touch with it.
constexpr Vec3 kOpenGround{0, 0, 30}, kSouthOfIt{0, 0, 29}, kFarAway{0, 0, 22};

/// A small tree on the avenue: four hits of 2 wood each.
HittableObject& Plant(TestPark& park, Vec3 position = kOpenGround, int level = 1) {
    const Node& bed = park.app->Scene().Instantiate(
        [&](Node& root) { AddResourceNode(root, position, Wood, ItemSize::Small, level); });
    // Setting the hammer is what changes a tree's perHit, as the test of the tool levels shows, so
    // it follows the planting.
    park.Player().SetPlayerHammer();
    return *bed.GetInChildren<HittableObject>();
}

// Walks the player with the stick held for that time. The keys belong to the one shared Input, so
// they go back to zero at the end; otherwise he would walk on through the steps that follow.
void Push(TestPark& park, Vec2 stick, TestPark::Duration time) {
    Input::Get().keys = stick;
    park.Run(time);
    Input::Get().keys = Vec2(0);
}

// Gives the wreck of that kind, or null when the scene has none, as after it was cleared. It is
// searched for at each call, so a test that restarts the park gets the new object by asking again.
DestructibleParent* WreckOf(ObjectName kind) {
    for (DestructibleParent* wreck : FindAll<DestructibleParent>()) {
        if (wreck->objectName == kind) return wreck;
    }
    return nullptr;
}

/// Moves that wreck's first two parts to either side of the open ground, without their solid cores, so that a
/// player standing there touches both.
const std::vector<DestructiblePart*>& TwoPartsSideBySide(ObjectName kind) {
    const auto& parts = WreckOf(kind)->parts;
    for (const int i : {0, 1}) {
        parts[i]->core->SetEnabled(false);
        // The offsets are -0.5 m for the first part and +0.5 m for the second, which puts them 1 m
        // apart with the player in the middle.
        parts[i]->GetNode().SetPosition(kOpenGround + kRight * (i - 0.5f));
    }
    return parts;
}

/// How far the shown stage of `target` reaches from its middle along `direction`, seen from above.
float DrawnReach(const HitTarget& target, Vec3 direction) {
    const Vec3 middle = target.GetNode().Position();
    float reach = 0;
    for (const MeshRenderer* stage : target.body->GetNode().GetAllInChildren<MeshRenderer>()) {
        // The target carries a mesh for each stage of damage, and a hidden one must not add to the
        // reach.
        if (!stage->GetNode().IsActiveInHierarchy()) continue;
        // Each corner is taken to world space, its offset from the middle is flattened, and the
        // dot product with the unit direction gives its reach that way. A corner 0.6 m east and
        // 0.4 m north counts 0.6 towards kRight and 0.4 towards kForward; the largest one wins.
        for (const Vertex& corner : stage->mesh->vertices)
            reach = std::max(
                reach, glm::dot(Flat(stage->GetNode().TransformPoint(corner.position) - middle), direction));
    }
    return reach;
}

/// Stands the player by `target` from each side in turn, `gap` metres clear of what is drawn (less than
/// nothing: overlapping it), and returns the sides from which it became his target.
std::vector<std::string> SidesInTouch(TestPark& park, const HitTarget& target, float gap) {
    constexpr float kPlayerRadius = CapsuleShape{}.radius;
    std::vector<std::string> sides;
    for (const auto& [side, direction] :
         {std::pair{"south", -kForward}, {"north", kForward}, {"east", kRight}, {"west", -kRight}}) {
        // Going far away first makes him let go of the target, so a touch from the previous side
        // cannot be counted for this one.
        park.StandAt(kFarAway, 0.3s);
        // The distance between the middles: with a reach of 1 m and a radius of 0.5 m, a gap of
        // -0.05 would give 1.45 m, which is 5 cm of overlap.
        const float away = DrawnReach(target, direction) + kPlayerRadius + gap;
        park.StandAt(Flat(target.GetNode().Position()) + direction * away, 0.1s);
        if (park.Player().CurrentTarget() == &target) sides.push_back(side);
    }
    return sides;
}

// Vectors compare in order, so this list has to follow the order in which SidesInTouch tries the
// sides.
const std::vector<std::string> kAllSides{"south", "north", "east", "west"};
constexpr float kTouching = -0.05f, kAStrideClear = 0.75f;

/// Runs up to it from the south, as far as its core allows, and waits for it to break.
bool Smash(TestPark& park, Ref<DestructiblePart> part) {
    park.StandAt(part->GetNode().Position() - kForward * 0.5f);
    // The part may be gone together with its wreck once it breaks, so the reference is tested
    // before it is used. The result is false if 20 s were not enough.
    return park.RunUntil([&] { return !part || part->IsDestroyed(); }, 20s);
}

TEST(Player, WalksAtItsBoostedSavedSpeedAndLeavesPrintsThatFade) {
    TestPark park;
    park.Player().SetSpeedBoost(1.5f);
    SavedPlayer().playerSpeed = 4;
    // The saved speed takes effect through this call, and the boost set earlier must survive it: 4
    // m/s times 1.5 is 6 m/s, or 12 m in the 2 s of walking.
    park.Player().SetPlayerSpeed();
    const auto prints = [&] {
        return std::ranges::count_if(park.Find("Footprints").Children(), &Node::IsActive);
    };

    Push(park, {0, 1}, 2s);
    EXPECT_NEAR(park.Player().GetNode().Position().z - layout::kPlayerStart.z, 12, 0.3f);
    EXPECT_GT(prints(), 4);
    // He stands still now, so no new prints are laid while the old ones fade.
    park.Run(2.5s);
    EXPECT_EQ(prints(), 0);
}

TEST(Player, AnyToolLevelPicksAHammerAndKnownOnesChangeTheYield) {
    TestPark park;
    const HittableObject& tree = Plant(park);
    // The order of the rows matters. Level 99 still picks the last hammer, but has no yield of its
    // own, so the 4 it expects is what level 3 left behind.
    for (const auto& [level, hammer, yield] :
         {std::tuple{0, "Hammer1", 2}, {3, "Hammer3", 4}, {99, "Hammer5", 4}}) {
        SavedPlayer().weaponLevel = level;
        park.Player().SetPlayerHammer();
        EXPECT_EQ(park.Player().ToolObject()->name, hammer);
        EXPECT_EQ(tree.perHit, yield);
    }
}

TEST(Player, PicksUpAGemOnce) {
    TestPark park;
    // The reference turns empty when the gem's node is destroyed, which is how the last check sees
    // that it is gone.
    const Ref<Node> gem = &park.app->Scene().Instantiate(GemTemplate, {kOpenGround});
    park.StandAt(kOpenGround, 1s);
    EXPECT_EQ(park.Balance(Gems), 20);
    EXPECT_FALSE(gem);
}

TEST(ResourceNode, IsChoppedAtRestAndComesBackOnceItsSpotIsFree) {
    TestPark park;
    HittableObject& tree = Plant(park);
    park.StandAt(kOpenGround - kForward * 2.0f);
    // He walks against the trunk for the whole 1.5 s. No wood may come in meanwhile, since
    // chopping waits until he stands still.
    Push(park, {0, 1}, 1.5s);
    EXPECT_LT(park.Player().GetNode().Position().z, kOpenGround.z) << "the trunk is solid";
    EXPECT_EQ(park.Balance(Wood), 0);

    ASSERT_TRUE(park.RunUntil([&] { return tree.IsBroken(); }, 5s));
    // A hit on a broken tree must pay nothing, so the balance stays at the four hits of 2 wood.
    // During the 8 s that follow he still stands on the spot, which keeps the tree from growing
    // back and leaves his tool put away.
    tree.OnHit();
    park.Run(8s);
    EXPECT_EQ(park.Balance(Wood), 8);
    EXPECT_TRUE(tree.IsBroken());
    EXPECT_FALSE(park.Player().ToolObject()->IsActive());

    // With the spot free the tree is back within 0.3 s, at its first stage and with no flash left
    // over from the last hit.
    park.StandAt(kFarAway, 0.3s);
    EXPECT_EQ(tree.body->ActiveStage(), tree.body->stateObjects[0]);
    for (const auto* stage : tree.GetNode().GetAllInChildren<MeshRenderer>()) EXPECT_FALSE(stage->flash);
}

TEST(ResourceNode, ShowsItsDamageAndSettlesAfterEveryHit) {
    TestPark park;
    HittableObject& tree = Plant(park);
    const Vec3 rest = tree.body->GetNode().LocalScale();
    // The hits are given directly, with no player near. The first leaves the first stage showing
    // and the third shows the third; a fourth would break the tree. 0.3 s after a hit the body is
    // still out of its resting scale.
    for (const int stage : {0, 1, 2}) {
        tree.OnHit();
        park.Run(0.3s);
        EXPECT_EQ(tree.body->ActiveStage(), tree.body->stateObjects[stage]);
        EXPECT_NE(tree.body->GetNode().LocalScale(), rest);
    }
    park.Run(0.1s);
    EXPECT_TRUE(tree.fillBar->TextHolder->IsActive());
    EXPECT_EQ(tree.fillBar->value->text, "+2");
    park.Run(1s);
    EXPECT_FALSE(tree.fillBar->TextHolder->IsActive());
    EXPECT_EQ(tree.body->GetNode().LocalScale(), rest);
}

TEST(ResourceNode, TurnsAwayAPlayerBelowItsLevelForAWhile) {
    TestPark park;
    const HittableObject& tree = Plant(park, kOpenGround, 3);
    park.StandAt(kSouthOfIt, 1s);
    EXPECT_EQ(tree.levelNotice->lockText->text, "Level 3");
    EXPECT_EQ(tree.OwnerKind(), CollectorKind::None);
    park.Run(4s);
    EXPECT_EQ(park.Balance(Wood), 0);

    // He has not moved, so the tree must accept him as soon as his level suffices, without his
    // stepping away and back.
    SavedPlayer().xpLevel = 3;
    EXPECT_TRUE(park.RunUntil([&] { return tree.IsBroken(); }, 6s));
}

TEST(ResourceNode, ALevelSignKeepsOnTheScreenWhileItShowsAndCostsNothingOtherwise) {
    TestPark park({.level = 1, .task = "none"});
    const HittableObject& tree = Plant(park, kOpenGround, 3);
    const auto sliding = [] {
        return std::ranges::count_if(FindAll<LevelNotice>(Inactive::Include), [](const LevelNotice* notice) {
            return notice->keepOnScreen->IsEnabled();
        });
    };
    // Without a good number of signs in the scene, finding none of them sliding would prove
    // little.
    ASSERT_GT(FindAll<LevelNotice>(Inactive::Include).size(), 50u);
    EXPECT_EQ(sliding(), 0);
    // The tree 4.2 m left of the player: its sign would reach 85 pixels past the edge.
    park.StandAt(kOpenGround + 4.2f * kRight);
    tree.levelNotice->Show(3);
    park.Run(0.5s);
    EXPECT_EQ(sliding(), 1);
    EXPECT_GE(RectOf(*tree.levelNotice).ScreenRect().min.x, 0);
    // 2.5 s after it was shown the sign is hidden again, and its sliding has to stop with it.
    park.Run(2s);
    EXPECT_EQ(sliding(), 0);
}

TEST(ResourceNode, ALevelSignBuiltInPlaceSlidesOnlyWhileItShows) {
    TestPark park({.level = 1, .task = "none"});
    Node& bed = park.app->Scene().AddChild("Bed");
    // The node is built straight into the live scene here, not through Instantiate as in Plant,
    // and its sign must start out switched off this way too.
    AddResourceNode(bed, kOpenGround, Wood, ItemSize::Small, 3);
    LevelNotice& notice = *bed.GetInChildren<HittableObject>()->levelNotice;
    EXPECT_FALSE(notice.keepOnScreen->IsEnabled()) << "before it first shows";
    notice.Show(3);
    EXPECT_TRUE(notice.keepOnScreen->IsEnabled());
    park.Run(2.5s);
    EXPECT_FALSE(notice.keepOnScreen->IsEnabled());
}

TEST(ResourceNode, AnswersAPlayerTouchingItsCrownOrStonesAndNobodyAStrideClear) {
    using enum ItemSize;
    struct Case {
        const char* what;
        ResourceType type;
        ItemSize size;
    };
    const Case cases[] = {
        {"small tree", Wood, Small},   {"tree", Wood, Medium},   {"big tree", Wood, Large},
        {"small rocks", Metal, Small}, {"rocks", Metal, Medium}, {"big rocks", Metal, Large},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // A new park for each case leaves no earlier bed on the same ground that could become his
        // target first.
        TestPark park;
        const Node& bed = park.app->Scene().Instantiate(
            [&each](Node& root) { AddResourceNode(root, kOpenGround, each.type, each.size, 1); });
        const HittableObject& node = *bed.GetInChildren<HittableObject>();
        EXPECT_EQ(SidesInTouch(park, node, kTouching), kAllSides);
        EXPECT_THAT(SidesInTouch(park, node, kAStrideClear), testing::IsEmpty());
    }
}

TEST(ResourceNode, TwoWithinReachAreChoppedOneAfterTheOther) {
    TestPark park;
    // The trees stand at z 30 and 28 with the player at 29, in touch with both. Exactly 8 wood
    // when the first breaks shows that the other had not been hit by then; it follows without his
    // moving.
    const HittableObject &north = Plant(park), &south = Plant(park, kOpenGround - kForward * 2.0f);
    park.StandAt(kSouthOfIt);
    ASSERT_TRUE(park.RunUntil([&] { return north.IsBroken() || south.IsBroken(); }, 5s));
    EXPECT_EQ(park.Balance(Wood), 8);
    EXPECT_TRUE(park.RunUntil([&] { return north.IsBroken() && south.IsBroken(); }, 5s));
}

TEST(ResourceNode, TakenByAGathererStillLetsThePlayerGo) {
    for (const bool leaves : {true, false}) {
        TestPark park;
        HittableObject& tree = Plant(park);
        park.StandAt(kSouthOfIt);
        // The gatherer appears 1 m north of the tree and becomes its owner while the player, 1 m
        // south, still has it as his target. He must lose that target both when he walks off and
        // when the tree breaks.
        FindFirst<HelperAgent>()->ResetToHome(kOpenGround + kForward);
        park.Run(0.1s);
        ASSERT_EQ(tree.OwnerKind(), CollectorKind::Helper);
        ASSERT_EQ(park.Player().CurrentTarget(), &tree);

        if (leaves) park.StandAt(kFarAway);
        if (!leaves) park.RunUntil([&] { return tree.IsBroken(); }, 5s);
        EXPECT_EQ(park.Player().CurrentTarget(), nullptr);
    }
}

TEST(TriggerForwarder, OpensItsColliderOnceItHasAPart) {
    TestPark park;
    Node& fence = park.app->Scene().AddChild("Fence", kOpenGround);
    const Collider& collider = fence.Add<Collider>(BoxShape{});
    auto& forwarder = fence.Add<TriggerForwarder>();
    EXPECT_EQ(collider.GetKind(), Collider::Kind::Solid);
    // Which part it gets does not matter here, so the boat ride's first one is borrowed. Until
    // then the collider blocks like a plain fence.
    forwarder.SetPart(*WreckOf(ObjectName::BoatRide)->parts.front());
    EXPECT_EQ(collider.GetKind(), Collider::Kind::Trigger);
}

TEST(Wreck, KeepsItsProgressOverARestartAndPaysItsRewardOnce) {
    TestPark park;
    ASSERT_TRUE(Smash(park, WreckOf(ObjectName::BoatRide)->parts[0]));
    park.StandAt(kFarAway);
    park.Restart();
    // The wreck goes away once it is cleared, so it is held by a reference that turns empty, and
    // the loop below asks it for a next part only while it exists.
    const Ref<DestructibleParent> wreck = WreckOf(ObjectName::BoatRide);
    EXPECT_EQ(wreck->GetNextPart(), wreck->parts[1]);

    const LogCapture log;
    while (wreck && wreck->GetNextPart()) ASSERT_TRUE(Smash(park, wreck->GetNextPart()));
    park.StandAt(kFarAway);
    EXPECT_EQ(log.Count("All parts of 'BoatRide'"), 1);
    // A second restart after the clearing would show a reward paid again at loading.
    park.Restart();
    EXPECT_EQ(SavedPlayer().rideStatuses[0].currentState, AreaStateType::Unlocked);
    // Four parts of four hits, and the reward.
    EXPECT_EQ(park.Balance(Wood), 16 * 2 + 15);
    EXPECT_EQ(park.Balance(Metal), 16 * 1 + 12);
}

TEST(Wreck, ThatItsTaskCountsAsClearedMovesThePlotOnAtTheStart) {
    for (const auto state : {AreaStateType::Locked, AreaStateType::ResourceCollection}) {
        const auto overCount = [](ScriptableManager& saved) {
            // The count is far above what the task can need, while the saved plot still lags
            // behind in one of two earlier states. The extra restart would bring 30 wood instead
            // of 15 if the reward were paid at each start.
            saved.taskDataSO->playerTaskData.tasks[0].currentCount = 999;
        };
        TestPark park({.plot = state, .edit = overCount});
        park.Restart();
        EXPECT_EQ(SavedPlayer().rideStatuses[0].currentState, AreaStateType::Unlocked);
        EXPECT_EQ(park.Balance(Wood), 15);
    }
}

TEST(Wreck, APlayerBetweenTwoPartsBreaksBoth) {
    TestPark park;
    const auto& parts = TwoPartsSideBySide(ObjectName::BoatRide);
    park.StandAt(kOpenGround);
    EXPECT_TRUE(park.RunUntil([&] { return parts[0]->IsDestroyed() && parts[1]->IsDestroyed(); }, 10s));
}

TEST(Wreck, APlayerBetweenTwoPartsAboveHisLevelIsToldOnceAtATime) {
    TestPark park;
    const auto& parts = TwoPartsSideBySide(ObjectName::RollerCoaster);
    park.StandAt(kOpenGround);
    // The highest number of notices seen in one frame. Exactly 1 means that he was told at some
    // point, and that the two notices did not overlap in time; a notice counts as shown once its
    // scale is above 0.01.
    std::size_t most = 0;
    for (int frame = 0; frame < 180; ++frame) {
        park.Step();
        most = std::max<std::size_t>(most,
                                     std::ranges::count_if(parts.begin(), parts.begin() + 2, [](auto* part) {
                                         return part->levelNotice->GetNode().LocalScale().x > 0.01f;
                                     }));
    }
    EXPECT_EQ(most, 1u) << "the notices would lie over each other";
}

TEST(Wreck, EveryPartAnswersAPlayerTouchingItAndNobodyAStrideClear) {
    for (const layout::Plot& plot : layout::kPlots) {
        // Level 12 is high enough for the parts of all plots, so none turns him away instead of
        // becoming his target.
        TestPark park({.level = 12, .task = "none"});
        for (DestructiblePart* part : WreckOf(plot.kind)->parts) {
            SCOPED_TRACE(std::string(NameOf(plot.kind)) + " " + part->GetNode().name);
            // Alone on open ground, where no other part is in touch first.
            const Vec3 home = part->GetNode().Position();
            part->GetNode().SetPosition(kOpenGround);
            EXPECT_EQ(SidesInTouch(park, *part, kTouching), kAllSides);
            EXPECT_THAT(SidesInTouch(park, *part, kAStrideClear), testing::IsEmpty());
            // The part goes back to its place before the next one takes the open ground.
            part->GetNode().SetPosition(home);
        }
    }
}

TEST(Wreck, AboveThePlayersLevelPaysNothing) {
    TestPark park;
    const DestructiblePart& part = *WreckOf(ObjectName::RollerCoaster)->parts[0];
    park.StandAt(part.GetNode().Position() - kForward * 0.5f, 1s);
    EXPECT_EQ(part.levelNotice->lockText->text, "Level 3");
    // Six seconds beside the part in all, with the level notice as the one answer and no wood.
    park.Run(5s);
    EXPECT_EQ(park.Balance(Wood), 0);
}

TEST(Wreck, EveryOneInTheParkCanBeCleared) {
    TestPark park({.level = 12, .task = "none"});
    for (const layout::Plot& plot : layout::kPlots) {
        const Ref<DestructibleParent> wreck = WreckOf(plot.kind);
        ASSERT_TRUE(wreck) << NameOf(plot.kind);
        // Clearing the last part may remove the wreck, so it is tested again before each question
        // for the next part.
        while (wreck && wreck->GetNextPart())
            ASSERT_TRUE(Smash(park, wreck->GetNextPart())) << NameOf(plot.kind);
        park.StandAt(kFarAway);
        EXPECT_FALSE(wreck) << NameOf(plot.kind);
    }
    // Clearing the whole park must also leave no line in the errors that the park gathered.
    EXPECT_THAT(park.errors.lines, testing::IsEmpty());
}

}  // namespace

}  // namespace fairgrove
