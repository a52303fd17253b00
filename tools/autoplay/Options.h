/*
 * Holds the settings of a run and the help text that describes them. Parse starts from a
 * default-made Options, so the initialisers below are what a run without arguments gets.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace fairgrove {

/// The command line of fairgrove-autoplay.
struct Options {
    static constexpr char kUsage[] =
        "Plays Fairgrove without a window, through the joystick and taps alone.\n"
        "  --data DIR               the folder of save.db, which is resumed (default: a fresh one)\n"
        "  --seed N\n"
        "  --until TASK_ID          stop when that task is done (default: the whole chain)\n"
        "  --shots DIR              a picture at each task and each new window\n"
        "  --ads                    also take adverts, boosters, VIPs and offers\n"
        "  --restart-every SECONDS  drop the game as a kill would, and boot it again\n"
        "  --monkey                 mix in ten minutes of random input and bad luck\n"
        "  --minutes N              play that long, whatever the chain's state\n";

    /// Nothing when the arguments make no sense.
    static std::optional<Options> Parse(std::span<char* const> arguments);

    // An empty `shots` turns pictures off.
    std::filesystem::path data, shots;
    // The monkey uses it as it stands; a boot adds the whole seconds played so far.
    std::uint32_t seed = 1;
    std::string until;
    bool ads = false;
    bool monkey = false;
    double restartEvery = 0;  ///< 0 for never.
    // Above 0, it also switches off the check for being stuck on a task.
    double minutes = 0;       ///< 0 to play for the goal instead.
};

}  // namespace fairgrove
