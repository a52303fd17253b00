/*
 * Turns the list of pieces for an attraction's wreck into a node tree. The template puts a
 * DestructibleParent on the root, then adds one child per piece with a wide trigger, a smaller
 * solid core and the models of its stages. Parent and parts point at each other, so both links are
 * set together.
 */
#include "content/templates/Wreck.h"

#include "content/models/Palette.h"
#include "content/models/Wrecks.h"
#include "content/templates/HitTargetParts.h"
#include "engine/physics/Collider.h"
#include "game/foundation/utilities/Tags.h"
#include "game/gathering/wrecks/DestructibleParent.h"
#include "game/gathering/wrecks/DestructiblePart.h"

namespace fairgrove {
namespace {

constexpr float kSolidShare = 0.75f;  ///< Of a piece's footprint.
constexpr float kReach = 0.9f;        ///< Metres from the solid part to the edge of the trigger.

// Only x and z of the footprint count. The box is 2 high and centred at 1, so it stands on its
// node's origin.
BoxShape Upright(Vec3 footprint) { return {{footprint.x, 2, footprint.z}, {0, 1, 0}}; }

DestructiblePart& AddPart(Node& wreck, const WreckPiece& piece) {
    Node& node = wreck.AddChild("Part" + std::to_string(wreck.Children().size() + 1), piece.position);
    const Vec3 solid = piece.size * kSolidShare;
    auto& part = node.Add<DestructiblePart>();
    // The reach is added on both sides: a piece 2 wide has a core of 1.5 and a trigger of 1.5 +
    // 1.8 = 3.3.
    part.trigger = &node.Add<Collider>(Upright(solid + 2 * kReach), Collider::Kind::Trigger);
    part.core = &node.AddChild("Core").Add<Collider>(Upright(solid));
    part.core->GetNode().layer = layers::playerBarrier;
    AddHitTargetParts(part, {piece.stages, piece.size.y, {palette::wood, palette::bark, palette::steel}});
    return part;
}

}  // namespace

Template WreckTemplate(ObjectName kind) {
    // The kind is captured by value because the template runs after this call has returned.
    return [kind](Node& root) {
        root.name = std::string(NameOf(kind)) + "Wreck";
        auto& wreck = root.Add<DestructibleParent>();
        wreck.objectName = kind;
        for (const WreckPiece& piece : WreckPieces(kind)) {
            wreck.parts.push_back(&AddPart(root, piece));
            wreck.parts.back()->_parent = &wreck;
        }
    };
}

}  // namespace fairgrove
