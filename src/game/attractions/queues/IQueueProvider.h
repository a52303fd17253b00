/*
 * Lets callers ask about and join an attraction's line without knowing its kind. The queue helpers
 * all forward to Line(): with 4 places and 4 waiting, HasAvailableQueueSlot is false.
 */
#pragma once

#include <string>

#include "game/attractions/queues/QueueManager.h"

namespace fairgrove {

/// An attraction that visitors can wait for.
class IQueueProvider {
public:
    virtual ~IQueueProvider() = default;

    virtual int GetID() const = 0;
    virtual std::string GetName() const = 0;
    virtual QueueManager& Line() const = 0;

    bool HasAvailableQueueSlot() const { return GetQueueCount() < GetMaxQueueSize(); }
    void AddToQueue(VisitorAgent& visitor) { Line().AddToQueue(visitor); }
    int GetQueueCount() const { return Line().QueueCount(); }
    int GetMaxQueueSize() const { return Line().MaxQueueSize(); }
};

}  // namespace fairgrove
