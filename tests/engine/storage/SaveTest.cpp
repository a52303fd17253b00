/*
 * Saves through Prefs, ends the App at awkward moments and checks what the next App reads back.
 * Reading after a restart matters, because values still in memory would hide a failed write.
 * Further tests damage the file, fill the disk or open the save twice.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/Random.h"
#include "engine/scene/App.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace fairgrove {
namespace {

namespace fs = std::filesystem;

struct Save : testing::Test {
    Save() { Kill(); }

    /// Ends the App without a word, and starts another on the same save.
    void Kill() {
        // The old App must let go of the save first, because a second opener is refused.
        app.reset();
        app.emplace(AppOptions{folder.path});
    }
    void Commit(int coins) {
        Prefs::SetInt("coins", coins);
        Prefs::Flush();
        // The write belongs to the end of a frame, so a Flush without a step saves nothing.
        app->Step(0.1);
    }

    // Declared first and so destroyed last, after the App that uses it.
    const TempFolder folder;
    const fs::path file = folder.path / "save.db";
    const LogCapture log;
    std::optional<App> app;
};

TEST_F(Save, AFrameIsCommittedWholeOrNotAtAll) {
    Commit(10);
    const auto buy = [] {
        Prefs::SetInt("coins", 0);
        // A Flush between the two writes must not split them: either both survive or neither does.
        Prefs::Flush();
        Prefs::SetString("ride", "built");
    };
    buy();
    Kill();
    EXPECT_EQ(Prefs::GetInt("coins"), 10);
    EXPECT_FALSE(Prefs::HasKey("ride"));

    buy();
    app->Step(0.1);
    Kill();
    EXPECT_EQ(Prefs::GetInt("coins", -1), 0);
    EXPECT_EQ(Prefs::GetString("ride"), "built");
    EXPECT_EQ(Prefs::GetInt("ride", -1), -1);
}

TEST_F(Save, AHoldDefersTheCommitButNotPastAPause) {
    CommitHold hold;
    hold.Hold();
    Commit(1);
    Kill();
    EXPECT_FALSE(Prefs::HasKey("coins"));

    hold.Hold();
    Commit(2);
    // Pausing commits in spite of the hold, since a paused program may not run again.
    app->SetPaused(true);
    Kill();
    EXPECT_EQ(Prefs::GetInt("coins"), 2);

    hold.Hold();
    Commit(3);
    hold.Release();
    app->Step(0.1);
    Kill();
    EXPECT_EQ(Prefs::GetInt("coins"), 3);
}

TEST_F(Save, ADamagedFileIsKeptAndTheLastGoodCopyTakesItsPlace) {
    Commit(5);
    Kill();
    for (const char* contents : {"This is no database, however long it goes on for.", ""}) {
        Commit(6);
        app.reset();
        std::ofstream(file) << contents;
        Kill();
        // The copy still holds 5 from the earlier start, not the 6 committed just before the
        // damage.
        EXPECT_EQ(Prefs::GetInt("coins"), 5);
    }
    EXPECT_EQ(fs::file_size(folder.path / "save.db.damaged"), 49u);
    EXPECT_TRUE(fs::exists(folder.path / "save.db.damaged-2"));
    EXPECT_EQ(log.Count("last good copy"), 2);
}

TEST_F(Save, AnyDamagedBytesStillLeaveAStoreThatSaves) {
    Random random(3);
    for (int round = 0; round < 60; ++round) {
        for (int i = 0; i < 20; ++i) Prefs::SetString("key" + std::to_string(i), std::string(900, 'x'));
        app->Quit();
        app.reset();
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        // Odd rounds aim at the first 120 bytes, even rounds at the whole file, with one to seven
        // bytes overwritten.
        const int reach = round % 2 ? 120 : static_cast<int>(fs::file_size(file));
        for (int i = 0; i < 1 + round % 7; ++i)
            bytes.seekp(random.Int(0, reach)).put(static_cast<char>(random.Int(0, 256)));
        bytes.close();

        Kill();
        Commit(round);
        Kill();
        ASSERT_EQ(Prefs::GetInt("coins", -1), round);
    }
}

TEST_F(Save, AFullDiskLosesNothingAndTheWriteIsRetried) {
    Commit(1);
    {
        const FullDisk full;
        for (int frame = 0; frame < 30; ++frame) Commit(2);
        Kill();
        EXPECT_EQ(Prefs::GetInt("coins"), 1);
        Commit(3);
    }
    // There were 31 failed commits under two Apps, but only two messages, so a failure is not
    // reported again each frame.
    EXPECT_EQ(log.Count("could not be saved"), 2);
    // Nothing new is set here, so the 3 can only come from a retry.
    app->Step(2);
    Kill();
    EXPECT_EQ(Prefs::GetInt("coins"), 3);
}

TEST_F(Save, ASecondProgramCannotOpenIt) { EXPECT_THROW(SaveFile second(folder.path), SaveUnavailable); }

}  // namespace
}  // namespace fairgrove
