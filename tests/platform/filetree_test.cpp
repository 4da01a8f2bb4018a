// File trees from folders anyone may edit: listings, copies and clearing never follow a
// link out of their folder, and reads are bounded.
#include "platform/FileTree.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder, and every helper takes a path relative to it.
class FileTreeTest : public ::testing::Test {
protected:
    std::string Path(const std::string& relative) const { return dir_.path().toStdString() + "/" + relative; }
    std::string Write(const std::string& relative, const std::string& text) const {
        // The parents are made first, so a nested path such as "print/img/a/b/c.png" can be
        // written in one call.
        fs::create_directories(fs::path(Path(relative)).parent_path());
        std::ofstream(Path(relative), std::ios::binary) << text;
        return Path(relative);
    }
    std::string Read(const std::string& relative) const {
        std::ifstream in(Path(relative), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool Exists(const std::string& relative) const {
        std::error_code error;
        // symlink_status does not follow links, so a link counts as existing even when its target
        // is gone. The error_code overload keeps a missing path from throwing.
        return fs::exists(fs::symlink_status(Path(relative), error));
    }
    // Files of a folder that lies outside the tree being worked on.
    void MakeOutside() const {
        // These two keep.txt files are the witnesses: tests point links into this folder and
        // afterwards check that both still read "keep".
        Write("outside/keep.txt", "keep");
        Write("outside/deep/keep.txt", "keep");
    }

private:
    QTemporaryDir dir_;
};

TEST_F(FileTreeTest, ListFolderSortsWithoutRegardToCaseAndKeepsToItsDepth) {
    for (const char* folder : {"themes/beta", "themes/Alpha", "themes/gamma/inner", "themes/Delta"})
        fs::create_directories(Path(folder));
    Write("themes/readme.txt", "x");
    Write("themes/gamma/inner/file.txt", "x");

    using List = std::vector<std::string>;
    // Depth 1, folders and no files. The order Alpha, beta, Delta, gamma shows that case is
    // ignored; a plain byte sort would put Alpha and Delta first.
    EXPECT_EQ(platform::ListFolder(Path("themes"), 1, true, false), (List{"Alpha", "beta", "Delta", "gamma"}));
    EXPECT_EQ(platform::ListFolder(Path("themes"), 1, false, true), (List{"readme.txt"}));
    EXPECT_EQ(platform::ListFolder(Path("themes"), 2, true, false),
              (List{"Alpha", "beta", "Delta", "gamma", "gamma/inner"}));
    // Depth 0 sets no limit, so the file three levels down is listed by its path relative to the
    // folder.
    EXPECT_EQ(platform::ListFolder(Path("themes"), 0, false, true), (List{"gamma/inner/file.txt", "readme.txt"}));
    // The optional last argument is put in front of every returned name, joined with a slash.
    EXPECT_EQ(platform::ListFolder(Path("themes"), 1, true, false, "Root"),
              (List{"Root/Alpha", "Root/beta", "Root/Delta", "Root/gamma"}));
    EXPECT_TRUE(platform::ListFolder(Path("missing"), 1, true, true).empty());
}

TEST_F(FileTreeTest, ListFolderNeitherListsNorFollowsLinks) {
    MakeOutside();
    fs::create_directories(Path("themes/Real"));
    fs::create_directory_symlink(Path("outside"), Path("themes/Linked"));
    fs::create_symlink(Path("outside/keep.txt"), Path("themes/link.txt"));
    // Neither the folder link nor the file link is listed, and nothing under outside/ is reached
    // through Linked.
    EXPECT_EQ(platform::ListFolder(Path("themes"), 0, true, true), std::vector<std::string>{"Real"});
}

TEST_F(FileTreeTest, ClearFolderDeletesEverythingInsideButNotThroughLinks) {
    MakeOutside();
    Write("print/print.html", "page");
    Write("print/img/a/b/c.png", "png");
    fs::create_directory_symlink(Path("outside"), Path("print/escape"));
    fs::create_symlink(Path("outside/keep.txt"), Path("print/img/file-link"));

    // The folder itself stays, now empty. The links inside are removed as entries, while the keep
    // files they pointed at survive.
    EXPECT_TRUE(platform::ClearFolder(Path("print")));
    EXPECT_TRUE(fs::is_directory(Path("print")));
    EXPECT_TRUE(fs::is_empty(Path("print")));
    EXPECT_EQ(Read("outside/keep.txt"), "keep");
    EXPECT_EQ(Read("outside/deep/keep.txt"), "keep");
}

TEST_F(FileTreeTest, ClearFolderRefusesAFolderThatIsALinkOrNothing) {
    MakeOutside();
    fs::create_directory_symlink(Path("outside"), Path("print"));
    // A folder path that is itself a link is refused rather than cleared through, and so are an
    // empty path and a missing one.
    EXPECT_FALSE(platform::ClearFolder(Path("print")));
    EXPECT_FALSE(platform::ClearFolder(""));
    EXPECT_FALSE(platform::ClearFolder(Path("missing")));
    EXPECT_EQ(Read("outside/keep.txt"), "keep");
}

TEST_F(FileTreeTest, CopySubfolderFilesCopiesTheSubfoldersOnly) {
    Write("theme/html.htm", "frame");
    Write("theme/img/a.png", "picture");
    Write("theme/css/deep/er/style.css", "css");
    fs::create_directories(Path("print"));

    // The return value counts the files copied: the two files inside subfolders. The top-level
    // html.htm stays behind.
    EXPECT_EQ(platform::CopySubfolderFiles(Path("theme"), Path("print")), 2u);
    EXPECT_EQ(Read("print/img/a.png"), "picture");
    EXPECT_EQ(Read("print/css/deep/er/style.css"), "css");
    EXPECT_FALSE(Exists("print/html.htm"));
}

TEST_F(FileTreeTest, CopySubfolderFilesLeavesLinksPipesAndLargeFilesBehind) {
    MakeOutside();
    Write("theme/img/a.png", "picture");
    fs::create_symlink(Path("outside/keep.txt"), Path("theme/img/link.png"));
    fs::create_directory_symlink(Path("outside"), Path("theme/linked"));
    fs::create_directory_symlink(Path("outside"), Path("theme/img/nested"));
    ASSERT_EQ(mkfifo(Path("theme/img/pipe").c_str(), 0600), 0);
    Write("theme/img/big.bin", std::string(2000, 'x'));
    fs::create_directories(Path("print"));

    platform::CopyLimits limits;
    limits.MaxFileBytes = 1000;
    // Of everything under theme, only a.png is copied. Both links, the pipe and the 2000-byte file
    // over the 1000-byte limit are skipped, and the listing shows that no folders were made for
    // the linked ones.
    EXPECT_EQ(platform::CopySubfolderFiles(Path("theme"), Path("print"), limits), 1u);
    EXPECT_EQ(platform::ListFolder(Path("print"), 0, true, true), (std::vector<std::string>{"img", "img/a.png"}));
}

TEST_F(FileTreeTest, CopySubfolderFilesStopsAtItsFileCountAndTotal) {
    for (const char* name : {"theme/img/1", "theme/img/2", "theme/img/3"}) Write(name, std::string(100, 'x'));
    fs::create_directories(Path("print"));
    platform::CopyLimits limits;
    limits.MaxFiles = 2;
    // With MaxFiles at 2, the third 100-byte file is not copied.
    EXPECT_EQ(platform::CopySubfolderFiles(Path("theme"), Path("print"), limits), 2u);
    ASSERT_TRUE(platform::ClearFolder(Path("print")));
    // Resetting to the defaults first keeps MaxFiles from carrying over into the next check.
    limits = {};
    limits.MaxTotalBytes = 250;
    // 250 bytes fit two 100-byte files; a third would make 300.
    EXPECT_EQ(platform::CopySubfolderFiles(Path("theme"), Path("print"), limits), 2u);
}

TEST_F(FileTreeTest, BoundedReadsTakeRegularFilesUpToTheirLimit) {
    Write("small.txt", "12345");
    fs::create_symlink(Path("small.txt"), Path("link.txt"));
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
    fs::create_directories(Path("folder"));

    EXPECT_EQ(platform::ReadFileBounded(Path("small.txt"), 5), "12345");
    // A file larger than the bound gives nullopt, not a shortened string: five bytes against a
    // limit of 4.
    EXPECT_EQ(platform::ReadFileBounded(Path("small.txt"), 4), std::nullopt);
    EXPECT_EQ(platform::ReadFileBounded(Path("link.txt"), 5), "12345");
    // ReadOwnFileBounded refuses a path that is a link, even when its target is a regular file
    // that ReadFileBounded reads.
    EXPECT_EQ(platform::ReadOwnFileBounded(Path("link.txt"), 5), std::nullopt);
    EXPECT_EQ(platform::ReadOwnFileBounded(Path("small.txt"), 5), "12345");
    EXPECT_EQ(platform::ReadFileBounded(Path("pipe"), 5), std::nullopt);
    EXPECT_EQ(platform::ReadFileBounded(Path("folder"), 5), std::nullopt);
    EXPECT_EQ(platform::ReadFileBounded(Path("missing"), 5), std::nullopt);
    // /dev/zero is a device that never ends; refusing it, together with the pipe and the folder,
    // shows that only regular files are read.
    EXPECT_EQ(platform::ReadFileBounded("/dev/zero", 5), std::nullopt);
}

TEST_F(FileTreeTest, AnAtomicWriteReplacesALinkInsteadOfWritingThroughIt) {
    MakeOutside();
    fs::create_symlink(Path("outside/keep.txt"), Path("page.html"));
    ASSERT_TRUE(platform::WriteFileAtomically(Path("page.html"), "new"));
    EXPECT_EQ(Read("page.html"), "new");
    // The link is replaced by a regular file of the same name instead of its target being
    // overwritten, which is why outside/keep.txt keeps its text.
    EXPECT_FALSE(fs::is_symlink(Path("page.html")));
    EXPECT_EQ(Read("outside/keep.txt"), "keep");
    // Only page.html is listed at the top level, so no temporary file is left beside it.
    EXPECT_EQ(platform::ListFolder(Path(""), 1, false, true), std::vector<std::string>{"page.html"});
    // A missing parent folder is not created, so the write fails.
    EXPECT_FALSE(platform::WriteFileAtomically(Path("missing/page.html"), "new"));
}

}  // namespace
