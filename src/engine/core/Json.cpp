/*
 * Implements both directions of JsonArchive over an nlohmann tree. A record's single list of
 * fields drives either a Writer, which grows the tree, or a Reader, which checks the tree and
 * copies out of it. Both keep a path from the root to the current value: entering a field or
 * element pushes a step, and Leave pops it. A failed entry pushes nothing, so Leave must follow
 * only a successful one. Parse failures and unsuitable values both surface as JsonError.
 */
#include "engine/core/Json.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"

namespace fairgrove {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxDepth = 32;

/// The double that prints as the float does, so that 0.35f is written as 0.35.
double AsWritten(float value) {
    // Widening 0.35f directly would give roughly 0.34999999. Going through the shortest text that
    // reads back as the same float avoids those digits.
    const std::string shortest = fmt::format("{}", value);
    double widened = 0;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
    return widened;
}

class Writer final : public JsonArchive {
public:
    explicit Writer(Json& root) : path{&root} {}

    void Value(bool& value) override { Here() = value; }
    void Value(int& value) override { Here() = value; }
    void Value(std::int64_t& value) override { Here() = value; }
    void Value(float& value) override { Here() = AsWritten(value); }
    void Value(double& value) override { Here() = value; }
    void Value(std::string& value) override { Here() = value; }

private:
    Json& Here() { return *path.back(); }
    bool IsReading() const override { return false; }
    void BeginRecord() override { Here() = Json::object(); }
    std::size_t BeginList(std::size_t size) override {
        Here() = Json::array();
        return size;
    }
    // Indexing creates the key with a null value. An empty optional writes nothing over it, so it
    // is stored as null, which reading skips.
    bool EnterField(std::string_view key) override { return Enter(Here()[std::string(key)]); }
    // Elements come in order, so each index is one past the end and appends to the array.
    bool EnterElement(std::size_t index) override { return Enter(Here()[index]); }
    bool Enter(Json& child) {
        path.push_back(&child);
        return true;
    }
    void Leave() override { path.pop_back(); }

    // Holds only the current value and its ancestors. A child is popped before its sibling is
    // added, so a parent that reallocates its children leaves no stale pointer here.
    std::vector<Json*> path;
};

class Reader final : public JsonArchive {
public:
    explicit Reader(const Json& root) : path{{&root, "the text"}} {}

    void Value(bool& value) override { value = Expect(Here().is_boolean(), "true or false").get<bool>(); }
    void Value(int& value) override { value = Number<int>(); }
    void Value(std::int64_t& value) override { value = Number<std::int64_t>(); }
    void Value(float& value) override { value = Number<float>(); }
    void Value(double& value) override { value = Number<double>(); }
    void Value(std::string& value) override {
        value = Expect(Here().is_string(), "a text").get<std::string>();
    }

private:
    struct Step {
        const Json* value;
        std::string_view key;
    };

    const Json& Here() const { return *path.back().value; }
    const Json& Expect(bool holds, std::string_view what) const {
        // The key names the culprit, as in "volume is not a number"; at the root it reads "the
        // text is not an object".
        if (!holds) throw JsonError(fmt::format("{} is not {}", path.back().key, what));
        return Here();
    }
    template <class T>
    T Number() const {
        const auto number = Expect(Here().is_number(), "a number").get<long double>();
        // Checked before the cast, because converting an out-of-range number is undefined. A
        // fraction read into an integer is cut off, so 2.7 becomes 2.
        Expect(number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max(),
               "in range");
        return static_cast<T>(number);
    }

    bool IsReading() const override { return true; }
    void BeginRecord() override { Expect(Here().is_object(), "an object"); }
    std::size_t BeginList(std::size_t) override { return Expect(Here().is_array(), "a list").size(); }
    bool EnterField(std::string_view key) override {
        const auto found = Here().find(std::string(key));
        return found != Here().end() && Enter(*found, key);
    }
    // Elements carry their list's key, so an error inside a list still names the field.
    bool EnterElement(std::size_t index) override { return Enter(Here()[index], path.back().key); }
    bool Enter(const Json& child, std::string_view key) {
        // Null counts as missing: the field keeps the value it had, and a list element keeps its
        // default.
        if (!child.is_null()) path.push_back({&child, key});
        return !child.is_null();
    }
    void Leave() override { path.pop_back(); }

    std::vector<Step> path;
};

Json Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // JsonError is not a Json::exception, so it passes the catch below with its message
        // unchanged.
        if (depth > kMaxDepth) throw JsonError("the text is nested too deep");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& failure) {
        throw JsonError(failure.what());
    }
}

}  // namespace

std::string JsonArchive::Write(const Visit& visit) {
    Json root;
    Writer writer(root);
    visit(writer);
    // Compact, on one line. Invalid UTF-8 is replaced instead of making dump throw.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void JsonArchive::Read(std::string_view text, const Visit& visit) {
    const Json root = Parse(text);
    Reader reader(root);
    visit(reader);
}

void JsonArchive::Value(Vec3& value) {
    BeginRecord();
    // An object rather than a list, so when reading, an axis that is left out keeps its value.
    Named("x, y, z", value.x, value.y, value.z);
}

std::string_view JsonArchive::TakeKey(std::string_view& keys) {
    const std::string_view key = keys.substr(0, keys.find(','));
    // "x, y, z" yields "x" and leaves " y, z". The last key has no comma after it, so the minimum
    // stops the removal from running past the end.
    keys.remove_prefix(std::min(key.size() + 1, keys.size()));
    return Trim(key);
}

}  // namespace fairgrove
