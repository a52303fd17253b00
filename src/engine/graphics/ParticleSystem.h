#pragma once

#include <vector>

#include "engine/graphics/Model.h"
#include "engine/scene/Component.h"

namespace fairgrove {

/// Throws small tumbling meshes from its node into the world, on game time. They shrink away as they age.
/// A Vec2 setting is a range that each particle draws from.
class ParticleSystem : public Component {
public:
    MeshPtr mesh;
    std::vector<Color> colors{kWhite};  ///< Each particle is tinted with one of these.
    int burst = 12;                     ///< Particles thrown by Play.
    float rate = 0;                     ///< Particles a second from Play until Stop.
    bool playOnEnable = false;
    float radius = 0.2f;  ///< Of the ball that they start in.
    float spread = 60;    ///< Degrees away from the node's +Y.
    Vec2 speed{2, 4};
    Vec2 size{0.8f, 1.2f};
    Vec2 lifetime{0.5f, 0.8f};
    float gravity = 9;
    float spin = 360;  ///< At most, in degrees a second. With 0 they point the way they fly.

    void Play();
    /// Live particles fly on.
    void Stop();

private:
    friend class DrawList;

    struct Particle {
        Vec3 position, velocity, spin;
        Color color;
        float size = 1, lifetime = 1, age = 0;

        Mat4 Transform() const;
    };

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void Emit();

    std::vector<Particle> particles;
    bool emitting = false;
    float owed = 0;  ///< The part of a particle that `rate` has built up.
};

}  // namespace fairgrove
