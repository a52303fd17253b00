#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Routine.h"

namespace fairgrove {

/// A step of the boot sequence.
class IStartupTask {
public:
    /// Takes 0..1. May be empty.
    using ReportProgress = std::function<void(float)>;

    virtual ~IStartupTask() = default;
    virtual std::string_view Name() const = 0;
    virtual Routine Run(ReportProgress reportProgress) = 0;
};

}  // namespace fairgrove
