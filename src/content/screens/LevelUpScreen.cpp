/*
 * Builds the level-up window, switched off at first, and hands its parts to an XPUIController: the
 * panel, the texts, the reward grid and the box's clip player. The opening clip moves nodes under
 * the stage by name, so "Box", "Lid", "Glow" and "Confetti" have to match in both places. As the
 * lid starts to turn, the clip emits "Opened", which calls OnBoxOpened on a forwarder that holds
 * the controller in `ui`.
 */
#include "content/screens/LevelUpScreen.h"

#include "content/screens/Balance.h"
#include "content/screens/Kit.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Random.h"
#include "game/foundation/hud/UIRotator.h"
#include "game/progression/levels/BoxAnimEventForwarder.h"

namespace fairgrove {

using namespace kit;

namespace {

/// The words of the level table, and their icons.
constexpr std::pair<const char*, const char*> kFeatures[] = {
    {"Cash", "coin"},
    {"Gems", "gem"},
    {"Upgrades", "upgrade"},
    {"Grove", "wood"},
    {"Roller Coaster", "coaster"},
    {"Balloons", "balloon"},
    {"Missions", "missions"},
    {"Gatherers", "helper"},
    {"Electronics", "electronics"},
    {"Ferris Wheel", "ferris"},
    {"Ice Cream", "icecream"},
    {"Rock Field", "metal"},
    {"Nuts & Bolts", "nuts"},
    {"Bumper Cars", "bumper"},
    {"Popcorn", "popcorn"},
    {"Tokens", "token"},
    {"Arcade", "arcade"},
    {"Merry-Go-Round", "carousel"},
};

constexpr Vec2 kTileSize{290, 220};
constexpr Vec2 kBoxAt{0, -30};   ///< The middle of its rim.
constexpr float kOpenAt = 0.5f;  ///< Seconds into the clip.

// Serves as the controller's `rewardItemTemplate` and fills in a bare node. `label` and
// `amountText` take the same place at the bottom, so a tile has room for one of them.
void RewardTile(Node& root) {
    root.name = "Reward";
    Sized(kTileSize.x, kTileSize.y).ApplyTo(root);
    root.Add<Image>(CardSprite(palette::cream));
    auto& tile = root.Add<XPRewardItem>();
    tile.icon = &Icon(root, At(kTop, {0, -18}, {128, 128}), "");
    tile.label = &Label(root, At(kBottom, {0, 14}, {260, 60}), "", Plain(34));
    tile.amountText = &Label(root, At(kBottom, {0, 14}, {260, 64}), "", Plain(52));
}

void AddRays(Node& parent) {
    constexpr int kBeams = 6;
    Node& glow = Group(parent, "Glow", At(kCenter, kBoxAt + Vec2(0, 140), {0, 0}));
    Patch(glow, Sized(820, 820), palette::yellow.WithAlpha(0.14f));
    Patch(glow, Sized(600, 600), palette::yellow.WithAlpha(0.2f));
    Node& rays = Group(glow, "Rays");
    rays.Add<UIRotator>().rotationSpeed = 18;
    // A beam runs through the centre and shows on both sides, so half a turn is enough: six beams
    // 30 degrees apart look like twelve rays.
    for (int i = 0; i < kBeams; ++i) {
        Patch(rays, Sized(960, 64), palette::lampGlow.WithAlpha(0.2f))
            .GetNode()
            .SetLocalRotation(Euler(0, 0, 180.0f * i / kBeams));
    }
}

void AddConfetti(Node& parent) {
    Node& confetti = Group(parent, "Confetti", At(kCenter, kBoxAt, {0, 0}));
    // The fixed seed repeats the same scatter whenever the window is built.
    Random random(7);
    for (int i = 0; i < 44; ++i) {
        // The 44 pieces fan from -14 to 194 degrees, over the top and a little below level on both
        // sides. Dividing by 43 puts the last one exactly at the end.
        const float angle = glm::radians(-14 + 208.0f * i / 43);
        const Vec2 at = Vec2(std::cos(angle), std::sin(angle)) * random.Range(300, 520);
        Image& piece =
            i % 5 == 0 ? Icon(confetti, At(kCenter, at, {64, 64}), "star")
                       : Patch(confetti, At(kCenter, at, {38, 20}), palette::fun[i % palette::fun.size()], 6);
        piece.GetNode().SetLocalRotation(Euler(0, 0, random.Range(0, 180)));
        piece.GetNode().Add<UIRotator>().rotationSpeed = random.Range(-140, 140);
    }
}

void AddRibbon(Node& part) {
    Picture(part, {kBottom, kTop, kCenter, {0, 0}, {64, 0}}, CardSprite(palette::yellow, 4));
}

void AddBox(Node& parent) {
    // The pivot is the middle of the bottom edge, so the box squashes against its base. Lowering
    // it by its own height of 170 puts the rim at kBoxAt.
    Node& box = Group(parent, "Box", {kCenter, kCenter, kBottom, kBoxAt - Vec2(0, 170), {270, 170}});
    AddRibbon(Card(box, Fill(), palette::purple, 22).GetNode());
    // Pivots on its bottom-left corner, the hinge about which the clip swings it. It is 310 wide
    // from -20, so it overhangs the 270-wide box by 20 on both sides.
    Node& lid = Group(box, "Lid", {kTopLeft, kTopLeft, kBottomLeft, {-20, -8}, {310, 66}});
    for (const float side : {-1.0f, 1.0f}) {
        Card(lid, At(kTop, {side * 44, 52}, {96, 60}), palette::yellow, kPill)
            .GetNode()
            .SetLocalRotation(Euler(0, 0, side * 28));
    }
    AddRibbon(Card(lid, Fill(), palette::purple.Lighter(0.2f), 18).GetNode());
}

/// The box shivers, crouches and throws its lid back, and the light and the confetti burst out.
Clip Opening() {
    // Stays at zero size until the lid opens, overshoots to 1.08 and settles at 1 as the clip
    // ends. `seconds` has to stay below 0.6 to keep the keys in order of time.
    const auto burst = [](float seconds) {
        return std::vector<Clip::Key>{
            {0, Vec3(0)}, {kOpenAt, Vec3(0)}, {kOpenAt + seconds, Vec3(1.08f)}, {1.1f, Vec3(1)}};
    };
    return Clip(1.1f, Clip::Wrap::Once)
        .Turn("Box", {{0}, {0.1f, {0, 0, 8}}, {0.2f, {0, 0, -8}}, {0.3f, {0, 0, 8}}, {0.4f}})
        .Scale("Box",
               {{0.3f, Vec3(1)}, {kOpenAt, {1.15f, 0.8f, 1}}, {0.62f, {0.92f, 1.15f, 1}}, {0.8f, Vec3(1)}})
        .Turn("Lid", {{kOpenAt}, {0.66f, {0, 0, 34}}, {0.86f, {0, 0, 20}}, {1.0f, {0, 0, 24}}})
        .Scale("Glow", burst(0.3f))
        .Scale("Confetti", burst(0.25f))
        .Emit(kOpenAt, "Opened");
}

void AddCelebration(Node& content, XPUIController& ui) {
    Node& stage = Group(content, "Stage", At(kCenter, {0, 130}, {0, 0}));
    AddRays(stage);
    AddConfetti(stage);
    AddBox(stage);
    ui.boxSpawn = &Group(stage, "Spawn", At(kCenter, kBoxAt, {0, 0}));
    ui.boxAnimation = &stage.Add<ClipPlayer>();
    ui.boxAnimation->AddClip(ui.boxOpenClip, Opening());
    auto& forwarder = stage.Add<BoxAnimEventForwarder>();
    forwarder.ui = &ui;
    ui.boxAnimation->On("Opened").Add(&forwarder, [&forwarder] { forwarder.OnBoxOpened(); });
}

void AddRing(Node& content, XPUIController& ui) {
    Node& ring =
        Card(content, At(kCenter, {0, 350}, {250, 250}), palette::ink.Lighter(0.22f), kPill).GetNode();
    ui.radialImage = &Patch(ring, Fill(kOutline), palette::yellow);
    ui.radialImage->fill = Image::Fill::Radial;
    // Covers the middle of the radial disc and leaves a band 32 - 6 = 26 units wide to show the
    // progress.
    Card(ring, Fill(32), palette::blue, kPill);
    ui.levelText = &Label(ring, Fill(40), "", Outlined(116));
}

void AddRewards(Node& content, XPUIController& ui) {
    auto& grid = Group(content, "Rewards", At(kCenter, {0, -335}, {940, 460})).Add<GridLayout>();
    // Three columns take 3 * 290 + 2 * 20 = 910 of the 940 units, and two rows take 2 * 220 + 20 =
    // 460, the full height. That makes room for the pool of 6.
    grid.cellSize = kTileSize;
    grid.spacing = Vec2(20);
    ui.gridRoot = &RectOf(grid);
    ui.rewardItemTemplate = RewardTile;
    ui.poolSize = 6;
    ui.flyDuration = 0.22f;
    for (const auto& [word, icon] : kFeatures) ui.featureSprites.push_back({word, Sprite::Icon(icon)});
}

}  // namespace

// The content is placed from the middle of the safe area. From the top of the balances at 735 + 45
// = 780 to the bottom of the button at -680 - 75 = -755 it takes 1535 units, within the shortest
// canvas of 1620.
void AddLevelUpScreen(Node& windows) {
    Node& window = Group(windows, "LevelUpPanel");
    window.SetActive(false);
    auto& ui = window.Add<XPUIController>();
    Node& panel = Group(window, "Panel");
    ui.panel = &panel.Add<CanvasGroup>();
    Scrim(panel);
    Node& content = Group(SafeArea(panel), "Content");
    ui.content = &content;
    AddCelebration(content, ui);
    AddRing(content, ui);
    Label(Slab(content, "Title", At(kCenter, {0, 580}, {680, 160}), palette::red), Fill({30, 30, 8, 16}),
          "Level up!", Outlined(88));
    Node& balances = Row(content, "Balances", At(kCenter, {0, 735}, {920, 90}), 24);
    ui.cashText = &AddBalance(balances, ResourceType::Coin);
    ui.gemsText = &AddBalance(balances, ResourceType::Gems);
    AddRewards(content, ui);
    ui.collectButton = &TextButton(content, "Collect", At(kCenter, {0, -680}, {480, 150}), "COLLECT");
}

}  // namespace fairgrove
