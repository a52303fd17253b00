#pragma once

#include "host/GlWindow.h"

namespace fairgrove {

/// Passes a mouse, wheel or finger event on to the engine's Input. Other events are ignored.
void FeedPointer(const SDL_Event& event, const GlWindow& window);
/// The arrow keys and WASD as a stick.
Vec2 ReadKeys();

}  // namespace fairgrove
