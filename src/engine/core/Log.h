#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string_view>

#include "engine/core/Event.h"

namespace fairgrove {

/// The engine log: a rotating file beside the save. Warnings and errors also go to stderr.
class Log {
public:
    enum class Level { Info, Warning, Error };

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, const Args&... args) {
        Write(Level::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, const Args&... args) {
        Write(Level::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, const Args&... args) {
        Write(Level::Error, format, fmt::make_format_args(args...));
    }

    /// Until the App ends.
    static void SetEnabled(bool enabled);
    /// Writes to `file` until the App ends.
    static void Open(const std::filesystem::path& file);
    /// Puts what has been written on the disk now, where it would otherwise wait for a warning or the end.
    static void Flush();

    /// Every line written, for tests and tools.
    static inline Event<Level, std::string_view> onLine;

private:
    static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

}  // namespace fairgrove
