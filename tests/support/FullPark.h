#pragma once

#include "support/TestPark.h"

namespace fairgrove {

/// The end of the game: every attraction at its last level with its operator, both gates open, every machine
/// unlocked and a full wallet.
class FullPark : public TestPark {
public:
    /// `edit` changes the saved game further.
    explicit FullPark(const std::function<void(ScriptableManager&)>& edit = {});

    /// Sends the gatherers out, unless they are at work already.
    static void HireGatherers();
};

}  // namespace fairgrove
