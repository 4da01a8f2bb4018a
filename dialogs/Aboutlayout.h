// Where the parts of the About box lie, in client pixels. The dialog places its labels here
// and kestrova-artgen draws the picture's light plaques under them.
#pragma once

namespace dialogs {

struct AboutRect {
    int X;
    int Y;
    int W;
    int H;
};

// The dialog's client area.
inline constexpr int AboutWidth = 400;
inline constexpr int AboutHeight = 165;
// The background picture, a little larger than the client area it lies under.
inline constexpr int AboutPictureWidth = 401;
inline constexpr int AboutPictureHeight = 169;
// The plaque of the version label, below the end of the name.
inline constexpr AboutRect AboutVersionTag{286, 75, 46, 20};
// The panel of the link rows.
inline constexpr AboutRect AboutLinkPanel{12, 104, 376, 52};
// Height of one link row on the panel.
inline constexpr int AboutRowHeight = 20;
// Left margin of the rows inside the panel.
inline constexpr int AboutRowIndent = 10;
// The light grey of the labels' background and of the plaques under them.
inline constexpr int AboutLabelGrey = 221;

}  // namespace dialogs
