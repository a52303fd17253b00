/*
 * Lets code publish a named event with a number without knowing who listens. Subscribe returns an
 * id, which Unsubscribe needs together with the same name, and Publish passes the value to the
 * listeners under that name. Instance gives the shared bus as an IEventBus.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/AppLocal.h"
#include "engine/core/Event.h"

namespace fairgrove {

class IEventBus {
public:
    using Handler = Event<int>::Listener;

    virtual ~IEventBus() = default;
    virtual ListenerId Subscribe(std::string_view eventName, const Object* owner, Handler handler) = 0;
    virtual void Unsubscribe(std::string_view eventName, ListenerId handler) = 0;
    // The default of 1 holds for calls through this interface; the override in AppEventBus
    // declares none.
    virtual void Publish(std::string_view eventName, int value = 1) = 0;
};

/// The bus over which the daily missions hear what the player does. Gameplay goes through MissionReports.h.
class AppEventBus : public IEventBus {
public:
    static IEventBus& Instance() { return AppLocal<AppEventBus>(); }

    ListenerId Subscribe(std::string_view eventName, const Object* owner, Handler handler) override {
        return map[std::string(eventName)].Add(owner, std::move(handler));
    }

    void Unsubscribe(std::string_view eventName, ListenerId handler) override {
        if (const auto found = map.find(eventName); found != map.end()) found->second.Remove(handler);
    }

    void Publish(std::string_view eventName, int value) override {
        // A name that was never subscribed is skipped without adding an entry.
        if (const auto found = map.find(eventName); found != map.end()) found->second.Raise(value);
    }

private:
    std::map<std::string, Event<int>, std::less<>> map;
};

}  // namespace fairgrove
