#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace fairgrove {

class CameraBrain;
class PlayerController;
class VirtualCamera;

/// The names of the camera rig's states.
namespace cameraStates {
inline constexpr char play[] = "Default";
inline constexpr char pan[] = "Pan";
inline constexpr char boatRide[] = "BoatRide";
inline constexpr char rollerCoaster[] = "RollerCoster";
inline constexpr char ferrisWheel[] = "FerrisWheel";
inline constexpr char bumperCars[] = "BumperCars";
inline constexpr char merryGoRound[] = "MerryGoRound";
}  // namespace cameraStates

/// The camera director: short pans that point something out, and watching a ride for coins.
class CameraManager : public Component {
public:
    static inline Ref<CameraManager> instance;

    Node* TestTransform = nullptr;
    VirtualCamera* cm = nullptr;  ///< The pan camera.
    VirtualCamera* rollerCosterCamera = nullptr;
    PlayerController* playerController = nullptr;
    Node* rollerSpeedLines = nullptr;
    Node* variableJoystick = nullptr;
    Node* hand = nullptr;
    Node* taskSystem = nullptr;  ///< The task card, with a CanvasGroup.
    float defaultHoldSeconds = 1.5f;
    bool handAnim = true;  ///< Whether the tutorial hand comes back after a pan.
    CameraBrain* cameraAnimator = nullptr;
    int spectateAmount = 0;  ///< Coins for each second of watching.

    /// Shows `previewTarget` for `holdSeconds` of game time (the default when negative) while the player
    /// stands still. Ignored during another pan and while spectating.
    void Preview(Node* previewTarget, float holdSeconds = -1);
    void TestPreview() { Preview(TestTransform); }

    /// Watches a ride from the camera state of that name, until an exit or until another window opens.
    void Spectate(std::string_view spectateCam);
    /// Leaves spectate mode, whatever is being watched.
    void Exit();
    /// For a ride whose run has ended: leaves spectate mode if its camera state is the one being watched.
    void ExitIfWatching(std::string_view spectateCam);

    /// What a pan points out, or else the player; null while spectating.
    const Node* Subject() const;
    bool IsPreviewing() const { return busy; }
    bool IsSpectating() const { return isInSpectate; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    Routine Pan(Node* previewTarget, float holdSeconds);
    void RideAlongWithCoaster();
    Routine PayForWatching();
    void SetTaskCardAlpha(float alpha);

    bool busy = false;
    RoutineHandle tickCo;
    bool isInSpectate = false;
    std::string watched;
};

}  // namespace fairgrove
