/*
 * Pins down how values turn into text and back, for JSON, numbers, colours and ISO times, along
 * with rounding and rectangle overlap. The two structs serve the JSON tests: their defaults differ
 * from zero and empty, so a field that was kept can be told from one that was reset.
 */
#include <gmock/gmock.h>

#include "engine/core/Color.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "engine/scene/App.h"

namespace fairgrove {
namespace {

struct Inner {
    // Written to JSON as its number, so the default B appears as 1.
    enum class Kind { A, B } kind = Kind::B;
    float share = 0.35f;

    JSON_FIELDS(kind, share)
};

struct Outer {
    int Zed = 4;
    std::string text = "a\"b";
    std::vector<Inner> list{{}};

    JSON_FIELDS(Zed, text, list)
};

TEST(Json, WritesFieldsInOrderAndKeepsWhatATextLacks) {
    const std::string json = R"({"Zed":4,"text":"a\"b","list":[{"kind":1,"share":0.35}]})";
    EXPECT_EQ(ToJson(Outer()), json);
    // An unknown key is skipped, and a null or a missing key leaves the field's default, so the
    // result writes the same text as a fresh Outer.
    EXPECT_EQ(ToJson(FromJson<Outer>(R"({"unknown":[1],"text":null})")), json);
    // A list that is present replaces the default one, even when it is empty.
    EXPECT_THAT(FromJson<Outer>(R"({"list":[]})").list, testing::IsEmpty());
}

TEST(Json, RefusesWhatItCannotHold) {
    // Besides wrong types and cut-off text, these cover limits: 2147483648 is one past the largest
    // int, 1e999 exceeds a double, and 1e60 fits a double but not a float. The byte 0xff is never
    // valid UTF-8. The deep nesting sits under an unknown key, so skipped values must be refused
    // as well, without exhausting the stack.
    const std::vector<std::string> texts{"",
                                         "null",
                                         "[]",
                                         R"({"Zed":)",
                                         R"({"Zed":"4"})",
                                         R"({"Zed":2147483648})",
                                         R"({"Zed":1e999})",
                                         R"({"list":{}})",
                                         R"({"list":[7]})",
                                         R"({"list":[{"share":1e60}]})",
                                         "{\"text\":\"\xff\"}",
                                         R"({"x":)" + std::string(200'000, '[')};
    for (const std::string& text : texts)
        EXPECT_THROW(FromJson<Outer>(text), JsonError) << text.substr(0, 40);
}

TEST(Formats, ShortNumbers) {
    // The unit is chosen before rounding, so 999,999 becomes 1000k and not 1M.
    const std::pair<std::int64_t, const char*> cases[] = {{999, "999"},        {1000, "1k"},
                                                          {1500, "1.5k"},      {999'999, "1000k"},
                                                          {2'500'000, "2.5M"}, {2'147'483'647, "2.1B"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(Abbreviated(value, 'k'), text);
    EXPECT_EQ(WithThousands(1'234'567), "1,234,567");
}

TEST(Formats, RoundingGoesToEvenAndSaturates) {
    // Halves go to the even neighbour, so 12.5 goes down and 37.5 goes up. Values beyond int stop
    // at its limit, and NaN gives 0.
    EXPECT_EQ(RoundToInt(12.5), 12);
    EXPECT_EQ(RoundToInt(37.5), 38);
    EXPECT_EQ(RoundToInt(-1e30), INT_MIN);
    EXPECT_EQ(RoundToInt(NAN), 0);
}

TEST(Formats, RectanglesOverlapOnlyWhereTheyShareArea) {
    const Rect box{{0, 0}, {10, 10}};
    const struct {
        Rect other;
        bool inX, inY;
    } cases[] = {
        {{{5, 5}, {15, 15}}, true, true},    // a corner over the other's
        {{{2, 2}, {8, 8}}, true, true},      // wholly inside
        {{{10, 0}, {20, 10}}, false, true},  // touching at the right edge
        {{{0, -10}, {10, 0}}, true, false},  // touching at the bottom edge
        {{{20, 2}, {30, 8}}, false, true},   // beside, at the same height
        {{{2, 20}, {8, 30}}, true, false},   // above, across the same width
        {{{20, 20}, {30, 30}}, false, false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(box.OverlapsInX(each.other), each.inX) << each.other.min.x << "," << each.other.min.y;
        EXPECT_EQ(box.OverlapsInY(each.other), each.inY) << each.other.min.x << "," << each.other.min.y;
        // Sharing a range on one axis is not enough: the box beside this one overlaps in y only.
        EXPECT_EQ(box.Overlaps(each.other), each.inX && each.inY)
            << each.other.min.x << "," << each.other.min.y;
        EXPECT_EQ(each.other.Overlaps(box), box.Overlaps(each.other));
    }
}

TEST(Formats, Colours) {
    // The first pair of digits fills the first component, FF becoming 1. Eight digits after the
    // hash are accepted, while a missing hash, four digits or a non-hex digit are refused.
    EXPECT_EQ(Color::Parse("#FF000000"), (Color{1, 0, 0, 0}));
    for (const char* text : {"", "FF0000", "#FF00", "#GG0000"}) EXPECT_FALSE(Color::Parse(text)) << text;
}

TEST(Formats, IsoTimes) {
    const App app;
    WallClock::SetTimeZone("Europe/Berlin");
    // 86400 seconds is one day after the epoch, and the fraction is written with seven digits.
    EXPECT_EQ(WallClock::ToIso(86400.5), "1970-01-02T00:00:00.5000000Z");
    EXPECT_EQ(WallClock::ParseIso("1970-01-02T00:00:00.5000000Z"), 86400.5);
    EXPECT_EQ(WallClock::ParseIso("1970-01-02T02:00:00+02:00"), 86400);
    // A text without an offset is read in the zone set above. Berlin was an hour ahead of UTC on
    // that date, so its midnight comes 3600 seconds earlier.
    EXPECT_EQ(WallClock::ParseIso("1970-01-02", WallClock::Zone::Local), 86400 - 3600);
    // A well-formed text is still refused when its day or hour does not exist.
    for (const char* text : {"", "soon", "2026-02-30", "2026-01-01T25:00"})
        EXPECT_FALSE(WallClock::ParseIso(text)) << text;
}

}  // namespace
}  // namespace fairgrove
