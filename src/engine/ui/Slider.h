#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace fairgrove {

/// A value along its rectangle's width. With `takesTouch` off it is a plain progress bar.
class Slider : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool takesTouch = true;
    Image* fill = nullptr;            ///< Its fill amount follows the value.
    RectTransform* handle = nullptr;  ///< Anchored at the value across its parent.
    Event<float> onValueChanged;

    static inline Event<Slider&> onAnyValueChanged;

    float Value() const { return current; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

private:
    void OnPointerDown(Vec2 pixel) override { OnDrag(pixel); }
    void OnDrag(Vec2 pixel) override;

    float current = 0;
};

}  // namespace fairgrove
