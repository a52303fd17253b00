#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace fairgrove {

class IQueueProvider;
class VisitorAgent;

/// Hands each admitted visitor to the line of a ride, a stall or an arcade machine.
class VisitorManager : public Component {
public:
    int rideProbability = 70;  ///< The percent chance that rides are tried before stalls.
    int arcadeEveryN = 3;      ///< Every so many visitors try the arcade first.
    float retryInterval = 1;   ///< Seconds.
    /// Where those whom no line can take yet stand, clear of the gates.
    std::vector<Node*> waitingSpots;

    /// A visitor for whom there is no room waits, and is offered again until there is.
    void AssignVisitorToRide(VisitorAgent& visitor);
    /// Offers the visitor to each provider in turn, from `cursor` on, and moves the cursor along.
    static bool TryAssignRoundRobin(VisitorAgent& visitor, const std::vector<IQueueProvider*>& providers,
                                    std::size_t& cursor);

private:
    struct Waiter {
        Ref<VisitorAgent> visitor;
        const Node* spot;
    };

    void OnStart() override;
    bool TryAssign(VisitorAgent& visitor, bool arcadeFirst);
    void SendToWait(VisitorAgent& visitor);
    void RetryWaiting();

    std::size_t _rideStart = 0, _stallStart = 0, _machineStart = 0;
    int _assignCounter = 0;
    std::vector<Waiter> waiting;  ///< The longest waiting first.
};

}  // namespace fairgrove
