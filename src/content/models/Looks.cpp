/*
 * Dresses the characters: each look is a head, four colours and perhaps an outfit. Faces, hair and
 * hats are modelled round the middle of the skull, and `Dressed` joins them and lifts the whole so
 * that its origin is the neck. Outfits are measured from the hips instead, so a piece of one kind
 * can't be used as the other without moving it. Pieces added to headwear after `Tipped` are placed
 * in the space of the upright head.
 */
#include "content/models/Looks.h"

#include "content/models/Palette.h"

namespace fairgrove {
namespace {

using namespace palette;

constexpr Color kFair = Color::Hex(0xFFD9B8), kTan = Color::Hex(0xF0B688), kBrown = Color::Hex(0xC68655),
                kDeep = Color::Hex(0x96603F);
constexpr Color kBlack = Color::Hex(0x2E2A45), kChestnut = Color::Hex(0x7A4326),
                kGinger = Color::Hex(0xE2622B), kBlond = Color::Hex(0xF7C65A), kDenim = Color::Hex(0x44549E);

constexpr float kSkull = 0.36f;
constexpr Vec3 kMiddle{0, 0.33f, 0};  ///< Of the skull. Faces, hair and hats are modelled round it.

/// Lays something flat onto the face, so many degrees to the side and up.
Shape OnFace(const Shape& feature, float side, float up) {
    // The feature is first set 0.332 out along +Z, a little inside the 0.36 skull so that it does
    // not float, and then swung round the skull's middle. Turning it first would only tilt it in
    // place. `up` is negated because a positive turn about X tips +Z downward.
    return feature.At(0, 0, kSkull - 0.028f).Turned(-up, side, 0);
}

Shape Spot(float width, float height) {
    // About one unit across before scaling, so `width` and `height` are close to its real size. It
    // is turned to face +Z first, so the scaling leaves its depth at 0.03.
    return Cone(0.5f, 0.03f, 6, 0.4f).Turned(90, 0, 0).Scaled(width, height, 1);
}

Model Face(Color skin) {
    const Shape smile =
        Extrude({{-0.075f, 0.02f}, {-0.04f, -0.04f}, {0.04f, -0.04f}, {0.075f, 0.02f}}, 0.045f);
    return Model()
        .Add(Ball(kSkull, 10), skin)
        .Add(OnFace(Spot(0.09f, 0.125f), -22, 9), ink)
        .Add(OnFace(Spot(0.09f, 0.125f), 22, 9), ink)
        .Add(OnFace(smile, 0, -13), red.Darker(0.35f));
}

/// Tipped back, because the camera looks down and the face must still show.
Model Tipped(const Model& headwear, float degrees = 22) { return headwear.Turned(-degrees, 0, 0); }

Model Hair(Color color) {
    const Shape cap = Lathe({{0, -0.03f}, {0.39f, -0.03f}, {0.37f, 0.19f}, {0.23f, 0.36f}, {0, 0.42f}}, 8);
    // At 44 degrees, twice the usual tilt, the front edge clears the face and the back reaches
    // lower.
    return Tipped(Model().Add(cap, color), 44);
}

Model Quiff(Color color) {
    return Hair(color).Add(Ball(0.16f, 5).Scaled(1.5f, 0.8f, 1).At(0.06f, 0.31f, 0.19f), color);
}

Model Bunches(Color color) {
    return Hair(color)
        .Add(Ball(0.16f, 5).At(-0.4f, 0.1f, -0.12f), color)
        .Add(Ball(0.16f, 5).At(0.4f, 0.1f, -0.12f), color);
}

Model Bun(Color color) { return Hair(color).Add(Ball(0.18f, 6).At(0, 0.42f, -0.18f), color); }

// Not tipped: set back by 0.14, it ends about 0.29 in front, behind the face at 0.36.
Model Curls(Color color) { return Model().Add(Lump(0.43f, 3, 0.1f).At(0, 0.14f, -0.14f), color); }

Model Cap(Color color, Color peak) {
    return Tipped(Model()
                      .Add(Dome(0.375f, 8).Scaled(1, 0.85f, 1).At(0, 0.12f, 0), color)
                      .Add(Cylinder(0.25f, 0.04f, 6).At(0, 0.12f, 0.3f), peak));
}

Model BrimmedHat(Color color, Color band, float brim, float height) {
    // The band's radius is 0.32 against the crown's 0.3, so it covers the lowest 0.12 of the
    // crown.
    return Tipped(Model()
                      .Add(Cylinder(brim, 0.04f, 10).At(0, 0.2f, 0), color)
                      .Add(Cylinder(0.32f, 0.12f, 8).At(0, 0.23f, 0), band)
                      .Add(Cone(0.3f, height, 8, 0.28f).At(0, 0.23f, 0), color),
                  20);
}

Model HardHat(Color color) {
    return Tipped(Model()
                      .Add(Dome(0.41f, 10).Scaled(1, 0.88f, 1).At(0, 0.13f, 0), color)
                      .Add(Cylinder(0.45f, 0.05f, 10).At(0, 0.11f, 0.04f), color.Darker(0.06f))
                      .Add(Ball(0.4f, 8).Scaled(0.22f, 0.75f, 0.98f).At(0, 0.25f, 0), color.Lighter(0.25f)));
}

/// Hair that shows below a hat.
Model Nape(Color color) {
    // Centred behind the middle, so its front stays inside the skull, while the sides reach 0.367
    // and just show past 0.36.
    return Model().Add(Ball(0.34f, 6).Scaled(1.08f, 0.8f, 1).At(0, -0.02f, -0.09f), color);
}

Model Crown() {
    return Tipped(Model()
                      .Add(Cone(0.25f, 0.17f, 10, 0.29f), yellow)
                      .Add(Dome(0.22f, 6).At(0, 0.1f, 0), red)
                      .AddRing(Model().Add(Cone(0.11f, 0.24f, 4).At(0, 0.15f, 0.23f), yellow), 5)
                      .At(0, 0.3f, 0));
}

Model Shades() {
    // Pushed out a further 0.012 so that the lenses lie over the eyes, which sit at almost the
    // same angles.
    return Model()
        .Add(OnFace(Spot(0.22f, 0.17f).At(0, 0, 0.012f), -21, 9), ink)
        .Add(OnFace(Spot(0.22f, 0.17f).At(0, 0, 0.012f), 21, 9), ink);
}

Model Moustache(Color color) {
    return Model().Add(OnFace(Ball(0.06f, 5).Scaled(2.8f, 0.8f, 1), 0, -4), color);
}

/// A band of cloth round the torso, between two heights.
Shape Wrap(float from, float to, float lower, float upper) {
    // The turn, by half of one of the eight sides, comes before the squash, so the band gets
    // thinner from front to back and not along a slant.
    return Cone(lower, to - from, 8, upper).Turned(0, 22.5f, 0).Scaled(1, 1, 0.84f).At(0, from, 0);
}

Model Skirt(Color color) { return Model().Add(Wrap(-0.16f, 0.16f, 0.42f, 0.3f), color); }

Model Backpack(Color color) { return Model().Add(Box(0.36f, 0.38f, 0.2f, 0.05f).At(0, 0.1f, -0.3f), color); }

Model BowTie(Color color) {
    return Model().Add(
        Extrude({{-0.14f, -0.07f}, {0, -0.02f}, {0.14f, -0.07f}, {0.14f, 0.07f}, {0, 0.02f}, {-0.14f, 0.07f}},
                0.06f)
            .At(0, 0.44f, 0.22f),
        color);
}

Model Dungarees(Color color) {
    Model dungarees;
    dungarees.Add(Wrap(-0.05f, 0.3f, 0.305f, 0.315f), color).Add(Wrap(0.02f, 0.1f, 0.325f, 0.325f), bark);
    for (const float x : {-0.12f, 0.12f}) {
        // At 0.47 deep, one box makes the strap on the chest and on the back. The yellow piece is
        // at the front only.
        dungarees.Add(Box(0.1f, 0.26f, 0.47f).At(x, 0.28f, 0), color)
            .Add(Box(0.06f, 0.06f, 0.03f).At(x, 0.3f, 0.25f), yellow);
    }
    return dungarees;
}

Look Dressed(Color skin, const Model& headwear, Color shirt, Color trousers,
             std::optional<Model> outfit = {}) {
    // The shirt colour is passed twice because sleeves match it by default; a look that differs
    // sets `sleeves` afterwards.
    return {Face(skin).Add(headwear).At(kMiddle), skin, shirt, shirt, trousers, std::move(outfit)};
}

}  // namespace

Look VisitorLook(int index) {
    // Index 7 is the default case, 8 starts again at 0, and 10 gives the same look as 2.
    switch (index % kVisitorLooks) {
        case 0: return Dressed(kFair, Quiff(kChestnut), red, kDenim);
        // Trousers in the colour of the skin make the legs look bare under the skirt.
        case 1: return Dressed(kBrown, Bunches(kBlack), yellow, kBrown, Skirt(yellow));
        case 2: return Dressed(kTan, Cap(blue, white).Add(Nape(kChestnut)), white, kDenim);
        case 3: return Dressed(kFair, Bun(kGinger), teal, kDenim);
        case 4: return Dressed(kDeep, Curls(kChestnut.Darker(0.2f)), orange, slate);
        case 5: return Dressed(kFair, Bunches(kBlond), pink, white, Skirt(purple));
        case 6: return Dressed(kTan, Quiff(kBlond.Darker(0.15f)), purple, kDenim, Backpack(yellow));
        default: return Dressed(kBrown, BrimmedHat(cream, teal, 0.5f, 0.22f).Add(Nape(white)), sky, bark);
    }
}

Look PlayerLook() {
    return Dressed(kFair, HardHat(yellow).Add(Nape(kChestnut)), blue.Lighter(0.3f), blue.Darker(0.2f),
                   Dungarees(blue.Darker(0.12f)));
}

Look VipLook() {
    // Swept only from 100 to 260 degrees, so the cape stays open over the other 200.
    const Shape cape = Lathe({{0, -0.25f}, {0.5f, -0.25f}, {0.28f, 0.52f}, {0, 0.52f}}, 5, 100, 260);
    const Model robes =
        Model().Add(cape.At(0, 0, -0.04f), purple).Add(Torus(0.24f, 0.08f, 8, 4).At(0, 0.5f, 0), white);
    return Dressed(kTan, Hair(kBlack).Add(Crown()).Add(Shades()), yellow, purple, robes);
}

Look OperatorLook() {
    Look look = Dressed(kTan, Cap(red, ink).Add(Nape(kBlack)), red, ink,
                        BowTie(yellow).Add(Wrap(0.1f, 0.22f, 0.31f, 0.312f), white));
    look.sleeves = white;
    return look;
}

Look GathererLook() {
    // The beard joins the headwear, so its place is measured from the middle of the skull.
    const Model beard = Model().Add(Ball(0.25f, 6).Scaled(1.15f, 0.75f, 0.8f).At(0, -0.26f, 0.16f), kGinger);
    return Dressed(kTan, HardHat(orange).Add(Nape(kGinger)).Add(beard), cream, pine.Darker(0.2f),
                   Dungarees(pine));
}

Look GuideLook() {
    const Model tailcoat = BowTie(yellow)
                               .Add(Box(0.16f, 0.4f, 0.06f).At(0, 0.04f, 0.215f), white)
                               .Add(Wrap(-0.14f, 0.1f, 0.36f, 0.3f), red);
    return Dressed(kFair, BrimmedHat(purple, yellow, 0.47f, 0.5f).Add(Nape(white)).Add(Moustache(white)), red,
                   ink, tailcoat);
}

}  // namespace fairgrove
