/*
 * Gives UI tests an app with a ready canvas, and helpers that add rectangles below a node and
 * advance the app by fixed frames.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/scene/App.h"
#include "engine/ui/Canvas.h"

namespace fairgrove {

/// An empty screen canvas of 1080 x 1920 units on 540 x 960 pixels.
class CanvasFixture : public testing::Test {
protected:
    CanvasFixture() { canvas.Add<Canvas>(); }

    static Node& AddRect(Node& parent, Vec2 size, Vec2 position = Vec2(0)) {
        auto& rect = parent.AddChild("rect").Add<RectTransform>();
        rect.sizeDelta = size;
        rect.anchoredPosition = position;
        return rect.GetNode();
    }
    void Step(int frames = 1) {
        while (frames-- > 0) app.Step(Time::kFixedDelta);
    }

    // Must stay above canvas, whose initialiser already adds a node to this app's scene.
    App app;
    Node& canvas = AddRect(app.Scene(), Vec2(0));
};

}  // namespace fairgrove
