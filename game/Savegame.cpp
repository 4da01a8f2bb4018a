#include "Savegame.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "Gameclock.h"
#include "Newgame.h"

namespace game {

namespace {

constexpr const char* Params = "Params";
constexpr const char* Matrix = "Matrix";
constexpr const char* TimerSection = "Timer";
constexpr const char* Options = "Options";

// The largest puzzle number; a drawn one lies in 1..this.
constexpr std::int32_t MaxPuzzleNumber = std::numeric_limits<std::int32_t>::max();

int BoardCells(const GameState& state) { return state.Board.BoardSize * state.Board.BoardSize; }

// A board cell as the player left it: the cells themselves, or, while the solution is
// shown, the board put aside for it.
struct PlayerCell {
    std::int32_t Value;
    bool Occupied;
    bool PlayersPiece;
};

PlayerCell PlayerCellAt(const GameState& state, int k) {
    const auto index = static_cast<std::size_t>(k);
    if (state.Aids.SolutionShown) {
        const TBackupCell& cell = state.Aids.SolutionBackup[index];
        return {cell.Value, cell.Occupied != 0, cell.Occupied && cell.Movable};
    }
    const TPieceSprite& cell = state.Board.Cells[index];
    return {cell.Value, cell.Occupied != 0, cell.Occupied && cell.Movable};
}

// A decimal number with an optional sign and blanks around it; 0 when the text is no number
// or lies outside the 32-bit range.
int NumberOrZero(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// A pattern of a size x size board: exactly size * size characters, each '0' or '1'. The
// engine would take any other length as the largest board that fits it.
bool IsPatternOfSize(std::string_view text, int size) {
    return text.size() == static_cast<std::size_t>(size) * static_cast<std::size_t>(size) &&
           text.find_first_not_of("01") == std::string_view::npos;
}

// A load text in the label the screen shows: the title label on the title screen, else the status.
void ShowLoadText(Game& game, const std::string& text) {
    LabelsPart& labels = game.State.Labels;
    if (game.State.Screen.ScreenMode == TScreenMode::Title)
        labels.TitleText = text;
    else
        labels.StatusText = text;
    labels.MessageShown = true;
    game.Window.Repaint();
}

// Auto Pencil as the loaded game had it, over marks loaded as the player's own: on shows the
// candidates and keeps the loaded marks aside, off shows the loaded marks in the empty cells.
void ApplyLoadedAutoPencil(Game& game, bool on) {
    GameState& state = game.State;
    game.Window.SetCommandChecked(CommandId::AutoPencil, on);
    state.Aids.AutoPencilOn = on;
    if (on) {
        RecomputeAutoPencil(state);
    } else {
        ClearAllPencilMarks(state);
        RestoreOwnPencilMarks(state);
    }
    game.Window.Repaint();
}

}  // namespace

std::string GameText(const GameState& state) {
    std::string text;
    for (int k = 0; k < BoardCells(state); ++k) {
        const PlayerCell cell = PlayerCellAt(state, k);
        text += cell.PlayersPiece ? std::to_string(cell.Value) : std::string("0");
    }
    return text;
}

std::string PencilText(const GameState& state) {
    std::string text;
    for (int k = 0; k < BoardCells(state); ++k) {
        if (k > 0) text += ';';
        text += std::to_string(PlayerCellAt(state, k).Occupied ? 0 : PencilMaskOfCell(state, k));
    }
    return text;
}

SavedGame SavedGameOf(const GameState& state) {
    SavedGame saved;
    saved.Level = state.Puzzle.Level;
    saved.Seed = state.Puzzle.PuzzleNumber;
    saved.Size = state.Board.BoardSize;  // the size the texts below are laid out for
    saved.Theme = state.Theme.CurrentThemeFile;
    saved.Pattern = state.Puzzle.CurrentPatternText;
    saved.Game = GameText(state);
    saved.Pencil = PencilText(state);
    saved.Timer = state.Clock.Timer;
    const std::int64_t played = std::int64_t{state.Clock.ElapsedSeconds} + state.Clock.LoadedSeconds;
    saved.Time =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(played, 0, std::numeric_limits<std::int32_t>::max()));
    saved.ShowErrors = state.Aids.ShowErrorsOn;
    saved.AutoPencil = state.Aids.AutoPencilOn;
    return saved;
}

SavedGame ReadSavedGame(const platform::IniFile& ini) {
    const SavedGame defaults;
    SavedGame saved;
    saved.Level = std::clamp(ini.ReadInteger(Params, "Level", defaults.Level), 1, 5);
    saved.Seed = ini.ReadInteger(Params, "Seed", defaults.Seed);
    saved.Size = std::clamp(ini.ReadInteger(Params, "Size", defaults.Size), 4, 9);
    saved.Theme = ini.ReadString(Params, "Theme", defaults.Theme);
    saved.Pattern = ini.ReadString(Params, "Pattern", defaults.Pattern);
    saved.Game = ini.ReadString(Matrix, "Game", defaults.Game);
    saved.Pencil = ini.ReadString(Matrix, "Pencil", defaults.Pencil);
    saved.Timer.ShowTimer = ini.ReadBool(TimerSection, "ShowTimer", defaults.Timer.ShowTimer);
    saved.Timer.Countdown = ini.ReadBool(TimerSection, "Countdown", defaults.Timer.Countdown);
    saved.Timer.EndGameOnTimeout = ini.ReadBool(TimerSection, "EndGame", defaults.Timer.EndGameOnTimeout);
    saved.Timer.TimeoutSeconds = ini.ReadInteger(TimerSection, "Timeout", defaults.Timer.TimeoutSeconds);
    const int time = ini.ReadInteger(TimerSection, "Time", defaults.Time);
    saved.Time = time >= 0 && time <= MaxSavedSeconds ? time : 0;
    saved.ShowErrors = ini.ReadBool(Options, "ShowErrors", defaults.ShowErrors);
    saved.AutoPencil = ini.ReadBool(Options, "AutoPencil", defaults.AutoPencil);
    return saved;
}

void PutSavedGame(platform::IniFile& ini, const SavedGame& saved) {
    ini.SetInteger(Params, "Level", saved.Level);
    ini.SetInteger(Params, "Seed", saved.Seed);
    ini.SetInteger(Params, "Size", saved.Size);
    // A path no INI line can hold (one with a line break) is left out: the loaded game then
    // keeps the theme in use.
    if (!ini.SetString(Params, "Theme", saved.Theme)) ini.SetString(Params, "Theme", "");
    ini.SetString(Params, "Pattern", saved.Pattern);
    ini.SetString(Matrix, "Game", saved.Game);
    ini.SetString(Matrix, "Pencil", saved.Pencil);
    ini.SetBool(TimerSection, "ShowTimer", saved.Timer.ShowTimer);
    ini.SetBool(TimerSection, "Countdown", saved.Timer.Countdown);
    ini.SetBool(TimerSection, "EndGame", saved.Timer.EndGameOnTimeout);
    ini.SetInteger(TimerSection, "Timeout", saved.Timer.TimeoutSeconds);
    ini.SetInteger(TimerSection, "Time", saved.Time);
    ini.SetBool(Options, "ShowErrors", saved.ShowErrors);
    ini.SetBool(Options, "AutoPencil", saved.AutoPencil);
}

std::optional<SavedGame> ReadSavedGameFile(const std::string& path) {
    const platform::IniFile ini(path);
    if (!ini.FileExists()) return std::nullopt;
    return ReadSavedGame(ini);
}

bool WriteSavedGameFile(const std::string& path, const SavedGame& saved, platform::RenameStep rename) {
    platform::IniFile ini(path);
    PutSavedGame(ini, saved);
    return platform::WriteFileAtomically(path, ini.Text(), rename);
}

int PencilMaskOfCell(const GameState& state, int k) {
    if (k < 0 || k >= BoardCells(state)) return 0;
    const PencilGrid& marks = state.Aids.AutoPencilOn ? state.Board.SavedPencilMarks : state.Board.PencilMarks;
    int mask = 0;
    for (int d = 1; d <= state.Board.BoardSize; ++d)
        if (marks[static_cast<std::size_t>(k)][static_cast<std::size_t>(d - 1)]) mask |= 1 << (d - 1);
    return mask;
}

void SetPencilMaskOfCell(GameState& state, int k, int mask) {
    if (k < 0 || k >= BoardCells(state)) return;
    const auto index = static_cast<std::size_t>(k);
    for (int d = 1; d <= state.Board.BoardSize; ++d) {
        const std::uint8_t mark = (mask >> (d - 1)) & 1 ? 1 : 0;
        state.Board.PencilMarks[index][static_cast<std::size_t>(d - 1)] = mark;
        state.Board.SavedPencilMarks[index][static_cast<std::size_t>(d - 1)] = mark;
    }
}

void PlacePiecesFromText(Game& game, std::string_view text) {
    GameState& state = game.State;
    const int cells = std::min(BoardCells(state), static_cast<int>(std::min<std::size_t>(text.size(), MaxCells)));
    for (int k = 0; k < cells; ++k) {
        const char c = text[static_cast<std::size_t>(k)];
        const int digit = c >= '0' && c <= '9' ? c - '0' : 0;
        if (digit < 1 || digit > state.Board.BoardSize) continue;
        // A piece the palette does not have would be on the board and missing from nowhere.
        if (state.Board.Cells[static_cast<std::size_t>(k)].Occupied ||
            state.Board.Palette[static_cast<std::size_t>(digit - 1)].Count <= 0)
            continue;
        PutPlayerPiece(state, k, digit);
    }
    game.Window.Repaint();
}

void PencilMarksFromText(Game& game, std::string_view text) {
    GameState& state = game.State;
    if (text.find(';') == std::string_view::npos) return;
    // Walks the parts with an index rather than cutting each off the text, so that a text of
    // any length is read once.
    std::size_t at = 0;
    for (int k = 0; k < BoardCells(state) && at < text.size(); ++k) {
        std::size_t end = text.find(';', at);
        if (end == std::string_view::npos) end = text.size();
        const int mask = NumberOrZero(text.substr(at, end - at));
        if (mask > 0)
            SetPencilMaskOfCell(state, k, mask);
        else if (mask == 0)
            ClearCellPencilMarks(state, k);
        at = end + 1;
    }
    game.Window.Repaint();
}

void SaveGame(Game& game, const std::string& path) {
    GameState& state = game.State;
    const bool written = WriteSavedGameFile(path, SavedGameOf(state));
    state.Labels.StatusText = written ? state.Texts.GameSavedText : state.Texts.SaveFailedText;
    state.Labels.MessageShown = true;
    game.Window.Repaint();
}

void LoadGame(Game& game, const std::string& path, const ThemeCheck& isKnownTheme, CellRandom& random) {
    GameState& state = game.State;
    const LabelsPart before = state.Labels;
    const std::optional<SavedGame> saved = ReadSavedGameFile(path);
    if (!saved || (!saved->Pattern.empty() && !IsPatternOfSize(saved->Pattern, saved->Size))) {
        ShowLoadText(game, state.Texts.LoadFailedText);
        return;
    }
    ShowLoadText(game, state.Texts.LoadingGameText);

    PuzzleRequest request;
    request.Size = saved->Size;
    request.Level = saved->Level;
    request.PuzzleNumber = saved->Seed != 0 ? saved->Seed : random.Draw(MaxPuzzleNumber) + 1;
    // The file can be edited: only a theme the program offers for the size is loaded.
    if (!saved->Theme.empty() && isKnownTheme && isKnownTheme(saved->Theme, saved->Size))
        request.ThemeFile = saved->Theme;
    request.PatternText = saved->Pattern;
    request.ThemeChoice = state.Puzzle.ThemeChoice;
    request.PatternChoice = state.Puzzle.PatternChoice;
    if (!StartSavedGame(game, request, saved->Timer, saved->Time)) {
        state.Labels = before;
        ShowLoadText(game, state.Texts.LoadFailedText);
        return;
    }

    if (saved->Game.size() == static_cast<std::size_t>(BoardCells(state))) PlacePiecesFromText(game, saved->Game);
    // The loaded marks are the player's own and replace every mark of the game before.
    ClearAllPencilMarks(state);
    state.Board.SavedPencilMarks = {};
    if (!saved->Pencil.empty()) PencilMarksFromText(game, saved->Pencil);
    ShowErrors1Click(game, saved->ShowErrors);
    ApplyLoadedAutoPencil(game, saved->AutoPencil);
    ShowLoadText(game, state.Texts.GameLoadedText);
    CheckCompletion(game);
}

}  // namespace game
