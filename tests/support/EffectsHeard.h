#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/foundation/sound/SoundManager.h"
#include "support/TestPark.h"

namespace fairgrove {

/// The effect of every voice that can be heard now, by voice, with its key.
inline std::map<std::uint64_t, std::string> EffectVoices() {
    std::vector<Voice> voices;
    CollectVoices(voices);
    std::map<std::uint64_t, std::string> keys;
    for (const Voice& voice : voices) {
        if (voice.loop || voice.paused || voice.gain <= 0 || !SoundManager::Instance) continue;
        const auto& effects = SoundManager::Instance->sfxList;
        const auto effect = std::ranges::find(effects, voice.clip, &SoundManager::SFXEntry::clip);
        keys[voice.id] = effect == effects.end() ? "?" : effect->key;
    }
    return keys;
}

/// The key of every effect that can be heard now, once for each time it is sounding, in key order.
inline std::vector<std::string> EffectsHeard() {
    std::vector<std::string> keys;
    for (const auto& [id, key] : EffectVoices()) keys.push_back(key);
    std::ranges::sort(keys);
    return keys;
}

/// Notes each effect once, when it is first heard, however long it sounds.
class EffectsStarted {
public:
    void Listen() {
        for (const auto& [id, key] : EffectVoices()) {
            if (seen.insert(id).second) keys.push_back(key);
        }
    }
    /// Lets the park run, listening after every frame.
    void Run(TestPark& park, TestPark::Duration time) {
        for (int frames = RoundToInt(time.count() / Time::kFixedDelta); frames > 0; --frames) {
            park.Step();
            Listen();
        }
    }
    int Count(std::string_view key) const { return static_cast<int>(std::ranges::count(keys, key)); }

    std::vector<std::string> keys;  ///< In the order they started.

private:
    std::set<std::uint64_t> seen;
};

}  // namespace fairgrove
