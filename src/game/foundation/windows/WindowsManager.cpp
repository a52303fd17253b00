/*
 * Gathers the scene's windows at start, initialises and hides each, and later looks them up by
 * their class. Registered does the silent search, Find logs a miss, and Require adds a second line
 * for showing and hiding.
 */
#include "game/foundation/windows/WindowsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/App.h"

namespace fairgrove {

void WindowsManager::OnCreate() { Get = this; }

void WindowsManager::OnStart() {
    windows.clear();
    // Inactive nodes are included, as a window may be switched off in the scene.
    for (Window* window : FindAll<Window>(Inactive::Include)) Register(*window);
    initialized = true;
}

void WindowsManager::Register(Window& window) {
    const std::string name = ClassName(typeid(window));
    // The first window found of a class is kept; a duplicate is neither initialised nor hidden
    // here.
    if (Registered(typeid(window)))
        return Log::Warning("Duplicate window of type {} detected, skipping.", name);
    windows.push_back(&window);
    // Init comes before Hide so that an overridden Hide can already use the manager.
    window.Init(*this);
    window.Hide();
    Log::Info("Window {} added.", name);
}

void WindowsManager::HideAllWindows() {
    for (Window* window : windows) window->Hide();
}

void WindowsManager::DestroyInstance() {
    Get = nullptr;
    GetNode().Destroy();
}

// Compares the object's actual class, so a window derived from T does not answer for T, and the
// cast in GetWindow is exact.
Window* WindowsManager::Registered(const std::type_info& type) const {
    const auto found =
        std::ranges::find_if(windows, [&type](Window* window) { return typeid(*window) == type; });
    return found == windows.end() ? nullptr : *found;
}

Window* WindowsManager::Find(const std::type_info& type) const {
    Window* window = Registered(type);
    if (!window) Log::Info("{} {} Window doesnt exist.", "WindowsManager", ClassName(type));
    return window;
}

Window* WindowsManager::Require(const std::type_info& type) const {
    Window* window = Find(type);
    if (!window) Log::Info("{} : window don't exist.", ClassName(type));
    return window;
}

}  // namespace fairgrove
