#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace fairgrove {

/// Icons on a screen canvas that scatter from a source and then home in on a target, on unscaled time.
class ParticleImage : public Component {
public:
    Ref<Node> emitterSource;  ///< In the world or on a canvas.
    Ref<Node> attractorTarget;
    Sprite sprite;
    Color color;
    int burstCount = 0;     ///< Emitted at once by Play.
    float rate = 0;         ///< Particles a second, for `duration` after Play.
    float duration = 0.5f;  ///< Seconds.
    float lifetime = 0.8f;  ///< Seconds from the source to the target.
    float size = 70;        ///< Canvas units.
    float scatter = 140;    ///< How far they spread before they turn for the target.

    void Play();
    /// Stops emitting; live particles fly on.
    void Stop() { emitLeft = 0; }
    void Clear() { particles.clear(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    bool IsEmitting() const { return emitLeft > 0; }

private:
    friend class UiPainter;

    struct Particle {
        Vec2 spread;  ///< Within the unit circle.
        float pace;   ///< Lifetimes differ a little, so that a burst arrives as a stream.
        float progress = 0;
    };

    void OnUpdate() override;
    void OnDisable() override { Clear(); }
    void Emit();
    /// In pixels. Where the source was last seen once it is gone, so that its icons still arrive.
    Vec2 SourcePoint() const;

    std::vector<Particle> particles;
    float emitLeft = 0;
    float owed = 0;
    mutable Vec2 lastSourcePoint{0};
};

}  // namespace fairgrove
