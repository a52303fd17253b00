#include "content/scenes/GameScene.h"

#include "content/scenes/Cameras.h"
#include "content/scenes/Entrance.h"
#include "content/scenes/Gathering.h"
#include "content/scenes/Interface.h"
#include "content/scenes/Landscape.h"
#include "content/scenes/Machines.h"
#include "content/scenes/Monetisation.h"
#include "content/scenes/Park.h"
#include "content/scenes/Player.h"
#include "content/scenes/Plots.h"
#include "content/scenes/Progression.h"
#include "content/scenes/Sounds.h"
#include "content/scenes/Stores.h"
#include "content/screens/Kit.h"
#include "engine/ui/Joystick.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/wallet/WalletService.h"
#include "game/foundation/windows/UIManager.h"
#include "game/foundation/windows/WindowsManager.h"

namespace fairgrove {
namespace {

GameInstaller& AddInstaller(Node& managers) {
    auto& installer = managers.AddChild("GameInstaller").Add<GameInstaller>();
    auto& wallet = managers.AddChild("Wallet").Add<WalletService>();
    wallet.playerDataSO = Stores().playerData;
    installer.scriptableManager = &Stores();
    installer.walletService = &wallet;
    return installer;
}

Park EmptyPark(Node& root) {
    // Components start in this order: the windows are hidden, then the park is restored, then the rest.
    Node& managers = root.AddChild("Managers");
    managers.AddChild("WindowsManager").Add<WindowsManager>();
    GameInstaller& installer = AddInstaller(managers);
    auto& ui = managers.AddChild("UIManager").Add<UIManager>();
    Node& world = root.AddChild("World");

    Node& canvas = kit::ScreenCanvas(root);
    Node& controls = kit::Group(canvas, "Controls");
    Node& windows = kit::Group(canvas, "Windows");
    Node& overlays = kit::Group(canvas, "Overlays");
    return {managers, world,     controls, windows,
            overlays, installer, ui,       kit::Group(controls, "Joystick").Add<Joystick>()};
}

}  // namespace

void GameScene(Node& root) {
    root.name = "Park";
    Park park = EmptyPark(root);
    AddSounds(park);
    AddLandscape(park);

    // The player, then the interface, then the cameras: the parts below lean on all three.
    AddPlayer(park);
    AddInterface(park);
    AddCameras(park);

    // The things to do in the park, each of which notes where its tasks are.
    AddPlots(park);
    AddEntrance(park);
    AddGathering(park);
    AddMachines(park);

    // The tasks and windows that lead to them.
    AddProgression(park);

    // Last, because an advert covers everything else.
    AddMonetisation(park);
}

}  // namespace fairgrove
