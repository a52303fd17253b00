#include "services/local/ReportFile.h"

#include <fmt/format.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include "engine/core/AppLocal.h"
#include "engine/core/WallClock.h"
#include "engine/scene/App.h"

namespace fairgrove {
namespace {

constexpr std::size_t kMaxBytes = 256 << 10;

/// The running App's `reports.jsonl`, with one older file beside it.
struct Reports {
    std::unique_ptr<spdlog::sinks::rotating_file_sink_st> file;
};

}  // namespace

void ReportFile::Write(std::string_view kind, std::string_view json) {
    onReport.Raise(kind, json);
    const std::filesystem::path& folder = App::Current().DataFolder();
    if (folder.empty()) return;

    // Reports are not worth troubling the player over, so failures go unremarked.
    try {
        Reports& reports = AppLocal<Reports>();
        if (!reports.file) {
            reports.file = std::make_unique<spdlog::sinks::rotating_file_sink_st>(
                (folder / "reports.jsonl").string(), kMaxBytes, 1);
            reports.file->set_pattern("%v");
        }
        const std::string line = fmt::format(R"({{"time":{},"{}":{}}})", WallClock::NowUnix(), kind, json);
        reports.file->log(spdlog::details::log_msg("", spdlog::level::info, line));
        reports.file->flush();
    } catch (const spdlog::spdlog_ex&) {
    }
}

}  // namespace fairgrove
