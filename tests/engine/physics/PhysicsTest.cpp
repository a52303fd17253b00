/*
 * Runs the physics through whole App steps and checks trigger reports, walker movement and
 * queries. Small components do the work inside the scene: one writes down the trigger calls it
 * receives, the other pushes a walker at each physics step. Tests place nodes, step, then read the
 * record or the position. Reading the record empties it, so each check covers only what happened
 * since the last one.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/App.h"

namespace fairgrove {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Witness : public Component {
public:
    // Hands over the record and leaves it empty in one go.
    std::vector<std::string> Take() { return std::exchange(seen, {}); }

    Action onEnter;

private:
    void OnTriggerEnter(Collider& other) override {
        seen.push_back("enter " + other.GetNode().name);
        // Called after the entry is written, so the record is complete even if the action destroys
        // this node.
        if (onEnter) onEnter();
    }
    void OnTriggerStay(Collider& other) override { seen.push_back("stay " + other.GetNode().name); }
    void OnTriggerExit(Collider& other) override { seen.push_back("exit " + other.GetNode().name); }

    std::vector<std::string> seen;
};

class Legs : public Component {
public:
    Vec3 velocity{0};

private:
    void OnPhysicsStep() override {
        Rigidbody& body = *GetNode().Get<Rigidbody>();
        // Adds one fixed step of travel to the body's own position. The node's position is what
        // gets drawn, and it also moves between physics steps.
        body.MovePosition(body.Position() + velocity * Time::kFixedDelta);
    }
};

class PhysicsTest : public testing::Test {
protected:
    Node& AddBox(std::string name, Vec3 at, Vec3 size, Collider::Kind kind = Collider::Kind::Solid) {
        Node& node = app.Scene().AddChild(std::move(name), at);
        node.Add<Collider>(BoxShape{size}, kind);
        return node;
    }
    Witness& AddZone() { return AddBox("zone", Vec3(0), Vec3(2), Collider::Kind::Trigger).Add<Witness>(); }
    Node& AddBody(std::string name, Vec3 at, Rigidbody::Kind kind = Rigidbody::Kind::Kinematic) {
        Node& node = app.Scene().AddChild(std::move(name), at);
        node.Add<Rigidbody>(kind);
        node.Add<Collider>(CapsuleShape{});
        return node;
    }
    Node& AddWalker(Vec3 velocity) {
        Node& node = AddBody("walker", Vec3(0), Rigidbody::Kind::Walker);
        node.Add<Legs>().velocity = velocity;
        return node;
    }
    void Step(int frames = 1) {
        while (frames-- > 0) app.Step(Time::kFixedDelta);
    }

    App app;
};

TEST_F(PhysicsTest, BothSidesHearOfABodyPassingThroughButNotOfScenery) {
    Witness& zone = AddZone();
    AddBox("rock", Vec3(0), Vec3(1));
    Witness& visitor = AddBody("visitor", {5, 0, 0}).Add<Witness>();
    // The zone reaches 1 from its centre. The capsule touches it at 1.2 but not at 1.5, so the
    // five steps give nothing, enter, stay, exit and nothing. The rock lies inside the zone
    // throughout but has no Rigidbody, and neither side hears of it.
    for (const float x : {5.0f, 1.2f, 1.2f, 1.5f, 1.5f}) {
        visitor.GetNode().SetPosition({x, 0, 0});
        Step();
    }
    EXPECT_THAT(zone.Take(), ElementsAre("enter visitor", "stay visitor", "exit visitor"));
    EXPECT_THAT(visitor.Take(), ElementsAre("enter zone", "stay zone", "exit zone"));
}

TEST_F(PhysicsTest, SwitchingEitherSideOffReportsNoExitAndOnAgainAFreshEnter) {
    Witness& zone = AddZone();
    Witness& visitor = AddBody("visitor", Vec3(0)).Add<Witness>();
    Step();
    for (Witness* side : {&zone, &visitor}) {
        // Clears the enter left by the step before the loop, or by the previous round, so that the
        // checks see only this switch.
        zone.Take();
        visitor.Take();
        side->GetNode().Get<Collider>()->SetEnabled(false);
        Step(2);
        EXPECT_THAT(zone.Take(), IsEmpty());
        EXPECT_THAT(visitor.Take(), IsEmpty());
        side->GetNode().Get<Collider>()->SetEnabled(true);
        Step();
        EXPECT_THAT(zone.Take(), ElementsAre("enter visitor"));
    }
}

TEST_F(PhysicsTest, AZoneThatRemovesItselfOnTheFirstEnterHearsNoSecond) {
    Witness& zone = AddZone();
    int enters = 0;
    // Both bodies start inside the zone, so their enters fall due together. The zone switches
    // itself off and asks to be destroyed during the first, and the second must then be dropped
    // for both sides.
    zone.onEnter = [&] {
        ++enters;
        zone.GetNode().SetActive(false);
        zone.GetNode().Destroy();
    };
    AddBody("first", Vec3(0));
    Witness& second = AddBody("second", Vec3(0)).Add<Witness>();
    Step(3);
    EXPECT_EQ(enters, 1);
    EXPECT_THAT(second.Take(), IsEmpty());
}

TEST_F(PhysicsTest, ASolidThatBecomesATriggerLetsTheWalkerIn) {
    Witness& zone = AddBox("ride", {0, 1, 2}, Vec3(2)).Add<Witness>();
    zone.GetNode().Get<Collider>()->SetKind(Collider::Kind::Trigger);
    AddWalker({0, 0, 4});
    // At speed 4 the walker covers 4 units in 60 steps, right through the zone from z = 1 to 3.
    // Stays in between are allowed, and only the enter and the exit are required.
    Step(60);
    EXPECT_THAT(zone.Take(), testing::IsSupersetOf({"enter walker", "exit walker"}));
}

TEST_F(PhysicsTest, AWalkerSlidesAlongAThinWallAndThroughOtherCharacters) {
    AddBox("ground", {0, -0.5f, 0}, {400, 1, 400});
    AddBox("wall", {0, 1, 2}, {100, 2, 0.2f});
    AddBody("bystander", {4, 0, 1.5f});
    Node& walker = AddWalker({8, 0, 8});
    Step(60);
    // Without the wall the walker would reach (8, 0, 8). The wall's near face is at z = 1.9 and
    // stops it about 0.35 short, while its motion along x loses nothing to the wall or to the
    // bystander in its path.
    EXPECT_LT(glm::distance(walker.Get<Rigidbody>()->Position(), Vec3(8, 0, 1.55f)), 0.05f);
}

TEST_F(PhysicsTest, AWalkerIsDrawnAtAnEvenPaceWhateverTheFrameRate) {
    constexpr float kFrame = 1.0f / 144, kSpeed = 6;
    Node& walker = AddWalker(kForward * kSpeed);
    // Gets the walker under way first, so that the measured frames contain no start.
    Step(3);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = walker.Position().z;
        app.Step(kFrame);
        // A frame here need not contain a physics step, yet each must show the same progress of
        // 6/144, about 0.042. Drawing the body only where the last step left it would make it
        // stand still and then jump.
        EXPECT_NEAR(walker.Position().z - before, kSpeed * kFrame, 1e-3f);
    }
}

TEST_F(PhysicsTest, QueriesSeeOnlyTheKindsAndLayersAskedFor) {
    Node& trigger = AddBox("trigger", {0, 0, 2}, Vec3(1), Collider::Kind::Trigger);
    Node& button = AddBox("button", {0, 0, 4}, Vec3(1), Collider::Kind::Tappable);
    AddBox("near", {0, 0, 6}, Vec3(1));
    AddBox("far", {0, 0, 8}, Vec3(1)).layer = 2;

    // The ray runs along z and passes the trigger and the tappable box, so it meets the near face
    // of "near" at 6 - 0.5. With layer 2 alone it reaches "far" at 7.5.
    EXPECT_NEAR(Physics::Raycast({}, 20).value().point.z, 5.5f, 0.01f);
    EXPECT_NEAR(Physics::Raycast({}, 20, MaskOf(2)).value().point.z, 7.5f, 0.01f);
    std::array<Hit, 4> hits;
    // The boxes reach x = 0.5. A sphere of radius 0.3 at 0.7 reaches in to 0.4 and hits both
    // solids, but at 0.9 it stops at 0.6 and misses.
    EXPECT_EQ(Physics::SphereCast({{0.7f, 0, 0}}, 0.3f, 20, kAllLayers, hits), 2);
    EXPECT_EQ(Physics::SphereCast({{0.9f, 0, 0}}, 0.3f, 20, kAllLayers, hits), 0);

    const Bounds aroundTrigger{trigger.Position(), Vec3(0.2f)};
    EXPECT_THAT(Physics::OverlapBox(aroundTrigger, kNoRotation, kAllLayers, Triggers::Ignore), IsEmpty());
    EXPECT_THAT(Physics::OverlapBox(aroundTrigger, kNoRotation, kAllLayers, Triggers::Include),
                ElementsAre(trigger.Get<Collider>()));

    EXPECT_EQ(Physics::PickTappable({}), button.Get<Collider>());
    // A button shrunk to nothing must no longer be picked, even though its collider is still
    // enabled.
    button.SetLocalScale(0);
    EXPECT_EQ(Physics::PickTappable({}), nullptr);
}

}  // namespace
}  // namespace fairgrove
