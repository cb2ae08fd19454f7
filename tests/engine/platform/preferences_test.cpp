/*
 * Checks that preferences survive restarts, kills, a second running copy, damage, full disks and
 * read-only folders. Most tests run the writer in a forked child that ends without closing the
 * profile, then reopen the same scratch folder in the parent and read what was really stored. The
 * child reports through its exit code, because its own failed expectations would not reach the
 * parent. Several tests also watch the size or bytes of the `-wal` file, the log that takes writes
 * before they are folded into the profile.
 */
#include "engine/platform/preferences.h"

#include <csignal>
#include <fstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "support/scratch_folder.h"
#include "support/world_test.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class PreferencesTest : public WorldTest {
protected:
    // Stands for a new run of the game: what is read afterwards has to come from the folder.
    void Reopen() {
        Restart();
        Preferences::Open(folder.path());
    }

    /// Runs `body` in a child process that ends without closing anything. Its result is the exit code.
    pid_t Fork(const std::function<bool()>& body) {
        Restart();  // A database connection must not cross a fork.
        const pid_t child = fork();
        // `_exit` runs no destructors or exit handlers, so the child neither closes the profile
        // nor carries on with the parent's tests.
        if (child == 0) _exit(body() ? 0 : 1);
        return child;
    }

    // A status of 0 means an exit with code 0; a child that was ended by a signal has another
    // status and fails too.
    static bool Succeeds(pid_t child) {
        int status = 0;
        return waitpid(child, &status, 0) == child && status == 0;
    }

    ScratchFolder folder;
    std::string file = folder.path() + "/profile.db";
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossRunsAndUnchangedOnesAreNotWritten) {
    Reopen();
    Preferences::WriteInt("Sound", 2);
    Preferences::WriteFloat("Points", 200);
    Preferences::WriteFloat("Aim", 0.85f);
    // The quote and the dashes would end a statement early if the text were pasted into it.
    Preferences::WriteString("Name", "12'); --");
    // A repeated write of the same value must leave the log's bytes as they are.
    const std::string log = Contents(file + "-wal");
    Preferences::WriteFloat("Aim", 0.85f);
    EXPECT_EQ(Contents(file + "-wal"), log);

    Reopen();
    EXPECT_EQ(Preferences::ReadInt("Sound"), 2);
    EXPECT_EQ(Preferences::ReadFloat("Points"), 200);
    EXPECT_EQ(Preferences::ReadFloat("Aim"), 0.85f);
    EXPECT_EQ(Preferences::ReadString("Name"), "12'); --");
    EXPECT_EQ(Preferences::ReadInt("sound"), 0);
    // 200 was stored as a float, so reading it as an int gives the fallback and no conversion.
    EXPECT_EQ(Preferences::ReadInt("Points", 7), 7);
    EXPECT_TRUE(TakeWarnings().empty());
}

TEST_F(PreferencesTest, AKillNeverLosesAWriteThatReturnedNorSplitsABatch) {
    // The fixed seed gives the same series of delays in every run.
    Rng rng(5);
    for (int round = 0; round < 200; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = Fork([&] {
            Preferences::Open(folder.path());
            for (int next = Preferences::ReadInt("count") + 1;; ++next) {
                Preferences::WriteInt("count", next);
                // Sent only after WriteInt has returned, so each number that the parent reads is
                // one that must be found in the profile.
                if (write(pipeEnds[1], &next, sizeof next) < 0) return false;
                // The batch lasts until the end of this turn of the loop and covers both writes
                // below.
                const Preferences::Batch batch;
                Preferences::WriteInt("paid", next);
                Preferences::WriteInt("owned", next);
            }
        });
        // The parent must give up its own copy of the write end, or the draining loop below would
        // wait forever for the end of the data.
        close(pipeEnds[1]);
        int confirmed = 0;
        // Every fourth kill may come while the profile is still being opened.
        if (round % 4 != 0) {
            // Blocks until the child has confirmed its first write, so these kills come after the
            // profile is open.
            ASSERT_GT(read(pipeEnds[0], &confirmed, sizeof confirmed), 0);
        }
        usleep(rng.Int(0, 8000));
        kill(child, SIGKILL);
        // Once the child is gone, its end of the pipe is closed too. The loop below then reads
        // what is left and stops with the last number in `confirmed`.
        waitpid(child, nullptr, 0);
        while (read(pipeEnds[0], &confirmed, sizeof confirmed) > 0) continue;
        close(pipeEnds[0]);

        Reopen();
        // The count may be one ahead, when the kill came between the write and its report.
        ASSERT_GE(Preferences::ReadInt("count"), confirmed);
        ASSERT_EQ(Preferences::ReadInt("paid"), Preferences::ReadInt("owned"));
        ASSERT_TRUE(TakeWarnings().empty());
    }
}

TEST_F(PreferencesTest, TwoCopiesOfTheGameAtOnceKeepEachOthersWritesAndBatches) {
    constexpr int kWrites = 150;
    std::vector<pid_t> copies;
    for (const std::string copy : {"a", "b"}) {
        // The children run at the same time and each opens the profile itself, so they also
        // compete to create it.
        copies.push_back(Fork([&] {
            Preferences::Open(folder.path());
            for (int i = 1; i <= kWrites; ++i) {
                Preferences::WriteInt(Concat(copy, i), i);
                const Preferences::Batch batch;
                Preferences::WriteFloat("Points", static_cast<float>(i));
                Preferences::WriteInt("Owned", i);
            }
            return TakeWarnings().empty();
        }));
    }
    for (const pid_t copy : copies) EXPECT_TRUE(Succeeds(copy));

    Reopen();
    for (const std::string copy : {"a", "b"}) {
        for (int i = 1; i <= kWrites; ++i) ASSERT_EQ(Preferences::ReadInt(Concat(copy, i)), i) << copy << i;
    }
    // Each batch writes the same number to both keys, so whichever is stored last leaves them
    // equal.
    EXPECT_EQ(Preferences::ReadFloat("Points"), static_cast<float>(Preferences::ReadInt("Owned")));
    // A profile that the other copy is busy with must not be taken for a damaged one.
    EXPECT_FALSE(fs::exists(file + ".damaged-1"));
    EXPECT_TRUE(TakeWarnings().empty());
}

TEST_F(PreferencesTest, ADamagedProfileIsMovedAsideAndNeverOverwritten) {
    Reopen();
    Preferences::WriteInt("Level1Completed", 1);
    Restart();
    std::string scrambled = Contents(file);
    // The first 4096 bytes stay, so this file still begins like a profile and the damage lies
    // further in. The other one is wrong from its first byte.
    std::fill(scrambled.begin() + 4096, scrambled.end(), '\x7f');
    const std::array<std::string, 2> damage{scrambled, std::string(5000, 'x')};

    for (const std::string& bytes : damage) {
        Restart();
        std::ofstream(file, std::ios::binary) << bytes;
        Reopen();
        EXPECT_EQ(TakeWarnings().size(), 1u);
        EXPECT_FALSE(Preferences::Has("Level1Completed"));
        // Stored in the fresh profile; the second round overwrites that one with damage, and after
        // the last round it must still be readable.
        Preferences::WriteInt("Level1Completed", 1);
    }
    EXPECT_EQ(Contents(file + ".damaged-1"), damage[0]);
    EXPECT_EQ(Contents(file + ".damaged-2"), damage[1]);
    Reopen();
    EXPECT_EQ(Preferences::ReadInt("Level1Completed"), 1);
}

TEST_F(PreferencesTest, AFullDiskWarnsOnceAndCatchesUpWhenThereIsRoom) {
    EXPECT_TRUE(Succeeds(Fork([&] {
        Preferences::Open(folder.path());
        Preferences::WriteInt("before", 1);
        // Without this the signal for exceeding the limit would end the process; ignored, the
        // write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit is the log's present size, so it cannot grow by a byte. The hard limit stays
        // infinite, which allows the soft one to be raised again below.
        rlimit limit{fs::file_size(file + "-wal"), RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        for (int i = 1; i <= 5; ++i) Preferences::WriteInt("during", i);
        const bool playedOn = Preferences::ReadInt("during") == 5 && TakeWarnings().size() == 1;
        limit.rlim_cur = RLIM_INFINITY;
        setrlimit(RLIMIT_FSIZE, &limit);
        // With room again, this write has to bring the stored value of `during` up to date as
        // well, since the child ends without closing.
        Preferences::WriteInt("after", 1);
        return playedOn;
    })));
    Reopen();
    EXPECT_EQ(Preferences::ReadInt("before"), 1);
    EXPECT_EQ(Preferences::ReadInt("during"), 5);
}

/// Limits every file that this process writes to `bytes`, as a disk with that much room would.
void LimitFiles(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, so a later call in the same process can raise it again.
    const rlimit limit{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(PreferencesTest, ACampaignOnASmallDiskStoresEveryLevelAndTheLogStaysSmall) {
    // Each level makes 15 writes, 465 in all. At a single page of 4096 bytes apiece they would
    // fill about 1.9 MB, so 64 KiB is enough only if the log's space is used again.
    constexpr rlim_t kRoom = 64 << 10;
    constexpr std::uintmax_t kFewPages = 8 * 4096;
    constexpr int kLevels = 31;
    EXPECT_TRUE(Succeeds(Fork([&] {
        LimitFiles(kRoom);
        Preferences::Open(folder.path());
        float points = 200;
        for (int level = 1; level <= kLevels; ++level) {
            Preferences::WriteInt("LevelSelected", level);
            Preferences::WriteString("LevelName", level % 2 ? "SuburbsEnv" : "PortEnvironment");
            for (int kill = 0; kill < 12; ++kill) Preferences::WriteFloat("Points", points += 25);
            Preferences::WriteInt(Concat("Level", level, "Completed"), 1);
        }
        return TakeWarnings().empty() && fs::file_size(file + "-wal") <= kFewPages;
    })));
    Reopen();
    for (int level = 1; level <= kLevels; ++level)
        EXPECT_EQ(Preferences::ReadInt(Concat("Level", level, "Completed")), 1) << level;
}

TEST_F(PreferencesTest, LeavingASceneOrSavingFoldsTheLogIntoTheProfile) {
    Reopen();
    Scenes::Add({"Menu", [] {}});
    for (const bool bySave : {false, true}) {
        // The value differs between the rounds, because an unchanged one would not be written and
        // the log would stay empty.
        Preferences::WriteInt("Sound", bySave ? 1 : 2);
        ASSERT_GT(fs::file_size(file + "-wal"), 0u);
        if (bySave) {
            Preferences::Save();
        } else {
            Scenes::Load("Menu");
            Step(2);
        }
        EXPECT_EQ(fs::file_size(file + "-wal"), 0u) << "by save: " << bySave;
    }
}

TEST_F(PreferencesTest, AProfileThatADiskFullAtStartCouldNotMakeIsMadeOnceThereIsRoom) {
    EXPECT_TRUE(Succeeds(Fork([&] {
        // No file can take even one byte, so the profile cannot be created and the value has to be
        // kept in memory.
        LimitFiles(0);
        Preferences::Open(folder.path());
        Preferences::WriteInt("Level1Completed", 1);
        const bool playedOn = Preferences::ReadInt("Level1Completed") == 1;
        LimitFiles(RLIM_INFINITY);
        // This write must also store Level1Completed, which was set while there was no room.
        Preferences::WriteInt("Level2Completed", 1);
        return playedOn && TakeWarnings().size() == 1;
    })));
    Reopen();
    EXPECT_EQ(Preferences::ReadInt("Level1Completed"), 1);
    EXPECT_EQ(Preferences::ReadInt("Level2Completed"), 1);
    EXPECT_TRUE(TakeWarnings().empty());
}

TEST_F(PreferencesTest, AReadOnlyFolderIsReadAndLeftAlone) {
    constexpr uid_t kNobody = 65534;
    for (const bool closedCleanly : {true, false}) {
        // A different value in each round, so the second cannot pass by finding what the first one
        // stored.
        const int stored = closedCleanly ? 1 : 2;
        ASSERT_TRUE(Succeeds(Fork([&] {
            Preferences::Open(folder.path());
            Preferences::WriteInt("kept", stored);
            // Closes the profile in order; the other round leaves the log behind, and the value
            // must be readable from there too.
            if (closedCleanly) Restart();
            return true;
        })));
        const auto setRights = [&](fs::perms rights) {
            for (const auto& entry : fs::directory_iterator(folder.path())) fs::permissions(entry, rights);
            fs::permissions(folder.path(), rights);
        };
        setRights(fs::perms{0555});
        EXPECT_TRUE(Succeeds(Fork([&] {
            if (geteuid() == 0 && setuid(kNobody) != 0) return false;  // Root may write anywhere.
            Preferences::Open(folder.path());
            const bool read = Preferences::ReadInt("kept") == stored;
            Preferences::WriteInt("kept", 9);
            Preferences::Save();
            // The new value holds for this run although it cannot be stored, and the failed writes
            // give one warning between them.
            return read && Preferences::ReadInt("kept") == 9 && TakeWarnings().size() == 1;
        }))) << "closed cleanly: "
             << closedCleanly;
        // Makes the folder writable again for reopening it here and for the next round's child.
        setRights(fs::perms{0755});
        Reopen();
        EXPECT_EQ(Preferences::ReadInt("kept"), stored);
    }
}

}  // namespace
}  // namespace bw
