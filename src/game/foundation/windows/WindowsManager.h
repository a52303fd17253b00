#pragma once

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "game/foundation/windows/Window.h"

namespace fairgrove {

/// Knows one window of each class and shows one at a time. It finds and hides them all when it starts,
/// which is before any component of the world or the interface does.
class WindowsManager : public Component {
public:
    static inline Ref<WindowsManager> Get;

    /// The window whose class is exactly `T`; null, with a log line, when there is none.
    template <class T>
    T* GetWindow() const {
        return static_cast<T*>(Find(typeid(T)));
    }
    /// With `hideall`, every window is hidden first, the HUD included.
    template <class T>
    void ShowWindow(bool hideall = true) {
        if (hideall) HideAllWindows();
        if (Window* window = Require(typeid(T))) window->Show();
    }
    template <class T>
    void HideWindow() {
        if (Window* window = Require(typeid(T))) window->Hide();
    }
    void HideAllWindows();
    bool IsAnyWindowShown() const { return std::ranges::any_of(windows, &Window::IsShown); }

    bool IsInitialized() const { return initialized; }
    void DestroyInstance();

private:
    void OnCreate() override;
    void OnStart() override;
    void Register(Window& window);
    Window* Registered(const std::type_info& type) const;
    Window* Find(const std::type_info& type) const;
    Window* Require(const std::type_info& type) const;

    std::vector<Window*> windows;
    bool initialized = false;
};

}  // namespace fairgrove
