#pragma once

#include <map>
#include <string>

#include "engine/scene/Node.h"

namespace fairgrove {

class CameraBrain;
class CameraManager;
class GameInstaller;
class GamePlayUI;
class Joystick;
class PlayerController;
class UIManager;
class VirtualCamera;

/// What the parts of the game scene share while it is being built. Nothing is active yet and no store has
/// been loaded: a part only builds and wires, and its components read the saved game when they start.
struct Park {
    Node& managers;  ///< For components that have no place in the world; give each a child of its own.
    Node& world;
    // Layers of the screen canvas, from back to front.
    Node& controls;  ///< The joystick.
    Node& windows;   ///< The HUD first, then the windows that replace it.
    Node& overlays;  ///< Whatever shows over any window.

    GameInstaller& installer;
    UIManager& ui;
    Joystick& joystick;

    // Filled in by the parts, for those built after them.
    PlayerController* player = nullptr;
    GamePlayUI* hud = nullptr;
    CameraBrain* cameraBrain = nullptr;
    VirtualCamera* playCamera = nullptr;
    CameraManager* cameraManager = nullptr;
    /// Where the player has to go for each task, by task id.
    std::map<std::string, Vec3> taskPlaces;
};

}  // namespace fairgrove
