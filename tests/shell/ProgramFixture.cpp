/*
 * Builds a temporary program folder on disk for the shell tests: a Sudoku.ini layout, one theme
 * file per board size 4 to 9, a pattern file, and pictures drawn so that a pixel's colour tells
 * which picture, look and digit it came from. The ProgramFolder constructor writes everything
 * through Write and Save, which both resolve paths below the directory that Path returns.
 * ThemeText and the drawing helpers share the board geometry constants, so the positions in a
 * theme and the drawn pictures agree. Tests may call Write again afterwards to overwrite a file
 * before the program reads the folder.
 */
#include "ProgramFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <sstream>

namespace shelltest {

// Each look and digit gets its own colour: red steps by 50 per look, green rises and blue falls by
// 12 per digit, so look 2, digit 3 is (140, 36, 214). For looks 0..3 and digits 1..16 every
// channel stays within 0..255.
QColor PieceColor(int look, int digit) { return QColor(40 + 50 * look, 12 * digit, 250 - 12 * digit); }

QImage PiecesSheet() {
    // Looks run across the columns and digits down the rows, one PieceWidth square each, so the
    // sheet is 160 x 640 pixels.
    QImage sheet(4 * PieceWidth, 16 * PieceWidth, QImage::Format_ARGB32);
    QPainter painter(&sheet);
    for (int look = 0; look < 4; ++look)
        for (int digit = 1; digit <= 16; ++digit) {
            const QRect cell(look * PieceWidth, (digit - 1) * PieceWidth, PieceWidth, PieceWidth);
            painter.fillRect(cell, PieceColor(look, digit));
            // The 6 x 6 white mark 3 pixels in from each square's top-left means a piece image is
            // not one flat colour, so a copy drawn a few pixels off or flipped no longer matches
            // it.
            painter.fillRect(QRect(cell.topLeft() + QPoint(3, 3), QSize(6, 6)), Qt::white);
        }
    return sheet;
}

// Digits 1..9 form a 3 x 3 grid with a 12-pixel pitch inside the 40-pixel piece area: digit 5 is
// at (14, 14) and digit 9 at (26, 26), whose 10-pixel square ends at 36. Only digits up to 9 fit
// inside the area.
QPoint PencilCorner(int digit) { return QPoint(2 + ((digit - 1) % 3) * 12, 2 + ((digit - 1) / 3) * 12); }

QImage PencilPicture() {
    QImage picture(PieceWidth, PieceWidth, QImage::Format_ARGB32);
    // Transparent outside the marks, so whatever is under a pencilled cell stays visible around
    // them.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (int digit = 1; digit <= 9; ++digit)
        painter.fillRect(QRect(PencilCorner(digit), QSize(10, 10)), QColor(220, 20 * digit, 60));
    return picture;
}

QImage Plain(QColor color) {
    // 800 x 600 covers the whole scene, so any pixel a test samples on the title, end, background,
    // paused or end-game picture has that picture's colour.
    QImage image(800, 600, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

std::string QuickPattern(int size) {
    std::string pattern;
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column) {
            // Sizes 7 and 8 give every cell on the main diagonal or whose row plus column is a
            // multiple of 3; other sizes give every cell except each third one in reading order,
            // so for size 4 the cells 2, 5, 8, 11 and 14 are '0'. The text has size * size
            // characters.
            const bool given = (size == 7 || size == 8) ? ((row + column) % 3 == 0 || row == column)
                                                        : ((row * size + column) % 3 != 2);
            pattern += given ? '1' : '0';
        }
    return pattern;
}

std::string ThemeText(int size, const std::string& name, const std::string& extra) {
    std::ostringstream text;
    // The grid picture spans all squares plus a 2-pixel margin on each side: for size 4 it is 4 *
    // 44 + 4 = 180 pixels and sits at GridX 98, GridY 48, two pixels up and left of the board
    // origin.
    const int grid = size * SquareWidth + 4;
    text << "[General]\nSize=" << size << "\nName=" << name << "\n";
    text << "[Board]\nBackGround=bg.png\nGrid=grid.png\nPosX=" << BoardX << "\nPosY=" << BoardY
         << "\nSquareWidth=" << SquareWidth << "\nGridX=" << BoardX - 2 << "\nGridY=" << BoardY - 2
         << "\nGridW=" << grid << "\nGridH=" << grid << "\n";
    text << "[Pieces]\nPicture=pieces.png\nWidth=" << PieceWidth << "\n";
    text << "[Pencil]\nPicture=pencil.png\n";
    // Pencil keys are numbered 0..8 for digits 1..9; the bottom-right values are corner + 9, the
    // last pixel inside each 10-pixel mark.
    for (int d = 0; d < 9; ++d) {
        const QPoint corner = PencilCorner(d + 1);
        text << "X" << d << "_t=" << corner.x() << "\nY" << d << "_t=" << corner.y() << "\nX" << d
             << "_b=" << corner.x() + 9 << "\nY" << d << "_b=" << corner.y() + 9 << "\n";
    }
    text << "[Paused]\nPicture=paused.png\n[EndGame]\nPicture=endgame.png\n[PalleteSprites]\n";
    // Sixteen palette slots in rows of three with a 44-pixel pitch from (560, 50); slot 4 is at
    // (604, 94).
    for (int i = 0; i < 16; ++i)
        text << "Sprite" << i << "X=" << 560 + (i % 3) * 44 << "\nSprite" << i << "Y=" << 50 + (i / 3) * 44 << "\n";
    text << "[Labels]\nStatusX=100\nStatusY=470\nStatusH=20\nTimerX=100\nTimerY=500\nTimerH=20\n"
            "IndicatorX=100\nIndicatorY=530\nIndicatorH=20\nIndicatorARGB=FF80FF80\n";
    // The caller's sections come after all fixed ones.
    text << extra;
    return text.str();
}

ProgramFolder::ProgramFolder(bool withTitle) {
    // Save needs this folder to exist, since QImage::save does not create directories; Write makes
    // its own parent folders.
    QDir(QString::fromStdString(Path())).mkpath("Themes");
    std::string layout =
        "[Labels]\nFontHeight=18\nFontFace=DejaVu Sans\nTitleX=20\nTitleY=560\nTitleH=24\n"
        "TitleARGB=FFFFFF00\n[End]\nEndPic=end.png\n[Timer]\nOptionsNumber=2\nOptionMins1=5\n"
        "OptionMins2=10\n";
    // Without a title the layout has no [Title] section at all.
    if (withTitle) layout += "[Title]\nTitlePic=title.png\n";
    Write("Sudoku.ini", layout);
    Save("title.png", Plain(TitleColor));
    Save("end.png", Plain(EndColor));
    Save("Themes/bg.png", Plain(BackgroundColor));
    Save("Themes/paused.png", Plain(PausedColor));
    Save("Themes/endgame.png", Plain(EndGameColor));
    // Only the 9 x 9 grid is drawn, 400 pixels square with ten light lines each way; smaller
    // themes name the same picture with a smaller GridW and GridH.
    QImage grid(9 * SquareWidth + 4, 9 * SquareWidth + 4, QImage::Format_ARGB32);
    grid.fill(Qt::transparent);
    {
        QPainter painter(&grid);
        painter.setPen(QColor(230, 230, 230));
        for (int line = 0; line <= 9; ++line) {
            painter.drawLine(2 + line * SquareWidth, 0, 2 + line * SquareWidth, grid.height() - 1);
            painter.drawLine(0, 2 + line * SquareWidth, grid.width() - 1, 2 + line * SquareWidth);
        }
    }
    Save("Themes/grid.png", grid);
    Save("Themes/pieces.png", PiecesSheet());
    Save("Themes/pencil.png", PencilPicture());
    std::ostringstream patterns;
    for (int size = 4; size <= 9; ++size) {
        const std::string file = ThemeFile(size);
        // Write takes a path relative to the folder, so the folder prefix and the slash after it
        // are cut from the full theme path. Only size 9 is named Wood.
        Write(file.substr(Path().size() + 1),
              ThemeText(size, size == 9 ? std::string("Wood") : "Test " + std::to_string(size)));
        patterns << "[" << size << "x" << size
                 << "]\nPatternCount=1\nPattern1Name=Quick\nPattern1=" << QuickPattern(size) << "\n";
    }
    Write("patterns.ini", patterns.str());
}

// The temporary directory exists as long as this object and is removed with it.
std::string ProgramFolder::Path() const { return dir_.path().toStdString(); }

std::string ProgramFolder::ThemeFile(int size) const {
    std::ostringstream file;
    // For size 9 this is <folder>/Themes/9x9 wood.ini, for size 5 <folder>/Themes/5x5 test.ini.
    file << Path() << "/Themes/" << size << "x" << size << (size == 9 ? " wood.ini" : " test.ini");
    return file.str();
}

void ProgramFolder::Write(const std::string& relative, const std::string& contents) const {
    const QString path = QString::fromStdString(Path() + "/" + relative);
    // Parent folders are made first so a relative path into new subfolders can be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // The file counts as written only if it opened and every byte went out; a failure marks the
    // test failed, naming the file, but does not stop it.
    const bool written =
        file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.write(contents.data(), static_cast<qint64>(contents.size())) == static_cast<qint64>(contents.size());
    EXPECT_TRUE(written) << relative;
}

void ProgramFolder::Save(const std::string& relative, const QImage& image) const {
    // The image format is chosen from the file's suffix.
    image.save(QString::fromStdString(Path() + "/" + relative));
}

}  // namespace shelltest
