/*
 * Subscribes to the log on construction and copies each line at or above the chosen level for a
 * test to search.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace fairgrove {

/// Keeps the lines that are logged while it lives.
class LogCapture : public Object {
public:
    explicit LogCapture(Log::Level lowest = Log::Level::Info) {
        Log::onLine.Add(this, [this, lowest](Log::Level level, std::string_view line) {
            if (level >= lowest) lines.emplace_back(line);
        });
    }

    // Counts lines, not matches: a line with `part` in it twice adds one.
    int Count(std::string_view part) const {
        return static_cast<int>(std::ranges::count_if(
            lines, [part](const std::string& line) { return line.find(part) != line.npos; }));
    }

    std::vector<std::string> lines;
};

}  // namespace fairgrove
