/*
 * Gives the App its two scenes, boot first and then the park, and builds the boot screen on the
 * shared Stores().
 */
#include "content/scenes/Game.h"

#include "content/scenes/GameScene.h"
#include "content/scenes/Stores.h"
#include "content/screens/BootScreen.h"
#include "content/screens/Kit.h"

namespace fairgrove {
namespace {

void BootScene(Node& root) {
    root.name = "Boot";
    AddBootScreen(kit::ScreenCanvas(root)).scriptableManager = &Stores();
}

}  // namespace

void StartGame(App& app) { app.SetScenes({BootScene, GameScene}); }

}  // namespace fairgrove
