// No save is ever lost: a program saving over and over is killed (SIGKILL) at random moments,
// hundreds of times; each time Savegame.ini must be the old save or the new one, whole, and load.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "SaveKillGames.h"
#include "game/Savegame.h"
#include "platform/FileBytes.h"
#include "platform/IniFile.h"

namespace {

std::string TextOf(const game::SavedGame& saved) {
    platform::IniFile ini = platform::IniFile::FromText("");
    game::PutSavedGame(ini, saved);
    return ini.Text();
}

pid_t StartWriter(const std::string& path) {
    const std::string program = KESTROVA_SAVEWRITER;
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = -1;
    return posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) == 0 ? pid : -1;
}

}  // namespace

TEST(SaveKillTest, ASaveKilledAtAnyMomentLeavesTheOldSaveOrTheNewOneWhole) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kestrova-savekill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / game::SaveGameFileName).string();
    ASSERT_TRUE(game::WriteSavedGameFile(path, savekill::OldSave()));
    const std::string oldText = TextOf(savekill::OldSave());
    const std::string newText = TextOf(savekill::NewSave());
    ASSERT_NE(oldText.size(), newText.size());

    // The seed is printed so that a failing run can be repeated.
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> waitMicroseconds(0, 20000);
    int oldSeen = 0, newSeen = 0;
    for (int kill = 0; kill < 300; ++kill) {
        const pid_t writer = StartWriter(path);
        ASSERT_GT(writer, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(waitMicroseconds(random)));
        ASSERT_EQ(::kill(writer, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);

        const std::optional<std::string> text = platform::ReadFileBytes(path, 1 << 20);
        ASSERT_TRUE(text.has_value()) << "no save after kill " << kill << " (seed " << seed << ")";
        ASSERT_TRUE(*text == oldText || *text == newText) << "kill " << kill << " (seed " << seed << ") left:\n"
                                                          << *text;
        const std::optional<game::SavedGame> loaded = game::ReadSavedGameFile(path);
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(*loaded, *text == oldText ? savekill::OldSave() : savekill::NewSave());
        (*text == oldText ? oldSeen : newSeen) += 1;
    }
    // Kills fell between saves of both kinds, not only before the first save of each run.
    EXPECT_GT(oldSeen, 0) << "seed " << seed;
    EXPECT_GT(newSeen, 0) << "seed " << seed;
    std::filesystem::remove_all(folder);
}
