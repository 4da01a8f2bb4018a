// The language menu's rules without a window: which files it offers, which language is active
// at start, and what applying a file gives or refuses.
#include "shell/Languages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

#include "game/Gamestate.h"
#include "shell/Languagefile.h"

namespace {

using shell::LanguageLoadStatus;

// A language file: a byte-order mark, then line 0 `name` and `lines` - 1 texts "<name> n",
// each line ending in CR LF, in UTF-16 little-endian. `edit` may change any line first.
std::string LanguageBytes(const QString& name, int lines, const std::function<void(QStringList&)>& edit = {}) {
    QStringList text{name};
    for (int n = 1; n < lines; ++n) text << QStringLiteral("%1 %2").arg(name).arg(n);
    if (edit) edit(text);
    // FF FE is the UTF-16 little-endian byte-order mark, and every code unit after it is written
    // low byte first.
    std::string bytes = "\xFF\xFE";
    for (const QString& line : text) {
        const QString withEnd = line + "\r\n";
        for (const QChar c : withEnd) {
            // Each QChar is one UTF-16 code unit, so taking its low byte and then its high byte
            // gives little-endian order.
            bytes.push_back(static_cast<char>(c.unicode() & 0xFF));
            bytes.push_back(static_cast<char>(c.unicode() >> 8));
        }
    }
    return bytes;
}

class LanguagesTest : public ::testing::Test {
protected:
    // Writes `bytes` to `relative` below the temporary folder, making its folders.
    std::string Write(const QString& relative, const std::string& bytes) const {
        // The path is built below the temporary folder, so every test writes into its own fresh
        // tree.
        const QString path = dir_.filePath(relative);
        // EXPECT rather than ASSERT is used because ASSERT cannot be used in a function that
        // returns a value, so a failure is reported and the write still goes ahead.
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The bytes are written raw with no text conversion, so the byte-order mark and the CR LF
        // pairs reach the file exactly as built.
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        // The QFile is closed when it leaves scope on return, so the bytes are on disk before the
        // caller reads the path.
        return path.toStdString();
    }
    std::string Path(const QString& relative) const { return dir_.filePath(relative).toStdString(); }

    // The temporary folder and everything below it are removed with the fixture.
    QTemporaryDir dir_;
};

}  // namespace

// The expected list shows what is refused: "English.TXT" because the extension must be ".txt" in
// that exact case, the file with an empty name line, "notes.text", and a folder named
// "Folder.txt". The 20-line file is still offered, because the menu reads only the name line. The
// order puts "a" before "B" and "c", which is not plain byte order, since 'B' sorts before 'a' in
// ASCII.
TEST_F(LanguagesTest, TheMenuOffersNamedTxtFilesAtAnyDepthInPathOrder) {
    Write("Languages/German.txt", LanguageBytes("Deutsch", 105));
    Write("Languages/English.TXT", LanguageBytes("English", 105));      // the extension is ".txt" exactly
    Write("Languages/Nameless.txt", LanguageBytes("", 105));            // no name: not offered
    Write("Languages/notes.text", LanguageBytes("Notes", 105));         // not a language file
    Write("Languages/a/Dialect.txt", LanguageBytes("Mundart A", 105));  // the same file name ...
    Write("Languages/B/Dialect.txt", LanguageBytes("Mundart B", 105));  // ... in two folders
    Write("Languages/c/Short.txt", LanguageBytes("Kurz", 20));          // offered; applying it is refused
    // A folder carrying a ".txt" name must not be offered as a language file.
    ASSERT_TRUE(QDir(dir_.path()).mkpath("Languages/Folder.txt"));

    std::vector<std::string> offered;
    for (const shell::LanguageOffer& offer : shell::FindLanguageFiles(Path("Languages")))
        offered.push_back(offer.Name + " @ " + offer.Path);
    const std::vector<std::string> expected{
        "Mundart A @ " + Path("Languages/a/Dialect.txt"),
        "Mundart B @ " + Path("Languages/B/Dialect.txt"),
        "Kurz @ " + Path("Languages/c/Short.txt"),
        "Deutsch @ " + Path("Languages/German.txt"),
    };
    EXPECT_EQ(offered, expected);
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(shell::FindLanguageFiles(Path("NoSuchFolder")).empty());
}

TEST_F(LanguagesTest, TheStoredChoiceWinsWhileItsFileExistsThenTheLayoutFilesLanguage) {
    const std::string stored = Write("Elsewhere/Mine.txt", LanguageBytes("Mine", 105));
    const std::string configured = Path("Languages/German.txt");
    // The stored choice is used as long as it names an existing file.
    EXPECT_EQ(shell::ActiveLanguagePath(stored, configured), stored);
    EXPECT_EQ(shell::ActiveLanguagePath(Path("Elsewhere/Gone.txt"), configured), configured);
    // A stored path that names a folder falls back to the configured language, just like a missing
    // file does.
    EXPECT_EQ(shell::ActiveLanguagePath(Path("Elsewhere"), configured), configured) << "a folder is no file";
    EXPECT_EQ(shell::ActiveLanguagePath("", configured), configured);
    // An empty result means no language file, so the built-in texts are used.
    EXPECT_EQ(shell::ActiveLanguagePath("", ""), "") << "no choice anywhere: the built-in English";

    // Each offer is built as {Path, Name}.
    const std::vector<shell::LanguageOffer> offers{{Path("Languages/German.txt"), "Deutsch"}, {stored, "Mine"}};
    EXPECT_EQ(shell::OfferedIndex(offers, stored), 1u);
    // Paths are compared exactly, so a path differing only in letter case matches no offer.
    EXPECT_EQ(shell::OfferedIndex(offers, Path("languages/german.txt")), std::nullopt) << "case counts";
    EXPECT_EQ(shell::OfferedIndex(offers, ""), std::nullopt);
}

TEST_F(LanguagesTest, AFileOf105LinesAppliesWholeAndOneOf104IsCorrupt) {
    // With 105 lines the name line is followed by texts "X 1" to "X 104".
    const shell::LanguageLoad complete = shell::LoadLanguageFile(Write("Complete.txt", LanguageBytes("X", 105)));
    ASSERT_EQ(complete.Status, LanguageLoadStatus::Loaded);
    EXPECT_EQ(complete.Texts[game::TextSlot::Play], "X 1");
    EXPECT_EQ(complete.Texts[game::TextSlot::HintHelp], "X 104");
    EXPECT_EQ(complete.Texts[game::TextSlot::NewPuzzleTimerGroup], " X 51 ");
    // A slot beyond the file's 104 texts keeps its built-in English text.
    EXPECT_EQ(complete.Texts[game::TextSlot::SaveFailed], "Unable to save the game.") << "after 104: English";

    // A file that is one line short is refused as a whole, and none of its texts are applied.
    EXPECT_EQ(shell::LoadLanguageFile(Write("Short.txt", LanguageBytes("X", 104))).Status, LanguageLoadStatus::Corrupt);
    // A number=text line naming 105, past the last line the file holds, makes the whole file
    // corrupt.
    const auto beyond = [](QStringList& lines) { lines[20] = "105=x"; };
    EXPECT_EQ(shell::LoadLanguageFile(Write("Beyond.txt", LanguageBytes("X", 105, beyond))).Status,
              LanguageLoadStatus::Corrupt);
    // A missing path, an empty path and a folder are all reported as Missing, not as Corrupt.
    EXPECT_EQ(shell::LoadLanguageFile(Path("Missing.txt")).Status, LanguageLoadStatus::Missing);
    EXPECT_EQ(shell::LoadLanguageFile("").Status, LanguageLoadStatus::Missing);
    ASSERT_TRUE(QDir(dir_.path()).mkdir("Folder.txt"));
    EXPECT_EQ(shell::LoadLanguageFile(Path("Folder.txt")).Status, LanguageLoadStatus::Missing);
}

TEST_F(LanguagesTest, AFileOverOneMegabyteIsRefusedAsCorrupt) {
    std::string huge = LanguageBytes("X", 105);
    // Padding the bytes with 'x' to two past LanguageFileMaxBytes makes the size alone exceed the
    // limit.
    huge.resize(shell::LanguageFileMaxBytes + 2, 'x');
    EXPECT_EQ(shell::LoadLanguageFile(Write("Huge.txt", huge)).Status, LanguageLoadStatus::Corrupt);
    // The whole file stays far below the size limit here, about 12 KB, so this refusal comes from
    // the length of the single 5000-character line.
    const auto longLine = [](QStringList& lines) { lines[7] = QString(5000, 'y'); };
    EXPECT_EQ(shell::LoadLanguageFile(Write("Long.txt", LanguageBytes("X", 105, longLine))).Status,
              LanguageLoadStatus::Corrupt);
}

TEST_F(LanguagesTest, OverrideLinesReachTheGameAndTheDialogsAndLookalikesStayTexts) {
    const auto overrides = [](QStringList& lines) {
        lines[50] = "003=Bitte warten. Neustart...";
        lines[52] = "0003=vier Ziffern";
        lines[53] = "000=null";
    };
    const shell::LanguageLoad load =
        shell::LoadLanguageFile(Write("Overrides.txt", LanguageBytes("X", 105, overrides)));
    ASSERT_EQ(load.Status, LanguageLoadStatus::Loaded);
    // GameTexts is built from the loaded slots, which is how an override reaches the game.
    const game::GameTexts game(load.Texts);
    // The "003=" line replaces the game's restarting text.
    EXPECT_EQ(game.RestartingText, "Bitte warten. Neustart...");
    // The slot that holds the override line still keeps the whole line as its text, prefix
    // included.
    EXPECT_EQ(load.Texts[game::TextSlot::NewPuzzlePattern], "003=Bitte warten. Neustart...");
    // Four digits, or the number 000, make no override, and these lines are kept as plain texts.
    EXPECT_EQ(load.Texts[game::TextSlot::NewPuzzleInvisible], "0003=vier Ziffern");
    EXPECT_EQ(load.Texts[game::TextSlot::NewPuzzleNormal], "000=null");
    // Slots that hold no override keep their normal file text.
    EXPECT_EQ(game.PlayText, "X 1");
}
