#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/attractions/stalls/ISallMotion.h"

namespace fairgrove {

class StallController;

/// What the stalls' hand-overs share.
class StallHandover : public Component, public ISallMotion {
public:
    StallController* controller = nullptr;
    float standIdleDelay = 0.8f;  ///< Seconds that a visitor stands at a point before he gets something.

    void SetVisitor(VisitorAgent* visitor) override;
    void Stop() override;

protected:
    /// The entry for the stall's level, or the nearest that `props` has. Null when it has none.
    Node* ForLevel(const std::vector<Node*>& props) const;
    /// Sends the visitor out of the park with his upper body in `pose`.
    static void SendAway(VisitorAgent& visitor, std::string_view pose);
    /// These two do nothing to a visitor without an animator.
    static void SetTrigger(VisitorAgent& visitor, std::string_view trigger);
    static void ResetTrigger(VisitorAgent& visitor, std::string_view trigger);

    Ref<VisitorAgent> visitorAgent;
    Action OnStallAnimComplete;
};

}  // namespace fairgrove
