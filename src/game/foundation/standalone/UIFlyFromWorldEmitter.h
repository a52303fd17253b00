#pragma once

#include <deque>
#include <functional>

#include "engine/ui/Canvas.h"

namespace fairgrove {

/// Flies pooled icons along an arc between two points, each in the world or on the interface.
class UIFlyFromWorldEmitter : public Component {
public:
    Canvas* targetCanvas = nullptr;  ///< The nearest among the parents unless set.
    Ref<Node> worldSource, uiSourceOptional;
    Ref<Node> uiDestination, worldDestinationOptional;
    Template uiItemTemplate;
    int warmPool = 16;
    int burstCount = 5;
    float spawnInterval = 0.03f;
    Vec2 initialSpread{40, 40};
    Vec2 durationRange{0.45f, 0.7f};
    float arcHeight = 60;
    std::function<float(float)> ease = SmoothStep;
    bool scaleOverFlight = true;
    Vec2 startEndScale{0.75f, 1};
    bool fadeOverFlight = false;
    Vec2 startEndAlpha{1, 1};
    float despawnDelayAfterArrive = 0.02f;

    /// 0 or less means `burstCount`.
    void FireBurst(int count) { Start(Burst(count > 0 ? count : burstCount)); }
    void FireOne() { FireBurst(10); }

private:
    void OnCreate() override;
    Vec2 CanvasPoint(const Node* preferred, const Node* fallback) const;
    RectTransform* TakeIcon();
    Routine Burst(int count);
    Routine Fly(RectTransform* icon, Vec2 start, Vec2 end, float seconds);

    std::deque<Node*> _pool;
};

}  // namespace fairgrove
