#pragma once

namespace fairgrove {

struct Park;

/// The music, the effects and the clicks of the interface.
void AddSounds(Park& park);

}  // namespace fairgrove
