#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace fairgrove {

using Action = std::function<void()>;

/// Names one listener of one Event.
enum class ListenerId : std::uint32_t { None };

/// Calls the listeners that were there when raising began, in the order they were added. A listener may
/// add, remove or raise, and may destroy the event. One whose owner is destroyed never runs.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId Add(const Object* owner, Listener listener) {
        const ListenerId id{++lastId};
        Rewrite([](const Entry&) { return true; }).push_back({id, owner, std::move(listener)});
        return id;
    }
    /// Removes all of `owner`'s listeners.
    void Remove(const Object* owner) {
        Rewrite([owner](const Entry& entry) { return entry.owner != owner; });
    }
    void Remove(ListenerId id) {
        Rewrite([id](const Entry& entry) { return entry.id != id; });
    }
    void Clear() { entries.reset(); }

    void Raise(Args... args) const {
        const auto snapshot = entries;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (entry.owner) entry.listener(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        Ref<const Object> owner;
        Listener listener;
    };

    /// Replaces the list rather than editing it, because a Raise may be walking the old one.
    template <class Predicate>
    std::vector<Entry>& Rewrite(Predicate keep) {
        auto kept = std::make_shared<std::vector<Entry>>();
        if (entries) {
            for (const Entry& entry : *entries) {
                if (entry.owner && keep(entry)) kept->push_back(entry);
            }
        }
        entries = kept;
        return *kept;
    }

    std::shared_ptr<const std::vector<Entry>> entries;
    std::uint32_t lastId = 0;
};

}  // namespace fairgrove
