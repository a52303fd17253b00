#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

namespace fairgrove {

/// Plays one named clip at a time on the nodes below its own, and leaves them in its last pose.
class ClipPlayer : public Component {
public:
    /// The first clip added is the default.
    ClipPlayer& AddClip(std::string name, Clip clip);
    bool HasClip(std::string_view name) const;
    /// Empty when there are no clips.
    std::string_view DefaultClip() const;
    /// Raised as the playing clip passes a marker of that name.
    Event<>& On(std::string_view event);

    /// From time 0.
    void Play(std::string_view name);
    bool IsPlaying() const;
};

}  // namespace fairgrove
