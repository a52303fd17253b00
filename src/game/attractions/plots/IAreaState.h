#pragma once

namespace fairgrove {

class Plot;

/// One stage in the life of a plot.
class IAreaState {
public:
    virtual ~IAreaState() = default;
    virtual void Enter(Plot& context) = 0;
    virtual void Exit(Plot& /*context*/) {}
};

}  // namespace fairgrove
