/*
 * Turns loosely written catalogue text into strict JSON and parses it. Cleaned walks the text
 * token by token, dropping comments and quoting a bare price, and then makes sure that the result
 * is an object with `items`. Working by tokens keeps string contents whole, so "//" inside a
 * quoted link is no comment.
 */
#include "game/monetisation/standalone/catalogue/JsonTextAssetCatalogProvider.h"

#include <utility>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace fairgrove {
namespace {

// Repeats until a pass removes nothing, since marks and spaces can be nested: with a byte order
// mark, a space and a zero-width space in front, the first pass takes only the mark and the second
// takes the rest.
std::string_view WithoutInvisibleEnds(std::string_view text) {
    for (std::size_t before = text.npos; std::exchange(before, text.size()) != text.size();) {
        text = Trim(text);
        for (const std::string_view mark : {"\uFEFF", "\u200B"}) {
            if (text.starts_with(mark)) text.remove_prefix(mark.size());
            if (text.ends_with(mark)) text.remove_suffix(mark.size());
        }
    }
    return text;
}

/// The length of the string, comment or single character that `text` starts with.
std::size_t TokenLength(std::string_view text) {
    // A closing sign that is not found makes the token run to the end of the text.
    const auto through = [text](std::size_t found, std::size_t length) {
        return found == text.npos ? text.size() : found + length;
    };
    if (text.starts_with("//")) return through(text.find('\n'), 0);
    if (text.starts_with("/*")) return through(text.find("*/", 2), 2);
    if (!text.starts_with('"')) return 1;
    // A backslash skips the character after it, so an escaped quote does not end the string. The
    // final min covers text that stops inside a string or right after a backslash.
    std::size_t end = 1;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    return std::min(end + 1, text.size());
}

// `before` is the output so far, already free of comments. The test on `after` leaves a negative
// number such as -5 alone.
bool IsBarePrice(std::string_view before, std::string_view after) {
    before = Trim(before);
    after = Trim(after);
    return before.ends_with(':') && Trim(before.substr(0, before.size() - 1)).ends_with("\"priceString\"") &&
           (after.starts_with(',') || after.starts_with('}'));
}

std::string Cleaned(std::string_view rest) {
    std::string json;
    for (rest = WithoutInvisibleEnds(rest); !rest.empty();) {
        const std::string_view token = rest.substr(0, TokenLength(rest));
        rest.remove_prefix(token.size());
        if (token.starts_with("//") || token.starts_with("/*")) continue;
        json += token == "-" && IsBarePrice(json, rest) ? "\"-\"" : token;
    }
    // Text holding only comments ends up here too, and counts as an empty catalogue.
    if (IsBlank(json)) return R"({"items":[]})";
    return Trim(json).starts_with('[') ? R"({"items":)" + json + "}" : json;
}

}  // namespace

ShopCatalog JsonTextAssetCatalogProvider::LoadCatalog() const {
    // A named asset that cannot be read gives an empty catalogue, not `inlineJson`.
    const std::string json = Cleaned(textAsset.empty() ? inlineJson : Assets::Read(textAsset).value_or(""));
    try {
        return FromJson<ShopCatalog>(json);
    } catch (const JsonError& failure) {
        // Shows the cleaned text, so positions may differ from those in the source.
        Log::Error("[Shop] JSON parse failed: {}\nFirst 400 chars:\n{}", failure.what(), json.substr(0, 400));
        return {};
    }
}

}  // namespace fairgrove
