/*
 * Plays the game unattended from the command line until a Session::Over is thrown, then prints the
 * reason and a report. That exception is the only normal way out of Play, whose last loop has no
 * end. The exit code is 0 for success, 1 for failure and 2 for bad options.
 */
#include <fmt/format.h>

#include <chrono>

#include "autoplay/Monkey.h"
#include "autoplay/Pilot.h"
#include "support/TempFolder.h"

namespace fairgrove {
namespace {

constexpr double kMonkeySeconds = 10 * 60;

/// Repeats `act` over any restarts, with a new actor after each, until that time of play.
template <class Actor>
void Repeat(Session& session, void (Actor::*act)(), double until) {
    while (session.Now() < until) {
        try {
            // The actor lives inside the try, so a Rebooted destroys it before a new one is made.
            // The limit is a point in time, so restarts don't extend it, but an act under way may
            // overrun it.
            for (Actor actor(session); session.Now() < until;) (actor.*act)();
        } catch (const Session::Rebooted&) {
        }
    }
}

Session::Over Play(Session& session) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    try {
        if (session.options.monkey) {
            // Each burst finds the park a little further on.
            for (int burst = 0; burst < 10; ++burst) {
                // Each round is 600 / 10 = 60 s of Monkey and then 600 / 2 = 300 s of Pilot, so
                // ten rounds take about an hour of play.
                Repeat(session, &Monkey::Act, session.Now() + kMonkeySeconds / 10);
                Monkey::TidyUp();
                session.ForgiveDelay();
                Repeat(session, &Pilot::RunErrand, session.Now() + kMonkeySeconds / 2);
            }
        }
        for (;;) Repeat(session, &Pilot::RunErrand, kNever);
    } catch (const Session::Over& over) {
        return over;
    }
}

bool Run(const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    Session session(options);
    const Session::Over over = Play(session);
    fmt::print("{}\n", over.why);
    session.Report(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return over.succeeded;
}

}  // namespace
}  // namespace fairgrove

int main(int argc, char** argv) {
    using namespace fairgrove;
    auto options = Options::Parse({argv + 1, argv + argc});
    if (!options) {
        fmt::print(stderr, "{}", Options::kUsage);
        return 2;
    }
    try {
        // Declared outside the if so that the folder object outlives Run.
        std::optional<TempFolder> scratch;
        if (options->data.empty()) options->data = scratch.emplace().path;
        return Run(*options) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
