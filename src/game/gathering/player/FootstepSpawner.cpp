/*
 * Turns a foot-down call into a decal on the ground: a downward ray finds the spot, a print from
 * the pool is posed there, and a routine fades and sinks it over lifeTime before returning it.
 */
#include "game/gathering/player/FootstepSpawner.h"

#include "engine/core/Time.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Physics.h"
#include "game/gathering/player/FootprintPool.h"

namespace fairgrove {

void FootstepSpawner::Place(const Node* foot) {
    if (!foot) return;
    const auto ground = Physics::Raycast({foot->Position() + kUp * 0.2f, -kUp}, 1, groundMask);
    if (!ground) return;

    const Vec3 forward = characterRoot->Forward();
    // Removing the part of forward along the normal leaves the heading within the slope; where
    // almost nothing is left to normalise, forward itself is used.
    const Vec3 alongGround = forward - ground->normal * glm::dot(forward, ground->normal);
    const Vec3 facing = LengthSquared(alongGround) < 0.001f ? forward : Normalized(alongGround);
    const Vec3 up = glm::mix(kUp, ground->normal, Clamp01(tiltBlend));

    Node& print = pool->Get();
    print.SetPose({ground->point + ground->normal * 0.002f, LookRotation(facing, up)});
    Start(Fade(&print));
}

Routine FootstepSpawner::Fade(Node* print) {
    MeshRenderer& look = *print->Get<MeshRenderer>();
    for (float age = 0; age < lifeTime; age += Time::Delta()) {
        look.fade = 1 - age / lifeTime;
        print->SetPosition(print->Position() - kUp * (sink * Time::Delta() / lifeTime));
        co_await NextFrame();
    }
    pool->Return(*print);
}

}  // namespace fairgrove
