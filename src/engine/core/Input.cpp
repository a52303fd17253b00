/*
 * Gives the running App one Screen and one Input, made on first use.
 */
#include "engine/core/Input.h"

#include "engine/core/AppLocal.h"

namespace fairgrove {

Screen& Screen::Get() { return AppLocal<Screen>(); }

Input& Input::Get() { return AppLocal<Input>(); }

}  // namespace fairgrove
