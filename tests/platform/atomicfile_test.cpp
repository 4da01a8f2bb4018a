/*
 * Checks WriteFileAtomically in a fresh temporary folder for each test. A write creates or
 * replaces the whole file, and replacing keeps the file's permission bits. A failure in the rename
 * step, injected through a third argument, leaves the old contents in place. An impossible target
 * fails. After each case Files lists the folder, so any temporary file the writer left behind
 * would show up as a second name.
 */
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return (dir_.path() + "/" + name.c_str()).toStdString(); }

    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // The names in the folder: a temporary file left behind shows here.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path().toStdString()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    QTemporaryDir dir_;
};

// Passed as the rename step; it reports failure without moving or removing any file.
bool FailingRename(const std::string&, const std::string&) { return false; }

TEST_F(AtomicFileTest, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
    const std::string path = PathOf("Savegame.ini");
    // The length 11 is given explicitly so the string keeps its embedded NUL and the bytes after
    // it; a plain literal would stop at the NUL.
    ASSERT_TRUE(platform::WriteFileAtomically(path, std::string("first\0bytes", 11)));
    EXPECT_EQ(Contents(path), std::string("first\0bytes", 11));

    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(platform::WriteFileAtomically(path, "second"));
    EXPECT_EQ(Contents(path), "second");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask 07777 keeps the permission and special bits and drops the file-type bits that
    // st_mode also carries.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Files(), std::vector<std::string>{"Savegame.ini"}) << "no temporary file is left";
}

TEST_F(AtomicFileTest, AWriteThatFailsBeforeTheRenameLeavesTheOldFileAndNoTemporaryOne) {
    const std::string path = PathOf("Savegame.ini");
    ASSERT_TRUE(platform::WriteFileAtomically(path, "old save"));
    // The old contents must survive a failed rename, and Files shows that the temporary copy
    // written before the rename was removed.
    EXPECT_FALSE(platform::WriteFileAtomically(path, "new save", &FailingRename));
    EXPECT_EQ(Contents(path), "old save");
    EXPECT_EQ(Files(), std::vector<std::string>{"Savegame.ini"});
}

// A missing parent folder, a folder standing where the file should be and an empty path all fail,
// and the folder is left in place.
TEST_F(AtomicFileTest, NoFolderOrAFolderInThePlaceOfTheFileFails) {
    EXPECT_FALSE(platform::WriteFileAtomically(PathOf("missing/Savegame.ini"), "x"));
    std::filesystem::create_directory(PathOf("Savegame.ini"));
    EXPECT_FALSE(platform::WriteFileAtomically(PathOf("Savegame.ini"), "x"));
    EXPECT_TRUE(std::filesystem::is_directory(PathOf("Savegame.ini")));
    EXPECT_FALSE(platform::WriteFileAtomically("", "x"));
    EXPECT_EQ(Files(), std::vector<std::string>{"Savegame.ini"});
}

}  // namespace
