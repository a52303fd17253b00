/*
 * Builds four machines from one description each, a Yard. AddMachine makes two nodes: the ground,
 * which is there from the start with its blockers and building site, and under it the machine,
 * which starts inactive with its zones, table and panel. AddConverter and AddArcade then add what
 * their own kind needs, and AddMachines gives the results to ResourceMachinesManager. Positions
 * are measured from the middle of a yard's north edge, so they mostly have a negative z.
 */
#include "content/scenes/Machines.h"

#include "content/models/MachineModels.h"
#include "content/models/scenery/Works.h"
#include "content/scenes/Park.h"
#include "content/scenes/ParkLayout.h"
#include "content/screens/Icons.h"
#include "content/screens/Kit.h"
#include "content/screens/MachinePanel.h"
#include "content/templates/BuildingSite.h"
#include "content/templates/FundingZone.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavMesh.h"
#include "game/foundation/widgets/KeepOnScreen.h"
#include "game/gathering/converters/ArcadeMachineController.h"
#include "game/gathering/converters/ResourceConverterMachine.h"
#include "game/gathering/converters/ResourceMachinesManager.h"
#include "game/gathering/converters/ResourceUnlock.h"
#include "game/gathering/converters/TriggerZoneHandler.h"
#include "game/progression/tasks/TaskIds.h"

namespace fairgrove {
namespace {

// What differs between the machines; the layout inside a yard is shared. For kElectronicsYard,
// from (3, 31.5) to (12, 38.5), the origin is (7.5, 0, 38.5).
struct Yard {
    // Used both as the machine's uniqueId and as the name of its node.
    const char* id;
    Rect ground;
    // Shown on the coming sign. The values are the manager's own constants, so that the two cannot
    // disagree.
    int level;
    ResourceType input, output;
    Color color;
    // Models the machine under the given node and returns the animator that the machine will
    // drive.
    Animator& (*build)(Node& body);
    std::string_view unlockTask, workTask;

    /// The middle of its north edge.
    Vec3 Origin() const { return {ground.Center().x, 0, ground.max.y}; }
};

constexpr Yard kElectronics{"Metal_To_Electronics",
                            layout::kElectronicsYard,
                            ResourceMachinesManager::kElectronicsLevel,
                            ResourceType::Metal,
                            ResourceType::Electronics,
                            palette::teal,
                            BuildElectronicsMachine,
                            TaskIds::UnlockElectronicsConvertor,
                            TaskIds::Convert1Electronics};
constexpr Yard kNutsAndBolts{
    "Metal_To_NutsBolts",     layout::kNutsAndBoltsYard,         ResourceMachinesManager::kNutsAndBoltsLevel,
    ResourceType::Metal,      ResourceType::NutsAndBolts,        palette::orange,
    BuildNutsAndBoltsMachine, TaskIds::UnlockNutsBoltsConvertor, TaskIds::Convert1NutsBolts};
constexpr Yard kTokens{"Wood_To_Token",
                       layout::kTokensYard,
                       ResourceMachinesManager::kTokensLevel,
                       ResourceType::Wood,
                       ResourceType::Tokens,
                       palette::purple,
                       BuildTokensMachine,
                       TaskIds::UnlockWoodenTokensConvertor,
                       TaskIds::Convert20WoodenTokens};
constexpr Yard kArcade{"Token_To_Ticket",
                       layout::kArcadeYard,
                       ResourceMachinesManager::kArcadeLevel,
                       ResourceType::Tokens,
                       ResourceType::Tickets,
                       palette::pink,
                       BuildArcadeMachine,
                       TaskIds::UnlockTicketingArcadeMachine,
                       TaskIds::Get1Ticket};

// From a yard's origin. The machine stands well forward, so as not to hide the zones of the plot behind it,
// and is paid for where it is fed afterwards.
constexpr Vec3 kBody{-1.1f, 0, -2.8f}, kTable{2.65f, 0, -3};
// The yards are at least 7 deep, so zones at z = -5.65 still have 1.35 of ground between their
// centres and the south edge.
constexpr Vec3 kInputZone{-1.9f, 0, -5.65f}, kOutputZone{2.65f, 0, -5.65f};
/// On the east side, in front of the crates: the electronics yard's sign is seen whole from the hire
/// station, whose camera sees only the yard's east end on a narrow screen.
constexpr Vec3 kComingSign{3.9f, 0, -4.65f};

// The model is baked once, when the template is made, and not each time a product is built from
// it.
Template Product(ResourceType type) {
    return [mesh = ProductModel(type).Bake()](Node& root) {
        root.name = "Product";
        root.Add<MeshRenderer>(mesh);
    };
}

/// The spot is solid from the start: the building site stands on it until the machine comes out.
Node& AddSolid(Node& yard, Node& machine, std::string name, Vec3 position, Vec2 footprint) {
    // Hung from the yard and not from the machine, since an inactive machine would take its
    // blocker with it. The two can share one position because the machine's node has no offset
    // from the yard's.
    Node& blocker = yard.AddChild("Blocker", position);
    blocker.Add<NavBlocker>(footprint);
    // The footprint's y is a depth and so becomes the box's z.
    blocker.Add<Collider>(BoxShape{{footprint.x, 2, footprint.y}, kUp});
    return machine.AddChild(std::move(name), position);
}

void AddDelivery(Node& ground, const Node& machine, const Yard& yard) {
    using namespace scenery;
    // The load and the crates stand at kBody and kTable, on the same spots that AddSolid has
    // blocked for the machine and its table.
    const Model works = Model()
                            .Add(CoveredLoad(kMachineFootprint, yard.color).At(kBody))
                            .Add(CrateStack(yard.color).At(kTable))
                            .Add(TrafficCone().At(kBody + Vec3(-2.6f, 0, -1.5f)))
                            .Add(TrafficCone().At(kTable + Vec3(0.9f, 0, -1.2f)));
    // The site looks at the machine's node to learn whether it is out, so nothing has to notify
    // it. The reference holds because both nodes belong to the same ground.
    Node& site = AddBuildingSite(ground, works, [&machine] { return machine.IsActive(); });
    AddComingSign(site, kComingSign, IconOf(yard.output), yard.level);
}

void SetTable(Node& node, OutputTable& table, Color color) {
    node.Add<MeshRenderer>(OutputTableModel(color));
    table.cellSize = {0.78f, 0.78f};
    table.layerHeight = 0.24f;
    // Half a cell off the middle of the table top: with cells of 0.78 that is -0.39 in x and z, so
    // a cell one step further on, at +0.39, mirrors it and the two are centred.
    table.outputOrigin =
        &node.AddChild("Origin", {-table.cellSize.x / 2, kOutputTableSize.y, -table.cellSize.y / 2});
    Node& label = kit::WorldPanel(node, "Overflow", {0, 2.2f, 0.4f}, {200, 70});
    table.overflowText = &kit::Label(label, kit::Fill(), "", kit::Outlined(56));
    KeepWholeOnScreen(table.overflowText->GetNode(), 100.0f);
    // Starts hidden and empty; the table keeps the pointer through which it can be filled and
    // shown.
    table.overflowText->GetNode().SetActive(false);
}

// The funding zone and the feeding zone share one place, so they are kept apart in the tree: the
// first hangs from the machine, the others from a node of their own that can be switched
// separately.
void AddZones(Machine& machine, const Yard& yard) {
    Node& root = machine.GetNode();
    machine.resourceUnlock = &AddFundingZone<ResourceUnlock>(root, "UnlockZone", kInputZone, "lock");
    machine.resourceUnlock->machine = &machine;
    machine.unlockHotSpot = &machine.resourceUnlock->GetNode();

    // Holds the output zone as well as the input zone, in spite of its name.
    machine.input = &root.AddChild("Zones");
    const Zone in = AddZone(*machine.input, "InputZone", kInputZone, "convert", palette::blue.Darker(0.25f));
    const Zone out = AddZone(*machine.input, "OutputZone", kOutputZone, IconOf(yard.output));
    machine.triggerZoneHandlers = {&in.node.Add<TriggerZoneHandler>(TriggerType::Input),
                                   &out.node.Add<TriggerZoneHandler>(TriggerType::Output)};
}

// Kind has to derive from Machine, whose fields are filled in here. Whatever is special to a kind
// is left to the caller, which gets the full type back.
template <class Kind>
Kind& AddMachine(Park& park, const Yard& yard) {
    Node& ground = park.world.AddChild("Yard", yard.Origin());
    Node& root = ground.AddChild(yard.id);
    // Covers all that is added under this node below, including the zone where the machine is paid
    // for. The blockers and the building site hang from the ground and stay active.
    root.SetActive(false);
    auto& machine = root.Add<Kind>();
    machine.uniqueId = yard.id;
    machine.requireResource = yard.input;
    machine.convertedResource = yard.output;
    machine.anim = &yard.build(AddSolid(ground, root, "Body", kBody, kMachineFootprint));
    SetTable(AddSolid(ground, root, "Table", kTable, {kOutputTableSize.x, kOutputTableSize.z}), machine.table,
             yard.color);
    AddZones(machine, yard);
    AddDelivery(ground, root, yard);
    machine.uiConverterController = &AddMachinePanel(root, kInputZone, yard.input, yard.output);

    // Both tasks lead to the same place, because the machine is unlocked and fed there. For the
    // electronics yard it is (7.5, 0, 38.5) + (-1.9, 0, -5.65) = (5.6, 0, 32.85).
    for (const std::string_view task : {yard.unlockTask, yard.workTask})
        park.taskPlaces[std::string(task)] = yard.Origin() + kInputZone;
    return machine;
}

Machine& AddConverter(Park& park, const Yard& yard) {
    auto& converter = AddMachine<ResourceConverterMachine>(park, yard);
    // Keyed by resource type, and has to include the yard's output, the type the machine is set to
    // produce.
    converter.outputTemplates = {{yard.output, Product(yard.output)}};
    return converter;
}

/// Its line runs south between the two zones.
Machine& AddArcade(Park& park) {
    auto& arcade = AddMachine<ArcadeMachineController>(park, kArcade);
    arcade.arcadeID = 1;
    arcade.arcadeName = "Arcade";
    arcade.maxQueue = 4;
    arcade.ticketTemplate = Product(kArcade.output);
    // Placed from the body, so the line moves along with the machine. Four people one metre apart
    // take up 3 m, and this yard is 9 deep where the others are 7.
    Node& head = arcade.GetNode().AddChild("Line", kBody + kArcadePlayerSpot);
    arcade.queueManager = &head.Add<QueueManager>();
    arcade.queueManager->queueStartPoint = &head;
    arcade.queueManager->queueSpacing = 1;
    return arcade;
}

}  // namespace

void AddMachines(Park& park) {
    auto& manager = park.managers.AddChild("ResourceMachinesManager").Add<ResourceMachinesManager>();
    manager.metalToElectronics = &AddConverter(park, kElectronics);
    manager.metalToNutsAndBolts = &AddConverter(park, kNutsAndBolts);
    manager.woodToTokens = &AddConverter(park, kTokens);
    manager.arcadeMachine = &AddArcade(park);
}

}  // namespace fairgrove
