/*
 * Write formats a line once, hands the text to a spdlog logger and then raises onLine with the
 * same text. The logger and its switch share one App-local Output, which starts with a stderr sink
 * alone; Open adds a file sink beside it, so earlier lines are not in the file. The sinks are
 * spdlog's unsynchronised kind, so two threads must not log at once.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/core/AppLocal.h"

namespace fairgrove {
namespace {

// 2 << 20 is 2,097,152 bytes, so the current file and two old ones take about 6 MiB together.
constexpr std::size_t kFileBytes = 2 << 20;
constexpr std::size_t kOldFiles = 2;

struct Output {
    Output() {
        auto console = std::make_shared<spdlog::sinks::stderr_sink_st>();
        console->set_level(spdlog::level::warn);
        console->set_pattern("%l: %v");
        logger.sinks().push_back(console);
        logger.flush_on(spdlog::level::warn);
        // A full disk is reported by the store; a complaint for every lost line would drown that.
        logger.set_error_handler([](const std::string&) {});
    }

    spdlog::logger logger{"fairgrove"};
    bool enabled = true;
};

spdlog::level::level_enum ToSpdlog(Log::Level level) {
    switch (level) {
        case Log::Level::Warning: return spdlog::level::warn;
        case Log::Level::Error: return spdlog::level::err;
        default: return spdlog::level::info;
    }
}

}  // namespace

void Log::SetEnabled(bool enabled) { AppLocal<Output>().enabled = enabled; }

void Log::Open(const std::filesystem::path& file) {
    try {
        auto sink =
            std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kFileBytes, kOldFiles);
        sink->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
        AppLocal<Output>().logger.sinks().push_back(sink);
    } catch (const spdlog::spdlog_ex& failure) {
        // The throw comes before push_back, so this line can still go to stderr and play goes on
        // without a file.
        Warning("The log file cannot be written: {}", failure.what());
    }
}

void Log::Flush() { AppLocal<Output>().logger.flush(); }

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
    Output& output = AppLocal<Output>();
    if (!output.enabled) return;
    fmt::memory_buffer buffer;
    fmt::vformat_to(fmt::appender(buffer), format, args);
    output.logger.log(ToSpdlog(level), spdlog::string_view_t(buffer.data(), buffer.size()));
    // The view points into the local buffer, so a listener that keeps the text must copy it.
    onLine.Raise(level, {buffer.data(), buffer.size()});
}

}  // namespace fairgrove
