#pragma once

namespace fairgrove {

/// Flags for what a node holds and for what a gatherer may take.
enum class CollectibleKind { All = -1, None = 0, Wood = 1, Metal = 2, Electronics = 4, NutsAndBolts = 8 };

constexpr bool Allows(CollectibleKind allowed, CollectibleKind kind) {
    return allowed == CollectibleKind::All || (static_cast<int>(allowed) & static_cast<int>(kind)) != 0;
}

}  // namespace fairgrove
