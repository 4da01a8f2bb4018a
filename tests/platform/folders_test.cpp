/*
 * Tests where per-user data is kept and where the program finds its own data. UserFolders builds
 * its paths from XDG_DATA_HOME, which the DataHome guard redirects into a temporary folder for one
 * test. ProgramFolder resolves paths against the executable's folder or against an override set
 * with SetProgramFolder. ForExecutableFolder picks a share folder beside bin only when that folder
 * holds the marker file.
 */
#include "platform/ProgramFolder.h"
#include "platform/UserFolders.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

namespace {

// Points XDG_DATA_HOME somewhere else for one test and puts it back afterwards.
class DataHome {
public:
    // The old value is kept before it is overwritten. qgetenv gives an empty array for an unset
    // variable, so the destructor then sets the variable to empty.
    explicit DataHome(const QString& path) : saved_(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", path.toLocal8Bit());
    }
    ~DataHome() { qputenv("XDG_DATA_HOME", saved_); }

private:
    QByteArray saved_;
};

TEST(UserFoldersTest, TheUserFolderLiesInTheDataHomeAndIsMadeWithItsParents) {
    QTemporaryDir root;
    const QString dataHome = root.path() + "/not/yet/there";
    const DataHome redirect(dataHome);

    const std::string expected = (dataHome + "/Kestrova").toStdString();
    // UserFolder only computes the path; the check below shows that nothing is made.
    EXPECT_EQ(platform::UserFolders::UserFolder(), expected);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(expected)));

    // PrepareUserFolder makes the missing parents as well, and a second call on the existing
    // folder still returns the same path.
    EXPECT_EQ(platform::UserFolders::PrepareUserFolder(), expected);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(expected)).isDir());
    EXPECT_EQ(platform::UserFolders::PrepareUserFolder(), expected);  // again: still fine
}

TEST(UserFoldersTest, SaveAndPrintFoldersEndInASlashAndAreMadeOnlyWhenAsked) {
    QTemporaryDir root;
    const DataHome redirect(root.path());
    const std::string user = platform::UserFolders::UserFolder();

    // Without the flag, the path with its trailing slash is returned but no folder is made; with
    // it, the folder is created.
    EXPECT_EQ(platform::UserFolders::SaveFolder(false), user + "/Save/");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(user + "/Save")));
    EXPECT_EQ(platform::UserFolders::SaveFolder(true), user + "/Save/");
    EXPECT_TRUE(QFileInfo(QString::fromStdString(user + "/Save")).isDir());
    EXPECT_EQ(platform::UserFolders::PrintFolder(true), user + "/Print/");
    EXPECT_TRUE(QFileInfo(QString::fromStdString(user + "/Print")).isDir());
}

TEST(UserFoldersTest, AFolderThatCannotBeMadeGivesAnEmptyPath) {
    QTemporaryDir root;
    QFile blocker(root.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The data home is a regular file, so nothing can be made below it and PrepareUserFolder
    // returns an empty string.
    const DataHome redirect(root.path() + "/file");

    EXPECT_EQ(platform::UserFolders::PrepareUserFolder(), "");
    EXPECT_FALSE(QFileInfo::exists(root.path() + "/file/Kestrova"));
}

TEST(ProgramFolderTest, DefaultsToTheExecutablesFolderAndCanBeRedirected) {
    EXPECT_EQ(platform::ProgramFolder::Path(), QCoreApplication::applicationDirPath().toStdString());

    platform::ProgramFolder::SetProgramFolder("/opt/kestrova/");
    // The override's trailing slash is dropped.
    EXPECT_EQ(platform::ProgramFolder::Path(), "/opt/kestrova");
    // FullPath turns backslashes into slashes and puts the override in front.
    EXPECT_EQ(platform::ProgramFolder::FullPath("Themes\\Wood\\board.png"), "/opt/kestrova/Themes/Wood/board.png");
    EXPECT_EQ(platform::ProgramFolder::FullPath("Sudoku.ini"), "/opt/kestrova/Sudoku.ini");
    // An empty relative path gives an empty result, not the folder itself.
    EXPECT_EQ(platform::ProgramFolder::FullPath(""), "");

    // An empty override brings back the default, so later tests see the executable's folder again.
    platform::ProgramFolder::SetProgramFolder("");
    EXPECT_EQ(platform::ProgramFolder::Path(), QCoreApplication::applicationDirPath().toStdString());
}

TEST(ProgramFolderTest, AnInstalledProgramReadsTheShareFolderBesideItsBinFolderElseItsOwnFolder) {
    QTemporaryDir root;
    const QString prefix = root.path();
    ASSERT_TRUE(QDir().mkpath(prefix + "/bin") && QDir().mkpath(prefix + "/share/kestrova"));
    const std::string bin = (prefix + "/bin").toStdString();
    const std::string installed = (prefix + "/share/kestrova").toStdString();

    // No marker file yet: the share folder is someone else's, and the executable's folder holds the data.
    EXPECT_EQ(platform::ProgramFolder::ForExecutableFolder(bin), bin);
    // A folder carrying the marker's name shows that only a regular file counts as the marker.
    ASSERT_TRUE(QDir().mkpath(prefix + "/share/kestrova/Sudoku.ini"));
    EXPECT_EQ(platform::ProgramFolder::ForExecutableFolder(bin), bin) << "a folder named Sudoku.ini is no marker";
    ASSERT_TRUE(QDir(prefix + "/share/kestrova").rmdir("Sudoku.ini"));

    QFile marker(prefix + "/share/kestrova/Sudoku.ini");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    EXPECT_EQ(platform::ProgramFolder::ForExecutableFolder(bin), installed);
    // bin + "/../bin" names the same folder, so the share folder is found once the path is
    // normalised.
    EXPECT_EQ(platform::ProgramFolder::ForExecutableFolder(bin + "/../bin"), installed) << "the path is cleaned";
    // The build tree: data beside the executable, no share folder above it.
    EXPECT_EQ(platform::ProgramFolder::ForExecutableFolder(installed), installed);
}

}  // namespace
