// Sample frames of a theme as the game would show them, for judging the pictures by eye.
#pragma once

#include <QString>

#include "ThemeLayout.h"
#include "ThemeStyle.h"

namespace artgen {

// Writes "<key>-<n>x<n>-play.png", "-paused.png", "-endgame.png" and "-timeout.png" into
// `folder`: a puzzle in progress with givens, placed and wrong pieces, pencil marks and
// labels, and the same board under each overlay.
void WritePreview(const ThemeStyle& style, const ThemeLayout& layout, const QString& folder);

}  // namespace artgen
