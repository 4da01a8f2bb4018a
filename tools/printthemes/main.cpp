// kestrova-printthemes: writes the print themes of the program folder. The same sources
// always give the same files.
//
//   kestrova-printthemes DATA_FOLDER
//
// DATA_FOLDER is the program folder's source (data/ of the repository); the themes go to
// its PrintThemes/ folder. Every theme has the page frame, the arrangements of 1, 2, 4 and 6
// puzzles, a grid for each size 4 to 9 and the numbers, and its style sheet in css/.
//
// The pages are written for the HTML and CSS that Qt's rich text and every browser read
// alike: cells sized by width attributes (percentages of a grid whose width the arrangement
// fixes) and by padding, alignment by align/valign, lines by per-side cell borders, and page
// breaks by page-break-before. Each cell carries the classes of the region edges it lies on
// (t, l, b, r), taken from the engine's region layouts, so the irregular 5 x 5 and 7 x 7
// regions print as clearly as the boxes of the other sizes.
#include <array>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Sudokudata.h"

namespace {

namespace fs = std::filesystem;

// The puzzles per page a theme offers.
constexpr std::array<int, 4> Arrangements{1, 2, 4, 6};

// The look of one print theme. Widths are CSS pixels (96 to the inch); a page must fit
// 718 x 980 pixels, the printable part of both A4 and US Letter within 10 mm margins.
struct ThemeStyle {
    std::string Name;
    std::array<int, 4> BoardWidth;   // grid width for 1, 2, 4 and 6 puzzles a page
    std::array<int, 4> Columns;      // columns the grids stand in, same order
    std::array<int, 4> CaptionSize;  // caption font size (px), same order
    int ColumnGap;                   // between two columns of grids
    int RowGap;                      // below each grid
    int PerPrintedPage;              // grids on one printed page; the rest go on the next pages
    double DigitRatio;               // digit size to cell width
    std::string DigitWeight;
    std::string TextColour;
    std::string CellBorder;    // the lines between cells
    std::string RegionBorder;  // the lines around regions and the grid
    std::string HeadSize;      // heading font size
};

std::vector<ThemeStyle> Styles() {
    return {
        {"Standard Numbers",
         {600, 380, 320, 250},
         {1, 1, 2, 2},
         {15, 13, 12, 11},
         40,
         14,
         6,
         0.6,
         "normal",
         "#000000",
         "1px solid #707070",
         "3px solid #000000",
         "20px"},
        {"Large Print",
         {680, 370, 370, 370},
         {1, 1, 1, 1},
         {22, 18, 18, 18},
         0,
         18,
         2,
         0.68,
         "bold",
         "#000000",
         "2px solid #404040",
         "5px solid #000000",
         "26px"},
        {"Ink Saver",
         {600, 380, 320, 250},
         {1, 1, 2, 2},
         {15, 13, 12, 11},
         40,
         14,
         6,
         0.58,
         "normal",
         "#333333",
         "1px solid #b4b4b4",
         "2px solid #505050",
         "18px"},
    };
}

// Region index of every cell of the engine's default layout of size n, row by row.
std::vector<std::vector<int>> RegionsOf(int n) {
    std::vector<std::vector<int>> region(static_cast<std::size_t>(n),
                                         std::vector<int>(static_cast<std::size_t>(n), -1));
    for (int k = 1; k <= n; ++k) {
        const sudoku::TSudoku cells =
            sudoku::TSudokuData::ConvertStringToRegionCoord(sudoku::TSudokuData::GetDefaultRegionCoord(n, k), n);
        for (const sudoku::TRow& cell : cells) region.at(cell[0]).at(cell[1]) = k - 1;
    }
    return region;
}

// The pieces joined; keeps long concatenations of literals and numbers readable.
std::string Cat(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (const std::string_view piece : pieces) text.append(piece);
    return text;
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

std::string PageFrame(const ThemeStyle&) {
    return "<!DOCTYPE html>\n"
           "<html>\n"
           "<head>\n"
           "<meta charset=\"utf-8\">\n"
           "<title>Kestrova Sudoku - [%THEMENAME%]</title>\n"
           "<link rel=\"stylesheet\" type=\"text/css\" href=\"css/print.css\">\n"
           "</head>\n"
           "<body>\n"
           "<p class=\"head\">Kestrova Sudoku</p>\n"
           "[%MIDDLE%]\n"
           "</body>\n"
           "</html>\n";
}

// The grids of one arrangement, PerPrintedPage of them to a sheet, each further sheet on a new page.
std::string Middle(const ThemeStyle& style, std::size_t arrangement) {
    const int puzzles = Arrangements[arrangement];
    const int columns = style.Columns[arrangement];
    const int width = style.BoardWidth[arrangement];
    const std::string mark = Cat({"m", std::to_string(puzzles)});
    std::string text;
    for (int first = 0; first < puzzles; first += style.PerPrintedPage) {
        const bool newPage = first > 0;
        text += Cat({"<table class=\"sheet ", mark, newPage ? " newpage" : "",
                     "\" align=\"center\" cellspacing=\"0\" cellpadding=\"0\">\n"});
        const int last = std::min(puzzles, first + style.PerPrintedPage);
        for (int i = first; i < last; i += columns) {
            text += "<tr>\n";
            for (int c = 0; c < columns && i + c < last; ++c) {
                if (c > 0) text += Cat({"<td class=\"gap\" width=\"", std::to_string(style.ColumnGap), "\"></td>\n"});
                text +=
                    Cat({"<td class=\"slot\" width=\"", std::to_string(width), "\" valign=\"top\">[%TABLE%]</td>\n"});
            }
            text += "</tr>\n";
        }
        text += "</table>\n";
    }
    return text;
}

std::string Table(int n) {
    const std::vector<std::vector<int>> region = RegionsOf(n);
    char width[16];
    std::snprintf(width, sizeof width, "%.2f%%", 100.0 / n);
    std::string text =
        Cat({"<p class=\"cap\"><b>Puzzle number: [%TABSEED%]</b><br>"
             "[%TABSIZE%] &middot; Level: [%TABLEVEL%] &middot; Pattern: [%TABPATTERN%]</p>\n"
             "<table class=\"grid n",
             std::to_string(n), "\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">\n"});
    for (int r = 0; r < n; ++r) {
        text += "<tr>";
        for (int c = 0; c < n; ++c) {
            const auto at = [&](int row, int column) {
                return region[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            };
            std::string edges;
            if (r == 0 || at(r - 1, c) != at(r, c)) edges += " t";
            if (c == 0 || at(r, c - 1) != at(r, c)) edges += " l";
            if (r == n - 1) edges += " b";
            if (c == n - 1) edges += " r";
            text += Cat(
                {"<td class=\"c", edges, "\" width=\"", width, "\" align=\"center\" valign=\"middle\">[%NUM%]</td>"});
        }
        text += "</tr>\n";
    }
    return text + "</table>\n";
}

std::string Numbers() {
    std::string text = "&nbsp;\n";
    for (int d = 1; d <= 15; ++d) text += std::to_string(d) + "\n";
    return text;
}

std::string StyleSheet(const ThemeStyle& style) {
    std::string css = Cat({
        "/* ",
        style.Name,
        ": written by kestrova-printthemes (tools/printthemes). */\n",
        "@page { margin: 10mm; }\n",
        "body { font-family: \"Liberation Sans\", Arial, Helvetica, sans-serif; color: ",
        style.TextColour,
        "; background-color: #ffffff; margin: 0; -webkit-print-color-adjust: exact; print-color-adjust: exact; }\n",
        "p.head { font-size: ",
        style.HeadSize,
        "; font-weight: bold; text-align: center; margin: 0 0 10px 0; }\n",
        "table.newpage { page-break-before: always; }\n",
        "td.slot { padding-bottom: ",
        std::to_string(style.RowGap),
        "px; }\n",
        "p.cap { margin: 0 0 4px 0; }\n",
        "table.grid { border-collapse: collapse; }\n",
        "table.grid td { border: ",
        style.CellBorder,
        "; font-weight: ",
        style.DigitWeight,
        "; padding-left: 0; padding-right: 0; }\n",
        "table.grid td.t { border-top: ",
        style.RegionBorder,
        "; }\n",
        "table.grid td.l { border-left: ",
        style.RegionBorder,
        "; }\n",
        "table.grid td.b { border-bottom: ",
        style.RegionBorder,
        "; }\n",
        "table.grid td.r { border-right: ",
        style.RegionBorder,
        "; }\n",
    });
    for (std::size_t a = 0; a < Arrangements.size(); ++a) {
        const std::string mark = Cat({".m", std::to_string(Arrangements[a])});
        css += Cat({mark, " p.cap { font-size: ", std::to_string(style.CaptionSize[a]), "px; }\n"});
        for (int n = 4; n <= 9; ++n) {
            // A line of digits is about 1.2 times the font size high; the padding makes up
            // the rest of a square cell.
            const double cell = static_cast<double>(style.BoardWidth[a]) / n;
            const int font = static_cast<int>(std::lround(cell * style.DigitRatio));
            const std::string padding =
                std::to_string(std::max(0, static_cast<int>(std::lround((cell - 1.2 * font) / 2))));
            css += Cat({mark, " table.n", std::to_string(n), " td.c { font-size: ", std::to_string(font),
                        "px; padding-top: ", padding, "px; padding-bottom: ", padding, "px; }\n"});
        }
    }
    return css;
}

int WriteTheme(const ThemeStyle& style, const fs::path& themes) {
    const fs::path folder = themes / style.Name;
    int files = 0;
    Write(folder / "html.htm", PageFrame(style));
    ++files;
    for (std::size_t a = 0; a < Arrangements.size(); ++a, ++files)
        Write(folder / Cat({"middle", std::to_string(Arrangements[a]), ".htm"}), Middle(style, a));
    for (int n = 4; n <= 9; ++n, ++files) Write(folder / Cat({"table", std::to_string(n), ".htm"}), Table(n));
    Write(folder / "numbers.htm", Numbers());
    Write(folder / "css" / "print.css", StyleSheet(style));
    return files + 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kestrova-printthemes DATA_FOLDER\n");
        return 2;
    }
    try {
        const fs::path themes = fs::path(argv[1]) / "PrintThemes";
        int files = 0;
        for (const ThemeStyle& style : Styles()) files += WriteTheme(style, themes);
        std::printf("kestrova-printthemes: %d files written under %s\n", files, themes.string().c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestrova-printthemes: %s\n", error.what());
        return 1;
    }
    return 0;
}
