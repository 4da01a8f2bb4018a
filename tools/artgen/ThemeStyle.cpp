/*
 * Turns one ThemeStyle and one ThemeLayout into the files of a theme under a data folder: the
 * background shared by every size, the six pictures of one size, and the text theme file that
 * names them. WriteBackground and WriteThemePictures pass each path through ScaledName before
 * saving, so they write the variant for the current pixel scale and return paths relative to the
 * data folder. WriteThemeFile names the pictures without that scaling, relative to the Themes
 * folder where the file itself goes. It also reads the layout's palette and pencil lists for every
 * digit, so both must hold at least `size` entries.
 */
#include "ThemeStyle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTextStream>

#include <stdexcept>
#include <utility>

#include "Artkit.h"

namespace artgen {

// Each picture in the sheet is a square of side `piece`: look L of digit d sits at (L * side, (d -
// 1) * side). For example, a size of 9 with pieces 56 wide gives a sheet of 224 x 504 pixels.
QImage PiecesSheet(const ThemeStyle& style, const ThemeLayout& layout) {
    const int side = layout.piece;
    QImage sheet = Canvas(4 * side, layout.size * side);
    QPainter painter(&sheet);
    for (int digit = 1; digit <= layout.size; ++digit)
        for (int look = 0; look < 4; ++look)
            painter.drawImage(look * side, (digit - 1) * side, style.Piece(static_cast<Look>(look), digit, side));
    return sheet;
}

namespace {

// For example, 9 gives "9x9", the folder and file-name part for each board size.
QString SizeName(int n) { return QString("%1x%1").arg(n); }

// The ten effect keys in slot order and the files kestrova-musicgen (tools/musicgen) writes
// for them in each style's "sfx" folder.
constexpr std::pair<const char*, const char*> EffectFiles[] = {
    {"PiecePickup", "pickup.wav"},     {"PieceDrop", "drop.wav"},      {"GameStart", "start.wav"},
    {"GamePause", "pause.wav"},        {"GameResume", "resume.wav"},   {"GameEndOK", "solved.wav"},
    {"GameEndError", "errors.wav"},    {"PieceInErr", "occupied.wav"}, {"PieceOutErr", "offboard.wav"},
    {"GameEndTimeout", "timeout.wav"},
};

// Makes the parent folders first, so the write also works on an empty data folder; Truncate
// replaces any older file. Throws std::runtime_error when the file cannot be opened.
void WriteText(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + path.toStdString());
    file.write(text.toUtf8());
}

// Writes the seven keys of one label, each named by the prefix. For example, "Timer" with
// TimerPlace gives TimerX=572, TimerY=464, TimerW=192, TimerH=40 and TimerA=1 (centred).
void LabelKeys(QTextStream& out, const QString& prefix, const LabelPlace& place, const QString& text,
               const QString& shadow) {
    out << prefix << "X=" << place.x << "\n"
        << prefix << "Y=" << place.y << "\n"
        << prefix << "W=" << place.w << "\n"
        << prefix << "H=" << place.h << "\n"
        << prefix << "A=" << place.align << "\n"
        << prefix << "ARGB=" << text << "\n"
        << prefix << "ShadowARGB=" << shadow << "\n";
}

}  // namespace

QString WriteBackground(const ThemeStyle& style, const QString& dataFolder) {
    // The background lies beside the size folders, so every size of the style can name the same
    // picture.
    const QString path = ScaledName("Themes/" + style.Key() + "/background.png");
    SavePng(style.Background(), dataFolder + "/" + path);
    return path;
}

std::vector<QString> WriteThemePictures(const ThemeStyle& style, const ThemeLayout& layout, const QString& dataFolder) {
    const QString folder = "Themes/" + style.Key() + "/" + SizeName(layout.size) + "/";
    std::vector<QString> written;
    // Collects the paths in the order they are saved, so the returned list follows the order of
    // the calls below.
    const auto save = [&](const QImage& image, const QString& name) {
        const QString path = ScaledName(folder + name);
        SavePng(image, dataFolder + "/" + path);
        written.push_back(path);
    };
    save(style.Grid(layout), "grid.png");
    save(PiecesSheet(style, layout), "pieces.png");
    save(style.PencilMarks(layout), "pencil.png");
    save(style.Paused(layout), "paused.png");
    save(style.EndGame(layout), "endgame.png");
    save(style.Timeout(layout), "timeout.png");
    return written;
}

QString WriteThemeFile(const ThemeStyle& style, const ThemeLayout& layout, const QString& dataFolder) {
    const QString key = style.Key();
    // No "Themes/" prefix here: the theme file is saved in Themes (see themeFile), and it names
    // its pictures from there.
    const QString folder = key + "/" + SizeName(layout.size) + "/";
    const QString background = key + "/background.png";

    QString text;
    QTextStream out(&text);
    // Grid() is the board grown by frame + margin on each side. Say posX = posY = 30, square 50,
    // size 9, frame 12 and margin 8: the board is (30, 30, 450, 450) and the grid is (10, 10, 490,
    // 490).
    const QRect grid = layout.Grid();
    out << "; Written by kestrova-artgen (tools/artgen) with the pictures it names: change the generator,\n"
        << "; not this file, and run it again.\n\n";
    out << "[General]\nName=" << style.Name() << "\nSize=" << layout.size << "\n\n";
    out << "[Board]\nBackGround=" << background << "\nGrid=" << folder << "grid.png\n"
        << "PosX=" << layout.posX << "\nPosY=" << layout.posY << "\nSquareWidth=" << layout.square << "\n"
        << "GridX=" << grid.x() << "\nGridY=" << grid.y() << "\nGridW=" << grid.width() << "\nGridH=" << grid.height()
        << "\n\n";
    out << "[Pieces]\nPicture=" << folder << "pieces.png\nWidth=" << layout.piece << "\n\n";
    out << "[Pencil]\nPicture=" << folder << "pencil.png\n";
    // QRect::right() and bottom() return left + width - 1 and top + height - 1, which gives the
    // inclusive edges the file expects. A mark at x 4 that is 10 wide writes X_t=4 and X_b=13.
    for (int d = 0; d < layout.size; ++d) {
        const QRect& mark = layout.pencil[static_cast<std::size_t>(d)];
        out << "X" << d << "_t=" << mark.left() << "\nY" << d << "_t=" << mark.top() << "\nX" << d
            << "_b=" << mark.right() << "\nY" << d << "_b=" << mark.bottom() << "\n";
    }
    out << "\n[Paused]\nPicture=" << folder << "paused.png\n\n";
    out << "[EndGame]\nPicture=" << folder << "endgame.png\n\n";
    out << "[TimeoutGame]\nPicture=" << folder << "timeout.png\n\n";
    out << "[PalleteSprites]\n";
    // Keys count from 0, so Sprite0X/Sprite0Y place the piece of digit 1.
    for (int d = 0; d < layout.size; ++d) {
        const QPoint& slot = layout.palette[static_cast<std::size_t>(d)];
        out << "Sprite" << d << "X=" << slot.x() << "\nSprite" << d << "Y=" << slot.y() << "\n";
    }
    out << "\n[SFX]\nMusic=" << key << "/music.xm\n";
    // Each effect file sits in the style's sfx folder under the same key; this only names the
    // files and does not check that they exist.
    for (const auto& [slot, file] : EffectFiles) out << slot << "=" << key << "/sfx/" << file << "\n";
    const LabelColours colours = style.Labels();
    out << "\n[Labels]\n";
    LabelKeys(out, "Status", StatusPlace, colours.statusText, colours.statusShadow);
    LabelKeys(out, "Timer", TimerPlace, colours.timerText, colours.timerShadow);
    LabelKeys(out, "Indicator", IndicatorPlace, colours.indicatorText, colours.indicatorShadow);
    // Flushes the stream's buffer into `text` before the string is written out.
    out.flush();

    // For example, "Themes/9x9 wood.ini".
    const QString themeFile = "Themes/" + SizeName(layout.size) + " " + key + ".ini";
    WriteText(dataFolder + "/" + themeFile, text);
    return themeFile;
}

}  // namespace artgen
