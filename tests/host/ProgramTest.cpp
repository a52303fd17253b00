#include <fmt/format.h>
#include <gmock/gmock.h>
#include <regex>
#include <sstream>

#include "engine/storage/Database.h"
#include "host/Process.h"

namespace fairgrove {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

/// The real program, with a save of its own and no sound device.
class ProgramTest : public testing::Test {
protected:
    Process Launch(const std::string& settings) const {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("fairgrove");
        // Graphics drivers keep memory to the end, which the leak checker would count as a failure.
        return Process(
            fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 "
                        "ALSOFT_DRIVERS=none "
                        "XDG_RUNTIME_DIR='{0}' XDG_DATA_HOME='{0}' {1} '{2}'",
                        home.path.string(), settings, program.string()));
    }

    /// Starts a virtual display, and returns the setting that leads to it.
    std::string OpenDisplay() {
        server.emplace("Xvfb -displayfd 1 -noreset -screen 0 800x1000x24");
        EXPECT_TRUE(Eventually([this] { return !DisplayNumber().empty() || !server->IsRunning(); }));
        EXPECT_NE(DisplayNumber(), "") << server->Output();
        return "DISPLAY=:" + DisplayNumber();
    }

    /// Empty until the server is ready. It first complains of each display that another server has.
    std::string DisplayNumber() const {
        std::istringstream output(server->Output());
        for (std::string line; std::getline(output, line) && !output.eof();) {
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) return line;
        }
        return "";
    }

    bool HasSaved(const std::string& key) const {
        // The copy is made once the save has its table.
        if (!std::filesystem::exists(home.path / "fairgrove/save.db.bak")) return false;
        try {
            Database save(home.path / "fairgrove/save.db");
            return !save.Run("SELECT key FROM prefs WHERE key = ?", {key}).empty();
        } catch (const DatabaseError&) {
            return false;
        }
    }

    const TempFolder home;
    std::optional<Process> server;
};

TEST_F(ProgramTest, AFirstRunSeedsItsSaveKeepsOthersOutAndEndsCleanlyWhenTold) {
    const std::string display = OpenDisplay();
    Process game = Launch(display);
    ASSERT_TRUE(Eventually([&] { return HasSaved("playerTaskData") || !game.IsRunning(); }));

    Process second = Launch(display);
    EXPECT_EQ(second.ExitStatus(), EXIT_FAILURE);
    EXPECT_THAT(second.Output(), MatchesRegex("Fairgrove is already running[^\n]*\n"));

    EXPECT_EQ(game.Terminate(), EXIT_SUCCESS) << game.Output();
    EXPECT_THAT(game.Output(), Not(HasSubstr("error:")));
    for (const char* key :
         {"RideData", "stallData", "ticketCounterData", "playerResources", "PlayerData", "playerTaskData"})
        EXPECT_TRUE(HasSaved(key)) << key;
}

TEST_F(ProgramTest, LogsTheFirstPlayableFrameWithTheTimeSinceLaunchWhileItRuns) {
    Process game = Launch(OpenDisplay());
    const auto log = [this] {
        std::ifstream file(home.path / "fairgrove/fairgrove.log");
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    ASSERT_TRUE(
        Eventually([&] { return log().find("Ready to play") != std::string::npos || !game.IsRunning(); }));
    EXPECT_TRUE(game.IsRunning());
    EXPECT_EQ(game.Terminate(), EXIT_SUCCESS) << game.Output();

    const std::string text = log();
    std::smatch ready;
    ASSERT_TRUE(std::regex_search(text, ready, std::regex("Ready to play ([0-9.]+) s after launch"))) << text;
    // The boot screen alone takes longer than this, and the HUD comes after it.
    EXPECT_GT(std::stod(ready[1]), 3.3);
    // So do the boot screen's lines, and the camera's look at the first task, which holds the joystick.
    const auto at = static_cast<std::size_t>(ready.position(0));
    EXPECT_LT(text.find("Parsed JSON into Player Task Data"), at);
    if (const auto preview = text.find("Camera manager Previewing"); preview != std::string::npos) {
        EXPECT_LT(preview, at);
    }
}

TEST_F(ProgramTest, SaysSoWhenThereIsNoDisplay) {
    Process game = Launch("");
    EXPECT_EQ(game.ExitStatus(), EXIT_FAILURE);
    EXPECT_THAT(game.Output(), MatchesRegex("Fairgrove needs a display[^\n]*\n"));
}

TEST_F(ProgramTest, SaysSoWhenTheGraphicsDriverIsTooOld) {
    Process game = Launch(OpenDisplay() + " MESA_GLES_VERSION_OVERRIDE=2.0");
    EXPECT_EQ(game.ExitStatus(), EXIT_FAILURE);
    EXPECT_THAT(game.Output(), MatchesRegex("Fairgrove needs OpenGL ES 3.0[^\n]*\n"));
}

}  // namespace
}  // namespace fairgrove
