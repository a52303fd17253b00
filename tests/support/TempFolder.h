#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fairgrove {

/// A fresh folder that goes away with this object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "fairgrove-XXXXXX";
        path = mkdtemp(pattern.data());
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

}  // namespace fairgrove
