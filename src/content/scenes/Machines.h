#pragma once

namespace fairgrove {

struct Park;

/// The three converters and the arcade machine, each in its yard.
void AddMachines(Park& park);

}  // namespace fairgrove
