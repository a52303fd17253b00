/*
 * Lays units out in a grid, layer upon layer, and counts those beyond its capacity as a number
 * beside it. A unit destroyed elsewhere keeps its place and still counts until Compact or TakeAll
 * drops it.
 */
#include "game/gathering/converters/OutputTable.h"

#include "engine/ui/Text.h"

namespace fairgrove {

// With the default 2 by 2 grid of 3 layers, adding 15 to an empty table places 12 and overflows 3.
void OutputTable::Add(int units, const Template& unit) {
    constexpr float kUnitScale = 0.7f;
    for (; units > 0 && Stacked() < Capacity() && outputOrigin && unit; --units) {
        Node& node = outputOrigin->Instantiate(unit);
        node.SetLocalPosition(CellOf(Stacked())).SetLocalScale(kUnitScale);
        stack.push_back(&node);
    }
    if (units > 0) SetOverflow(SaturatingAdd(overflow, units));
}

int OutputTable::TakeAll() {
    // Counted before the loop empties the stack.
    const int count = Count();
    for (; !stack.empty(); stack.pop_back()) {
        if (!stack.back()) continue;
        stack.back()->SetActive(false);
        stack.back()->Destroy();
    }
    SetOverflow(0);
    return count;
}

void OutputTable::Compact() {
    std::erase_if(stack, [](const Ref<Node>& unit) { return !unit; });
    for (int i = 0; i < Stacked(); ++i) stack[i]->SetLocalPosition(CellOf(i));
}

// With the defaults, index 5 is the second cell of the second layer: column 1, row 0, at (0.3,
// 0.2, 0).
Vec3 OutputTable::CellOf(int index) const {
    const int columns = std::max(1, gridCols), inLayer = index % PerLayer();
    return Vec3(inLayer % columns, index / PerLayer(), inLayer / columns) *
           Vec3(cellSize.x, layerHeight, cellSize.y);
}

void OutputTable::SetOverflow(int count) {
    overflow = count;
    if (!overflowText) return;
    overflowText->text = "x" + std::to_string(count);
    overflowText->GetNode().SetActive(count > 0);
}

}  // namespace fairgrove
