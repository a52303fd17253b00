/*
 * Shows a window by activating its node, and supplies the log lines for derived windows.
 */
#include "game/foundation/windows/Window.h"

#include "engine/core/Log.h"
#include "game/foundation/sound/SoundManager.h"

namespace fairgrove {

void Window::Show() {
    // This has to be tested before the node is activated, or the window would already count as
    // shown.
    if (!opensQuietly && !IsShown()) SoundManager::Play("window_open");
    GetNode().SetActive(true);
}

void Window::LogOpened() const { Log::Info("{} Opened", GetNode().name); }

void Window::LogHidden() const { Log::Info("{} Hide", GetNode().name); }

}  // namespace fairgrove
