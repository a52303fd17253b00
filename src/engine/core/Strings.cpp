/*
 * Text helpers without state of their own, for reading settings-like text and for writing numbers
 * and class names. Trim returns a view into its argument, which must therefore outlive the result,
 * while Split copies its trimmed pieces into strings.
 */
#include "engine/core/Strings.h"

#include <cxxabi.h>
#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <memory>

namespace fairgrove {
namespace {

// tolower is undefined for negative values other than EOF, which a plain char can hold, hence the
// cast to unsigned.
char Lower(char letter) { return static_cast<char>(std::tolower(static_cast<unsigned char>(letter))); }

std::string InUnits(std::int64_t value, float unit, char letter) {
    // Working in whole tenths rounds once and makes a zero decimal easy to drop: 1,500 in
    // thousands is 15 tenths, "1.5k", and 2,000 is 20 tenths, "2k".
    const long long tenths = std::llround(static_cast<float>(value) / unit * 10.0f);
    if (tenths % 10 == 0) return fmt::format("{}{}", tenths / 10, letter);
    return fmt::format("{}.{}{}", tenths / 10, tenths % 10, letter);
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without the min, a missing separator would leave `end` at npos, and end + 1 would wrap
        // to 0 and start the loop again.
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        const std::string_view piece = Trim(text.substr(start, end - start));
        if (!piece.empty()) pieces.emplace_back(piece);
        start = end + 1;
    }
    return pieces;
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The second test rejects trailing text: "12a" stops at the "a". Blanks and a leading plus
    // sign are refused too, so callers trim first.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::string WithThousands(std::int64_t value) { return fmt::format("{}", fmt::group_digits(value)); }

std::string Abbreviated(std::int64_t value, char thousand) {
    // Negative numbers fail all three tests and are written in full, so InUnits gets positive
    // values only.
    if (value > 999'999'999) return InUnits(value, 1e9f, 'B');
    if (value > 999'999) return InUnits(value, 1e6f, 'M');
    return value > 999 ? InUnits(value, 1e3f, thousand) : std::to_string(value);
}

std::string ClassName(const std::type_info& type) {
    // The demangled text comes from malloc, so it must go back through free. On failure the
    // pointer is null and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = full ? full.get() : type.name();
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace fairgrove
