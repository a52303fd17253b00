/*
 * Runs the Host with a data folder and a random seed, and reports a std::runtime_error as a
 * failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <random>

#include "host/Host.h"

namespace {

std::filesystem::path DataHome() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset.
    if (dataHome && *dataHome) return dataHome;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share";
}

}  // namespace

int main() {
    try {
        fairgrove::Host({.dataFolder = DataHome() / "fairgrove", .seed = std::random_device()()}).Run();
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return EXIT_FAILURE;
    }
}
