#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fairgrove {

/// The files of the `assets` folder, which the build copies beside the programs.
class Assets {
public:
    /// `name` is relative to the folder, as in "data/tasks.json".
    static std::filesystem::path Path(std::string_view name);
    static std::optional<std::string> Read(std::string_view name);
};

}  // namespace fairgrove
