#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace fairgrove {

std::string_view Trim(std::string_view text);
inline bool IsBlank(std::string_view text) { return Trim(text).empty(); }
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// The trimmed pieces between any of `separators`, without the empty ones.
std::vector<std::string> Split(std::string_view text, std::string_view separators);
/// Nothing unless the whole text is a number that fits.
std::optional<std::int64_t> ParseInt64(std::string_view text);

/// "1,234,567".
std::string WithThousands(std::int64_t value);
/// "999", "1.5k", "2M", "1.2B": at most one decimal, with `thousand` as the first letter.
std::string Abbreviated(std::int64_t value, char thousand);
/// The name of a class, without its namespace.
std::string ClassName(const std::type_info& type);
/// "True" or "False", as log lines spell them.
inline std::string_view TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace fairgrove
