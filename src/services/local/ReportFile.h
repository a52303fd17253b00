#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace fairgrove {

/// Where the local services report to: JSON lines in `reports.jsonl` beside the save, capped in size.
class ReportFile {
public:
    /// `json` is the report's own object.
    static void Write(std::string_view kind, std::string_view json);

    /// Every report's kind and object, for tests.
    static inline Event<std::string_view, std::string_view> onReport;
};

}  // namespace fairgrove
