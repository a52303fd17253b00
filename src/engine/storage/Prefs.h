#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Ref.h"

namespace fairgrove {

class KeyValueStore;

/// The device's key/value store. Reads see every write at once. A value of another type reads as missing.
///
/// A frame is a transaction: after a Flush, everything written so far is committed at the end of the
/// frame, so a payment and what it bought reach the disk together or not at all.
class Prefs {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    static void DeleteKey(std::string_view key);
    static void Flush();

    /// Moves a value that cannot be read to `key` + ".unreadable", so that no save overwrites it.
    static void SetAside(std::string_view key);

    /// The record stored as JSON under `key`. Nothing when the text is missing or empty, or does not parse;
    /// such a text is logged and set aside.
    template <class T>
    static std::optional<T> GetRecord(std::string_view key) {
        T record{};
        if (!ReadRecord(key, [&](JsonArchive& archive) { archive.Value(record); })) return std::nullopt;
        return record;
    }
    /// Writes the record as JSON and flushes.
    template <class T>
    static void SaveRecord(std::string_view key, const T& record) {
        SetString(key, ToJson(record));
        Flush();
    }

    /// A hash of every key and value.
    static std::uint64_t Hash();

private:
    static bool ReadRecord(std::string_view key, const JsonArchive::Visit& visit);
};

/// Keeps the store from committing while it is held, for a change whose two halves lie in different frames.
/// Hold it for a second or two at most. Pause, focus loss and quit commit regardless.
class CommitHold {
public:
    CommitHold() = default;
    CommitHold(const CommitHold&) = delete;
    CommitHold& operator=(const CommitHold&) = delete;
    ~CommitHold() { Release(); }

    /// Holding twice is the same as once.
    void Hold();
    void Release();

private:
    Ref<KeyValueStore> heldStore;
};

}  // namespace fairgrove
