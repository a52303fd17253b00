#pragma once

#include "engine/audio/Audio.h"

namespace fairgrove {

/// The park's tune: a marimba over an oom-pah band, as a loop of sixteen bars.
AudioClipPtr Music();

}  // namespace fairgrove
