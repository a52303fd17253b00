#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Animator.h"

namespace fairgrove {

/// Plays one named clip at a time on the nodes below its own, and leaves them in its last pose.
class ClipPlayer : public Animator {
public:
    ClipPlayer() { AddState({}, Clip(0, Clip::Wrap::Once)); }

    /// The first clip added is the default.
    void AddClip(const std::string& name, Clip clip) {
        if (defaultClip.empty()) defaultClip = name;
        AddState(name, std::move(clip));
    }
    bool HasClip(std::string_view name) const { return !name.empty() && HasState(name); }
    /// Empty when there are no clips.
    const std::string& DefaultClip() const { return defaultClip; }

    /// From time 0.
    void Play(std::string_view name) { CrossFade(name, 0); }
    bool IsPlaying() const { return !IsFinished(); }

private:
    std::string defaultClip;
};

}  // namespace fairgrove
