// `--gtest_random_seed=N` tries other damage than the usual.

#include <gmock/gmock.h>

#include <climits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "game/gathering/converters/ConverterSave.h"
#include "recovery/Rummage.h"
#include "support/FullPark.h"

namespace fairgrove {
namespace {

using Json = nlohmann::json;

// Int leaves out its upper bound, so a list of three yields index 0, 1 or 2. `choices` must not be
// empty.
template <class T>
T AnyOf(Random& random, std::initializer_list<T> choices) {
    return std::data(choices)[random.Int(0, static_cast<int>(choices.size()))];
}

int ExtremeInt(Random& random) { return AnyOf(random, {INT_MIN, -1000, -1, 0, 1, 3, 9, 100'000, INT_MAX}); }
// 3e38 is just under the largest float, so a field that narrows it still gets a finite number.
double ExtremeReal(Random& random) { return AnyOf(random, {-3e38, -1.0, 0.0, 1e-30, 1e9, 3e38}); }

std::string ExtremeText(Random& random) {
    return AnyOf(random, {"", "-1", "9223372036854775807", "-9223372036854775808", "9999-12-31T23:59:59Z",
                          "{0} {} %s <color=", "Boat Ride"});
}

void SpoilList(Json& list, Random& random) {
    if (list.empty()) return;
    switch (random.Int(0, 4)) {
        case 0: return list.clear();
        case 1: return list.erase(random.Int(0, static_cast<int>(list.size())));
        case 2: return std::reverse(list.begin(), list.end());
        // One case in four: nine more copies of the first element, so a list of 3 grows to 12.
        default:
            for (int copies = 0; copies < 9; ++copies) list.push_back(Json(list.front()));
    }
}

/// Keeps every type, so that the record still loads and the game has to live with what it says.
void SpoilFields(Json& value, float chance, Random& random) {
    // Parts come before their container, so a list that is then repeated or reversed carries
    // fields that are already spoilt. Objects themselves are only passed through.
    if (value.is_structured()) {
        for (Json& part : value) SpoilFields(part, chance, random);
    }
    if (random.Value() >= chance) return;
    // Each test writes back the kind of value it matched, so no later test changes the same value
    // again.
    if (value.is_array()) SpoilList(value, random);
    if (value.is_boolean()) value = !value.get<bool>();
    if (value.is_number_integer()) value = ExtremeInt(random);
    if (value.is_number_float()) value = ExtremeReal(random);
    if (value.is_string()) value = ExtremeText(random);
}

StoredValue OutOfRange(const StoredValue& value, Random& random) {
    if (std::holds_alternative<std::int64_t>(value)) return std::int64_t{ExtremeInt(random)};
    if (std::holds_alternative<double>(value)) return ExtremeReal(random);
    // With exceptions off, text that is not JSON gives a discarded value, which is no object and
    // so is replaced whole on the next line.
    Json record = Json::parse(std::get<std::string>(value), nullptr, false);
    if (!record.is_object()) return ExtremeText(random);
    // One chance is drawn for the whole record, so some records are barely touched and others are
    // spoilt in almost a third of their values.
    SpoilFields(record, AnyOf(random, {0.02f, 0.1f, 0.3f}), random);
    return record.dump();
}

/// Changes every part of a record but those that say which thing it is, so that the game still uses it.
void Sweep(Json& value, void (*change)(Json&)) {
    static const std::set<std::string> kIdentities{"Id",           "rideID", "stallID",     "rideName",
                                                   "currentState", "level",  "resourceType"};
    if (value.is_structured()) {
        // For a list, items() gives the positions as keys, so its elements are all visited. A key
        // in kIdentities shields everything beneath it as well.
        for (const auto& part : value.items()) {
            if (!kIdentities.contains(part.key())) Sweep(part.value(), change);
        }
    }
    // Runs after the parts, so a list grows by an element that is already changed: Inflate turns
    // [1, 2] into three times INT_MAX.
    change(value);
}

// `change` is a template argument so that each instance is a plain function that fits
// Damage::spoil. Text that is no JSON object is left to OutOfRange.
template <void (*change)(Json&)>
StoredValue Swept(const StoredValue& value, Random& random) {
    const auto* text = std::get_if<std::string>(&value);
    Json record = Json::parse(text ? *text : "", nullptr, false);
    if (!record.is_object()) return OutOfRange(value, random);
    Sweep(record, change);
    return record.dump();
}

// Real numbers become integers here too, as is_number covers both.
void Inflate(Json& value) {
    if (value.is_number()) value = INT_MAX;
    if (value.is_array() && !value.empty()) value.push_back(Json(value.back()));
}

// The check for an empty list matters: size() - 1 would wrap round. [4, 5] ends as [INT_MIN].
void Deflate(Json& value) {
    if (value.is_number()) value = INT_MIN;
    if (value.is_array() && !value.empty()) value.erase(value.size() - 1);
}

// Numbers are cut as text and stored as text, so their type changes too. At least one character
// goes: five leave 0 to 4. The max keeps the range from being empty when the text is.
StoredValue Truncated(const StoredValue& value, Random& random) {
    const std::string text = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    return text.substr(0, random.Int(0, std::max(1, static_cast<int>(text.size()))));
}

StoredValue Mistyped(const StoredValue& value, Random& random) {
    const auto* text = std::get_if<std::string>(&value);
    Json record = Json::parse(text ? *text : "", nullptr, false);
    // Half of the records are replaced whole, and so is whatever is not a record. The rest go on
    // to have about a third of their top-level fields swapped.
    if (!record.is_object() || random.Int(0, 2) == 0)
        return AnyOf<StoredValue>(random, {INT64_MAX, 2.5, "[]", "{}", "null", "true"});
    for (Json& field : record) {
        if (random.Int(0, 3) == 0)
            field = AnyOf(random, {Json(), Json("text"), Json(1e300), Json::array({nullptr})});
    }
    return record.dump();
}

// Gives 1 to 299 bytes of any value, so zeros and broken UTF-8 occur.
StoredValue Noise(const StoredValue&, Random& random) {
    std::string text(random.Int(1, 300), ' ');
    for (char& byte : text) byte = static_cast<char>(random.Int(0, 256));
    return text;
}

struct Damage {
    const char* name;
    StoredValue (*spoil)(const StoredValue&, Random&);
    int rounds;  ///< Each pair of rounds spoils every key once.
};

/// Adds the keys that only some play writes, and work in progress.
void LeaveUnfinishedBusiness() {
    // Needs a running park, since the gatherers' station is looked up in the scene.
    FullPark::HireGatherers();
    ConverterSave::Save({.id = "Metal_To_Electronics",
                         .running = true,
                         .batchTotal = 5,
                         .totalSeconds = 50,
                         .startUnix = ConverterSave::NowUnix(),
                         .waitingOnTable = 2});
    for (const std::string booster : {"speed_boost", "income_boost"}) {
        Prefs::SetInt(booster + "_active", 1);
        Prefs::SetString(booster + "_end_unix", std::to_string(ConverterSave::NowUnix() + 60));
    }
}

class SpoiltValues : public testing::TestWithParam<Damage> {
protected:
    void PlayWithEveryKeySpoilt(TestPark& park) {
        LeaveUnfinishedBusiness();
        park.app->Quit();
        park.app.reset();
        const StoredValues sound = SaveFile(park.folder.path).Load();
        // Without a real save to spoil, the rounds would prove nothing.
        ASSERT_TRUE(sound.contains("RideData"));

        std::vector<bool> isSpoilt(sound.size());
        for (int round = 0; round < GetParam().rounds && !HasFailure(); ++round) {
            SCOPED_TRACE(round);
            SaveFile::Changes changes;
            for (const auto& [key, value] : sound) {
                // A vector<bool> hands out a proxy, so assigning to `spoilt` writes into isSpoilt.
                // The size of `changes` is the key's position, which is the same in each round
                // because `sound` does not change.
                auto spoilt = isSpoilt[changes.size()];
                // An even round draws which keys to spoil and the odd one after it takes the
                // others: spoilt, sound, spoilt is followed by sound, spoilt, sound.
                spoilt = round % 2 == 0 ? random.Int(0, 2) == 0 : !spoilt;
                // Sound values are written as well, so that a key's damage from the last round
                // does not linger.
                changes[key] = spoilt ? GetParam().spoil(value, random) : value;
            }
            Overwrite(park, changes);
            park.Restart();
            Rummage(park, random);
        }
    }

private:
    static void Overwrite(TestPark& park, const SaveFile::Changes& changes) {
        // The app goes before the file is opened, so nothing it writes can land on top of the
        // changes. Restart then finds no app and counts from the stored wall clock, not from the
        // time the last round reached.
        park.app.reset();
        SaveFile file(park.folder.path);
        file.Load();
        file.Write(changes);
    }

    // Each test has its own fixture and so starts again from the seed, whichever tests ran before.
    // Rummage draws from it too, so one more draw there shifts the damage of later rounds.
    Random random{static_cast<std::uint32_t>(GTEST_FLAG_GET(random_seed))};
};

TEST_P(SpoiltValues, AFullParkBootsAndPlays) {
    FullPark park;
    PlayWithEveryKeySpoilt(park);
}

TEST_P(SpoiltValues, AParkWithEverythingStillToBuyBootsAndPlays) {
    TestPark park(
        {.level = 9, .coins = 9000, .wood = 900, .metal = 900, .gems = 90, .plot = AreaStateType::Unlocked});
    PlayWithEveryKeySpoilt(park);
}

// Four rounds give OutOfRange two independent splits of the keys, where the others get one.
INSTANTIATE_TEST_SUITE_P(, SpoiltValues,
                         testing::Values(Damage{"Truncated", Truncated, 2}, Damage{"Mistyped", Mistyped, 2},
                                         Damage{"Noise", Noise, 2}, Damage{"OutOfRange", OutOfRange, 4},
                                         Damage{"Inflated", Swept<Inflate>, 2},
                                         Damage{"Deflated", Swept<Deflate>, 2}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace fairgrove
