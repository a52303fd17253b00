/*
 * Runs the game inside an SDL window. The constructor sets up links and screen size and starts the
 * game; Run then handles events, measures time and calls RunFrame until it is told to quit. A
 * frame goes from input through the app's step to sound and picture, in that order. Events turn
 * into pausing, focus or pointer input, and `paused` keeps app and audio in step. The time from
 * launch until the player can act is logged once.
 */
#include "host/Host.h"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "content/scenes/Game.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/foundation/windows/WindowsManager.h"
#include "host/SdlInput.h"
#include "services/Services.h"

namespace fairgrove {
namespace {

class SdlLinks : public ILinks {
    void Open(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("The link could not be opened: {}", SDL_GetError());
    }
};

/// Seconds since the system started this process, so loading the program counts too; since the video
/// started when that cannot be read.
double SecondsSinceLaunch() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    // The program's name, in brackets, may hold spaces; the start time is the 20th field after it.
    for (char c = 0; stat.get(c) && c != ')';) {
    }
    for (int i = 0; i < 20 && stat >> field;) ++i;
    timespec now{};
    // A file that is missing or too short leaves the stream failed, which is tested here once for
    // all the reads.
    if (!stat || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return SDL_GetTicks() / 1e3;
    // The start time is in clock ticks since boot, on the same base as CLOCK_BOOTTIME: 5000 ticks
    // at 100 a second are 50 s, so a clock at 52.5 s gives 2.5 s.
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 -
           std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The HUD is up and the joystick takes a drag.
bool IsPlayable() {
    if (!WindowsManager::Get || !GamePlayUI::IsOnScreen()) return false;
    const Node* joystick = WindowsManager::Get->GetWindow<GamePlayUI>()->variableJoystick;
    return joystick && joystick->IsActiveInHierarchy();
}

}  // namespace

Host::Host(const AppOptions& options) : app(options) {
    // Links and screen size are set before StartGame, so that the game finds both from its first
    // moment.
    Services::Get().links = std::make_unique<SdlLinks>();
    Screen::Get().Resize(window.PixelSize());
    StartGame(app);
}

void Host::Run() {
    using Clock = std::chrono::steady_clock;
    using Duration = std::chrono::duration<double>;
    constexpr int kPausedWaitMs = 250;

    for (auto last = Clock::now(); !quitting;) {
        // Sleeps until an event or the timeout instead of spinning. The null leaves the event in
        // the queue for the loop below.
        if (paused) SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        const auto now = Clock::now();
        // `last` moves on during a pause too, so the first frame afterwards does not get the whole
        // time away as one step.
        const Duration elapsed = now - std::exchange(last, now);
        // Tested after the events, because one of them may just have paused or resumed the game.
        if (paused) continue;
        RunFrame(elapsed.count());
        // Counted from the start of the frame: at 60 frames a second the next begins 16.7 ms after
        // this one did, and a frame that took longer is followed at once.
        std::this_thread::sleep_until(now + Duration(1.0 / Screen::Get().targetFrameRate));
    }
    app.Quit();
}

void Host::RunFrame(double seconds) {
    Screen::Get().Resize(window.PixelSize());
    Input::Get().keys = ReadKeys();
    app.Step(seconds);
    // Follows the step, so that sounds begun in it are heard in the same frame.
    audio.Update();
    renderer.Draw().CopyTo(0);
    window.Present();
    if (!hasBeenPlayable) NoteWhenPlayable();
}

void Host::NoteWhenPlayable() {
    // The camera may show the first task just after the HUD comes, and holds the joystick meanwhile.
    constexpr double kSteadySeconds = 1;
    if (!IsPlayable()) {
        // An interruption starts the steady second over again.
        playableSince.reset();
        return;
    }
    const double now = SecondsSinceLaunch();
    if (!playableSince) playableSince = now;
    if (now - *playableSince < kSteadySeconds) return;
    hasBeenPlayable = true;
    // Reports when the steady stretch began, not when it was confirmed: playable from 3.2 s on, it
    // is logged at about 4.2 s as 3.20.
    Log::Info("Ready to play {:.2f} s after launch", *playableSince);
    Log::Flush();
}

void Host::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:  // SDL turns SIGTERM and SIGINT into this too.
        case SDL_APP_TERMINATING: quitting = true; return;
        case SDL_APP_WILLENTERBACKGROUND: return SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return SetPaused(false);
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        default: return FeedPointer(event, window);
    }
}

void Host::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return app.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release may happen outside the window and not be reported, so a touch in
            // progress is cancelled.
            Input::Get().touches.push_back({Touch::Phase::Cancel});
            return app.SetFocused(false);
    }
}

void Host::SetPaused(bool value) {
    // Minimising and hiding may both be reported; only a change of state gets through to the app
    // and the audio.
    if (std::exchange(paused, value) == value) return;
    app.SetPaused(paused);
    audio.SetPaused(paused);
}

}  // namespace fairgrove
