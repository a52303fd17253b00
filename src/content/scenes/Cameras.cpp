/*
 * Sets up one real camera, whose CameraBrain picks among virtual cameras by state name, and a
 * CameraManager that directs them. A Framing gives angles and a distance, AddShot turns it into a
 * placed virtual camera, and AddCameras registers each shot with the brain under its state, with a
 * blend. The brain, the manager and the play camera are also noted in Park for the parts of the
 * scene that are added later.
 */
#include "content/scenes/Cameras.h"

#include "content/models/Palette.h"
#include "content/scenes/Park.h"
#include "content/scenes/ParkLayout.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Random.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Joystick.h"
#include "game/foundation/camera/CMObstructionFader.h"
#include "game/foundation/camera/CMRideViewController.h"
#include "game/foundation/camera/CameraManager.h"
#include "game/foundation/camera/SpeedLines.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/foundation/utilities/Tags.h"
#include "game/gathering/player/PlayerController.h"

namespace fairgrove {
namespace {

/// Where a camera stands, relative to what it looks at. Angles are degrees.
struct Framing {
    float pitch;
    float yaw;
    float distance;
    // How far above the subject's origin the middle of the view lies.
    float aimHeight;

    Quat Rotation() const { return Euler(pitch, yaw, 0); }
    Vec3 Aim() const { return kUp * aimHeight; }
    // Starts at the aim point and steps back along the line of sight. For kPlay that is about 20.4
    // up (1 + 27 sin 46) and 18.8 behind (27 cos 46).
    Vec3 Offset() const { return Aim() - Rotation() * kForward * distance; }
};

// Shares its angles with kPan, so that going from one to the other does not tilt the view.
constexpr Framing kPlay{46, 0, 27, 1};
constexpr Framing kPan{46, 0, 25, 1};
constexpr Framing kChase{40, 0, 9, 1};

struct RideShot {
    const char* state;
    ObjectName ride;
    Framing framing;
};
// The state's name also becomes the name of the shot's node.
constexpr std::array kRideShots{
    RideShot{cameraStates::boatRide, ObjectName::BoatRide, {27, -22, 21, 2.6f}},
    RideShot{cameraStates::ferrisWheel, ObjectName::FerrisWheel, {22, 18, 21, 4.2f}},
    RideShot{cameraStates::bumperCars, ObjectName::BumperCars, {40, -14, 20, 0.8f}},
    RideShot{cameraStates::merryGoRound, ObjectName::MerryGoRound, {24, -20, 19, 2}},
};
constexpr float kRideFieldOfView = 50;
constexpr float kRideBlend = 1;

// The node is placed with the same offset that `follow` is given, so a shot starts out already
// framed on its subject. No target is set here; a caller that wants one tracked sets it on the
// result.
VirtualCamera& AddShot(Node& rig, std::string name, Vec3 subject, const Framing& framing) {
    Node& node =
        rig.AddChild(std::move(name), subject + framing.Offset()).SetLocalRotation(framing.Rotation());
    VirtualCamera& shot = node.Add<VirtualCamera>();
    shot.follow.followOffset = framing.Offset();
    shot.hardLookAt.lookAtOffset = framing.Aim();
    return shot;
}

VirtualCamera& AddPlayCamera(Node& rig, Node& player) {
    VirtualCamera& shot = AddShot(rig, "Play camera", layout::kPlayerStart, kPlay);
    // The shot is first framed on kPlayerStart, then follows the player himself.
    shot.trackingTarget = &player;
    shot.follow.damping = 0.5f;

    auto& fader = shot.GetNode().Add<CMObstructionFader>();
    // What hides his middle, where the camera looks, hides him; a line to his feet would still pass through a
    // crown that he has walked clear of.
    fader.player = &player.AddChild("Middle", kPlay.Aim());
    // Limits the fader to this layer, so other things between camera and player are left alone.
    fader.obstructionMask = MaskOf(layers::obstruction);
    shot.GetNode().Add<CMRideViewController>().cm = &shot;
    return shot;
}

VirtualCamera& AddCoasterCamera(Node& rig) {
    // The plot's centre is only a starting place, and no target is set here.
    VirtualCamera& shot =
        AddShot(rig, "Coaster camera", layout::PlotOf(ObjectName::RollerCoaster).center, kChase);
    shot.fieldOfView = 62;
    // The offset turns with the target, which keeps the camera behind it through bends.
    shot.follow.turnsWithTarget = true;
    shot.follow.damping = 0.6f;
    // Aims at the height that kChase frames. Its damping is lighter than that of the position, so
    // the view turns to the target sooner than the camera catches up.
    shot.rotationComposer = {.enabled = true, .targetOffset = kChase.Aim(), .damping = 0.15f};
    return shot;
}

Node& AddSpeedLines(Node& eye) {
    constexpr int kLines = 26;
    Node& root = eye.AddChild("Speed lines");
    // Read from the component, so that the lines are spread over the same depth that it works
    // with.
    const float depth = root.Add<SpeedLines>().depth;
    const Model line = Model().AddGlowing(Rod(Vec3(0), kForward * 1.1f, 0.011f, 3), palette::white);
    Random random;
    for (int i = 0; i < kLines; ++i) {
        // An upright oval, like the screen, that leaves the middle of the view clear.
        const Vec3 around = Euler(0, 0, 360.0f * i / kLines) * kUp * Vec3(0.95f, 1.6f, 0);
        // Even angles, about 13.8 degrees apart, but random depths, so the lines don't form a
        // visible ring.
        MeshRenderer& renderer = AddModel(root, "Line", line, around + kForward * random.Range(0, depth));
        renderer.castsShadow = false;
        renderer.tint = kWhite.WithAlpha(0.7f);
    }
    // Hidden until the ride needs them; the camera manager is given this node.
    root.SetActive(false);
    return root;
}

}  // namespace

void AddCameras(Park& park) {
    Node& rig = park.world.AddChild("Cameras");
    // Starts in the play camera's pose, so the view has no distance to cover at the start.
    Node& eye =
        rig.AddChild("Main camera", layout::kPlayerStart + kPlay.Offset()).SetLocalRotation(kPlay.Rotation());
    eye.Add<Camera>().farPlane = 220;
    CameraBrain& brain = eye.Add<CameraBrain>();

    auto& director = park.managers.AddChild("Camera manager").Add<CameraManager>();
    park.cameraBrain = director.cameraAnimator = &brain;
    park.cameraManager = &director;
    park.playCamera = &AddPlayCamera(rig, park.player->GetNode());
    director.cm = &AddShot(rig, "Pan camera", layout::kPlayerStart, kPan);
    director.rollerCosterCamera = &AddCoasterCamera(rig);
    // Children of the eye, so the lines stay fixed to the view however the camera moves.
    director.rollerSpeedLines = &AddSpeedLines(eye);
    director.playerController = park.player;
    director.variableJoystick = &park.joystick.GetNode();
    director.hand = park.hud->handPointer;
    director.spectateAmount = 2;

    brain.AddState(cameraStates::play, *park.playCamera, 0.7f);
    brain.AddState(cameraStates::pan, *director.cm, 0.7f);
    brain.AddState(cameraStates::rollerCoaster, *director.rollerCosterCamera, kRideBlend);
    // The manager gets no pointer to these shots here; they are reached through the brain by state
    // name.
    for (const auto& [state, ride, framing] : kRideShots) {
        VirtualCamera& shot = AddShot(rig, state, layout::PlotOf(ride).center, framing);
        shot.fieldOfView = kRideFieldOfView;
        brain.AddState(state, shot, kRideBlend);
    }
}

}  // namespace fairgrove
