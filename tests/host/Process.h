#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "support/TempFolder.h"

namespace fairgrove {

/// Waits on the machine's own clock, generously, and returns whether `done` came true.
inline bool Eventually(const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    for (int tries = 0; tries < 2400; ++tries) {
        if (done()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

/// A shell command that runs beside the test, and no longer than this object lives.
class Process {
public:
    explicit Process(const std::string& command) {
        const std::string line = "exec " + command + " >'" + outputFile.string() + "' 2>&1";
        const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
        if (posix_spawnp(&id, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
            status = -1;
    }
    ~Process() {
        if (!Terminate()) kill(id, SIGKILL);
    }

    bool IsRunning() {
        int result = 0;
        if (!status && waitpid(id, &result, WNOHANG) == id)
            status = WIFEXITED(result) ? WEXITSTATUS(result) : -WTERMSIG(result);
        return !status;
    }
    /// Waits for its end. Negative when a signal ended it, and empty when it will not end.
    std::optional<int> ExitStatus() {
        Eventually([this] { return !IsRunning(); });
        return status;
    }
    std::optional<int> Terminate() {
        if (IsRunning()) kill(id, SIGTERM);
        return ExitStatus();
    }
    /// Both of its streams, so far.
    std::string Output() const {
        std::ifstream file(outputFile);
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    const TempFolder folder;
    const std::filesystem::path outputFile = folder.path / "output";
    pid_t id = 0;
    std::optional<int> status;
};

}  // namespace fairgrove
