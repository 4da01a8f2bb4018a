// The music generator: run into a fresh folder it writes exactly the music and effects
// committed under data/, and the modules it lays out loop without a seam.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "Score.h"
#include "Xm.h"

namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The music and effect files under a folder, relative to it.
std::set<std::string> AudioFiles(const fs::path& folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        if (entry.is_regular_file() && (path.extension() == ".xm" || path.extension() == ".wav"))
            files.insert(fs::relative(path, folder).generic_string());
    }
    return files;
}

// A folder of its own under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "kestrova-musicgen-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// The cell of a built module, counting rows from the start of the piece.
const xm::Cell& CellAt(const xm::Module& module, int row, int channel) {
    const int rowsPerPattern = module.patterns.front().rows;
    const xm::Pattern& pattern =
        module.patterns[static_cast<std::size_t>(module.order[static_cast<std::size_t>(row / rowsPerPattern)])];
    return pattern.cells[static_cast<std::size_t>((row % rowsPerPattern) * module.channels + channel)];
}

}  // namespace

TEST(MusicGenerator, WritesTheCommittedMusicAndEffectsByteForByte) {
    TemporaryFolder out;
    ASSERT_FALSE(out.Path().empty());
    const std::string command = std::string(KESTROVA_MUSICGEN) + " '" + out.Path().string() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::set<std::string> made = AudioFiles(out.Path());
    EXPECT_EQ(made.size(), 24u);  // four modules, ten effects for each of two styles
    EXPECT_EQ(made, AudioFiles(KESTROVA_DATA_DIR));
    for (const std::string& file : made)
        EXPECT_TRUE(Bytes(out.Path() / file) == Bytes(fs::path(KESTROVA_DATA_DIR) / file)) << file << " differs";
}

TEST(MusicGenerator, WithoutAFolderItShowsItsUsage) {
    EXPECT_NE(std::system(KESTROVA_MUSICGEN " > /dev/null 2>&1"), 0);
}

TEST(SongLayout, TheLastRowJumpsBackToTheStartAndAHeldNoteReachingTheEndKeysOffThere) {
    musicgen::Song song;
    song.name = "test";
    song.bars = 2;
    song.rowsPerBar = 16;
    song.rowsPerPattern = 16;
    song.instruments.resize(1);
    musicgen::Part held(1, 1, 128, true);
    held.notes = {{0, 60, 8, 40}, {24, 64, 12, 40}};  // the second sounds past the end, to row 4
    song.parts = {held};
    const xm::Module module = song.Build();

    EXPECT_EQ(module.order, (std::vector<int>{0, 1}));
    EXPECT_EQ(CellAt(module, 31, 0).effect, xm::EffectPositionJump);
    EXPECT_EQ(CellAt(module, 31, 0).parameter, 0);
    EXPECT_EQ(CellAt(module, 0, 0).note, xm::NoteOf(60));
    EXPECT_EQ(CellAt(module, 8, 0).note, xm::KeyOff);
    EXPECT_EQ(CellAt(module, 24, 0).note, xm::NoteOf(64));
    // The second note would sound on to row 4 of the next time round, but the first note is
    // struck on its channel at row 0 and takes over: no key-off there to cut it short.
    EXPECT_EQ(CellAt(module, 4, 0).note, 0);
}

TEST(SongLayout, AChordReleasesOnItsChannelsWhileTheNextRisesOnOthersAlsoAcrossTheLoop) {
    musicgen::Song song;
    song.name = "test";
    song.bars = 2;
    song.rowsPerBar = 16;
    song.rowsPerPattern = 32;
    song.instruments.resize(1);
    musicgen::Part pad(1, 2, 128, true);
    pad.notes = {{0, 60, 16, 30}, {16, 62, 16, 30}};
    song.parts = {pad};
    const xm::Module module = song.Build();

    EXPECT_EQ(CellAt(module, 0, 0).note, xm::NoteOf(60));
    EXPECT_EQ(CellAt(module, 16, 0).note, xm::KeyOff);
    EXPECT_EQ(CellAt(module, 16, 1).note, xm::NoteOf(62));
    // The last chord reaches the end: it keys off at the start, on its own channel, while
    // the first chord rises on the other one.
    EXPECT_EQ(CellAt(module, 0, 1).note, xm::KeyOff);
}

TEST(SongLayout, TwoNotesInOneCellAreRefused) {
    musicgen::Song song;
    song.name = "test";
    song.bars = 1;
    song.instruments.resize(1);
    musicgen::Part melody(1, 1, 128);
    melody.notes = {{0, 60, 4, 40}, {0, 64, 4, 40}};
    song.parts = {melody};
    EXPECT_THROW(song.Build(), std::invalid_argument);
}
