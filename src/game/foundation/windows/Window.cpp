#include "game/foundation/windows/Window.h"

#include "engine/core/Log.h"

namespace fairgrove {

void Window::LogOpened() const { Log::Info("{} Opened", GetNode().name); }

void Window::LogHidden() const { Log::Info("{} Hide", GetNode().name); }

}  // namespace fairgrove
