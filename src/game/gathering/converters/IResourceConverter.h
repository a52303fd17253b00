#pragma once

#include "game/foundation/records/Resources.h"

namespace fairgrove {

/// A machine that turns one resource into another.
class IResourceConverter {
public:
    virtual ~IResourceConverter() = default;

    /// Input for one unit of output.
    virtual int ResourcePerItem() const = 0;
    /// Seconds for one unit of output.
    virtual float TimePerBatch() const = 0;
    virtual ResourceType RequireResource() const = 0;
    virtual ResourceType ConvertedResource() const = 0;
    virtual bool IsConverting() const = 0;
    virtual bool CanCollect() const = 0;

    /// Takes all of `amount` from the wallet for as many whole units as it covers, or does nothing.
    virtual void TryStartConversion(int amount) = 0;
    /// Moves the waiting output into the wallet.
    virtual void CollectOutput() = 0;
    virtual void ShowUI() = 0;
    /// The panel stays up while the machine is converting.
    virtual void HideUI() = 0;
    virtual bool IsAvailable() const = 0;
};

}  // namespace fairgrove
