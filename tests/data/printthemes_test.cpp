// The shipped print themes are complete for every size and count the print dialog offers,
// say they are UTF-8, and draw the engine's regions: a cell's heavy edges are exactly where
// its neighbour lies in another region.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "engine/Sudokudata.h"
#include "platform/IniFile.h"

namespace {

// Each subfolder of this folder is one print theme. The folder path is built at compile time from
// the data-folder macro.
const QString ThemesDir = QStringLiteral(KESTROVA_DATA_DIR "/PrintThemes");

std::string ReadTheme(const QString& theme, const QString& file) {
    QFile in(ThemesDir + "/" + theme + "/" + file);
    // A missing or unreadable file comes back as an empty string. The counts made from it are then
    // 0, so the checks below fail instead of the test stopping.
    return in.open(QIODevice::ReadOnly) ? in.readAll().toStdString() : std::string();
}

int Count(const std::string& text, const std::string& piece) {
    int count = 0;
    // Counts occurrences that do not overlap, because each search resumes just past the end of the
    // previous hit. For example, "aaaa" holds "aa" twice.
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++count;
    return count;
}

// Only folders count as themes, sorted by name, so a theme's failures always appear in the same
// order.
QStringList Themes() { return QDir(ThemesDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name); }

// Region of every cell of the engine's default layout of size n, row by row.
std::vector<int> Regions(int n) {
    // Index row * n + column holds a region number from 1 to n. The value -1 marks a cell that no
    // region has claimed.
    std::vector<int> region(static_cast<std::size_t>(n * n), -1);
    // For each region k, the engine's default coordinate string is converted into (row, column)
    // pairs. For example, with n = 4, cell (2, 3) is stored at index 11.
    for (int k = 1; k <= n; ++k)
        for (const sudoku::TRow& cell :
             sudoku::TSudokuData::ConvertStringToRegionCoord(sudoku::TSudokuData::GetDefaultRegionCoord(n, k), n))
            region[static_cast<std::size_t>(cell[0] * n + cell[1])] = k;
    return region;
}

TEST(ShippedPrintThemes, TheDefaultThemeIsShippedWithTwoOthers) {
    const platform::IniFile layout(KESTROVA_DATA_DIR "/Sudoku.ini");
    const QString defaultTheme = QString::fromStdString(layout.ReadString("Print", "DefaultTheme", ""));
    EXPECT_EQ(defaultTheme, "Standard Numbers");
    EXPECT_TRUE(Themes().contains(defaultTheme));
    EXPECT_GE(Themes().size(), 3);
}

TEST(ShippedPrintThemes, EveryThemeHasItsFrameArrangementsGridsAndNumbers) {
    for (const QString& theme : Themes()) {
        SCOPED_TRACE(theme.toStdString());
        const std::string frame = ReadTheme(theme, "html.htm");
        // The frame page needs exactly one [%MIDDLE%] slot for the page body.
        EXPECT_EQ(Count(frame, "[%MIDDLE%]"), 1);
        EXPECT_NE(frame.find("<meta charset=\"utf-8\">"), std::string::npos);
        const QRegularExpressionMatch sheet =
            QRegularExpression("href=\"([^\"]+\\.css)\"").match(QString::fromStdString(frame));
        ASSERT_TRUE(sheet.hasMatch());
        EXPECT_FALSE(ReadTheme(theme, sheet.captured(1)).empty());

        // Each middle page, for 1, 2, 4 or 6 puzzles per sheet, must hold exactly that many
        // [%TABLE%] slots.
        for (const int count : {1, 2, 4, 6})
            EXPECT_EQ(Count(ReadTheme(theme, QStringLiteral("middle%1.htm").arg(count)), "[%TABLE%]"), count);
        for (int n = 4; n <= 9; ++n) {
            const std::string table = ReadTheme(theme, QStringLiteral("table%1.htm").arg(n));
            // A table for size n needs one [%NUM%] per cell, so n = 9 needs 81 of them, and one
            // slot for each puzzle detail.
            EXPECT_EQ(Count(table, "[%NUM%]"), n * n) << n;
            for (const char* placeholder : {"[%TABSEED%]", "[%TABSIZE%]", "[%TABLEVEL%]", "[%TABPATTERN%]"})
                EXPECT_EQ(Count(table, placeholder), 1) << n << " " << placeholder;
        }
        const std::string numbers = ReadTheme(theme, "numbers.htm");
        // The first line must be exactly "&nbsp;". Each digit from 1 to 9 must then stand alone on
        // a line with a newline after it, so 9 cannot be the very last byte.
        EXPECT_EQ(numbers.substr(0, numbers.find('\n')), "&nbsp;");
        for (int d = 1; d <= 9; ++d) {
            std::string line = "\n";
            line += std::to_string(d);
            EXPECT_NE(numbers.find(line + "\n"), std::string::npos) << d;
        }
    }
}

TEST(ShippedPrintThemes, GridLinesFollowTheEngineRegions) {
    // Captures the class attribute of every td whose content is exactly [%NUM%]. Other attributes
    // may follow the class.
    const QRegularExpression cellClasses("<td class=\"([^\"]*)\"[^>]*>\\[%NUM%\\]");
    for (const QString& theme : Themes()) {
        for (int n = 4; n <= 9; ++n) {
            SCOPED_TRACE(theme.toStdString() + ", " + std::to_string(n) + "x" + std::to_string(n));
            const std::vector<int> region = Regions(n);
            const QString table = QString::fromStdString(ReadTheme(theme, QStringLiteral("table%1.htm").arg(n)));
            int k = 0;
            // Matches arrive in document order, so match k is the cell at row k / n, column k % n.
            for (QRegularExpressionMatchIterator it = cellClasses.globalMatch(table); it.hasNext(); ++k) {
                const QRegularExpressionMatch cell = it.next();
                // Stops at the first extra cell, before the region lookups below would index past
                // the vector.
                ASSERT_LT(k, n * n);
                const int r = k / n;
                const int c = k % n;
                const auto at = [&](int row, int column) { return region[static_cast<std::size_t>(row * n + column)]; };
                std::string expected = "c";
                // A top or left edge is heavy on the outer border or where the neighbour lies in
                // another region. Bottom and right are heavy only on the outer border, since the
                // next cell's top or left draws the inner border. For example, cell (0, 0) expects
                // "c t l".
                if (r == 0 || at(r - 1, c) != at(r, c)) expected += " t";
                if (c == 0 || at(r, c - 1) != at(r, c)) expected += " l";
                if (r == n - 1) expected += " b";
                if (c == n - 1) expected += " r";
                EXPECT_EQ(cell.captured(1).toStdString(), expected) << "cell " << r << "-" << c;
            }
            // The table must hold exactly n * n number cells, no fewer.
            EXPECT_EQ(k, n * n);
        }
    }
}

}  // namespace
