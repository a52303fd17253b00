#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace fairgrove {

/// The names of the hub's events.
namespace EventsName {
inline constexpr std::string_view OnMoneyChanged = "onMoneyChanged";
inline constexpr std::string_view OnRideStart = "onRideStart";
inline constexpr std::string_view OnRideDataLoaded = "onRideDataLoaded";
/// Every gate of the counter is set up.
inline constexpr std::string_view OnTicketCounterSpawned = "onTicketCounterSpawned";
inline constexpr std::string_view OnResourceTimerComplete = "onResourceTimerComplete";
/// The joystick was pushed for the first time in this run.
inline constexpr std::string_view OnFirstDrag = "onFirstDrag";
/// A balance or the level changed.
inline constexpr std::string_view OnUpdatePlayerData = "onUpdatePlayerData";
inline constexpr std::string_view OnTaskProgress = "onTaskProgress";
inline constexpr std::string_view OnUpdateTaskCameraPan = "onUpdateTaskCameraPan";
/// The player reached a new level.
inline constexpr std::string_view OnXPLevelUpdate = "onXPLevelUpdate";
}  // namespace EventsName

/// The hub: named events with one payload, raised at once and in the order of listening.
class EventManager : public Component {
public:
    using SingleParamEvent = Event<const std::any&>;

    /// The scene's hub, made if there is none.
    static EventManager& Instance();

    static void StartListening(std::string_view eventName, const Object* owner,
                               SingleParamEvent::Listener listener);
    /// For a listener that ignores the payload.
    static void StartListening(std::string_view eventName, const Object* owner, Action listener);
    static void StopListening(std::string_view eventName, const Object* owner);
    static void TriggerEvent(std::string_view eventName, const std::any& payload = {});

private:
    SingleParamEvent* Find(std::string_view eventName);

    static inline Ref<EventManager> instance;
    std::map<std::string, SingleParamEvent, std::less<>> eventDictionary;
};

}  // namespace fairgrove
