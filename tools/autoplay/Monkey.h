#pragma once

#include "autoplay/Session.h"
#include "engine/core/Random.h"

namespace fairgrove {

/// Random input and bad luck: drags, taps, pauses, window sizes, clock jumps and failing adverts.
class Monkey {
public:
    explicit Monkey(Session& session) : session(session), random(session.options.seed) {}

    /// One prank, which takes a second or so.
    void Act();
    /// Puts the window and the advert network right again.
    static void TidyUp();

private:
    Vec2 AnyPixel();
    void Drag(Vec2 from, Vec2 to, int frames);
    void TapAButton();
    void Pause();
    void Resize();
    void UpsetAdverts();

    Session& session;
    Random random;
};

}  // namespace fairgrove
