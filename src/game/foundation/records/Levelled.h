#pragma once

#include <algorithm>
#include <vector>

namespace fairgrove {

/// The level queries that ride and stall records share. `Record` offers `Levels()` and `LevelIndex()`.
/// A query for a level that does not exist gives null.
template <class Record, class Level>
struct Levelled {
    int MaxLevel() { return static_cast<int>(Self().Levels().size()); }
    bool HasLevels() { return MaxLevel() > 0; }
    bool IsAtMaxLevel() { return HasLevels() && Self().LevelIndex() >= MaxLevel() - 1; }
    bool CanUpgrade() { return HasLevels() && Self().LevelIndex() < MaxLevel() - 1; }
    int CurrentIndex() { return HasLevels() ? std::clamp(Self().LevelIndex(), 0, MaxLevel() - 1) : 0; }

    Level* CurrentLevelData() { return HasLevels() ? &Self().Levels()[CurrentIndex()] : nullptr; }
    Level* NextLevelData() { return CanUpgrade() ? &Self().Levels()[NextIndex()] : nullptr; }
    Level* LastLevelData() { return HasLevels() ? &Self().Levels().back() : nullptr; }

    /// Moves one level up. It neither pays nor saves.
    bool TryUpgrade() {
        if (!CanUpgrade()) return false;
        Self().LevelIndex() = NextIndex();
        return true;
    }

private:
    Record& Self() { return static_cast<Record&>(*this); }
    int NextIndex() { return std::min(CurrentIndex() + 1, MaxLevel() - 1); }
};

}  // namespace fairgrove
