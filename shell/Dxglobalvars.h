// The renderer: everything inside the main window's scene, drawn on demand into the frame
// image of a render device (800 x 600 scene pixels, shifted down by the toolbar's height, at
// the pixel ratio of the screen). No frame is ever drawn in a loop: every change of what is
// shown renders one frame.
//
// A board frame starts from a kept copy of the background and the grid instead of drawing
// them again, and only the parts the last frame of that image drew are put back. While a
// piece is dragged, a copy of the whole board without it is kept too, and a move of the
// piece draws only the piece (RenderDragMove). What is shown is the same, pixel for pixel,
// as if every frame were drawn whole.
#pragma once

#include <QRect>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "Layoutfile.h"
#include "Themefiles.h"
#include "game/Game.h"
#include "platform/RenderDevice.h"

namespace shell {

using SpritePtr = std::shared_ptr<platform::Sprite>;
using TexturePtr = std::shared_ptr<platform::Texture>;

// The drawing device and the background batch, held for the program's lifetime.
struct TDX9Vars {
    std::unique_ptr<platform::RenderDevice> Device;  // none while the scene is released or could not be built
    SpritePtr BackgroundSprite;
};

// The label font settings of the layout file, read once at start-up.
struct LabelFontSettings {
    std::int32_t FontHeight = 20;
    std::string FontFace = "Arial";
    std::int32_t TypeQuality = 1;
};

// What the board layer is drawn from: a board frame starts from the layer only while all of
// it is as it was (the pictures are held, so that a new picture is never taken for the old).
struct BoardLayerSource {
    TexturePtr Background;
    TexturePtr Grid;
    QRect GridPart;  // GridX, GridY, GridW, GridH
    std::int32_t SceneAlpha = 255;
    std::int32_t ToolbarOffset = 0;

    bool operator==(const BoardLayerSource&) const = default;
};

// Everything the renderer holds, with the theme state that is not the game's.
struct TScene {
    TDX9Vars DX9Vars;
    SpritePtr GridSprite;
    SpritePtr PausedSprite;
    SpritePtr GameOverSprite;
    SpritePtr TitleSprite;
    SpritePtr EndSprite;
    SpritePtr PencilSprite;
    SpritePtr PaletteSprite;                               // shared by the 16 palette slots
    SpritePtr LabelSprite;                                 // shared by the four labels
    std::array<SpritePtr, game::CellRecords> CellSprites;  // one per cell record, index for index
    std::shared_ptr<platform::Font> LabelFont;

    TexturePtr TitlePicture;
    TexturePtr EndPicture;
    TexturePtr BackgroundPicture;
    TexturePtr GridPicture;
    TexturePtr PiecesPicture;
    TexturePtr PencilPicture;
    TexturePtr PausedPicture;
    TexturePtr EndGamePicture;
    TexturePtr TimeoutGamePicture;

    LabelArray Labels;
    LabelFontSettings FontSettings;
    // The version check's announcement (empty: none), shown as the title line by every scene build.
    std::string TitleAnnouncement;
    ThemeLists Themes;

    std::int32_t SceneAlpha = 255;  // alpha of every picture and piece, 0..255
    bool FadingIn = false;
    bool FadingOut = false;
    bool CloseAfterFade = false;
    std::int32_t ToolbarOffset = 0;  // 42 while the toolbar is shown, else 0
    // Device pixels per scene pixel of the screen the scene is shown on.
    qreal PixelRatio = 1;

    // What the board frames start from: the cleared frame with the background and the grid,
    // drawn as BoardLayerSource says, and, while a piece is dragged, the whole board without it.
    platform::Layer BoardLayer;
    BoardLayerSource BoardLayerFrom;
    platform::Layer DragLayer;

    // Where each presented frame goes (the main window shows it).
    platform::RenderDevice::PresentHandler OnPresent;
};

// Creates the device for the scene plus toolbar and the label font; false when no device can be had.
bool CreateD3DDevice(TScene& scene);

// Builds the whole scene: device, title and end screens, sprites, theme list, board cells,
// default theme layout, labels. Stops after a failed device creation.
void BuildScene(TScene& scene, game::Game& game);
// Releases every object the renderer holds; the next BuildScene makes them again.
void ReleaseScene(TScene& scene);

// Renders one frame and presents it; does nothing without a device.
void RenderFrame(TScene& scene, const game::GameState& state);
// Renders the frame after a move of the drag piece when nothing else has changed since the
// last frame: only the piece is drawn again. Renders a whole frame when no piece is dragged.
void RenderDragMove(TScene& scene, const game::GameState& state);
// Shows the scene on a screen of another pixel ratio: new frame images, every picture loaded
// again for the ratio. The caller renders a frame after.
void SetPixelRatio(TScene& scene, qreal ratio);
// Draws the scene for the screen mode (inside an open frame).
void DrawScene(TScene& scene, const game::GameState& state);
// Draws the `source` rectangle of a picture at (x, y) (the toolbar offset is added) with the
// scene alpha; false without a sprite.
bool DrawPicture(TScene& scene, platform::Sprite* sprite, const platform::Texture* texture, const QRect& source, int x,
                 int y);
// Draws one piece (a cell record or a palette slot) from the pieces picture in its own batch.
void DrawPiece(TScene& scene, platform::Sprite* sprite, const game::TPieceSprite& piece, int pieceWidth);
// Draws a label's shadow and text; nothing without a font or for an empty text. A text of
// several lines ('\n' between them) is drawn line under line, the block centred on the label.
void DrawLabel(TScene& scene, const LabelStyle& label, const std::string& text);
// The announcement as the Title label shows it: at most two lines of plain text, each cut to
// the label's width; empty without a font.
std::string TitleAnnouncementText(const std::string& announcement, const LabelStyle& label);
// Draws the pencil marks of one board cell.
void DrawPencilMarks(TScene& scene, const game::GameState& state, int cell);
// Loads a picture file for the device's pixel ratio (its "@2x" picture beside it above ratio
// 1, when there is one); none when there is no device or the file is missing or unreadable.
TexturePtr LoadPicture(TScene& scene, const std::string& path);

// Fades of the scene alpha: start one, then step it every 40 ms.
void FadeIn1Click(TScene& scene);
void FadeOut1Click(TScene& scene);
// What a fade step asks of the window.
enum class FadeStepResult { Continue, Finished, FinishedClose };
// One step of the running fade; the caller renders a frame after a step that continues or
// finishes, stops its timer once finished, and closes the window for FinishedClose.
FadeStepResult FadeStep(TScene& scene);

}  // namespace shell
