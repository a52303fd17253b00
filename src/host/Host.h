#pragma once

#include <optional>

#include "engine/scene/App.h"
#include "host/AudioOutput.h"
#include "host/GlWindow.h"
#include "host/gl/Renderer.h"

namespace fairgrove {

/// Runs the game in a window: feeds it input and life-cycle events, steps it, and shows and plays it.
class Host {
public:
    /// Throws std::runtime_error with one sentence for the player.
    explicit Host(const AppOptions& options);

    /// Until the window is closed or the program is told to end.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void SetPaused(bool value);
    void RunFrame(double seconds);
    /// Logs, once, the first frame from which the player could go on moving for a while, to time the start.
    void NoteWhenPlayable();

    GlWindow window{GlWindow::Kind::OnScreen};
    App app;
    Renderer renderer;
    AudioOutput audio;
    bool paused = false;
    bool quitting = false;
    std::optional<double> playableSince;  ///< Seconds after launch.
    bool hasBeenPlayable = false;
};

}  // namespace fairgrove
