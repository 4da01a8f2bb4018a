// The pictures of the layout file (the title screen and the end screen, and where the Title
// label sits on the title screen) and the About box's background.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

#include "ThemeLayout.h"

namespace artgen {

// The Title label (wait texts and the new-version message): a band along the bottom that
// the title picture leaves dark and plain.
constexpr LabelPlace TitlePlace{0, 552, 800, 30, 1};

// The title screen, 800 x 600 at the pixel scale: the name, a row of pieces and the band for
// the Title label.
QImage TitlePicture();
// The end screen, 800 x 600, shown while the program says goodbye.
QImage EndPicture();

// The About box's background, 401 x 169: the name on walnut, with light plaques where the
// dialog puts its version label and its links.
QImage AboutPicture();

// Writes "Pictures/title.png" and "Pictures/end.png" under `dataFolder`, named for the pixel
// scale; returns the paths written, relative to it.
std::vector<QString> WriteScreens(const QString& dataFolder);
// Writes "Pictures/about.png" under `dataFolder` (the About box shows it as it is, at scale 1);
// returns that path relative to it.
QString WriteAbout(const QString& dataFolder);

}  // namespace artgen
