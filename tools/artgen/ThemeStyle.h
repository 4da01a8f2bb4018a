// A look of the board screen that can be drawn for every board size: the pictures a theme
// file names, the colours of its labels and the writing of its theme files.
#pragma once

#include <QImage>
#include <QString>

#include <memory>
#include <vector>

#include "ThemeLayout.h"

namespace artgen {

// What a piece image shows, by the column of the pieces picture.
enum class Look { Given = 0, Wrong = 1, Player = 2, Spare = 3 };

// Label colours as the theme files write them: AARRGGBB.
struct LabelColours {
    QString statusText, statusShadow;
    QString timerText, timerShadow;
    QString indicatorText, indicatorShadow;
};

class ThemeStyle {
public:
    virtual ~ThemeStyle() = default;

    // The word in file and folder names ("wood") and the name the New Puzzle dialog shows.
    virtual QString Key() const = 0;
    virtual QString Name() const = 0;

    // The full-scene background, the same for every size.
    virtual QImage Background() const = 0;
    // The board's lines and frame, GridW x GridH pixels, drawn at GridX, GridY.
    virtual QImage Grid(const ThemeLayout& layout) const = 0;
    // One piece image, `side` pixels square.
    virtual QImage Piece(Look look, int digit, int side) const = 0;
    // The pencil marks of all digits, one piece image in size, each mark in its rectangle.
    virtual QImage PencilMarks(const ThemeLayout& layout) const = 0;
    // Full-scene overlays: while paused, over a solved board, over a board whose time ran out.
    virtual QImage Paused(const ThemeLayout& layout) const = 0;
    virtual QImage EndGame(const ThemeLayout& layout) const = 0;
    virtual QImage Timeout(const ThemeLayout& layout) const = 0;

    virtual LabelColours Labels() const = 0;
};

std::unique_ptr<ThemeStyle> MakeWoodStyle();
std::unique_ptr<ThemeStyle> MakeNightStyle();

// The pieces picture: four looks across (Given, Wrong, Player, Spare), digits 1 .. N down.
QImage PiecesSheet(const ThemeStyle& style, const ThemeLayout& layout);

// Writes the style's background, shared by the themes of every size, to
// "Themes/<key>/background.png" under `dataFolder`, named for the pixel scale; returns that
// path relative to it.
QString WriteBackground(const ThemeStyle& style, const QString& dataFolder);

// Writes the pictures of the theme of a size (all but the background) under
// "Themes/<key>/<n>x<n>/" of `dataFolder`, named for the pixel scale; returns the paths
// written, relative to `dataFolder`.
std::vector<QString> WriteThemePictures(const ThemeStyle& style, const ThemeLayout& layout, const QString& dataFolder);
// Writes the theme file "Themes/<n>x<n> <key>.ini" under `dataFolder`, which names the
// pictures of scale 1. It also names the style's music "<key>/music.xm" and its ten effects
// "<key>/sfx/*.wav", which kestrova-musicgen (tools/musicgen) writes. Returns its path
// relative to `dataFolder`.
QString WriteThemeFile(const ThemeStyle& style, const ThemeLayout& layout, const QString& dataFolder);

}  // namespace artgen
