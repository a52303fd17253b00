/*
 * Fetches the shared Lighting through AppLocal rather than from a static object.
 */
#include "engine/graphics/Lighting.h"

#include "engine/core/AppLocal.h"

namespace fairgrove {

Lighting& Lighting::Get() { return AppLocal<Lighting>(); }

}  // namespace fairgrove
