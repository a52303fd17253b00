/*
 * Reads the time from the system clock or from a simulated origin plus Time::RealNow, and converts
 * between Unix seconds, calendar dates and ISO text. NowUnix and Today both go through Now, so
 * they follow a simulation too. Local conversions depend on the process-wide TZ variable, which
 * SetTimeZone changes and puts back when the App ends.
 */
#include "engine/core/WallClock.h"

#include <fmt/chrono.h>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "engine/core/AppLocal.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"

namespace fairgrove {
namespace {

using namespace std::chrono;

/// What a simulated clock read when the App began.
AppStatic<std::optional<double>> simulatedOrigin;

std::tm Calendar(std::int64_t time, WallClock::Zone zone) {
    const std::time_t seconds = time;
    std::tm parts{};
    zone == WallClock::Zone::Utc ? gmtime_r(&seconds, &parts) : localtime_r(&seconds, &parts);
    return parts;
}

void ApplyTimeZone(const std::optional<std::string>& zone) {
    zone ? setenv("TZ", zone->c_str(), 1) : unsetenv("TZ");
    // localtime_r need not look at TZ again by itself, so the change is announced here.
    tzset();
}

/// Moves `cursor` past a match of `format`, if there is one.
bool Take(const char*& cursor, const char* format, std::tm& parts) {
    // strptime may fill some fields before it fails; the copy keeps a failed attempt out of
    // `parts`.
    std::tm read = parts;
    const char* end = strptime(cursor, format, &read);
    if (!end) return false;
    parts = read;
    cursor = end;
    return true;
}

/// Moves `cursor` past a decimal point and the digits after it, if there is one.
double TakeFraction(const char*& cursor) {
    double fraction = 0;
    if (*cursor != '.') return fraction;
    const char* end = cursor + 1 + std::strspn(cursor + 1, "0123456789");
    // Parsing starts at the point, so ".25" gives 0.25. A point without digits leaves the fraction
    // at 0 and is still passed over.
    std::from_chars(cursor, end, fraction);
    cursor = end;
    return fraction;
}

}  // namespace

double WallClock::Now() {
    if (*simulatedOrigin) return **simulatedOrigin + Time::RealNow();
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// A plain cast would round towards zero, so half a second before 1970 would give 0 instead of -1.
std::int64_t WallClock::NowUnix() { return static_cast<std::int64_t>(std::floor(Now())); }

WallClock::Date WallClock::Today(Zone zone) {
    const std::tm parts = Calendar(NowUnix(), zone);
    return year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
}

std::int64_t WallClock::Midnight(Date date, Zone zone) {
    std::tm parts{};
    parts.tm_year = static_cast<int>(date.year()) - 1900;
    parts.tm_mon = static_cast<unsigned>(date.month()) - 1;
    parts.tm_mday = static_cast<unsigned>(date.day());
    // -1 makes mktime work out whether daylight saving applies on that date.
    parts.tm_isdst = -1;
    return zone == Zone::Utc ? timegm(&parts) : std::mktime(&parts);
}

std::string WallClock::DayKey(Date date) {
    return fmt::format("{:04}{:02}{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

std::string WallClock::ToIso(double time) {
    const double whole = std::floor(time);
    // The fraction is cut, not rounded, so it cannot grow to an eighth digit: half a second is
    // written as 5000000.
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:07}Z", Calendar(static_cast<std::int64_t>(whole), Zone::Utc),
                       static_cast<int>((time - whole) * 1e7));
}

std::optional<double> WallClock::ParseIso(std::string_view text, Zone unnamed) {
    const std::string trimmed(Trim(text));
    const char* cursor = trimmed.c_str();
    std::tm parts{};
    if (!Take(cursor, "%Y-%m-%d", parts)) return std::nullopt;
    // strptime accepts day 30 in any month; without this check, 30 February would roll over into
    // March.
    if (!(year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday).ok()) return std::nullopt;

    if (Take(cursor, "T%H:%M", parts) || Take(cursor, " %H:%M", parts)) Take(cursor, ":%S", parts);
    const double fraction = TakeFraction(cursor);
    const bool hasOffset = Take(cursor, "%z", parts);
    if (*cursor != '\0') return std::nullopt;
    parts.tm_isdst = -1;
    if (!hasOffset && unnamed == Zone::Local) return std::mktime(&parts) + fraction;
    // Read the offset before timegm, which overwrites the field. For 09:30+02:00 it is 7,200
    // seconds, so 09:30 taken as UTC becomes 07:30. Without an offset it is still 0.
    const long offset = parts.tm_gmtoff;
    return timegm(&parts) - offset + fraction;
}

// Set to 1,000 when RealNow is 5, the origin is 995, and at RealNow 8 the clock reads 1,003.
void WallClock::Simulate(double now) { *simulatedOrigin = now - Time::RealNow(); }

void WallClock::SetTimeZone(const std::string& zone) {
    const char* before = std::getenv("TZ");
    // The old value is copied now, since setenv may invalidate the pointer. An unset TZ is kept as
    // nullopt so that it is unset again, not left empty.
    AtAppEnd([zone = before ? std::optional<std::string>(before) : std::nullopt] { ApplyTimeZone(zone); });
    ApplyTimeZone(zone);
}

}  // namespace fairgrove
