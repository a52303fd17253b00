#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace fairgrove {

class Text;

/// A machine's uncollected output: a stack of objects, and a count of what did not fit on it.
class OutputTable {
public:
    Node* outputOrigin = nullptr;  ///< The first cell. Columns run along its X and rows along its Z.
    Vec2 cellSize{0.3f, 0.3f};
    int gridCols = 2;
    int gridRows = 2;
    float layerHeight = 0.2f;
    int maxLayers = 3;
    Text* overflowText = nullptr;

    int Capacity() const { return PerLayer() * std::max(1, maxLayers); }
    int Stacked() const { return static_cast<int>(stack.size()); }
    /// Stacked and overflowing together.
    int Count() const { return SaturatingAdd(Stacked(), overflow); }

    /// Without an origin or a template everything overflows. The cost does not grow with `units`.
    void Add(int units, const Template& unit);
    /// Returns how many units there were.
    int TakeAll();
    /// Forgets the units that something else has destroyed, and closes the gaps that they left.
    void Compact();

private:
    int PerLayer() const { return std::max(1, gridCols) * std::max(1, gridRows); }
    Vec3 CellOf(int index) const;
    void SetOverflow(int count);

    std::vector<Ref<Node>> stack;  ///< Bottom first.
    int overflow = 0;
};

}  // namespace fairgrove
