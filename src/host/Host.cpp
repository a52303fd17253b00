#include "host/Host.h"

#include <chrono>
#include <thread>

#include "content/scenes/Game.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "host/SdlInput.h"
#include "services/Services.h"

namespace fairgrove {
namespace {

class SdlLinks : public ILinks {
    void Open(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("The link could not be opened: {}", SDL_GetError());
    }
};

}  // namespace

Host::Host(const AppOptions& options) : app(options) {
    Services::Get().links = std::make_unique<SdlLinks>();
    Screen::Get().Resize(window.PixelSize());
    StartGame(app);
}

void Host::Run() {
    using Clock = std::chrono::steady_clock;
    using Duration = std::chrono::duration<double>;
    constexpr int kPausedWaitMs = 250;

    for (auto last = Clock::now(); !quitting;) {
        if (paused) SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        const auto now = Clock::now();
        const Duration elapsed = now - std::exchange(last, now);
        if (paused) continue;
        RunFrame(elapsed.count());
        std::this_thread::sleep_until(now + Duration(1.0 / Screen::Get().targetFrameRate));
    }
    app.Quit();
}

void Host::RunFrame(double seconds) {
    Screen::Get().Resize(window.PixelSize());
    Input::Get().keys = ReadKeys();
    app.Step(seconds);
    audio.Update();
    renderer.Draw().CopyTo(0);
    window.Present();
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
            Input::Get().touches.push_back({Touch::Phase::Cancel});
            return app.SetFocused(false);
    }
}

void Host::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    app.SetPaused(paused);
    audio.SetPaused(paused);
}

}  // namespace fairgrove
