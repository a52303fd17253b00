#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace fairgrove {

/// A seeded generator that gives the same numbers on every machine. The rules draw from `Shared()`;
/// scenery and effects keep one of their own, so that looks never change how a run goes.
class Random {
public:
    explicit Random(std::uint32_t seed = 1) : engine(seed) {}
    static Random& Shared();

    /// 0..1.
    float Value();
    float Range(float min, float max);
    /// From `min` up to, but without, `end`.
    int Int(int min, int end);
    Vec2 InsideUnitCircle();

private:
    std::mt19937 engine;
};

}  // namespace fairgrove
