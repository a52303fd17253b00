/*
 * Puts a park through kills, damaged bytes and a full disk, and checks after a restart what its
 * save still holds. The first test forks a child that trades until it is killed and reports each
 * finished frame through shared memory, which the parent compares with the save. The other two
 * spoil the file or the disk around a park in this process, then play on and restart.
 */
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "recovery/Rummage.h"
#include "support/FullDisk.h"
#include "support/FullPark.h"

namespace fairgrove {
namespace {

using enum ResourceType;

/// A number that a forked process shares with its parent.
class SharedCount {
public:
    SharedCount() = default;
    // A second copy would unmap the same memory again.
    SharedCount(const SharedCount&) = delete;
    ~SharedCount() { munmap(count, sizeof *count); }

    std::atomic<int>& operator*() const { return *count; }

private:
    // A shared mapping stays the same memory in both processes after a fork, where an ordinary
    // variable would become two.
    std::atomic<int>* const count =
        new (mmap(nullptr, sizeof *count, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
            std::atomic<int>;
};

/// Turns one wood into one metal a frame until it is killed, and tells how much metal each frame left it.
[[noreturn]] void TradeForEver(TestPark& park, std::atomic<int>& metal) noexcept {
    // The kernel kills the child if its parent ends first, since the loop below has no end of its
    // own.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The count is published after the step has returned, so it stands for finished frames alone.
    for (park.Restart();; metal = park.Balance(Metal)) {
        if (Wallet().Spend(Wood, 1)) Wallet().Add(Metal, 1);
        park.Step();
    }
}

TEST(Mishaps, AKillAtAnyMomentKeepsEveryFinishedFrameAndNoHalfOfOne) {
    FullPark park([](ScriptableManager& stores) { stores.playerData->PlayerData.woods = 1'000'000; });
    const int goods = park.Balance(Wood) + park.Balance(Metal);
    const SharedCount metal;
    Random random;
    for (int round = 0; round < 9; ++round) {
        const int before = *metal = park.Balance(Metal);
        // Closed before the fork, so that the child opens the save for itself and the parent has
        // no park running on it meanwhile.
        park.app.reset();
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) TradeForEver(park, *metal);

        // Every third kill comes while the save is being opened and copied.
        for (int waits = 0; round % 3 > 0 && *metal == before && waits < 60'000; ++waits)
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(random.Int(0, 15'000) * 1us);
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        // An exception in the child ends it through `noexcept` with a different signal, which is
        // caught here.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it died by itself";

        park.Restart();
        // One more is allowed, because the kill may fall after a frame was saved but before it was
        // published. Less would be a lost frame.
        EXPECT_THAT(park.Balance(Metal) - *metal, testing::AnyOf(0, 1));
        // A trade keeps the sum of wood and metal, so a half-saved one would show here.
        EXPECT_EQ(park.Balance(Wood) + park.Balance(Metal), goods);
        EXPECT_TRUE(round % 3 == 0 || *metal > before) << "it never traded";
    }
    EXPECT_THAT(park.errors.lines, testing::IsEmpty());
}

TEST(Mishaps, AParkWithDamagedBytesInItsSaveBootsPlaysAndSavesAgain) {
    Random random;
    // One byte mostly lands in a value, where the database cannot notice it; many break the file itself.
    for (const int damagedBytes : {1, 4, 30, 3000}) {
        SCOPED_TRACE(damagedBytes);
        FullPark park;
        park.app.reset();
        const auto file = park.folder.path / "save.db";
        const int size = static_cast<int>(std::filesystem::file_size(file));
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        for (int i = 0; i < damagedBytes; ++i)
            bytes.seekp(random.Int(0, size)).put(static_cast<char>(random.Int(0, 256)));
        bytes.close();

        park.Restart();
        Rummage(park, random);
        Wallet().Add(NutsAndBolts, 77);
        // Read back rather than worked out, since the damage may have changed the balance it
        // started from.
        const int saved = park.Balance(NutsAndBolts);
        park.app->Quit();
        park.Restart();
        EXPECT_EQ(park.Balance(NutsAndBolts), saved);
    }
}

TEST(Mishaps, OnAFullDiskTheParkBootsAndPlaysAndCatchesUpWhenThereIsRoom) {
    FullPark park;
    const int gems = park.Balance(Gems);
    {
        const FullDisk full;
        Wallet().Add(Gems, 5);
        park.Run(3s);
        park.Restart();
        // The 5 gems could not be written, so the restart falls back to the last balance that was
        // saved.
        EXPECT_EQ(park.Balance(Gems), gems);
        Wallet().Add(Gems, 7);
        park.Run(3s);
    }
    // There has been no restart since the 7 gems were added, so they are still in memory and can
    // be written now that there is room.
    park.Run(2s);
    park.Restart();
    EXPECT_EQ(park.Balance(Gems), gems + 7);
}

}  // namespace
}  // namespace fairgrove
