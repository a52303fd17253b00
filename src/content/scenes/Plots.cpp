/*
 * Sets up the plots where rides and stalls are built, one for each entry of layout::kPlots. A plot
 * starts with empty parents for its ruin and its attraction, the templates to fill them, and a
 * build zone that is switched off. AddPlots also supplies the pictures, the task places and the
 * screens that go with attractions. It reads park.cameraManager, so the camera has to be set up
 * before it runs.
 */
#include "content/scenes/Plots.h"

#include "content/scenes/Park.h"
#include "content/scenes/ParkLayout.h"
#include "content/screens/AttractionScreens.h"
#include "content/screens/Icons.h"
#include "content/templates/AttractionBodies.h"
#include "content/templates/Attractions.h"
#include "content/templates/FundingZone.h"
#include "content/templates/Wreck.h"
#include "game/attractions/AttractionTasks.h"
#include "game/attractions/plots/AreaContext.h"
#include "game/attractions/plots/SelectionImages.h"
#include "game/attractions/plots/SpawnZone.h"
#include "game/attractions/plots/StallAreaContext.h"
#include "game/attractions/queues/RidesAndStallsManager.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/camera/CameraManager.h"
#include "game/foundation/windows/UIManager.h"
#include "game/progression/tasks/TaskIds.h"

namespace fairgrove {
namespace {

SelectionImages& AddPictures(Node& managers) {
    auto& pictures = managers.AddChild("SelectionImages").Add<SelectionImages>();
    // Casts each number to a type, which requires the values of ResourceType to run from 0 without
    // gaps.
    for (int number = 0; number < kResourceTypeCount; ++number) {
        const auto type = static_cast<ResourceType>(number);
        pictures.iconsByType.push_back({type, Sprite::Icon(IconOf(type))});
    }
    // Names every field of layout::Plot in order, so adding a field there means changing this line
    // too.
    for (const auto& [kind, id, center, size] : layout::kPlots) {
        pictures.Images.push_back(
            {kind, {AttractionPicture(kind, 0), AttractionPicture(kind, 1), AttractionPicture(kind, 2)}});
    }
    return pictures;
}

// Rides and stalls number their ids separately: BoatRide and BalloonStand are both 1. The id
// therefore goes into a different field for each, and means nothing without the kind.
Plot& AddContext(Node& node, const layout::Plot& site) {
    if (IsStall(site.kind)) {
        auto& stall = node.Add<StallAreaContext>();
        stall.stallID = site.id;
        return stall;
    }
    auto& ride = node.Add<AreaContext>();
    ride.rideID = site.id;
    return ride;
}

void AddPlot(Node& world, const layout::Plot& site) {
    Node& node = world.AddChild(std::string(NameOf(site.kind)) + "Plot", site.center);
    Plot& plot = AddContext(node, site);
    plot.objName = site.kind;
    plot.spawnPoint = &node.AddChild("Built");
    plot.destroyedParent = &node.AddChild("Ruin");
    // This template and the next are just stored here; neither the ruin nor the attraction is
    // built yet.
    plot.destroyedTemplate = WreckTemplate(site.kind);
    plot.controllerTemplate = AttractionTemplate(site);
    plot.buildZone =
        &AddFundingZone<SpawnZone>(node, "BuildZone", site.BuildZone(), IconOf(site.kind)).GetNode();
    // The blueprint hangs from the zone, so the zone's offset is undone to bring it back to the
    // plot's centre. For the boat ride the zone is at (-0.4, 0, -4.5), and the blueprint at (0.4,
    // 0, 4.5) from it.
    AddBlueprint(*plot.buildZone, -site.BuildZone(), site.kind);
    plot.buildZone->SetActive(false);
}

void NoteTaskPlaces(Park& park) {
    const auto note = [&park](std::string_view task, Vec3 place) {
        // A kind of attraction may lack some of the tasks, and these come as empty ids that must
        // not enter the map.
        if (!task.empty()) park.taskPlaces[std::string(task)] = place;
    };
    for (const layout::Plot& site : layout::kPlots) {
        const AttractionTasks& tasks = AttractionTasks::Of(site.kind);
        // A negative front lies inside the plot: one metre in from the south edge. For the boat
        // ride, 6 deep and centred on z = 15, that is z = 13.
        note(tasks.demolish, site.center + site.Local(0, -1));
        note(tasks.build, site.center + site.BuildZone());
        note(tasks.upgrade, site.center + site.UpgradeZone());
        note(tasks.fullyUpgrade, site.center + site.UpgradeZone());
    }
    const layout::Plot& boat = layout::PlotOf(ObjectName::BoatRide);
    note(TaskIds::TakeVisitorsToBoatRide, boat.center + boat.ServiceZone());
    note(TaskIds::UnlockBoatRideHelper, boat.center + boat.OperatorSpot());
}

}  // namespace

void AddPlots(Park& park) {
    park.installer.selectionImages = &AddPictures(park.managers);
    park.installer.rideAndStallManager = &park.managers.AddChild("Attractions").Add<RidesAndStallsManager>();
    for (const layout::Plot& site : layout::kPlots) AddPlot(park.world, site);
    NoteTaskPlaces(park);

    AddRequirementScreen(park.windows);
    AddSpectateScreen(park.windows, park.cameraManager->spectateAmount);
    park.ui.itemSelectionUI = &AddChoiceScreen(park.overlays);
    // Under the notice that no advert is ready.
    park.ui.itemSelectionUI->GetNode().SetSiblingIndex(0);
}

}  // namespace fairgrove
