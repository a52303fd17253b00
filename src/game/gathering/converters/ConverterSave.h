#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Json.h"

namespace fairgrove {

/// A converter's batch and table, as saved. Each batch starts a fresh record.
struct ConverterRuntimeState {
    std::string id;
    bool running = false;
    int batchTotal = 0;
    int batchProduced = 0;
    float totalSeconds = 0;      ///< Of the whole batch.
    std::int64_t startUnix = 0;  ///< 0 once the batch has ended.
    int waitingOnTable = 0;      ///< The overflow included.
    int producedLifetime = 0;
    int collectedLifetime = 0;

    JSON_FIELDS(id, running, batchTotal, batchProduced, totalSeconds, startUnix, waitingOnTable,
                producedLifetime, collectedLifetime)
};

/// Where those records are kept, by machine id.
struct ConverterSave {
    /// A record that does not parse is set aside and counts as missing.
    static std::optional<ConverterRuntimeState> TryLoad(const std::string& id);
    /// Ignores a record without an id.
    static void Save(const ConverterRuntimeState& state);
    static void Clear(const std::string& id);
    static std::int64_t NowUnix();
};

}  // namespace fairgrove
