/*
 * Builds the pile where an attraction's earnings collect: a marked zone that carries the pile, its
 * trigger, a pool of notes and an amount label. The bundle's size sets both the note's mesh and
 * the stacking distances, so the two change together.
 */
#include "content/templates/CashPile.h"

#include "content/screens/Kit.h"
#include "content/templates/Gem.h"
#include "content/templates/Zone.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/entrance/cash/CashPileTrigger.h"
#include "game/entrance/cash/CashPool.h"

namespace fairgrove {
namespace {

constexpr Vec3 kBundle{0.72f, 0.13f, 0.44f};
constexpr float kGap = 0.05f;

void Note(Node& root) {
    root.name = "Note";
    // The tile lies 0.004 above the bundle and the band rises 0.012 above it, so no two faces
    // share a plane and the band shows over the tile.
    root.Add<MeshRenderer>(Model()
                               .Add(Box(kBundle.x, kBundle.y, kBundle.z), palette::go.Darker(0.12f))
                               .Add(Tile(kBundle.x - 0.12f, kBundle.z - 0.12f).At(0, kBundle.y + 0.004f, 0),
                                    palette::go.Lighter(0.25f))
                               .Add(Box(0.17f, kBundle.y + 0.012f, kBundle.z + 0.02f), palette::cream));
    root.Add<CollectableCash>();
}

}  // namespace

TicketCashPile& AddCashPile(Node& parent, Vec3 position, Vec3 source) {
    Node& node = AddZone(parent, "CashPile", position, "coin", palette::pine.Darker(0.4f)).node;
    auto& pile = node.Add<TicketCashPile>();
    node.Add<CashPileTrigger>();
    pile.xSpacing = kBundle.x + kGap;
    pile.zSpacing = kBundle.z + kGap;
    pile.heightStep = kBundle.y + 0.02f;
    // The stack starts half a spacing back, at -0.385 and -0.245, so that two notes a side sit
    // evenly about the mark. The label's offset adds the same halves again.
    pile.pilePoint = &node.AddChild("Stack", {-pile.xSpacing / 2, 0.08f, -pile.zSpacing / 2});
    // A plain difference gives the local offset only because the parent is not turned.
    pile.animateStartPoint = &node.AddChild("Source", source - position);

    pile.pool = &node.Add<CashPool>();
    pile.pool->cashTemplate = Note;
    pile.pool->poolParent = pile.pilePoint;

    pile.amountLabel = &kit::WorldCanvas(node, "Amount", Vec3(0), {220, 80}).Add<Text>("", kit::Outlined(60));
    pile.amountLabelOffset = {pile.xSpacing / 2, 2.2f, pile.zSpacing / 2};
    pile.yawOnly = false;

    pile.gemTemplate = GemTemplate;
    pile.gemParentTrandform = &node.AddChild("GemSpot", {0, 0, -0.85f});
    return pile;
}

}  // namespace fairgrove
