/*
 * Lays out one closed course and builds the track, the station, the train and the wreck around it.
 * Ties samples poses from a part of the course, and Stretch turns those poses into rails, ties and
 * supports. Track does this for the full loop, Whole for the part by the station and Wreck for
 * short broken lengths. ParkedAt sets the cars back from the engine along the same line.
 */
#include "content/models/attractions/Coaster.h"

#include "content/models/Palette.h"
#include "content/models/attractions/Ruin.h"
#include "content/models/attractions/Trimmings.h"

namespace fairgrove::coaster {
namespace {

using namespace palette;
using namespace trim;

constexpr float kCarSpacing = 1.12f;
constexpr float kHalfGauge = 0.36f;
constexpr float kTieSpacing = 0.85f;
constexpr int kTiesASupport = 3;
// Both this and kCrest are knots of Course and places for a Hoop, so moving one takes track and
// hoop along together.
constexpr Vec3 kSummit{-15, 6, -1.2f};
constexpr Vec3 kCrest{-1.4f, 3.3f, 2.1f};  ///< Of the hill behind the station.

/// A pose at every tie between two fractions of the course.
std::vector<Pose> Ties(double from, double to) {
    const auto course = Course();
    // Rounding to whole gaps bends the spacing a little so that both ends get a tie: 17 units make
    // 20 gaps and 21 poses. The span must be long enough for at least one gap, because the loop
    // divides by `count`.
    const int count = RoundToInt((to - from) * course->Length() / kTieSpacing);
    std::vector<Pose> ties;
    for (int i = 0; i <= count; ++i)
        ties.push_back(course->At(glm::mix(from, to, static_cast<double>(i) / count)));
    return ties;
}

Shape Rail(const std::vector<Pose>& ties, Vec3 offset, float radius) {
    std::vector<Vec3> points;
    // The offset is turned with the tie, so the rails tilt wherever the track banks.
    for (const Pose& tie : ties) points.push_back(tie.position + tie.rotation * offset);
    return Tube(points, radius, 4);
}

/// A post where the track is low, a braced pair of legs where it is high.
Model Support(const Pose& tie, Color color) {
    const Vec3 top = tie.position - tie.rotation * kUp * 0.2f;
    const auto leg = [&](Vec3 foot) {
        return Model().Add(Rod(foot, top, 0.11f, 4), color).Add(Cone(0.3f, 0.36f, 4, 0.18f).At(foot), cream);
    };
    if (top.y < 2.2f) return leg(Flat(top));
    // Flattened so that the feet spread level even under banked track. Each goes out by 0.17 of
    // the height, 0.85 at height 5. The legs meet at the top, so halfway up they are half as far
    // out, which is why the brace below ends at half of `spread`.
    const Vec3 spread = Normalized(Flat(tie.rotation * kRight)) * (0.17f * top.y);
    const Vec3 middle = Flat(top) + kUp * (top.y / 2);
    return leg(Flat(top) + spread)
        .Add(leg(Flat(top) - spread))
        .Add(Rod(middle - spread / 2.0f, middle + spread / 2.0f, 0.07f, 4), cream);
}

Model Stretch(const Livery& look, const std::vector<Pose>& ties) {
    Model stretch;
    for (const float side : {-kHalfGauge, kHalfGauge})
        stretch.Add(Rail(ties, {side, -0.07f, 0}, 0.11f), look.main);
    for (std::size_t i = 0; i < ties.size(); ++i) {
        const Pose& tie = ties[i];
        stretch.Add(Box(1, 0.1f, 0.26f).At(0, -0.22f, 0).Turned(tie.rotation).At(tie.position), cream);
        // Supports and bulbs go to ties 1, 4, 7 and so on, which leaves the first tie of a stretch
        // bare.
        if (i % kTiesASupport != 1) continue;
        stretch.Add(Support(tie, look.frame));
        if (look.level >= 2) stretch.Add(Bulb(tie.position + tie.rotation * Vec3(-0.6f, -0.1f, 0), 0.14f));
    }
    return stretch;
}

/// A striped hoop for a train that runs along X, set askew so that it shows from the front.
Model Hoop(const Livery& look) {
    // The first point comes again at the end to close the band. The first turn stands the ring up
    // with its axis along Z; a further 90 would square it to the track. At 58 the opening still
    // reaches 1.2 * sin 58 = 1.02 to each side, against 0.5 for the ties.
    return Striped({{1.2f, -0.12f}, {1.45f, -0.12f}, {1.45f, 0.12f}, {1.2f, 0.12f}, {1.2f, -0.12f}}, 6,
                   look.accent, cream)
        .Turned(90, 0, 0)
        .At(0, 0.85f, 0)
        .Turned(0, 58, 0);
}

Model Tower(const Livery& look) {
    return Model()
        .Add(Cylinder(0.6f, 1.5f, 8), cream)
        .Add(Cylinder(0.66f, 0.35f, 8), look.frame)
        .Add(Box(0.4f, 0.5f, 0.1f, 0.04f).At(0, 0.7f, -0.56f), sky.Darker(0.25f))
        .Add(Striped({{0.6f, 1.4f}, {0.88f, 1.4f}, {0.35f, 1.95f}, {0, 2.5f}}, 5, look.main, cream))
        .Add(Flag(0.7f, look.accent).At(0, 2.4f, 0));
}

Model Tub(Color body, Color trimColor) {
    return Model()
        .Add(Box(0.9f, 0.48f, 0.98f, 0.13f).At(0, 0.08f, 0), body)
        .Add(Tile(0.6f, 0.6f).At(0, 0.565f, 0), ink)
        .Add(Box(0.76f, 0.5f, 0.16f, 0.07f).At(0, 0.42f, -0.42f), trimColor)
        .Add(Rod({-0.32f, 0.68f, 0.36f}, {0.32f, 0.68f, 0.36f}, 0.06f, 4), cream)
        .Add(Box(0.8f, 0.14f, 1.1f), ink);
}

}  // namespace

std::shared_ptr<const Spline> Course() {
    // The last knot and the first share height 0.6 and z -1.8, so the loop closes on a straight,
    // level run through the station. Progress 0 is the first knot. Moving knots changes the
    // length, and with it what the fractions in Whole and Wreck pick out.
    return std::make_shared<Spline>(std::vector<Spline::Knot>{// Out of the station and up the lift.
                                                              {{-3.1f, 0.6f, -1.8f}},
                                                              {{-5.6f, 0.8f, -1.8f}},
                                                              {{-8.6f, 2.5f, -1.7f}},
                                                              {{-12, 5, -1.5f}},
                                                              {kSummit},
                                                              // The drop, into the great banked turn.
                                                              {{-18.3f, 4.4f, -0.4f}, 14},
                                                              {{-21.3f, 2, 2}, 34},
                                                              {{-22, 1.3f, 5.6f}, 40},
                                                              {{-20, 1.8f, 9}, 32},
                                                              // Home over the hills.
                                                              {{-16.6f, 4, 10.4f}, 8},
                                                              {{-13.4f, 1.6f, 10.6f}},
                                                              {{-10.2f, 3.6f, 10}, 14},
                                                              {{-7.6f, 2.6f, 8}, 26},
                                                              {{-6.9f, 1.1f, 5}, -6},
                                                              {{-5, 1.3f, 2.6f}, -24},
                                                              {kCrest},
                                                              // Round the end of the plot and in.
                                                              {{1.5f, 2.2f, 2}, 10},
                                                              {{3.15f, 1.25f, 0.8f}, 28},
                                                              {{3.05f, 0.8f, -0.9f}, 22},
                                                              {{1.5f, 0.6f, -1.8f}, 4},
                                                              {{-0.8f, 0.6f, -1.8f}}});
}

double ParkedAt(const Spline& course, int car) {
    // The fract wraps negative progress to the end of the course: at a length of 100, car 2 is at
    // -0.0224, which becomes 0.9776. Car 0 stays at 0.
    return glm::fract(-static_cast<double>(car) * kCarSpacing / course.Length());
}

Model Track(const Livery& look) {
    Model track = Stretch(look, Ties(0, 1));
    if (look.level >= 1) track.Add(Hoop(look).Add(Flag(1, look.main).At(0, 2.15f, 0)).At(kSummit));
    return track;
}

Model Station(const Livery& look) {
    Model station = Deck({7.9f, 5.9f}, path, look.frame);
    for (int i = 0; i < 9; ++i)
        station.Add(Box(0.6f, 0.45f, 0.42f).At(0.6f * i - 3.3f, 0, -2.62f), i % 2 ? cream : look.accent);
    station.Add(Tower(look).At(1.2f, kDeckHeight, 0.1f))
        .Add(Rod({-1.7f, 0, 0.3f}, {-1.7f, 1.6f, 0.3f}, 0.1f), look.frame)
        .Add(Medallion(look).Scaled(0.75f).Turned(20, 0, 0).At(-1.7f, 1.9f, 0.2f));
    if (look.level >= 1) station.Add(LeftAndRight(Flag(2.2f, look.accent).At(3.6f, 0.2f, -2.65f)));
    if (look.level >= 2) station.Add(Lantern(1.6f, look.main).At(-3.4f, kDeckHeight, 0.2f));
    // The crest lies over the deck, so its hoop comes with the station and therefore shows in
    // Whole, which leaves out the summit and its hoop.
    if (look.level >= 3)
        station.Add(Hoop(look).Add(Emblem(look, look.accent).Scaled(0.45f).At(0, 2.6f, 0)).At(kCrest));
    return station;
}

Model Engine(const Livery& look) {
    // A locomotive, a rocket or a dragon.
    Model nose;
    if (look.variant == 0) {
        nose.Add(Plate(0.34f, 0.6f, 8).At(0, 0, 0.25f), look.frame)
            .Add(Cone(0.1f, 0.42f, 6, 0.2f).At(0, 0.28f, 0.32f), ink)
            .Add(Bulb({0, 0, 0.58f}, 0.15f));
    } else if (look.variant == 1) {
        nose.Add(Lathe({{0.4f, 0}, {0.34f, 0.4f}}, 8).Turned(90, 0, 0), cream)
            .Add(Cone(0.34f, 0.5f, 8).At(0, 0.4f, 0).Turned(90, 0, 0), red);
    } else {
        // Any variant other than 0 and 1 ends up here.
        nose.Add(Ball(0.38f, 7).At(0, 0.1f, 0.25f), look.frame)
            .Add(Box(0.44f, 0.28f, 0.45f, 0.08f).At(0, -0.15f, 0.6f), look.frame)
            .Add(Eyes(0.3f, 0.1f).At(0, 0.26f, 0.4f))
            .Add(Cone(0.14f, 0.35f, 4).At(0, 0.42f, 0.2f), look.accent);
    }
    return Tub(look.frame, look.accent).Add(nose.At(0, 0.42f, 0.42f));
}

Model Car(const Livery& look) { return Tub(look.accent, look.frame); }

Model Whole(const Livery& look) {
    const auto course = Course();
    // The rails run on past 1 and the engine stands at -0.008, so this counts on At to wrap
    // progress round the course. Setting the train back by 0.008 leaves some rail in front of it.
    Model whole = Station(look).Add(Stretch(look, Ties(0.79, 1.008)));
    for (int i = 0; i < 5; ++i) {
        const Pose pose = course->At(ParkedAt(*course, i) - 0.008);
        whole.Add((i == 0 ? Engine(look) : Car(look)).Turned(pose.rotation).At(pose.position));
    }
    return whole;
}

std::vector<WreckPiece> Wreck(const Livery& look) {
    // Takes the last stretch into the station and sets the car in the course's own coordinates,
    // 1.2 short of the first knot.
    const Model derailed =
        Stretch(look, Ties(0.965, 1)).Add(Car(look).Turned(10, 70, 24).At(-1.9f, 0.65f, -1.8f));
    return {Ruin({-2.6f, -1.5f}, Engine(look).Scaled(1.3f).Turned(-12, 125, 16), look.frame),
            Ruin({0, -1.6f}, derailed.Turned(0, 14, 9), look.main),
            Ruin({2.7f, -1.2f}, Tower(look).Turned(6, 0, -16).At(0, -0.15f, 0), look.main),
            Ruin({-1.6f, 1.5f}, Stretch(look, Ties(0.81, 0.855)).Turned(0, -8, 0), look.frame),
            Ruin({1.3f, 1.5f}, Stretch(look, Ties(0.865, 0.91)).Turned(0, -20, 0), look.accent)};
}

}  // namespace fairgrove::coaster
