/*
 * Builds the park's progression under its managers node and hands the parts to the installer.
 * Tasks come first: the places noted in the park become nodes, which the task card points to and
 * the guide speaks from. Levels, upgrades and missions follow, each as a manager component plus a
 * screen among the park's windows. The HUD with its daily mission button and the camera manager
 * must already be set, because both are dereferenced here.
 */
#include "content/scenes/Progression.h"

#include "content/scenes/Park.h"
#include "content/scenes/ParkLayout.h"
#include "content/scenes/TaskScript.h"
#include "content/screens/Kit.h"
#include "content/screens/LevelUpScreen.h"
#include "content/screens/MissionsScreen.h"
#include "content/screens/TaskCard.h"
#include "content/screens/UpgradeScreen.h"
#include "content/templates/Guide.h"
#include "engine/core/Assets.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/camera/CameraManager.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/progression/levels/XPManager.h"
#include "game/progression/missions/DailyMissionRedDotNotifier.h"
#include "game/progression/missions/DailyMissionsBootstrap.h"
#include "game/progression/missions/RewardQueue.h"
#include "game/progression/tasks/NPCTaskSystem.h"
#include "game/progression/tasks/TaskManager.h"
#include "game/progression/tasks/TaskUIController.h"
#include "game/progression/upgrades/UpgradeManager.h"

namespace fairgrove {
namespace {

// Mirrors the offset so that its x leads toward the avenue at x = 0 from either side. With an
// offset of (3.3, -1.7), a place at x = -10 gives -6.7 and one at x = 10 gives 6.7. The offset's y
// is added to z.
Vec3 GuideSpot(Vec3 place, Vec2 offset) {
    return place + Vec3(place.x < 0 ? offset.x : -offset.x, 0, offset.y);
}

// The guide keeps only a pointer to the point, which belongs to `points`, so that node has to live
// as long as the guide's list does.
void AddSpeech(NPCTaskSystem& guide, Node& points, std::string_view entry, Vec3 spot, std::string speech) {
    Node& point = points.AddChild("GuideSpot", spot).SetLocalRotation(Euler(0, 180, 0));
    guide.tasks.push_back({std::string(entry), &point, std::move(speech)});
}

// Every place has to be settled before the loop, which reads each one twice: for the card's point
// and for the guide's spot.
void AddTaskPoints(Park& park, TaskUIController& card, NPCTaskSystem& guide) {
    auto& places = park.taskPlaces;
    // Returns a copy, but the lookup adds an entry for an id that nobody has noted.
    const auto placeOf = [&places](std::string_view task) { return places[std::string(task)]; };
    // A place that was noted earlier wins; the middle of the first nodes is only the fallback.
    places.try_emplace(std::string(TaskIds::Collect10Wood), OnGround(layout::kFirstNodes.Center()));
    // Upgrades are bought in a window, so the guide stays where the task before it left the player.
    places[std::string(TaskIds::UpgradePlayer)] = placeOf(TaskIds::UpgradeBoatRide);

    Node& points = park.world.AddChild("TaskPoints");
    for (const auto& [id, icon, speech, guideAt] : TaskScripts()) {
        const bool pan = id != TaskIds::UpgradePlayer && id != TaskIds::Invite2Visitors;
        card.taskSprites.push_back({std::string(id), Sprite::Icon(icon)});
        card.SetTaskPoint(id, &points.AddChild(std::string(id), placeOf(id)), pan);
        AddSpeech(guide, points, id, GuideSpot(placeOf(id), guideAt), speech);
    }
    // Clear of the riders' zone and the cash pile, which come up where he stood for the build.
    AddSpeech(guide, points, NPCTaskSystem::kAfterBoatRideBuild,
              GuideSpot(placeOf(TaskIds::BuildBoatRide), Vec2(5.3f, -1.25f)),
              "What a beauty! Now we need some guests.");
    Node& arrivals =
        points.AddChild("Arrivals", glm::mix(layout::kTicketCounter, layout::kVisitorSpawn, 0.5f));
    // Halfway between the ticket counter and the visitors' spawn, bound to the counter task in
    // addition to the task's own point.
    card.taskPanBindings.push_back({std::string(TaskIds::BuildTicketingCounter), &arrivals});
}

void AddTasks(Park& park) {
    Node& node = park.managers.AddChild("Tasks");
    auto& card = node.Add<TaskUIController>();
    auto& guide = node.Add<NPCTaskSystem>();
    park.installer.taskManager = &node.Add<TaskManager>();
    park.installer.npcSystem = &guide;
    park.installer.pathDrawer = &AddGuideLine(park.world);
    park.cameraManager->taskSystem = &AddTaskCard(*park.hud->dailyMission->Parent(), card);
    AddGuideFigure(park.world, guide);
    AddTaskPoints(park, card, guide);
}

// The catalog has to be loaded before the last line, which dereferences it for the screen.
void AddMissions(Park& park) {
    park.managers.AddChild("RewardQueue").Add<RewardQueue>();
    auto& missions = park.managers.AddChild("DailyMissions").Add<DailyMissionsBootstrap>();
    missions.catalog = FromJson<DailyMissionCatalog>(Assets::Read("data/missions.json").value_or(""));
    park.installer.dailyMissionsBootstrap = &missions;
    Node& button = *park.hud->dailyMission;
    button.Add<DailyMissionRedDotNotifier>().redDot = &kit::RedDot(button);
    AddMissionsScreen(park.windows, *missions.catalog);
}

}  // namespace

void AddProgression(Park& park) {
    AddTasks(park);
    park.installer.xpManager = &park.managers.AddChild("XPManager").Add<XPManager>();
    AddLevelUpScreen(park.windows);
    park.installer.upgradeManager = &park.managers.AddChild("UpgradeManager").Add<UpgradeManager>();
    AddUpgradeScreen(park.windows);
    AddMissions(park);
}

}  // namespace fairgrove
