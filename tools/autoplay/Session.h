#pragma once

#include <map>
#include <optional>
#include <set>

#include "autoplay/Options.h"
#include "engine/scene/App.h"
#include "host/Snapshot.h"

namespace fairgrove {

class LocalAds;
class VisitorAgent;

/// The running game on a simulated clock, and the record of how far it has come.
class Session : public Object {
public:
    static constexpr double kFrame = 1.0 / 30;

    /// Leaves whatever was being done: everything that it pointed to is gone.
    struct Rebooted {};
    /// Ends the play.
    struct Over {
        bool succeeded;
        std::string why;
    };

    explicit Session(const Options& options);

    /// Runs a frame. Throws Rebooted when a restart was due, and Over when the run has ended.
    void Step();
    /// Seconds played, over all restarts.
    double Now() const { return played; }
    /// Starts the current task's time afresh.
    void ForgiveDelay() { taskSince = played; }
    /// With --shots, takes a picture the first time that `subject` comes up.
    void Shoot(const std::string& subject);
    /// Quits the game and prints the figures as one line of JSON.
    void Report(double wallSeconds);

    static LocalAds& Ads();

    const Options options;
    std::string errand;  ///< What is being tried, for the message when it leads nowhere.

private:
    struct Standstill {
        Vec3 place;
        double since;
    };

    void Boot(double wallClock);
    void NoteProgress();
    void TakeCensus();
    void NoteFootprint();
    void CheckForEnd() const;

    std::optional<App> app;
    std::optional<Snapshot> camera;
    std::set<std::string> pictured;
    std::map<const VisitorAgent*, Standstill> visitors;
    std::string task;  ///< The first that is not done; empty after the last.
    double played = 0, bootedAt = 0, taskSince = 0, longestTask = 0, nextCensus = 0;
    int tasksDone = 0, errors = 0, hours = 0;
};

}  // namespace fairgrove
