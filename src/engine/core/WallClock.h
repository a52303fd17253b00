#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fairgrove {

/// The calendar clock: the machine's, or a simulated one that runs with the frames.
/// Times are Unix seconds (UTC).
class WallClock {
public:
    enum class Zone { Utc, Local };
    using Date = std::chrono::year_month_day;

    static double Now();
    static std::int64_t NowUnix();
    static Date Today(Zone zone);
    /// When `date` begins in `zone`, with that night's daylight-saving offset.
    static std::int64_t Midnight(Date date, Zone zone);

    /// "yyyyMMdd".
    static std::string DayKey(Date date);
    /// "2026-01-31T09:30:00.0000000Z".
    static std::string ToIso(double time);
    /// Reads an ISO-8601 date, with or without a time, fraction and offset. Without an offset it is in
    /// `unnamed`.
    static std::optional<double> ParseIso(std::string_view text, Zone unnamed = Zone::Utc);

    /// From now on the clock reads `now` plus the real time of the frames since. Call again to jump.
    static void Simulate(double now);
    /// Overrides the machine's zone until the App ends. Takes a TZ text, such as "Europe/Berlin".
    static void SetTimeZone(const std::string& zone);
};

}  // namespace fairgrove
