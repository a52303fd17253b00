#pragma once

#include <filesystem>
#include <memory>

namespace fairgrove {

/// Draws the running App with the real renderer but without a window, for tools and tests.
class Snapshot {
public:
    /// Throws std::runtime_error when the machine has no GLES 3.
    Snapshot();
    ~Snapshot();

    /// Writes what the screen would show now, at the Screen's size, as a PNG.
    void Save(const std::filesystem::path& file);
};

}  // namespace fairgrove
