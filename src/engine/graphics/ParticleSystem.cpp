/*
 * Runs the life of particles: Emit draws their start values, OnUpdate ages and moves them and
 * drops those whose lifetime is up, and Transform gives the pose to draw. Stop ends only the
 * steady flow, while disabling also discards the live particles.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/Drawables.h"

namespace fairgrove {
namespace {

struct ParticleRandom : Random {};

}  // namespace

void ParticleSystem::Play() {
    for (int i = 0; i < burst; ++i) Emit();
    emitting = true;
}

void ParticleSystem::Stop() { emitting = false; }

void ParticleSystem::OnEnable() {
    Drawables::Get().particles.Add(this);
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Drawables::Get().particles.Remove(this);
    particles.clear();
    Stop();
}

void ParticleSystem::OnUpdate() {
    if (particles.empty() && rate == 0) return;
    const float delta = Time::Delta();
    // The fraction carries over: a rate of 50 over 0.03 seconds owes 1.5, so one is thrown and 0.5
    // waits.
    for (owed += emitting ? rate * delta : 0; owed >= 1; --owed) Emit();
    for (Particle& particle : particles) {
        particle.age += delta;
        particle.velocity.y -= gravity * delta;
        particle.position += particle.velocity * delta;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit() {
    Random& random = AppLocal<ParticleRandom>();
    const auto draw = [&random](Vec2 range) { return random.Range(range.x, range.y); };
    const auto inCube = [&draw] { return Vec3{draw({-1, 1}), draw({-1, 1}), draw({-1, 1})}; };
    // The square root evens out the directions, which would otherwise crowd round the middle.
    const Quat aim =
        GetNode().Rotation() * Euler(Vec3{spread * std::sqrt(random.Value()), draw({0, 360}), 0});
    particles.push_back({.position = GetNode().Position() + inCube() * radius,
                         .velocity = aim * kUp * draw(speed),
                         .spin = inCube() * spin,
                         .color = colors[random.Int(0, static_cast<int>(colors.size()))],
                         .size = draw(size),
                         .lifetime = draw(lifetime)});
}

Mat4 ParticleSystem::Particle::Transform() const {
    const float t = age / lifetime;
    // The added 1 has tumbling particles start at differing angles.
    const Quat rotation = spin == Vec3(0) ? LookRotation(velocity) : Euler(spin * (age + 1));
    // The shrinking comes late: at half its lifetime a particle still has 0.875 of its size.
    Mat4 transform(glm::mat3_cast(rotation) * (size * (1 - t * t * t)));
    transform[3] = Vec4(position, 1);
    return transform;
}

}  // namespace fairgrove
