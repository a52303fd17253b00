/*
 * Routes named events through a single hub component, whose map gains an entry when a name is
 * first listened to. Listening creates the hub if need be, while stopping and triggering only use
 * one that is already known.
 */
#include "game/foundation/boot/EventManager.h"

#include "engine/scene/App.h"

namespace fairgrove {

EventManager& EventManager::Instance() {
    if (!instance) instance = FindFirst<EventManager>();
    if (!instance) instance = &App::Current().Scene().AddChild("EventManager").Add<EventManager>();
    return *instance;
}

void EventManager::StartListening(std::string_view eventName, const Object* owner,
                                  SingleParamEvent::Listener listener) {
    Instance().eventDictionary[std::string(eventName)].Add(owner, std::move(listener));
}

void EventManager::StartListening(std::string_view eventName, const Object* owner, Action listener) {
    StartListening(eventName, owner, [listener = std::move(listener)](const std::any&) { listener(); });
}

void EventManager::StopListening(std::string_view eventName, const Object* owner) {
    // Reads the field instead of calling Instance(), so a late call, such as during teardown, does
    // not build a new hub just to find no listeners.
    if (SingleParamEvent* event = instance ? instance->Find(eventName) : nullptr) event->Remove(owner);
}

void EventManager::TriggerEvent(std::string_view eventName, const std::any& payload) {
    if (const SingleParamEvent* event = instance ? instance->Find(eventName) : nullptr) event->Raise(payload);
}

EventManager::SingleParamEvent* EventManager::Find(std::string_view eventName) {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto found = eventDictionary.find(eventName);
    return found == eventDictionary.end() ? nullptr : &found->second;
}

}  // namespace fairgrove
