#pragma once

#include "autoplay/Walker.h"
#include "game/foundation/records/Resources.h"

namespace fairgrove {

class Attraction;
class Machine;
class Plot;
struct TaskData;

/// Plays as a sensible player would. It keeps no plan: each errand is chosen from the state of the park, so
/// that play can go on from any save.
class Pilot {
public:
    explicit Pilot(Session& session) : session(session), walker(session) {}

    /// The one most useful thing, which takes some seconds.
    void RunErrand();

private:
    // The chain.
    void WorkOn(const TaskData& task);
    bool WorkOnPlot(const TaskData& task);
    bool WorkOnMachine(const TaskData& task);
    void Demolish(const Plot& plot);
    /// Fetches what the zone still asks for, or pays when nothing is missing.
    void Fund(const Node* zone);

    // Supplies.
    void Obtain(ResourceType type, int amount);
    void Gather(ResourceType type);
    void Produce(Machine& machine, int units);
    void Earn();
    void Serve(const Attraction& attraction);

    // Whatever is worth doing on the side. Each returns whether it did anything.
    bool HireOperator();
    bool BuyUpgrade();
    bool ClaimMissions();
    bool TakeOffers();
    bool WelcomeVip();

    /// Looks at an open window for a moment, without closing it.
    void Browse(const std::string& window);
    void StandIn(const Node* zone, double seconds, const Walker::Condition& enough = {});
    void Intend(std::string errand) { session.errand = std::move(errand); }

    Session& session;
    Walker walker;
    double nextMissions = 0, nextOffers = 0, nextVip = 0;
};

}  // namespace fairgrove
