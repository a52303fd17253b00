/*
 * Builds the hammer of each level from a handle and a head. The heads are modelled round the
 * origin with the blow along Z, and `Hammer` lifts the chosen one to `kHeadHeight` on the handle.
 * A head can therefore change shape without any change to the handle.
 */
#include "content/models/Hammers.h"

#include "content/models/Palette.h"

namespace fairgrove {
namespace {

constexpr float kHeadHeight = 0.72f;

Model Handle(Color shaft, Color grip) {
    // The shaft runs from -0.15 to 0.72, so it ends in the middle of the head.
    return Model()
        .Add(Cylinder(0.045f, kHeadHeight + 0.15f, 6).At(0, -0.15f, 0), shaft)
        .Add(Cylinder(0.06f, 0.32f, 6).At(0, -0.18f, 0), grip);
}

/// A slice of a round head, from `from` to `to` along the line of the blow.
Shape Drum(float radius, float from, float to) { return Rod({0, 0, from}, {0, 0, to}, radius, 8); }

Model Mallet() {
    return Model()
        .Add(Drum(0.16f, -0.25f, 0.25f), palette::wood.Lighter(0.15f))
        .Add(Drum(0.17f, -0.18f, -0.12f), palette::bark)
        .Add(Drum(0.17f, 0.12f, 0.18f), palette::bark);
}

Model Sledge() {
    // A box stands on its base, so each is lowered by half its height to centre it: 0.3 by 0.15,
    // and 0.33 by 0.165.
    return Model()
        .Add(Box(0.3f, 0.3f, 0.58f, 0.05f).At(0, -0.15f, 0), palette::steel)
        .Add(Box(0.33f, 0.33f, 0.14f, 0.03f).At(0, -0.165f, 0), palette::slate);
}

Model Striker(Color body, Color faces, float radius) {
    // For a radius of 0.21 the body reaches 0.336 each way, and each face runs from 0.236 to
    // 0.356, so it laps over the body and past its end.
    const float half = radius * 1.6f;
    return Model()
        .Add(Drum(radius, -half, half), body)
        .Add(Drum(radius * 1.15f, half - 0.1f, half + 0.02f), faces)
        .Add(Drum(radius * 1.15f, -half - 0.02f, 0.1f - half), faces);
}

Model Spiked() {
    return Striker(palette::purple, palette::teal, 0.21f)
        .Add(Cone(0.1f, 0.2f, 6).At(0, 0.18f, 0), palette::teal);
}

Model Jewelled() {
    return Striker(palette::yellow, palette::cream, 0.24f)
        .AddGlowing(Ball(0.12f, 5).At(0, 0.26f, 0), palette::red)
        .AddGlowing(Rod({-0.27f, 0, 0}, {0.27f, 0, 0}, 0.09f, 5), palette::water);
}

}  // namespace

Model Hammer(int level) {
    const auto hafted = [](const Model& head, Color shaft, Color grip) {
        return Handle(shaft, grip).Add(head.At(0, kHeadHeight, 0));
    };
    // Level 5 and any number outside 1 to 4 take the last hammer.
    switch (level) {
        case 1: return hafted(Mallet(), palette::wood, palette::bark);
        case 2: return hafted(Sledge(), palette::wood, palette::red);
        case 3: return hafted(Striker(palette::red, palette::yellow, 0.19f), palette::cream, palette::blue);
        case 4: return hafted(Spiked(), palette::ink, palette::teal);
        default: return hafted(Jewelled(), palette::yellow, palette::red);
    }
}

}  // namespace fairgrove
