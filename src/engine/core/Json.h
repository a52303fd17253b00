#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"

/// Declares a record's JSON fields, in order, for both reading and writing. Each key is the field's name.
#define JSON_FIELDS(...) \
    void Fields(::fairgrove::JsonArchive& archive) { archive.Named(#__VA_ARGS__, __VA_ARGS__); }

namespace fairgrove {

/// Text that is not JSON, is nested absurdly deep, or holds a value of the wrong type or out of range.
class JsonError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Walks a record's fields to write or to read them. Fields may be bools, ints, floats, strings, enums (as
/// numbers), Vec3, records, and vectors and optionals of these. Reading skips what is missing or null.
class JsonArchive {
public:
    using Visit = std::function<void(JsonArchive&)>;

    static std::string Write(const Visit& visit);
    static void Read(std::string_view text, const Visit& visit);

    virtual ~JsonArchive() = default;

    /// One field under an explicit key.
    template <class T>
    void Field(std::string_view key, T& field) {
        if (!EnterField(key)) return;
        Value(field);
        Leave();
    }
    /// `keys` lists the fields' keys, separated by commas.
    template <class... Fields>
    void Named(std::string_view keys, Fields&... fields) {
        (Field(TakeKey(keys), fields), ...);
    }

    virtual void Value(bool& value) = 0;
    virtual void Value(int& value) = 0;
    virtual void Value(std::int64_t& value) = 0;
    virtual void Value(float& value) = 0;
    virtual void Value(double& value) = 0;
    virtual void Value(std::string& value) = 0;
    void Value(Vec3& value);

    template <class T>
    void Value(std::optional<T>& value) {
        if (IsReading() && !value) value.emplace();
        if (value) Value(*value);
    }
    template <class T>
    void Value(std::vector<T>& list) {
        const std::size_t size = BeginList(list.size());
        if (IsReading()) list = std::vector<T>(size);
        for (std::size_t i = 0; i < size; ++i) {
            if (!EnterElement(i)) continue;
            Value(list[i]);
            Leave();
        }
    }
    template <class T>
    void Value(T& value) {
        if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            Value(number);
            value = static_cast<T>(number);
        } else {
            BeginRecord();
            value.Fields(*this);
        }
    }

protected:
    virtual bool IsReading() const = 0;
    virtual void BeginRecord() = 0;
    /// Returns how many elements there are to visit.
    virtual std::size_t BeginList(std::size_t size) = 0;
    virtual bool EnterField(std::string_view key) = 0;
    virtual bool EnterElement(std::size_t index) = 0;
    virtual void Leave() = 0;

private:
    static std::string_view TakeKey(std::string_view& keys);
};

template <class T>
std::string ToJson(const T& record) {
    // Writing leaves the record as it is; the archive takes it by reference because it also reads.
    return JsonArchive::Write([&](JsonArchive& archive) { archive.Value(const_cast<T&>(record)); });
}

/// `base` with the fields that `text` holds replaced. Throws JsonError.
template <class T>
T FromJson(std::string_view text, T base = {}) {
    JsonArchive::Read(text, [&](JsonArchive& archive) { archive.Value(base); });
    return base;
}

}  // namespace fairgrove
