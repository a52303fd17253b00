/*
 * Finds assets beside the running executable through Linux's /proc/self/exe, whatever the working
 * directory, and reads them whole as bytes. A file that cannot be opened gives nullopt.
 */
#include "engine/core/Assets.h"

#include <fstream>
#include <iterator>

namespace fairgrove {

std::filesystem::path Assets::Path(std::string_view name) {
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder / name;
}

std::optional<std::string> Assets::Read(std::string_view name) {
    std::ifstream file(Path(name), std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace fairgrove
