/*
 * Keeps the flight of each icon as a progress from 0 to 1. Play emits the burst and opens the
 * emitting time, and OnUpdate ages the icons, drops those that have arrived and then adds new
 * ones.
 */
#include "engine/ui/ParticleImage.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace fairgrove {
namespace {

struct FlightRandom : Random {};

}  // namespace

void ParticleImage::Play() {
    constexpr int kMostInABurst = 200;
    for (int i = 0; i < std::min(burstCount, kMostInABurst); ++i) Emit();
    emitLeft = rate > 0 ? duration : 0;
    // One is owed from the start, so a stream begins on the next update.
    owed = 1;
    lastSourcePoint = SourcePoint();
}

Vec2 ParticleImage::SourcePoint() const {
    if (emitterSource) lastSourcePoint = ScreenPointOf(*emitterSource);
    return lastSourcePoint;
}

void ParticleImage::Emit() {
    Random& random = AppLocal<FlightRandom>();
    particles.push_back({random.InsideUnitCircle(), random.Range(0.85f, 1.2f)});
}

void ParticleImage::OnUpdate() {
    const float delta = Time::UnscaledDelta();
    // With a lifetime of 0.8, a pace of 1.2 arrives after about 0.67 seconds.
    for (Particle& particle : particles) particle.progress += delta * particle.pace / lifetime;
    std::erase_if(particles, [](const Particle& particle) { return particle.progress >= 1; });
    if (!IsEmitting()) return;
    emitLeft -= delta;
    // The fraction left over carries to the next frame: 1.5 owed emits one and keeps 0.5.
    for (owed += rate * delta; owed >= 1; --owed) Emit();
}

}  // namespace fairgrove
