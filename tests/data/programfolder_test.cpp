// The shipped themes, pictures and toolbar images fit together and fit the 800 x 600 scene:
// every picture a file names exists with the size the game cuts it by, pieces, palette,
// pencil marks and labels sit where the board does not, and the grid marks every region.
// Every theme and the layout file name their music and effects, which lie in the program
// folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRect>
#include <QRegularExpression>
#include <QSet>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "dialogs/Aboutlayout.h"
#include "engine/Sudokudata.h"
#include "platform/IniFile.h"

namespace {

// The data folder, as given at build time by the data-folder macro.
const QString DataDir = KESTROVA_DATA_DIR;
// Every full-scene picture must match this 800 x 600 size exactly.
constexpr QRect Scene(0, 0, 800, 600);

// One theme file and its board size, read once from General/Size. The accessors turn its keys into
// rectangles in scene coordinates.
struct Theme {
    QString file;  // relative to the data folder
    platform::IniFile ini;
    int size;
    // Picture paths are relative to the Themes folder. A missing key gives an empty path and so a
    // null image of size 0 x 0, which fails every size check.
    QImage Picture(const char* section, const char* key) const {
        return QImage(DataDir + "/Themes/" + QString::fromStdString(ini.ReadString(section, key, "")));
    }
    // A missing integer key reads as -1, which gives a negative rectangle that fails the
    // containment checks.
    int Int(const char* section, const std::string& key) const { return ini.ReadInteger(section, key, -1); }
    // The board is a square of size * SquareWidth pixels at PosX, PosY. For example, 9 * 50 gives
    // a side of 450.
    QRect Board() const {
        const int side = size * Int("Board", "SquareWidth");
        return QRect(Int("Board", "PosX"), Int("Board", "PosY"), side, side);
    }
    // The grid picture's placement comes from its own keys, so it may reach past the board.
    QRect Grid() const {
        return QRect(Int("Board", "GridX"), Int("Board", "GridY"), Int("Board", "GridW"), Int("Board", "GridH"));
    }
    int Piece() const { return Int("Pieces", "Width"); }
    // Palette slot d reads the keys Sprite{d}X and Sprite{d}Y, numbered from 0. Each slot is a
    // square as wide as one piece.
    QRect Slot(int d) const {
        const std::string i = std::to_string(d);
        return QRect(Int("PalleteSprites", "Sprite" + i + "X"), Int("PalleteSprites", "Sprite" + i + "Y"), Piece(),
                     Piece());
    }
    // The rectangle spans the two corner points, and QRect counts both of them. So X0_t = 10 with
    // X0_b = 19 gives a width of 10.
    QRect Pencil(int d) const {
        const std::string i = std::to_string(d);
        return QRect(QPoint(Int("Pencil", "X" + i + "_t"), Int("Pencil", "Y" + i + "_t")),
                     QPoint(Int("Pencil", "X" + i + "_b"), Int("Pencil", "Y" + i + "_b")));
    }
    QRect Label(const std::string& prefix) const {
        return QRect(Int("Labels", prefix + "X"), Int("Labels", prefix + "Y"), Int("Labels", prefix + "W"),
                     Int("Labels", prefix + "H"));
    }
    std::string Name() const { return file.toStdString(); }
};

// Reads every *.ini file in Themes, sorted by name, on each call. A file without General/Size gets
// size 0, so the per-digit loops below skip it.
std::vector<Theme> Themes() {
    std::vector<Theme> themes;
    const QStringList files = QDir(DataDir + "/Themes").entryList({"*.ini"}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        platform::IniFile ini((DataDir + "/Themes/" + file).toStdString());
        const int size = ini.ReadInteger("General", "Size", 0);
        themes.push_back({"Themes/" + file, std::move(ini), size});
    }
    return themes;
}

TEST(ProgramFolder, EverySizeOfTheDialogsHasAWoodAndANightThemeAndTheDefaultThemeIsWood) {
    std::vector<std::string> found;
    for (const Theme& theme : Themes())
        found.push_back(std::to_string(theme.size) + " " + theme.ini.ReadString("General", "Name", ""));
    for (int size = 4; size <= 9; ++size)
        for (const char* name : {"Wood", "Night"})
            EXPECT_NE(std::find(found.begin(), found.end(), std::to_string(size) + " " + name), found.end())
                << size << "x" << size << " " << name;
    // The file named as the 9 x 9 wood theme must really declare size 9.
    platform::IniFile standard((DataDir + "/Themes/9x9 wood.ini").toStdString());
    EXPECT_EQ(standard.ReadInteger("General", "Size", 0), 9);
}

TEST(ProgramFolder, ThemePicturesExistWithTheSizesTheGameCutsThemBy) {
    for (const Theme& theme : Themes()) {
        SCOPED_TRACE(theme.Name());
        const int n = theme.size;
        const int piece = theme.Piece();
        for (const auto& [section, key] : {std::pair{"Board", "BackGround"}, std::pair{"Paused", "Picture"},
                                           std::pair{"EndGame", "Picture"}, std::pair{"TimeoutGame", "Picture"}})
            EXPECT_EQ(theme.Picture(section, key).size(), Scene.size()) << section << "/" << key;
        const QImage grid = theme.Picture("Board", "Grid");
        EXPECT_GE(grid.width(), theme.Grid().width());
        EXPECT_GE(grid.height(), theme.Grid().height());
        // The piece sheet has four columns of looks and one row per digit, each cell a square of
        // piece width. For example, piece 48 and n = 9 give 192 x 432.
        EXPECT_EQ(theme.Picture("Pieces", "Picture").size(), QSize(4 * piece, n * piece));
        const QImage pencil = theme.Picture("Pencil", "Picture");
        // Pencil keys are numbered from 0, so pencil mark d + 1 uses keys X{d}.
        for (int d = 0; d < n; ++d) EXPECT_TRUE(pencil.rect().contains(theme.Pencil(d))) << "pencil mark " << d + 1;
    }
}

TEST(ProgramFolder, BoardPaletteAndLabelsFitTheSceneWithoutCoveringEachOther) {
    for (const Theme& theme : Themes()) {
        SCOPED_TRACE(theme.Name());
        const int n = theme.size;
        const QRect board = theme.Board();
        // A click counts on the board up to and including its far edges.
        const QRect clickable = board.adjusted(0, 0, 1, 1);
        EXPECT_TRUE(Scene.contains(theme.Grid()));
        EXPECT_TRUE(theme.Grid().contains(board));
        EXPECT_LE(theme.Piece(), theme.Int("Board", "SquareWidth"));
        for (int d = 0; d < n; ++d) {
            const QRect slot = theme.Slot(d);
            EXPECT_TRUE(Scene.contains(slot)) << "palette slot " << d;
            EXPECT_FALSE(slot.intersects(clickable)) << "palette slot " << d;
            // Each pair of slots is checked once, because e only runs below d.
            for (int e = 0; e < d; ++e) EXPECT_FALSE(slot.intersects(theme.Slot(e))) << "slots " << e << ", " << d;
            for (const char* label : {"Status", "Timer", "Indicator"})
                EXPECT_FALSE(slot.intersects(theme.Label(label))) << label << " and slot " << d;
        }
        for (const char* label : {"Status", "Timer", "Indicator"}) {
            EXPECT_TRUE(Scene.contains(theme.Label(label))) << label;
            // Labels must stay off the whole grid picture, not just the board.
            EXPECT_FALSE(theme.Label(label).intersects(theme.Grid())) << label;
        }
        for (int d = 0; d < n; ++d)
            for (int e = 0; e < d; ++e)
                EXPECT_FALSE(theme.Pencil(d).intersects(theme.Pencil(e))) << "pencil marks " << e + 1 << ", " << d + 1;
    }
}

TEST(ProgramFolder, TheFourLooksOfEveryDigitDiffer) {
    for (const Theme& theme : Themes()) {
        SCOPED_TRACE(theme.Name());
        const QImage sheet = theme.Picture("Pieces", "Picture");
        const int p = theme.Piece();
        for (int digit = 1; digit <= theme.size; ++digit)
            for (int a = 0; a < 4; ++a)
                for (int b = 0; b < a; ++b)
                    EXPECT_NE(sheet.copy(a * p, (digit - 1) * p, p, p), sheet.copy(b * p, (digit - 1) * p, p, p))
                        << "digit " << digit << ", looks " << b << " and " << a;
    }
}

TEST(ProgramFolder, OverlaysLeaveTheStatusAndIndicatorLabelsReadable) {
    for (const Theme& theme : Themes()) {
        SCOPED_TRACE(theme.Name());
        // From the higher of the two label tops down to the bottom, every pixel of each overlay
        // must be fully transparent.
        const int top = std::min(theme.Label("Status").top(), theme.Label("Indicator").top());
        for (const char* section : {"Paused", "EndGame", "TimeoutGame"}) {
            // Converting gives every picture a real alpha channel. A picture saved without alpha
            // reads 255 everywhere and fails.
            const QImage overlay = theme.Picture(section, "Picture").convertToFormat(QImage::Format_ARGB32);
            int covered = 0;
            for (int y = top; y < overlay.height(); ++y)
                for (int x = 0; x < overlay.width(); ++x) covered += qAlpha(overlay.pixel(x, y)) > 0 ? 1 : 0;
            EXPECT_EQ(covered, 0) << section;
        }
    }
}

// How many pixels across a line between two cells differ clearly from both cells: the
// line's weight as the player sees it.
int LineWeight(const QImage& grid, QPoint middle, bool vertical, int square) {
    // The sum of the channel differences, from 0 to 765.
    const auto distance = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    };
    // A vertical line separates two columns, so the scan runs across it horizontally.
    const QPoint step = vertical ? QPoint(1, 0) : QPoint(0, 1);
    // The two cell samples lie 3/10 of a square from the line's middle. For example, with s = 50
    // they sit 15 pixels out, and the scan runs from -10 to 10, which is 21 pixels.
    const QRgb before = grid.pixel(middle - step * (square * 3 / 10));
    const QRgb after = grid.pixel(middle + step * (square * 3 / 10));
    int weight = 0;
    for (int i = -square / 5; i <= square / 5; ++i) {
        const QRgb here = grid.pixel(middle + step * i);
        // A pixel counts only if it differs by more than 60 from both cells, so a mere shading
        // between the two cells does not count.
        if (distance(here, before) > 60 && distance(here, after) > 60) ++weight;
    }
    return weight;
}

TEST(ProgramFolder, TheGridDrawsEveryRegionBorderHeavierThanTheLinesInsideRegions) {
    for (const Theme& theme : Themes()) {
        SCOPED_TRACE(theme.Name());
        const int n = theme.size;
        // Sets the engine's shared data to this size and its default regions before GetRegion is
        // called. The setting persists after the test.
        sudoku::Data().Dimension = n;
        sudoku::Data().SetDefaultRegions();
        const QImage grid = theme.Picture("Board", "Grid").convertToFormat(QImage::Format_RGB32);
        const int s = theme.Int("Board", "SquareWidth");
        // The grid picture is drawn from the grid's corner, so board positions are shifted into
        // picture coordinates.
        const QPoint origin = theme.Board().topLeft() - theme.Grid().topLeft();
        // Starts above any possible weight, which is at most 2 * (s / 5) + 1, so the first border
        // seen replaces it.
        int lightestBorder = 1000;
        int heaviestInner = -1;
        for (int row = 0; row < n; ++row)
            for (int column = 0; column < n; ++column)
                for (const bool vertical : {true, false}) {
                    // A vertical line divides (row, column) from the cell to its right, and a
                    // horizontal line divides it from the cell below. Pairs past the last row or
                    // column are skipped.
                    const int row2 = vertical ? row : row + 1;
                    const int column2 = vertical ? column + 1 : column;
                    if (row2 >= n || column2 >= n) continue;
                    // The middle of the shared edge, halfway along it.
                    const QPoint middle = vertical ? origin + QPoint((column + 1) * s, row * s + s / 2)
                                                   : origin + QPoint(column * s + s / 2, (row + 1) * s);
                    const int weight = LineWeight(grid, middle, vertical, s);
                    if (sudoku::Data().GetRegion(row, column) != sudoku::Data().GetRegion(row2, column2))
                        lightestBorder = std::min(lightestBorder, weight);
                    else
                        heaviestInner = std::max(heaviestInner, weight);
                }
        EXPECT_GT(heaviestInner, 0) << "lines inside regions are drawn";
        // The thinnest region border must be at least two counted pixels heavier than the thickest
        // line inside a region.
        EXPECT_GE(lightestBorder, heaviestInner + 2);
    }
}

TEST(ProgramFolder, TheLayoutFilesPicturesAndTheTwelveToolbarImagesExist) {
    platform::IniFile layout((DataDir + "/Sudoku.ini").toStdString());
    for (const auto& [section, key] : {std::pair{"Title", "TitlePic"}, std::pair{"End", "EndPic"}}) {
        const QString path = QString::fromStdString(layout.ReadString(section, key, ""));
        EXPECT_EQ(QImage(DataDir + "/" + path).size(), Scene.size()) << section << "/" << key;
    }
    for (int index = 0; index < 12; ++index) {
        const QImage image(DataDir + QString("/Toolbar/%1.png").arg(index));
        // Toolbar images are numbered from 0 to 11, and each must be 32 x 32 with an alpha
        // channel.
        EXPECT_EQ(image.size(), QSize(32, 32)) << index;
        EXPECT_TRUE(image.hasAlphaChannel()) << index;
    }
}

// How far, on average over its pixels and channels, `fine` halved is from `coarse`.
double MeanDistanceOfHalf(const QImage& fine, const QImage& coarse) {
    // The fine picture is scaled down smoothly to the coarse size. Both pictures are made
    // premultiplied, so fully transparent pixels compare equal whatever their colour.
    const QImage half = fine.scaled(coarse.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage base = coarse.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int y = 0; y < base.height(); ++y)
        for (int x = 0; x < base.width(); ++x) {
            const QRgb a = half.pixel(x, y);
            const QRgb b = base.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) +
                   std::abs(qAlpha(a) - qAlpha(b));
        }
    // Divides by four channels per pixel, which gives a mean difference from 0 to 255.
    return sum / (4.0 * base.width() * base.height());
}

TEST(ProgramFolder, EveryPictureOfTheSceneAndEveryToolbarImageHasAVersionOfTwiceTheResolutionBesideIt) {
    QSet<QString> pictures;
    // The set drops pictures that several themes share, so each is checked once.
    for (const Theme& theme : Themes())
        for (const auto& [section, key] :
             {std::pair{"Board", "BackGround"}, std::pair{"Board", "Grid"}, std::pair{"Pieces", "Picture"},
              std::pair{"Pencil", "Picture"}, std::pair{"Paused", "Picture"}, std::pair{"EndGame", "Picture"},
              std::pair{"TimeoutGame", "Picture"}})
            pictures.insert("Themes/" + QString::fromStdString(theme.ini.ReadString(section, key, "")));
    platform::IniFile layout((DataDir + "/Sudoku.ini").toStdString());
    for (const auto& [section, key] : {std::pair{"Title", "TitlePic"}, std::pair{"End", "EndPic"}})
        pictures.insert(QString::fromStdString(layout.ReadString(section, key, "")));
    for (int index = 0; index < 12; ++index) pictures.insert(QString("Toolbar/%1.png").arg(index));

    for (const QString& picture : pictures) {
        SCOPED_TRACE(picture.toStdString());
        const QImage coarse(DataDir + "/" + picture);
        const QImage fine(DataDir + "/" + picture.chopped(4) + "@2x.png");
        ASSERT_FALSE(coarse.isNull());
        // Stops before two images of mismatched sizes are compared.
        ASSERT_EQ(fine.size(), coarse.size() * 2);
        // Drawn from the same paths: halved, it is the picture again but for the edges.
        EXPECT_LT(MeanDistanceOfHalf(fine, coarse), 4.0);
    }
}

TEST(ProgramFolder, TheProgramIconComesInEverySizeDesktopsAskForOnAClearGround) {
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage icon =
            QImage(DataDir + QString("/Icons/kestrova-%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(size, size));
        // All four corners must be mostly transparent, with alpha below 64, and the centre pixel
        // fully opaque.
        for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            EXPECT_LT(qAlpha(icon.pixel(corner)), 64) << "rounded corners on a clear ground";
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }
}

TEST(ProgramFolder, TheAboutPictureCoversTheAboutBoxWithPlaquesOfTheLabelsGreyUnderTheLabels) {
    using namespace dialogs;
    const QImage picture(DataDir + "/Pictures/about.png");
    ASSERT_EQ(picture.size(), QSize(AboutPictureWidth, AboutPictureHeight));
    const QColor grey(AboutLabelGrey, AboutLabelGrey, AboutLabelGrey);
    for (const AboutRect& place : {AboutVersionTag, AboutLinkPanel}) {
        // Each plaque is shrunk by 6 pixels on every side, so its anti-aliased edges are not
        // sampled. Three points inside must be exactly the label grey.
        const QRect inner = QRect(place.X, place.Y, place.W, place.H).adjusted(6, 6, -6, -6);
        for (const QPoint at : {inner.topLeft(), inner.center(), inner.bottomRight()})
            EXPECT_EQ(picture.pixelColor(at), grey) << at.x() << ", " << at.y();
    }
}

// The local files a help page refers to (links, pictures, style sheets), with the fragment
// each link names, if any.
struct HelpReference {
    QString page;
    QString target;
};

std::vector<HelpReference> HelpReferences(const QString& folder) {
    // Group 1 takes an href or src attribute. Group 2 takes a CSS url(), with or without quotes.
    static const QRegularExpression reference(R"re((?:href|src)="([^"]*)"|url\("?([^")]*)"?\))re");
    std::vector<HelpReference> found;
    const QStringList files = QDir(folder).entryList({"*.html", "*.css"}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        QFile in(folder + "/" + file);
        // Reports the unreadable file and goes on. Its readAll then gives empty text, so it adds
        // no references.
        if (!in.open(QIODevice::ReadOnly)) ADD_FAILURE() << file.toStdString() << " cannot be read";
        const QString text = QString::fromUtf8(in.readAll());
        for (auto match = reference.globalMatch(text); match.hasNext();) {
            const auto hit = match.next();
            // Only one of the two groups matches, so the empty one is passed over.
            found.push_back({file, hit.captured(1).isEmpty() ? hit.captured(2) : hit.captured(1)});
        }
    }
    return found;
}

TEST(ProgramFolder, TheHelpFileIsABookWhoseLinksAndPicturesAllLieInTheProgramFolder) {
    platform::IniFile layout((DataDir + "/Sudoku.ini").toStdString());
    const QString helpFile = QString::fromStdString(layout.ReadString("Help", "HelpFile", ""));
    ASSERT_FALSE(helpFile.isEmpty());
    const QFileInfo index(DataDir + "/" + helpFile);
    ASSERT_TRUE(index.isFile()) << helpFile.toStdString();
    const QString folder = index.absolutePath();

    QSet<QString> linkedPages;
    const std::vector<HelpReference> references = HelpReferences(folder);
    // More than 100 references shows that the pattern really matched the book.
    EXPECT_GT(references.size(), 100u);
    for (const auto& [page, target] : references) {
        const std::string where = page.toStdString() + ": " + target.toStdString();
        // A colon rules out schemes such as mailto: and http:, and a leading "//" rules out
        // addresses without a scheme.
        EXPECT_FALSE(target.contains(':') || target.startsWith("//")) << where << " (the book must work offline)";
        // Splits at the first '#'. So "a.html#top" gives the file "a.html" and the fragment "top",
        // while "#top" refers to the page itself.
        const QString file = target.section('#', 0, 0);
        const QString fragment = target.section('#', 1);
        const QFileInfo info(folder + "/" + (file.isEmpty() ? page : file));
        if (!info.isFile()) {
            ADD_FAILURE() << where << " names no file";
            continue;
        }
        // Compares canonical paths with a trailing slash, so "../" or a sibling folder sharing the
        // name prefix fails.
        EXPECT_TRUE(info.canonicalFilePath().startsWith(QFileInfo(folder).canonicalFilePath() + "/")) << where;
        // Only links from the index page count as the contents.
        if (file.endsWith(".html") && page == index.fileName()) linkedPages.insert(file);
        if (!fragment.isEmpty()) {
            QFile linked(info.filePath());
            // The fragment must appear as id="..." in the linked page's text.
            EXPECT_TRUE(linked.open(QIODevice::ReadOnly) &&
                        QString::fromUtf8(linked.readAll()).contains("id=\"" + fragment + "\""))
                << where << ": no such place in the page";
        }
        if (file.endsWith(".png")) {
            EXPECT_FALSE(QImage(info.filePath()).isNull()) << where;
        }
    }
    // Every page other than the index must be reachable from the contents.
    for (const QString& page : QDir(folder).entryList({"*.html"}, QDir::Files)) {
        if (page != index.fileName()) {
            EXPECT_TRUE(linkedPages.contains(page)) << page.toStdString() << " is not in the contents";
        }
    }
}

TEST(ProgramFolder, TheShippedGameAsksNoServerAndItsWebLinkOpensTheHelpBook) {
    platform::IniFile layout((DataDir + "/Sudoku.ini").toStdString());
    // The default "missing" tells an absent key apart from an empty one, so both keys must be
    // present and empty.
    EXPECT_EQ(layout.ReadString("Version", "URL", "missing"), "");
    EXPECT_EQ(layout.ReadString("About", "Contact", "missing"), "");
    // The Web link in the About box must name the same file as the help book.
    EXPECT_EQ(layout.ReadString("About", "Web", ""), layout.ReadString("Help", "HelpFile", ""));
}

// A path value of a data file names an existing file inside the program folder.
::testing::AssertionResult NamesAFileInside(const QString& folder, const std::string& value) {
    // An empty value fails before any path is built.
    if (value.empty()) return ::testing::AssertionFailure() << "no value";
    const QFileInfo file(folder + "/" + QString::fromStdString(value));
    // The trailing slash stops a sibling folder whose name starts with the data folder's name from
    // passing.
    const QString root = QDir(DataDir).canonicalPath() + "/";
    if (!file.isFile()) return ::testing::AssertionFailure() << value << " names no file";
    if (!file.canonicalFilePath().startsWith(root)) return ::testing::AssertionFailure() << value << " lies outside";
    return ::testing::AssertionSuccess();
}

TEST(ProgramFolder, EveryThemeAndTheLayoutFileNameTheirMusicAndEffectsInsideTheProgramFolder) {
    const char* keys[] = {"Music",     "PiecePickup",  "PieceDrop",  "GameStart",   "GamePause",     "GameResume",
                          "GameEndOK", "GameEndError", "PieceInErr", "PieceOutErr", "GameEndTimeout"};
    for (const Theme& theme : Themes()) {
        SCOPED_TRACE(theme.Name());
        std::vector<std::string> effects;
        for (const char* key : keys) {
            const std::string value = theme.ini.ReadString("SFX", key, "");
            EXPECT_TRUE(NamesAFileInside(DataDir + "/Themes", value)) << key;
            // Compares pointers. This works because key walks the same array, so only "Music" is
            // left out of the effects.
            if (key != keys[0]) effects.push_back(value);
        }
        std::sort(effects.begin(), effects.end());
        // After sorting, unique returns end only if no two adjacent values are equal, which means
        // every effect file is distinct.
        EXPECT_EQ(std::unique(effects.begin(), effects.end()), effects.end()) << "each slot has its own effect";
    }
    platform::IniFile layout((DataDir + "/Sudoku.ini").toStdString());
    for (const char* section : {"Title", "End"})
        EXPECT_TRUE(NamesAFileInside(DataDir, layout.ReadString(section, "Music", ""))) << section << "/Music";
}

}  // namespace
