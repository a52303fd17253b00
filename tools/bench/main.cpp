// Measures the full park from every place where the player can stand, and prints one line of JSON last.

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>

#include "content/scenes/ParkLayout.h"
#include "game/entrance/gates/TicketQueueManager.h"
#include "game/entrance/visitors/VisitorAgent.h"
#include "host/Snapshot.h"
#include "support/FullPark.h"
#include "support/ResidentMemory.h"

namespace fairgrove {
namespace {

constexpr int kTimedFramesAView = 120;
constexpr int kDrawnFramesAView = 3;

// Collects how long pieces of work take, in milliseconds on the clock it was given. The clock
// decides what counts: elapsed time, or the processor time of one thread or of the whole process.
class Timings {
public:
    explicit Timings(clockid_t clock = CLOCK_MONOTONIC) : clock(clock) {}

    void Measure(const Action& work) {
        const double start = Now();
        work();
        milliseconds.push_back(Now() - start);
    }
    // Needs at least one sample and a percent below 100. Of 200 samples, 50 picks index 100 and 99
    // picks index 198. Sorting in place loses the order of measurement, which nothing here uses.
    double Percentile(std::size_t percent) {
        std::ranges::sort(milliseconds);
        return milliseconds[milliseconds.size() * percent / 100];
    }

private:
    double Now() const {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }

    const clockid_t clock;
    std::vector<double> milliseconds;
};

int Visitors() { return static_cast<int>(FindAll<VisitorAgent>().size()); }

/// Up the avenue, at every attraction, and among the gatherers.
std::vector<Vec3> Viewpoints() {
    std::vector<Vec3> points{{4, 0, -4}, {18, 0, 19}, {20, 0, 54}};
    for (float z = layout::kAvenue.min.y + 2; z < layout::kAvenue.max.y; z += 6) points.push_back({0, 0, z});
    for (const layout::Plot& plot : layout::kPlots) points.push_back(plot.center + plot.Local(-1.3f, 2.6f));
    return points;
}

void Tour(FullPark& park, const std::function<void(Vec3)>& atEachView) {
    for (const Vec3 point : Viewpoints()) {
        park.HireGatherers();
        // The player stands there for 1.5 s before the callback, so those frames stay out of the
        // timings.
        park.StandAt(point, 1.5s);
        atEachView(point);
    }
}

void Run() {
    // Gates this quick let visitors in faster than the attractions can serve them, so the lines stay full.
    FullPark park(
        [](ScriptableManager& stores) { stores.ticketCounterSO->ticketCounterData.entrySpeed = 0.1f; });
    TicketQueueManager& gates = *TicketQueueManager::Instance;
    gates.postSpawnEnableDelay = gates.postEnterCompactDelay = 0.1f;
    gates.vipEnabled = false;  // One who is not let in blocks a gate.
    park.Run(5min);

    // Both time the same frames: the outer one by elapsed time, the inner one by the processor
    // time of this thread alone.
    Timings frames, processorTime(CLOCK_THREAD_CPUTIME_ID);
    DrawList list;
    int visitors = Visitors();
    Tour(park, [&](Vec3) {
        // Keeps the lowest count seen at the start or on reaching a view, so the figure reported
        // is one that the park did not fall below at those moments.
        visitors = std::min(visitors, Visitors());
        for (int frame = 0; frame < kTimedFramesAView; ++frame) {
            frames.Measure([&] {
                processorTime.Measure([&] {
                    park.Step();
                    list.Collect();
                });
            });
        }
    });
    // Read before the Snapshot exists, so the figure leaves out what rendering takes.
    const double megabytes = ResidentMegabytes();
    fmt::print("Processor time of a frame, which leaves out waiting: median {:.3f} ms, p99 {:.3f} ms\n",
               processorTime.Percentile(50), processorTime.Percentile(99));

    Snapshot snapshot;
    // The renderer's own threads count too, so this shows whether a slow render was slow or was kept waiting.
    Timings renders, renderProcessorTime(CLOCK_PROCESS_CPUTIME_ID);
    RenderStats busiest;
    Tour(park, [&](Vec3 point) {
        for (int frame = 0; frame < kDrawnFramesAView; ++frame) {
            // The step stays outside the measurement, so only Take is timed.
            park.Step();
            renders.Measure([&] { renderProcessorTime.Measure([&] { snapshot.Take(); }); });
        }
        const auto [drawCalls, triangles] = snapshot.Stats();
        // Each maximum is kept by itself, so the two may come from different views. 100 calls with
        // 9000 triangles and 120 with 8000 give 120 and 9000.
        busiest = {std::max(busiest.drawCalls, drawCalls), std::max(busiest.triangles, triangles)};
        fmt::print("From ({:5.1f}, {:5.1f}): {:3} draw calls, {:6} triangles\n", point.x, point.z, drawCalls,
                   triangles);
    });

    fmt::print("Processor time of a drawn frame, the GL driver's threads included: median {:.1f} ms\n",
               renderProcessorTime.Percentile(50));
    // Doubled braces print as single ones. The frame and render times here are elapsed time, while
    // the lines of text above give processor time.
    fmt::print(R"({{"visitors":{},"frame_ms_median":{:.3f},"frame_ms_p99":{:.3f},"draw_calls":{},)"
               R"("triangles":{},"render_ms_median":{:.1f},"rss_mb":{:.1f}}})"
               "\n",
               visitors, frames.Percentile(50), frames.Percentile(99), busiest.drawCalls, busiest.triangles,
               renders.Percentile(50), megabytes);
}

}  // namespace
}  // namespace fairgrove

int main() {
    try {
        fairgrove::Run();
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
