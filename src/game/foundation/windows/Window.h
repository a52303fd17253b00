#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

class WindowsManager;

/// A full-screen interface, the HUD included. It is shown and hidden, never destroyed.
class Window : public Component {
public:
    /// Opening a hidden window makes a sound, unless it opens quietly.
    virtual void Show();
    virtual void Init(WindowsManager& manager) { windowsManager = &manager; }
    virtual void Hide() { GetNode().SetActive(false); }

    bool IsShown() const { return GetNode().IsActiveInHierarchy(); }

protected:
    /// The lines with which most windows end their Show and Hide.
    void LogOpened() const;
    void LogHidden() const;

    WindowsManager* windowsManager = nullptr;
    bool opensQuietly = false;
};

}  // namespace fairgrove
