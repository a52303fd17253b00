/*
 * Exercises a camera that follows a player: its trips to a ride seat and back, the fading of
 * whatever blocks its view, and the fading of rides with people in them. The fixture puts the ride
 * view controller and the obstruction fader on the node of one shot, while a separate eye carries
 * the brain and shows the resulting picture. Tests change the scene, step the app through Play,
 * then read the eye's pose or a renderer's fade, where 1 is solid and 0.3 is as faded as these
 * tests expect.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Time.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/App.h"
#include "game/foundation/camera/CMObstructionFader.h"
#include "game/foundation/camera/CMRideViewController.h"
#include "game/foundation/camera/RideProximityFade.h"

namespace fairgrove {
namespace {

using Mode = CMRideViewController::PreviewMode;

/// A camera that follows a player from 10 m up and 10 m behind.
class CameraRig : public testing::Test {
protected:
    static constexpr Vec3 kOffset{0, 10, -10};

    // The shot is the only state the brain gets, and the short run at the end lets the eye take
    // its place before a test measures anything.
    CameraRig() {
        app.Scene().Instantiate([this](Node& rig) {
            shot = &rig.AddChild("Shot").Add<VirtualCamera>();
            shot->trackingTarget = &player;
            shot->follow.followOffset = kOffset;
            shot->hardLookAt.enabled = true;
            view = &shot->GetNode().Add<CMRideViewController>();
            fader = &shot->GetNode().Add<CMObstructionFader>();
            fader->player = &player;
            fader->obstructionMask = MaskOf(layers::obstruction);
            eye = &rig.AddChild("Eye");
            eye->Add<Camera>();
            eye->Add<CameraBrain>().AddState("Default", *shot, 0);
        });
        Play(0.1f);
    }

    /// Returns the longest move that the picture made in a frame.
    float Play(float seconds) {
        // Seconds turn into steps at sixty a second, so 0.1 gives 6 steps and 0.05 gives 3. Only
        // the position is compared, so a sudden turn of the eye would not show in the result.
        float longest = 0;
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            const Vec3 before = eye->Position();
            app.Step(Time::kFixedDelta);
            longest = std::max(longest, glm::distance(before, eye->Position()));
        }
        return longest;
    }

    // The app has to be declared first: members are initialised in this order, and the nodes below
    // are created in its scene.
    App app;
    Node& player = app.Scene().AddChild("Player");
    Node& ride = app.Scene().AddChild("Ride", {10, 0, 0});
    Node& seat = ride.AddChild("Seat", {0, 3, -4});
    Node* eye = nullptr;
    VirtualCamera* shot = nullptr;
    CMRideViewController* view = nullptr;
    CMObstructionFader* fader = nullptr;
};

TEST_F(CameraRig, AFixedLookGoesOutAndComesBackToAMovedPlayerWithoutAJump) {
    view->StartFixedLook(&ride, &seat, -1);
    // The trip runs from (0, 10, -10) to the seat at (10, 3, -4), about 13.6 m, so a cut would
    // show as one step far above the 0.4 m limit.
    EXPECT_LT(Play(1.5f), 0.4f);
    EXPECT_LT(glm::distance(eye->Position(), seat.Position()), 0.02f);
    EXPECT_LT(
        AngleBetween(eye->Rotation(), LookRotation(ride.Position() + view->lookAtOffset - seat.Position())),
        0.5f);

    player.SetPosition({-3, 0, 2});
    view->ExitToPlayer(-1);
    Play(0.5f);
    // Half a second into the return the controller is still busy, so this new request must be
    // ignored and the mode must stay FixedLook.
    view->StartFollowLookNoRotateHard(&ride, &seat, 0);
    EXPECT_EQ(view->Mode(), Mode::FixedLook);

    EXPECT_LT(Play(6), 0.4f);
    EXPECT_EQ(view->Mode(), Mode::None);
    EXPECT_LT(glm::distance(eye->Position(), player.Position() + kOffset), 0.001f);
    // Coming back also means giving the shot its own settings again: follow and hard look on,
    // composer off.
    EXPECT_TRUE(shot->follow.enabled && shot->hardLookAt.enabled);
    EXPECT_FALSE(shot->rotationComposer.enabled);
}

TEST_F(CameraRig, AFollowLookMovesWithTheRideAndTurnsOnlyWhenAskedTo) {
    using enum CMRideViewController::FollowRotMode;
    for (const auto& [rotMode, turn] :
         {std::pair(UseAnchorRotation, 90), std::pair(KeepInitialRotation, 0)}) {
        view->StartFollowLook(&ride, &seat, 0, rotMode, true);
        // Taken before the ride turns by 90 degrees, so the eye must differ from it by 90 when it
        // turns with the anchor and by 0 when it keeps its first rotation. It is read anew on each
        // pass because the ride stays turned.
        const Quat arrival = seat.Rotation();
        ride.SetPose({ride.Position() + kForward, ride.Rotation() * Euler(0, 90, 0)});
        Play(0.1f);
        EXPECT_LT(glm::distance(eye->Position(), seat.Position()), 0.001f);
        EXPECT_NEAR(AngleBetween(eye->Rotation(), arrival), turn, 0.1f);
        view->ExitToPlayer(0);
        Play(1);
    }
}

TEST_F(CameraRig, TheCameraCanReturnAfterItsRideIsGone) {
    view->StartFixedLook(&ride, &seat, 0.2f);
    // The seat is a child of the ride, so the view loses what it was given before a single frame
    // has run. The test uses neither node after this.
    ride.Destroy();
    Play(1);
    view->Exit();
    Play(6);
    EXPECT_EQ(view->Mode(), Mode::None);
}

TEST_F(CameraRig, OnlyWhatIsOnTheMaskAndInTheWayFades) {
    const auto addTree = [this](Vec3 at, int layer) -> MeshRenderer& {
        Node& tree = app.Scene().AddChild("Tree", at);
        tree.Add<Collider>(SphereShape{1});
        MeshRenderer& crown = AddModel(tree, "Crown", Model().Add(Ball(1), kWhite));
        tree.layer = crown.GetNode().layer = layer;
        return crown;
    };
    // The eye looks along the line from (0, 10, -10) to the origin. This tree stands on it at (0,
    // 3, -3), the next one 3 m to the side with a radius of 1, and the last on the line again but
    // on layer 0.
    MeshRenderer& inTheWay = addTree(kOffset * 0.3f, layers::obstruction);
    MeshRenderer& aside = addTree(kOffset * 0.3f + kRight * 3.0f, layers::obstruction);
    MeshRenderer& offTheMask = addTree(kOffset * 0.6f, 0);
    // Three steps in, the fade is still on its way from 1 to 0.3, which shows that it is gradual.
    Play(0.05f);
    EXPECT_NEAR(inTheWay.fade, 0.6f, 0.01f);
    Play(0.1f);
    EXPECT_EQ(Vec3(inTheWay.fade, aside.fade, offTheMask.fade), Vec3(0.3f, 1, 1));

    // The eye moves sideways with the player, so the line of sight now runs through the second
    // tree and misses the first.
    player.SetPosition(kRight * 3.0f);
    Play(0.2f);
    EXPECT_EQ(Vec2(inTheWay.fade, aside.fade), Vec2(1, 0.3f));
    // No frame runs between this and the check, so switching the fader off must restore at once
    // what it had faded.
    fader->SetEnabled(false);
    EXPECT_EQ(aside.fade, 1);
}

TEST_F(CameraRig, ARideStaysFadedUntilTheLastOfThePlayerHasLeftIt) {
    MeshRenderer& hull = AddModel(ride, "Hull", Model().Add(Ball(1), kWhite));
    ride.Add<Collider>(BoxShape{Vec3(4)});
    ride.Add<RideProximityFade>();
    std::vector<Node*> inside;
    for (const char* tag : {tags::player, tags::player, tags::visitor}) {
        Node& body = *inside.emplace_back(&app.Scene().AddChild("Body", ride.Position()));
        body.tag = tag;
        body.Add<Rigidbody>();
        body.Add<Collider>(CapsuleShape{});
    }
    // Each pass checks before it moves a body out: first with both players inside, then with one.
    // After the loop only the visitor is left, and he must not keep the ride faded.
    for (Node* leaver : {inside[0], inside[1]}) {
        Play(0.2f);
        EXPECT_EQ(hull.fade, 0.3f);
        leaver->SetPosition(Vec3(0));
    }
    Play(0.2f);
    EXPECT_EQ(hull.fade, 1);
}

TEST_F(CameraRig, RidersFadeWithTheirRideAndAreSolidOnceTheyGetOff) {
    Node& body = ride.AddChild("Body");
    MeshRenderer& hull = AddModel(body, "Hull", Model().Add(Ball(1), kWhite));
    Node& behind = ride.AddChild("Behind");
    behind.Add<Collider>(BoxShape{Vec3(4)});
    // The collider that notices the player and the models that fade are on sibling nodes, joined
    // only by this root.
    behind.Add<RideProximityFade>().root = &body;
    player.tag = tags::player;
    player.SetPosition(ride.Position());
    player.Add<Rigidbody>();
    player.Add<Collider>(CapsuleShape{});
    Node& rider = app.Scene().AddChild("Rider", {0, 0, 20});
    MeshRenderer& look = AddModel(rider, "Look", Model().Add(Ball(0.3f), kWhite));

    Play(0.5f);
    ASSERT_EQ(hull.fade, 0.3f);
    // The rider joins after the fade has begun, so the models under the root have to be looked up
    // again while it lasts.
    rider.SetParent(body, false);
    Play(0.1f);
    EXPECT_EQ(look.fade, 0.3f) << "sat down while the ride was faded";
    rider.SetParent(app.Scene(), false);
    Play(0.1f);
    EXPECT_EQ(look.fade, 1) << "got off";
    EXPECT_EQ(hull.fade, 0.3f);
}

TEST_F(CameraRig, OnlyTheListedPartsOfARideFadeAndWhoeverRidesItWithThem) {
    Node& body = ride.AddChild("Body");
    MeshRenderer& hull = AddModel(body, "Hull", Model().Add(Ball(1), kWhite));
    MeshRenderer& deck = AddModel(hull.GetNode(), "Deck", Model().Add(Ball(1), kWhite));
    Node& behind = ride.AddChild("Behind");
    behind.Add<Collider>(BoxShape{Vec3(4)});
    auto& fade = behind.Add<RideProximityFade>();
    fade.root = &body;
    // Deck is a child of the listed hull yet must stay solid, so listing a renderer does not
    // include those below it. The rider is not listed either, but fades because he sits under the
    // root.
    fade.targetRenderers.emplace_back(&hull);
    player.tag = tags::player;
    player.SetPosition(ride.Position());
    player.Add<Rigidbody>();
    player.Add<Collider>(CapsuleShape{});
    Node& rider = body.AddChild("Rider");
    rider.tag = tags::visitor;
    MeshRenderer& look = AddModel(rider, "Look", Model().Add(Ball(0.3f), kWhite));

    Play(0.5f);
    EXPECT_EQ(Vec3(hull.fade, deck.fade, look.fade), Vec3(0.3f, 1, 0.3f));
    player.SetPosition(kRight * 20.0f);
    Play(0.5f);
    EXPECT_EQ(Vec3(hull.fade, deck.fade, look.fade), Vec3(1));
}

}  // namespace
}  // namespace fairgrove
