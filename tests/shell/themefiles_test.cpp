// Theme files: the per-size lists, loading a whole theme, the palette, cell and pencil layouts.
#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>

#include "ProgramFixture.h"
#include "game/FakeAudioDevice.h"
#include "game/FakeGameWindow.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "shell/Dxglobalvars.h"
#include "shell/Themefiles.h"

using namespace shell;
using shelltest::ProgramFolder;
using shelltest::ThemeText;

namespace {

// Before each test, the fixture points the global program folder at a fresh fixture folder and
// creates the scene's device; the destructor clears the folder again. Members are built in
// declaration order, so window and audio exist before game binds to them.
class ThemeTest : public ::testing::Test {
protected:
    ThemeTest() {
        platform::ProgramFolder::SetProgramFolder(folder.Path());
        EXPECT_TRUE(CreateD3DDevice(scene));
    }
    ~ThemeTest() override { platform::ProgramFolder::SetProgramFolder({}); }

    // Full path of a file in the fixture's Themes folder.
    std::string Theme(const std::string& file) const { return folder.Path() + "/Themes/" + file; }

    ProgramFolder folder;
    gametest::FakeGameWindow window;
    gametest::FakeAudio audio;
    game::Game game{window, audio};
    TScene scene;
};

// Returns a sorted copy, for checks where the order of a list is not the point.
std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// Besides the fixture's own themes, the files written here have sizes outside 4 to 16, no Size, no
// Name, an upper-case extension, a .txt extension and a folder named like an ini. Only ten.ini,
// sixteen.INI and again.ini are added to the lists.
TEST_F(ThemeTest, OnlyThemesOfSize4To16WithANameAreListed) {
    folder.Write("Themes/three.ini", "[General]\nSize=3\nName=Three\n");
    folder.Write("Themes/seventeen.ini", "[General]\nSize=17\nName=Seventeen\n");
    folder.Write("Themes/nosize.ini", "[General]\nName=No size\n");
    folder.Write("Themes/noname.ini", "[General]\nSize=5\n");
    folder.Write("Themes/ten.ini", "[General]\nSize=10\nName=Ten\n");
    folder.Write("Themes/sixteen.INI", "[General]\nSize=16\nName=Sixteen\n");
    folder.Write("Themes/again.ini", "[General]\nSize=5\nName=Test 5\n");
    folder.Write("Themes/notes.txt", "[General]\nSize=6\nName=Notes\n");
    QDir(QString::fromStdString(folder.Path())).mkpath("Themes/folder.ini");

    const ThemeLists lists = ListThemes();
    // Lists are indexed by size minus 4, and two files share the name "Test 5", so the result is
    // sorted before comparing.
    EXPECT_EQ(Sorted(lists.NamesBySize[5 - 4]), (std::vector<std::string>{"Test 5", "Test 5"}))
        << "two themes of the same name and size both appear";
    EXPECT_EQ(lists.NamesBySize[6 - 4], (std::vector<std::string>{"Test 6"}));
    EXPECT_EQ(lists.NamesBySize[9 - 4], (std::vector<std::string>{"Wood"}));
    EXPECT_EQ(lists.NamesBySize[10 - 4], (std::vector<std::string>{"Ten"}));
    EXPECT_EQ(lists.NamesBySize[16 - 4], (std::vector<std::string>{"Sixteen"}));
    int listed = 0;
    for (std::size_t size = 0; size < ThemeLists::Count; ++size) {
        // Names and files are parallel lists: they have the same length, and name i is the
        // General/Name entry of file i.
        ASSERT_EQ(lists.NamesBySize[size].size(), lists.FilesBySize[size].size());
        listed += static_cast<int>(lists.NamesBySize[size].size());
        for (std::size_t line = 0; line < lists.FilesBySize[size].size(); ++line) {
            const std::string& file = lists.FilesBySize[size][line];
            EXPECT_EQ(platform::IniFile(file).ReadString("General", "Name", ""), lists.NamesBySize[size][line]);
            // rfind with start 0 returns 0 only when the path begins with the Themes folder
            // prefix.
            EXPECT_EQ(file.rfind(folder.Path() + "/Themes/", 0), 0u) << "a full path";
        }
    }
    EXPECT_EQ(listed, 9);
}

// The order follows file names and ignores case, not theme Names: "7X7 Moss" falls between "amber"
// and "Night", and the fixture's "Test 7" falls where its own file name sorts.
TEST_F(ThemeTest, ThemesOfASizeAreListedByFileNameWithoutRegardToCase) {
    // Written in an order a file system might keep them in; the list must not follow it.
    for (const char* file : {"7x7 zebra.ini", "7x7 Night.ini", "7x7 amber.ini", "7X7 Moss.ini", "7x7 wood.ini"})
        folder.Write(std::string("Themes/") + file, std::string("[General]\nSize=7\nName=") + file + "\n");
    const ThemeLists lists = ListThemes();
    EXPECT_EQ(lists.NamesBySize[7 - 4], (std::vector<std::string>{"7x7 amber.ini", "7X7 Moss.ini", "7x7 Night.ini",
                                                                  "Test 7", "7x7 wood.ini", "7x7 zebra.ini"}));
}

// Loads the fixture's 6×6 theme on a size-6 board, with pencil marks and an indicator text set
// beforehand, and checks the geometry, cell and palette positions, labels, pictures and audio.
TEST_F(ThemeTest, LoadingAThemeLaysOutTheBoardPaletteLabelsAndPictures) {
    game.State.Board.BoardSize = 6;
    game.State.Board.PencilMarks[3][1] = 1;
    game.State.Board.SavedPencilMarks[4][2] = 1;
    game.State.Labels.IndicatorText = "Puzzle number: 1 - Level: Easy";
    LoadTheme(scene, game, folder.ThemeFile(6));
    const game::GameState& state = game.State;

    EXPECT_EQ(state.Theme.CurrentThemeFile, folder.ThemeFile(6));
    EXPECT_EQ(state.Theme.BoardPosX, 100);
    EXPECT_EQ(state.Theme.SquareWidth, 44);
    EXPECT_EQ(state.Theme.PieceWidth, 40);
    EXPECT_EQ(state.Theme.PieceHeight, 40);
    // Six squares of 44 plus 4 gives 268.
    EXPECT_EQ(state.Theme.GridW, 6 * 44 + 4);
    // Cell (row 1, column 2) sits 2 pixels inside its square.
    EXPECT_EQ(state.Board.Cells[8].X, 100 + 2 + 2 * 44);
    EXPECT_EQ(state.Board.Cells[8].Y, 50 + 2 + 1 * 44);
    EXPECT_EQ(state.Board.Cells[8].HomeX, state.Board.Cells[8].X);
    EXPECT_EQ(state.Board.Cells[8].Occupied, 0);
    EXPECT_EQ(state.Board.Cells[8].Look, game::LookWrong);
    // Index 36 is one past the 36 cells of a 6×6 board.
    EXPECT_NE(scene.CellSprites[36], nullptr) << "the drag piece has a sprite";
    EXPECT_EQ(state.Board.Palette[4].X, 560 + 44);
    EXPECT_EQ(state.Board.Palette[4].Y, 50 + 44);
    EXPECT_EQ(state.Board.Palette[4].Value, 5);
    EXPECT_EQ(state.Board.Palette[4].Count, 0);
    EXPECT_EQ(state.Board.Palette[15].Occupied, 1) << "all 16 slots are set";
    EXPECT_EQ(state.Theme.PencilRects[2].Left, 26);
    EXPECT_EQ(state.Theme.PencilRects[2].Bottom, 2 + 9);
    // Both the current and the saved pencil marks set before loading must now be zero.
    EXPECT_EQ(state.Board.PencilMarks[3][1], 0) << "loading a theme clears the pencil marks";
    EXPECT_EQ(state.Board.SavedPencilMarks[4][2], 0);
    for (const auto& picture : {scene.BackgroundPicture, scene.GridPicture, scene.PiecesPicture, scene.PencilPicture,
                                scene.PausedPicture, scene.EndGamePicture})
        EXPECT_NE(picture, nullptr);
    // Unlike the six pictures above, this one is expected to stay null after loading this theme.
    EXPECT_EQ(scene.TimeoutGamePicture, nullptr);
    EXPECT_EQ(scene.Labels[StatusLabel].Y, 470);
    EXPECT_EQ(scene.Labels[IndicatorLabel].TextColor, (std::array<std::uint8_t, 3>{128, 255, 128}));
    EXPECT_EQ(state.Labels.StatusText, "Play Kestrova!");
    EXPECT_EQ(state.Labels.TimerText, "Time: 00:00:00");
    // The indicator text set before loading is cleared, while the status and timer labels get
    // their starting texts.
    EXPECT_EQ(state.Labels.IndicatorText, "");
    // The fake audio records a single effects-theme change, naming this file.
    EXPECT_EQ(audio.EffectThemes, (std::vector<std::string>{folder.ThemeFile(6)}));
}

// Loads the 9×9 theme, then a bare theme whose Paused picture names a file that does not exist,
// and then a theme file that was never written.
TEST_F(ThemeTest, APictureTheNextThemeLacksStaysAndAMissingThemeChangesNothing) {
    LoadTheme(scene, game, folder.ThemeFile(9));
    const auto paused = scene.PausedPicture;
    ASSERT_NE(paused, nullptr);
    folder.Write("Themes/bare.ini", "[General]\nSize=9\nName=Bare\n[Paused]\nPicture=gone.png\n[Board]\nPosX=7\n");
    LoadTheme(scene, game, folder.Path() + "/Themes/bare.ini");
    EXPECT_EQ(scene.PausedPicture, paused) << "a picture file that does not exist keeps the one held";
    EXPECT_EQ(game.State.Theme.BoardPosX, 7);
    EXPECT_EQ(game.State.Theme.PieceWidth, 52) << "defaults for missing geometry";

    game.State.Labels.StatusText = "kept";
    // none.ini is never written, so the current file, geometry, labels and pictures must all stay
    // as they were.
    LoadTheme(scene, game, folder.Path() + "/Themes/none.ini");
    EXPECT_EQ(game.State.Theme.CurrentThemeFile, folder.Path() + "/Themes/bare.ini");
    EXPECT_EQ(game.State.Theme.BoardPosX, 7);
    EXPECT_EQ(game.State.Labels.StatusText, "kept");
    EXPECT_EQ(scene.PausedPicture, paused);
}

// The inset is (SquareWidth − 52) / 2 with integer division: 56 gives 2, and 51 gives −1/2, which
// truncates to 0 rather than −1.
TEST_F(ThemeTest, PiecesSitCentredInTheirSquaresWithTheInsetTruncatedTowardZero) {
    const struct {
        const char* keys;
        int expectedInset;
    } cases[] = {{"[Board]\nSquareWidth=56\nPosX=0\nPosY=0\n", 2}, {"[Board]\nSquareWidth=51\nPosX=0\nPosY=0\n", 0}};
    for (const auto& row : cases) {
        folder.Write("Themes/inset.ini", std::string("[General]\nSize=4\nName=Inset\n") + row.keys);
        game.State.Board.BoardSize = 4;
        LoadTheme(scene, game, folder.Path() + "/Themes/inset.ini");
        EXPECT_EQ(game.State.Theme.PieceWidth, 52);
        EXPECT_EQ(game.State.Board.Cells[0].X, row.expectedInset) << row.keys;
        // On a size-4 board, cell 5 is at row 1, column 1, so its Y is one square plus the inset.
        EXPECT_EQ(game.State.Board.Cells[5].Y, game.State.Theme.SquareWidth + row.expectedInset) << row.keys;
    }
}

// Uses a DeviceAudio over a fake device and a fake timer, with effect files resolved by
// ThemeEffectFiles, instead of the fixture's fake audio.
TEST_F(ThemeTest, AThemesSoundEffectsPlayAndAThemeWithoutThemPlaysNoneButKeepsTheMusic) {
    QDir(QString::fromStdString(folder.Path())).mkpath("Themes/sounds");
    folder.Write("Themes/song.mod", "song");
    folder.Write("Themes/sounds/drop.wav", "RIFF drop");
    folder.Write("Themes/pickup.wav", "RIFF pickup");
    // "sounds\\drop.wav" must resolve to a path with '/', a missing file still yields its full
    // path, and an empty GamePause value yields "".
    folder.Write("Themes/a.ini", ThemeText(9, "A",
                                           "[SFX]\nMusic=song.mod\nPieceDrop=sounds\\drop.wav\n"
                                           "PiecePickup=pickup.wav\nGameStart=missing.wav\nGamePause=\n"));
    folder.Write("Themes/b.ini", ThemeText(9, "B"));
    gametest::FakeAudioDevice device;
    gametest::FakeFadeTimer timer;
    game::DeviceAudio sound(device, timer, &ThemeEffectFiles);
    game::Game soundGame(window, sound);
    ASSERT_EQ(sound.InitAudio(), game::AudioStart::Opened);
    const auto playAll = [&sound] {
        for (int slot = 0; slot < game::SoundEffectCount; ++slot)
            sound.PlayEffect(static_cast<game::SoundEffect>(slot));
    };

    // Slots follow the keys written above: 0 for pickup, 1 for drop, 2 for game start and 3 for
    // pause.
    const game::DeviceAudio::EffectFiles files = ThemeEffectFiles(Theme("a.ini"));
    EXPECT_EQ(files[1], Theme("sounds/drop.wav"));
    EXPECT_EQ(files[0], Theme("pickup.wav"));
    EXPECT_EQ(files[2], Theme("missing.wav"));
    EXPECT_EQ(files[3], "");
    EXPECT_EQ(files[9], "");

    LoadTheme(scene, soundGame, Theme("a.ini"));
    while (sound.FadeRunning()) sound.FadeTimer2Timer();
    ASSERT_EQ(device.Music, Theme("song.mod"));
    ASSERT_TRUE(device.MusicPlaying);
    playAll();
    // Only the two effects whose files exist play; GameStart names a missing file and plays
    // nothing.
    EXPECT_EQ(device.Played, (std::vector<int>{0, 1}));
    // Clears the played list and the log, so the checks after theme B see only what B causes.
    device.Played.clear();
    device.TakeLog();

    LoadTheme(scene, soundGame, Theme("b.ini"));
    playAll();
    // Theme B has no [SFX] section, so no effect plays. The music goes on: the fade timer has
    // still started only once, and B adds just an effects volume entry to the log.
    EXPECT_EQ(device.Played, std::vector<int>{});
    EXPECT_EQ(timer.Starts, 1) << "no music change";
    EXPECT_EQ(device.TakeLog(), std::vector<std::string>{"effects volume 50"});
    EXPECT_TRUE(device.MusicPlaying);
    EXPECT_EQ(device.Music, Theme("song.mod"));
}

// Loading the same theme twice starts its music once. Another theme that names the same file
// starts it again. A theme whose music file is missing leaves the current music playing.
TEST_F(ThemeTest, ThemeMusicRestartsForAnotherThemeButNotForTheSameOneAgain) {
    folder.Write("Themes/song.mod", "not really music");
    folder.Write("Themes/a.ini", ThemeText(9, "A", "[SFX]\nMusic=song.mod\n"));
    folder.Write("Themes/b.ini", ThemeText(9, "B", "[SFX]\nMusic=song.mod\n"));
    folder.Write("Themes/c.ini", ThemeText(9, "C", "[SFX]\nMusic=missing.mod\n"));
    const std::string song = folder.Path() + "/Themes/song.mod";
    LoadTheme(scene, game, folder.Path() + "/Themes/a.ini");
    LoadTheme(scene, game, folder.Path() + "/Themes/a.ini");
    // The fake audio records each music start as "fade " followed by the path.
    EXPECT_EQ(audio.Music, (std::vector<std::string>{"fade " + song}));
    LoadTheme(scene, game, folder.Path() + "/Themes/b.ini");
    EXPECT_EQ(audio.Music.size(), 2u) << "another theme with the same music restarts it";
    LoadTheme(scene, game, folder.Path() + "/Themes/c.ini");
    EXPECT_EQ(audio.Music.size(), 2u) << "without usable music the music in play goes on";
    EXPECT_EQ(game.State.Media.CurrentMusicFile, song);
}
