// A small program folder written by a test: layout file, one theme per size 4..9 (the 9x9
// one as the default theme), pictures whose pixels say where they come from, patterns.
#pragma once

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <string>

namespace shelltest {

inline constexpr int PieceWidth = 40;
inline constexpr int SquareWidth = 44;
inline constexpr int BoardX = 100;
inline constexpr int BoardY = 50;

// Colour of the piece image of a look (0..3) and digit (1..16) in the pieces sheet.
QColor PieceColor(int look, int digit);
// The pieces sheet: four looks across, 16 digits down; each image has a white corner mark.
QImage PiecesSheet();
// The pencil picture: digit d's mark is a 10 x 10 square at PencilRect(d).
QImage PencilPicture();
// Top-left corner of digit d's (1..16) pencil mark inside a cell.
QPoint PencilCorner(int digit);
// A full-scene picture of one colour.
QImage Plain(QColor color);
inline const QColor TitleColor(30, 60, 120);
inline const QColor EndColor(120, 30, 30);
inline const QColor BackgroundColor(40, 44, 48);
inline const QColor PausedColor(10, 120, 10);
inline const QColor EndGameColor(200, 180, 20);

// A pattern text for a board size that the engine fills quickly.
std::string QuickPattern(int size);

class ProgramFolder {
public:
    // withTitle: Sudoku.ini names a title picture.
    explicit ProgramFolder(bool withTitle = true);

    std::string Path() const;
    // Full path of the theme of a size 4..9.
    std::string ThemeFile(int size) const;
    // Writes (or overwrites) a file below the folder.
    void Write(const std::string& relative, const std::string& contents) const;
    void Save(const std::string& relative, const QImage& image) const;

private:
    QTemporaryDir dir_;
};

// The theme file text of the fixture for a size; `extra` is appended.
std::string ThemeText(int size, const std::string& name, const std::string& extra = {});

// Lets the event loop run until `done` holds; false when it still does not after `ms`.
inline bool WaitUntil(const std::function<bool()>& done, int ms = 20000) {
    for (int waited = 0; !done(); waited += 5) {
        if (waited > ms) return false;
        QTest::qWait(5);
    }
    return true;
}

}  // namespace shelltest
