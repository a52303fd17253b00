/*
 * Sets the checkmark on every call, but raises the two change events only when the value differs.
 */
#include "engine/ui/Toggle.h"

namespace fairgrove {

void Toggle::SetOn(bool value) {
    if (checkmark) checkmark->SetActive(value);
    if (std::exchange(isOn, value) == value) return;
    onAnyValueChanged.Raise(*this);
    onValueChanged.Raise(value);
}

void Toggle::OnPointerUp(bool inside) {
    if (inside) SetOn(!isOn);
}

}  // namespace fairgrove
