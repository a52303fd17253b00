#pragma once

#include <unistd.h>

#include <fstream>

namespace fairgrove {

/// The memory that this process holds now.
inline double ResidentMegabytes() {
    double total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace fairgrove
