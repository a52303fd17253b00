#include "services/local/ReportFile.h"

#include <fmt/format.h>
#include <fstream>

#include "engine/core/WallClock.h"
#include "engine/scene/App.h"

namespace fairgrove {

void ReportFile::Write(std::string_view kind, std::string_view json) {
    constexpr std::uintmax_t kMaxBytes = 256 << 10;
    onReport.Raise(kind, json);
    const std::filesystem::path& folder = App::Current().DataFolder();
    if (folder.empty()) return;

    // Reports are not worth troubling the player over, so failures go unremarked.
    std::error_code failure;
    const std::filesystem::path file = folder / "reports.jsonl";
    if (file_size(file, failure) > kMaxBytes && !failure) rename(file, folder / "reports.1.jsonl", failure);
    std::ofstream(file, std::ios::app)
        << fmt::format(R"({{"time":{},"{}":{}}})", WallClock::NowUnix(), kind, json) << '\n';
}

}  // namespace fairgrove
