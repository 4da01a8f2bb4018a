/*
 * Builds, draws and releases the main window's scene on a render device, and steps its fades.
 * BuildScene creates the device, sprites, pictures and labels that RenderFrame and RenderDragMove
 * draw with; ReleaseScene drops them all. A board frame starts from BoardLayer, a kept copy of the
 * background and grid, whenever BoardLayerFrom still equals what the frame would draw them from.
 * After the pieces are drawn it keeps DragLayer, so a drag move only redraws the drag piece and
 * the game-over picture on top. Every picture goes through DrawPicture, which adds the toolbar
 * offset and applies the clamped scene alpha.
 */
#include "Dxglobalvars.h"

#include <QColor>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <algorithm>

#include "dialogs/Versioncheck.h"
#include "platform/ProgramFolder.h"

namespace shell {

namespace {

// In scene coordinates; DrawPicture adds the toolbar offset when drawing.
const QRect FullScene(0, 0, game::SceneWidth, game::SceneHeight);

// Called before any use of SceneAlpha, so the value drawn with and the one stored in
// BoardLayerSource both stay within 0..255.
void ClampSceneAlpha(TScene& scene) { scene.SceneAlpha = std::clamp(scene.SceneAlpha, 0, 255); }

// A full-scene picture in a batch of its own.
void DrawFullScene(TScene& scene, const SpritePtr& sprite, const TexturePtr& picture) {
    if (!picture || !sprite) return;
    sprite->Begin();
    DrawPicture(scene, sprite.get(), picture.get(), FullScene, 0, 0);
    sprite->End();
}

// The label's alpha may lie outside 0..255 and is clamped here; the colour bytes are already in
// range.
QColor LabelColor(std::int32_t alpha, const std::array<std::uint8_t, 3>& rgb) {
    return QColor(rgb[0], rgb[1], rgb[2], std::clamp(alpha, 0, 255));
}

// Without a device no sprite is made; every draw helper here skips a null sprite.
SpritePtr NewSprite(TScene& scene) { return scene.DX9Vars.Device ? scene.DX9Vars.Device->CreateSprite() : nullptr; }

// Every picture the renderer holds.
std::array<TexturePtr*, 9> Pictures(TScene& scene) {
    return {&scene.TitlePicture,   &scene.BackgroundPicture,  &scene.PiecesPicture,
            &scene.GridPicture,    &scene.PencilPicture,      &scene.PausedPicture,
            &scene.EndGamePicture, &scene.TimeoutGamePicture, &scene.EndPicture};
}

// Kept layers belong to one frame image. Clearing BoardLayerFrom too means a later frame cannot
// start from a layer that has been dropped.
void DropLayers(TScene& scene) {
    scene.BoardLayer.Drop();
    scene.BoardLayerFrom = {};
    scene.DragLayer.Drop();
}

// N, the board's side, within the records the state holds.
int BoardSide(const game::GameState& state) { return std::clamp(state.Board.BoardSize, 0, game::MaxBoardSize); }

// A piece follows the mouse and is drawn.
bool DragPieceShown(const TScene& scene, const game::GameState& state) {
    // For example, with n = 9, record 81 is the drag piece; it is shown only when that record is
    // occupied and there is a pieces picture to draw it from.
    const int n = BoardSide(state);
    return scene.PiecesPicture && state.Board.Cells[static_cast<std::size_t>(n * n)].Occupied;
}

// The board screen in three parts, in the order they are drawn: background and grid; labels,
// palette, pencil marks and the pieces of the cells (false when the drawing stops there: no
// pieces picture, or paused with a paused picture); the drag piece and the end-of-game picture.
void DrawBoardBackdrop(TScene& scene, const game::GameState& state) {
    // The grid is drawn from the top-left GridW x GridH part of its picture, placed at GridX,
    // GridY.
    if (scene.BackgroundPicture) DrawFullScene(scene, scene.DX9Vars.BackgroundSprite, scene.BackgroundPicture);
    if (scene.GridPicture && scene.GridSprite) {
        scene.GridSprite->Begin();
        DrawPicture(scene, scene.GridSprite.get(), scene.GridPicture.get(),
                    QRect(0, 0, state.Theme.GridW, state.Theme.GridH), state.Theme.GridX, state.Theme.GridY);
        scene.GridSprite->End();
    }
}

// Labels come first, so they show even when the drawing stops below. The timer label gets an empty
// text while ShowTimer is off.
bool DrawBoardFront(TScene& scene, const game::GameState& state) {
    if (scene.LabelSprite && scene.LabelSprite->Begin()) {
        DrawLabel(scene, scene.Labels[StatusLabel], state.Labels.StatusText);
        DrawLabel(scene, scene.Labels[TimerLabel],
                  state.Clock.Timer.ShowTimer ? state.Labels.TimerText : std::string());
        DrawLabel(scene, scene.Labels[TitleLabel], state.Labels.TitleText);
        DrawLabel(scene, scene.Labels[IndicatorLabel], state.Labels.IndicatorText);
        scene.LabelSprite->End();
    }
    if (!scene.PiecesPicture) return false;

    const int n = BoardSide(state);
    // Only the first n palette slots are used, one piece per value of an n-sided board.
    for (int slot = 0; slot < n; ++slot) {
        const game::TPaletteSlot& piece = state.Board.Palette[static_cast<std::size_t>(slot)];
        if (piece.Occupied) DrawPiece(scene, scene.PaletteSprite.get(), piece, state.Theme.PieceWidth);
    }
    // The paused picture hides the pencil marks and cell pieces. Returning false also keeps
    // DrawBoardTop from drawing the drag piece or the game-over picture over it.
    if (state.Clock.Paused && scene.PausedPicture) {
        DrawFullScene(scene, scene.PausedSprite, scene.PausedPicture);
        return false;
    }
    for (int cell = 0; cell < n * n; ++cell) {
        // Pencil marks are drawn only in empty cells, each cell in a batch of its own.
        if (state.Board.Cells[static_cast<std::size_t>(cell)].Occupied || !scene.PencilSprite) continue;
        scene.PencilSprite->Begin();
        DrawPencilMarks(scene, state, cell);
        scene.PencilSprite->End();
    }
    // The loop stops before record n*n; DrawBoardTop draws the drag piece last, above everything
    // else.
    for (int record = 0; record < n * n; ++record) {
        const auto index = static_cast<std::size_t>(record);
        if (state.Board.Cells[index].Occupied)
            DrawPiece(scene, scene.CellSprites[index].get(), state.Board.Cells[index], state.Theme.PieceWidth);
    }
    return true;
}

void DrawBoardTop(TScene& scene, const game::GameState& state) {
    // Index n*n is the drag record, one past the board's cells.
    const auto drag = static_cast<std::size_t>(BoardSide(state) * BoardSide(state));
    if (state.Board.Cells[drag].Occupied)
        DrawPiece(scene, scene.CellSprites[drag].get(), state.Board.Cells[drag], state.Theme.PieceWidth);
    if (state.Clock.GameOver) {
        // Which picture is shown depends on whether the game ended by timeout or by solving; if
        // that picture was not loaded, nothing is drawn.
        const TexturePtr& picture = state.Clock.TimedOut ? scene.TimeoutGamePicture : scene.EndGamePicture;
        if (picture) DrawFullScene(scene, scene.GameOverSprite, picture);
    }
}

// Characters that would change how text around them is drawn (direction marks and overrides,
// invisible joiners, line separators) or that have no picture at all.
bool IsInvisibleControl(QChar c) {
    // Matches characters by Unicode category, so every format control (including bidi marks and
    // zero-width joiners) is caught, not a fixed list.
    switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph: return true;
        default: return false;
    }
}

}  // namespace

// The device is made tall enough for the toolbar strip as well, because every picture is drawn
// shifted down by ToolbarOffset. The old layers are dropped before the device is replaced, because
// they belong to the old device's frames. The label font is rebuilt from the layout's font
// settings.
bool CreateD3DDevice(TScene& scene) {
    auto device = std::make_unique<platform::RenderDevice>();
    if (!device->Create(game::SceneWidth, game::SceneHeight + scene.ToolbarOffset, scene.PixelRatio)) return false;
    device->SetPresentHandler(scene.OnPresent);
    DropLayers(scene);
    scene.DX9Vars.Device = std::move(device);
    scene.LabelFont = std::make_shared<platform::Font>(scene.FontSettings.FontHeight,
                                                       QString::fromStdString(scene.FontSettings.FontFace),
                                                       scene.FontSettings.TypeQuality);
    return true;
}

// Stops without changing the game state when no device can be had. NewSprite needs the device, so
// every sprite here is created after CreateD3DDevice.
void BuildScene(TScene& scene, game::Game& game) {
    if (!CreateD3DDevice(scene)) return;
    game::GameState& state = game.State;
    const LayoutSettings layout = ReadLayoutSettings(LayoutFilePath());

    if (layout.Exists) {
        if (!layout.TitlePicture.empty()) {
            scene.TitlePicture = LoadPicture(scene, layout.TitlePicture);
            // The game opens on the title screen only when the title picture actually loaded.
            if (scene.TitlePicture) {
                scene.TitleSprite = NewSprite(scene);
                state.Screen.ScreenMode = game::TScreenMode::Title;
            }
        }
        if (!layout.TitleMusic.empty()) game.Audio.PlayMusicFile(layout.TitleMusic);

        if (!layout.EndMusic.empty()) state.Media.EndMusicFile = layout.EndMusic;
        if (!layout.EndPicture.empty()) {
            scene.EndPicture = LoadPicture(scene, layout.EndPicture);
            if (scene.EndPicture) scene.EndSprite = NewSprite(scene);
        }
    }

    scene.DX9Vars.BackgroundSprite = NewSprite(scene);
    scene.GridSprite = NewSprite(scene);
    scene.PausedSprite = NewSprite(scene);
    scene.GameOverSprite = NewSprite(scene);

    // Runs on every build, including a rebuild for the toolbar, so the level goes back to 1 each
    // time.
    state.Puzzle.Level = 1;
    scene.Themes = ListThemes();
    LayoutBoardCells(scene, state);
    state.Theme.CurrentThemeFile = platform::ProgramFolder::FullPath(DefaultThemeFile);
    LoadPaletteLayout(scene, state, state.Theme.CurrentThemeFile);
    ResetPencilLayout(scene, state);

    // Styles are reset first, then every label gets the one shared sprite and font. The Title
    // label is read from the layout after that, because TitleAnnouncementText needs its font and
    // width.
    for (LabelStyle& label : scene.Labels) ResetLabelStyle(label);
    scene.LabelSprite = NewSprite(scene);
    for (LabelStyle& label : scene.Labels) {
        label.Sprite = scene.LabelSprite;
        label.Font = scene.LabelFont;
    }
    ReadTitleLabel(LayoutFilePath(), scene.Labels[TitleLabel]);
    state.Labels.TitleText = TitleAnnouncementText(scene.TitleAnnouncement, scene.Labels[TitleLabel]);

    state.Screen.GameReady = true;
    state.Clock.Timer.ShowTimer = true;
}

// Sprites and the labels' shared pointers to the sprite and font go first, then pictures and
// layers. The device goes last, after everything made from it.
void ReleaseScene(TScene& scene) {
    for (SpritePtr& sprite : scene.CellSprites) sprite.reset();
    scene.TitleSprite.reset();
    scene.PaletteSprite.reset();
    scene.PencilSprite.reset();
    scene.LabelSprite.reset();
    for (LabelStyle& label : scene.Labels) {
        label.Sprite.reset();
        label.Font.reset();
    }
    scene.LabelFont.reset();
    scene.DX9Vars.BackgroundSprite.reset();
    scene.GridSprite.reset();
    scene.PausedSprite.reset();
    scene.GameOverSprite.reset();
    scene.EndSprite.reset();
    for (TexturePtr* picture : Pictures(scene)) picture->reset();
    DropLayers(scene);
    scene.DX9Vars.Device.reset();
}

// Pictures are loaded at the device's scale, so SetPixelRatio has to load them again whenever the
// scale changes.
TexturePtr LoadPicture(TScene& scene, const std::string& path) {
    if (!scene.DX9Vars.Device) return nullptr;
    return platform::Texture::Load(path, scene.DX9Vars.Device->Scale());
}

// The check !(ratio > 0) also turns away NaN. An unchanged ratio does nothing. PixelRatio is
// stored and the layers dropped even when the device fails to take the new scale; pictures are
// reloaded only when it succeeds.
void SetPixelRatio(TScene& scene, qreal ratio) {
    if (!(ratio > 0) || ratio == scene.PixelRatio) return;
    scene.PixelRatio = ratio;
    DropLayers(scene);
    if (!scene.DX9Vars.Device || !scene.DX9Vars.Device->SetScale(ratio)) return;
    // Only pictures that came from a file are reloaded. A reload that fails keeps the old picture,
    // which then shows scaled.
    for (TexturePtr* picture : Pictures(scene))
        if (*picture && !(*picture)->Path().isEmpty())
            if (TexturePtr again = LoadPicture(scene, (*picture)->Path().toStdString())) *picture = std::move(again);
}

void RenderFrame(TScene& scene, const game::GameState& state) {
    platform::RenderDevice* device = scene.DX9Vars.Device.get();
    if (device == nullptr) return;
    // Screens other than the board are drawn whole: no layer is used or kept. Until the game is
    // ready, the frame stays black.
    if (!state.Screen.GameReady || state.Screen.ScreenMode != game::TScreenMode::Board) {
        DropLayers(scene);
        device->Clear(QColor(0, 0, 0, 255));
        if (device->BeginScene()) {
            if (state.Screen.GameReady) DrawScene(scene, state);
            device->EndScene();
        }
        device->Present();
        return;
    }

    // The board: from the background and grid as kept, when they are still the same.
    ClampSceneAlpha(scene);
    // For example, after a theme change GridPicture points to a new texture, so the source differs
    // from BoardLayerFrom and the backdrop is drawn again.
    const BoardLayerSource source{scene.BackgroundPicture, scene.GridPicture,
                                  QRect(state.Theme.GridX, state.Theme.GridY, state.Theme.GridW, state.Theme.GridH),
                                  scene.SceneAlpha, scene.ToolbarOffset};
    // Starting from the kept layer needs both a matching source and a device that can begin from
    // that layer; otherwise the backdrop is drawn from a cleared frame.
    bool drawing = scene.BoardLayerFrom == source && device->BeginScene(scene.BoardLayer);
    if (!drawing) {
        scene.BoardLayer.Drop();
        scene.BoardLayerFrom = {};
        device->Clear(QColor(0, 0, 0, 255));
        drawing = device->BeginScene();
        if (drawing) {
            DrawBoardBackdrop(scene, state);
            // If the layer cannot be kept, BoardLayerFrom stays empty, so the next frame draws the
            // backdrop again.
            if (device->KeepLayer(scene.BoardLayer)) scene.BoardLayerFrom = source;
        }
    }
    if (drawing) {
        const bool front = DrawBoardFront(scene, state);
        // The board without the dragged piece, for the moves of the piece.
        if (!(front && DragPieceShown(scene, state) && !state.Clock.GameOver && device->KeepLayer(scene.DragLayer)))
            scene.DragLayer.Drop();
        if (front) DrawBoardTop(scene, state);
        device->EndScene();
    } else {
        // With no frame drawn, the drag layer cannot match the frame shown, so RenderDragMove must
        // fall back to a whole frame.
        scene.DragLayer.Drop();
    }
    device->Present();
}

void RenderDragMove(TScene& scene, const game::GameState& state) {
    platform::RenderDevice* device = scene.DX9Vars.Device.get();
    if (device == nullptr) return;
    // Any of these conditions falls back to a whole frame: no kept drag layer, another screen, no
    // drag piece shown, or a layer the device cannot begin from.
    if (!scene.DragLayer.IsKept() || state.Screen.ScreenMode != game::TScreenMode::Board ||
        !DragPieceShown(scene, state) || !device->BeginScene(scene.DragLayer)) {
        RenderFrame(scene, state);
        return;
    }
    DrawBoardTop(scene, state);
    device->EndScene();
    device->Present();
}

bool DrawPicture(TScene& scene, platform::Sprite* sprite, const platform::Texture* texture, const QRect& source, int x,
                 int y) {
    if (sprite == nullptr) return false;
    ClampSceneAlpha(scene);
    // The y coordinate is shifted down by the toolbar strip, which sits above the scene inside the
    // frame image.
    return sprite->Draw(texture, source, QPointF(x, y + scene.ToolbarOffset), scene.SceneAlpha);
}

void DrawPiece(TScene& scene, platform::Sprite* sprite, const game::TPieceSprite& piece, int pieceWidth) {
    if (sprite == nullptr) return;
    sprite->Begin();
    // The column is Look & 3 (0..3) and the row is Value - 1. For example, pieceWidth 40, Look 6
    // and Value 3 give a source of (80, 80, 40, 40).
    const QRect source((piece.Look & 3) * pieceWidth, (piece.Value - 1) * pieceWidth, pieceWidth, pieceWidth);
    DrawPicture(scene, sprite, scene.PiecesPicture.get(), source, piece.X, piece.Y);
    sprite->End();
}

void DrawLabel(TScene& scene, const LabelStyle& label, const std::string& text) {
    if (!label.Font || !label.Sprite || text.empty()) return;
    const QStringList lines = QString::fromStdString(text).split(QLatin1Char('\n'));
    const int count = static_cast<int>(lines.size());
    // A single line takes the label's whole height. Several lines take the font's line height
    // each, and the block is centred: with H = 40 and two lines of 18, the first line starts 2
    // pixels below the label's top.
    const int lineHeight = count > 1 ? QFontMetrics(label.Font->QtFont()).height() : label.H;
    const int s = label.ShadowOffset;
    int top = label.Y + scene.ToolbarOffset + (label.H - count * lineHeight) / 2;
    for (const QString& line : lines) {
        // The shadow is drawn first, offset by ShadowOffset, so that the text lies over it.
        label.Font->DrawText(*label.Sprite, line, QRect(label.X + s, top + s, label.W, lineHeight), label.Align,
                             LabelColor(label.ShadowAlpha, label.ShadowColor));
        label.Font->DrawText(*label.Sprite, line, QRect(label.X, top, label.W, lineHeight), label.Align,
                             LabelColor(label.TextAlpha, label.TextColor));
        top += lineHeight;
    }
}

std::string TitleAnnouncementText(const std::string& announcement, const LabelStyle& label) {
    if (!label.Font) return {};
    const QFontMetrics metrics(label.Font->QtFont());
    QStringList shown;
    // In each announcement line, control and format characters are removed, the line is trimmed,
    // and empty lines are dropped. The rest is cut with an ellipsis to the label width; a negative
    // width counts as 0.
    for (const std::string& line : dialogs::AnnouncementLines(announcement)) {
        QString plain = QString::fromStdString(line);
        plain.removeIf(IsInvisibleControl);
        plain = plain.trimmed();
        if (!plain.isEmpty()) shown.append(metrics.elidedText(plain, Qt::ElideRight, std::max(label.W, 0)));
    }
    return shown.join(QLatin1Char('\n')).toStdString();
}

void DrawPencilMarks(TScene& scene, const game::GameState& state, int cell) {
    const int n = state.Board.BoardSize;
    // BoardSize is used unclamped here, so the range check on cell is what keeps the Cells index
    // valid.
    if (cell < 0 || cell >= n * n) return;
    const game::TPieceSprite& piece = state.Board.Cells[static_cast<std::size_t>(cell)];
    for (int d = 0; d < n; ++d) {
        if (!state.Board.PencilMarks[static_cast<std::size_t>(cell)][static_cast<std::size_t>(d)]) continue;
        const game::TPencilRect& rect = state.Theme.PencilRects[static_cast<std::size_t>(d)];
        // The rectangle is built from its corner points, which are inclusive, so its width is
        // Right - Left + 1. The mark is drawn at the same offset within the cell as it has within
        // the pencil picture.
        const QRect source(QPoint(rect.Left, rect.Top), QPoint(rect.Right, rect.Bottom));
        DrawPicture(scene, scene.PencilSprite.get(), scene.PencilPicture.get(), source, piece.X + rect.Left,
                    piece.Y + rect.Top);
    }
}

void DrawScene(TScene& scene, const game::GameState& state) {
    ClampSceneAlpha(scene);
    // The end, title and board screens are each drawn whole, with no layers. The title label is
    // drawn only on the title screen.
    if (state.Screen.ScreenMode == game::TScreenMode::End && scene.EndPicture)
        DrawFullScene(scene, scene.EndSprite, scene.EndPicture);
    if (state.Screen.ScreenMode == game::TScreenMode::Title) {
        if (scene.TitlePicture) DrawFullScene(scene, scene.TitleSprite, scene.TitlePicture);
        if (scene.LabelSprite && scene.LabelSprite->Begin()) {
            DrawLabel(scene, scene.Labels[TitleLabel], state.Labels.TitleText);
            scene.LabelSprite->End();
        }
    }
    if (state.Screen.ScreenMode != game::TScreenMode::Board) return;
    DrawBoardBackdrop(scene, state);
    if (DrawBoardFront(scene, state)) DrawBoardTop(scene, state);
}

// Starting one fade stops the other, so FadeStep never runs both.
void FadeIn1Click(TScene& scene) {
    scene.FadingIn = true;
    scene.FadingOut = false;
}

void FadeOut1Click(TScene& scene) {
    scene.FadingOut = true;
    scene.FadingIn = false;
}

// Each step moves the alpha by 10. Fading in from 0 goes 0, 10, ..., 250, then 260 is set to 255:
// 26 steps, about 1 s at 40 ms. Fading out from 255 ends when -5 is set to 0. With no fade
// running, the step only returns Continue.
FadeStepResult FadeStep(TScene& scene) {
    if (scene.FadingIn) {
        scene.SceneAlpha += 10;
        if (scene.SceneAlpha > 254) {
            scene.SceneAlpha = 255;
            scene.FadingIn = false;
            return FadeStepResult::Finished;
        }
    } else if (scene.FadingOut) {
        scene.SceneAlpha -= 10;
        if (scene.SceneAlpha <= 0) {
            scene.SceneAlpha = 0;
            scene.FadingOut = false;
            // CloseAfterFade is only read here; finishing a fade does not clear it.
            return scene.CloseAfterFade ? FadeStepResult::FinishedClose : FadeStepResult::Finished;
        }
    }
    return FadeStepResult::Continue;
}

}  // namespace shell
