/*
 * Builds the parts that show a target being worn down, hangs them on its node and hands the target
 * pointers to them. AddHitTargetParts calls four builders in turn, for the staged body, the hit
 * bar, the level notice and the debris. The bar and the notice hang on the root and not on the
 * body, so scaling the body later leaves them where look.height put them.
 */
#include "content/templates/HitTargetParts.h"

#include "content/screens/Kit.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "game/foundation/widgets/KeepOnScreen.h"
#include "game/gathering/nodes/HitReaction.h"
#include "game/gathering/nodes/HitTarget.h"
#include "game/gathering/nodes/LevelNotice.h"

namespace fairgrove {

using namespace kit;

namespace {

constexpr Vec2 kGainSize{170, 70};

HitReaction& AddBody(Node& root, const std::vector<Model>& stages) {
    auto& body = root.AddChild("Body").Add<HitReaction>();
    body.hitFlashColor = palette::cream;
    for (const Model& stage : stages)
        body.stateObjects.push_back(&AddModel(body.GetNode(), "Stage", stage).GetNode());
    // Comes after the loop, once the stages are listed, so that the target begins as the first
    // one, the whole model.
    body.ShowStage(0);
    return body;
}

// The text begins at 72, just clear of the icon's 68. There is a single icon and a single label,
// which lets AddHitBar find them by type.
void FillGain(Node& row) {
    Icon(row, At(kLeft, {0, 0}, {68, 68}), "wood");
    Label(row, Fill({72, 0, 0, 0}), "", Outlined(56, TextStyle::Align::Left));
}

void GainRow(Node& root) {
    root.name = "Gain";
    Sized(kGainSize.x, kGainSize.y).ApplyTo(root);
    FillGain(root);
}

HitFillBar& AddHitBar(Node& root, float height) {
    Node& canvas = WorldCanvas(root, "HitBar", {0, height + 0.5f, 0}, {150, 34});
    auto& bar = canvas.Add<HitFillBar>();
    bar.faceAway = true;
    bar.yawOnly = false;
    bar.autoFlipBackface = false;
    bar.backgroundRoot = &Patch(canvas, Fill(), palette::ink).GetNode();
    bar.fillImage = &Bar(*bar.backgroundRoot, Fill(kOutline), palette::go, palette::cream);

    bar.TextHolder = &Group(canvas, "Gain", At(kBottom, {10, 42}, kGainSize));
    FillGain(*bar.TextHolder);
    bar.resourceImage = bar.TextHolder->GetInChildren<Image>();
    bar.value = bar.TextHolder->GetInChildren<Text>();
    // Two gains of 170 make up the 340 of this row, which shares its anchor and offset with
    // TextHolder.
    bar.gainsRoot = &Row(canvas, "Gains", At(kBottom, {10, 42}, {2 * kGainSize.x, kGainSize.y}), -10);
    bar.gainRow = GainRow;
    bar.ResetFill();
    return bar;
}

LevelNotice& AddLevelNotice(Node& root, float height) {
    Node& panel = WorldPanel(root, "LevelNotice", {0, height + 0.6f, 0}, {300, 92});
    Node& card = Card(panel, Fill(), palette::cream, kPill).GetNode();
    Icon(card, At(kLeft, {20, 0}, {62, 62}), "lock");
    auto& keep = KeepWholeOnScreen(card, 150.0f);
    keep.SetEnabled(false);  // Until a notice shows.
    auto& notice = card.Add<LevelNotice>();
    notice.keepOnScreen = &keep;
    notice.lockText = &Label(card, Fill({86, 24, 0, 0}), "", Plain(46));
    return notice;
}

ParticleSystem& AddDebris(Node& root, const std::vector<Color>& colors) {
    auto& debris = root.AddChild("Debris", {0, 0.6f, 0}).Add<ParticleSystem>();
    debris.mesh = Model().Add(Lump(0.2f, 3), kWhite).Bake();
    debris.colors = colors;
    debris.burst = 22;
    debris.radius = 0.5f;
    debris.speed = {3, 6};
    debris.size = {0.7f, 1.5f};
    debris.gravity = 13;
    debris.GetNode().SetActive(false);
    return debris;
}

}  // namespace

// The height has to match the size at which the body is finally drawn: AddResourceNode multiplies
// it by its scale, say 1.22, before this call and scales the body after it.
void AddHitTargetParts(HitTarget& target, const HitTargetLook& look) {
    Node& root = target.GetNode();
    target.body = &AddBody(root, look.stages);
    target.fillBar = &AddHitBar(root, look.height);
    target.levelNotice = &AddLevelNotice(root, look.height);
    target.vanishingParticleSystem = &AddDebris(root, look.debris);
}

}  // namespace fairgrove
