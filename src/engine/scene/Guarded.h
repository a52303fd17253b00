#pragma once

#include <exception>

#include "engine/core/Log.h"

namespace fairgrove {

/// Runs a callback of the game. One that throws is logged, and the frame goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        Log::Error("Unhandled exception: {}", failure.what());
    }
}

}  // namespace fairgrove
