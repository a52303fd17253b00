/*
 * Turns the words of the command line into an Options, giving up at the first that makes no sense.
 * Parse handles the two bare switches itself and passes any other name, with the word after it, to
 * Set, which leaves numbers to Read.
 */
#include "autoplay/Options.h"

#include <charconv>

namespace fairgrove {
namespace {

template <class Number>
bool Read(std::string_view text, Number& number) {
    // The whole text must be used up: "12x" fails, although from_chars reads 12 from it.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end();
}

bool Set(Options& options, std::string_view name, std::string_view value) {
    if (name == "--seed") return Read(value, options.seed);
    if (name == "--restart-every") return Read(value, options.restartEvery) && options.restartEvery > 0;
    if (name == "--minutes") return Read(value, options.minutes) && options.minutes > 0;
    if (name == "--data") return !(options.data = value).empty();
    if (name == "--shots") return !(options.shots = value).empty();
    if (name == "--until") return !(options.until = value).empty();
    return false;
}

}  // namespace

std::optional<Options> Options::Parse(std::span<char* const> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view name = *next++;
        if (name == "--ads") {
            options.ads = true;
        } else if (name == "--monkey") {
            // The end is checked first, as a name in last place has no value to read.
            options.monkey = true;
        } else if (next == arguments.end() || !Set(options, name, *next++)) {
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace fairgrove
