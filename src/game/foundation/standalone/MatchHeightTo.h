#pragma once

#include "engine/ui/RectTransform.h"

namespace fairgrove {

/// Keeps one rectangle as high as another.
class MatchHeightTo : public Component {
public:
    Ref<RectTransform> source;
    Ref<RectTransform> target;  ///< Its own unless set.

private:
    void OnLateUpdate() override {
        if (!source) return;
        source->RebuildLayout();
        RectTransform& rect = target ? *target : RectOf(*this);
        rect.SetSize({rect.Size().x, source->Size().y});
    }
};

}  // namespace fairgrove
