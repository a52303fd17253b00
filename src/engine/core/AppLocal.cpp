#include "engine/core/AppLocal.h"

#include <vector>

namespace fairgrove {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void AtAppEnd(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void RunAppEndResets() {
    // A reset may touch another AppLocal and so add to the list.
    while (!Resets().empty()) {
        const auto reset = std::move(Resets().back());
        Resets().pop_back();
        reset();
    }
}

}  // namespace fairgrove
