/*
 * Checks the shared layout data reached through Data(). It covers built-in region layouts for
 * sizes 4 to 10, 12, 14, 15 and 16, region lookups, the static default map and coordinate texts,
 * and custom layout parsing and its failures. InstallDefaultLayout puts a size's layout in force
 * and later lookups read it, so each case installs the layout it needs first.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"

using namespace sudoku;
using sudoku::testing::InstallDefaultLayout;

TEST(Regions, GetRegionOfBuiltInLayouts) {
    struct Case {
        int size, row, column, region;
    };
    // Regions are numbered from 0, row by row. In 9x9, row 4 column 7 lies in box row 1, box
    // column 2, so region 1*3 + 2 = 5. 6x6 regions are three rows by two columns, so 4-3 gives 1*3
    // + 1 = 4.
    const Case cases[] = {
        {9, 4, 7, 5}, {6, 4, 3, 4},  {5, 2, 4, 4},     {4, 3, 3, 3},  {7, 2, 0, 3},    {7, 4, 6, 2},
        {8, 5, 1, 4}, {10, 1, 9, 1}, {12, 11, 11, 11}, {14, 7, 3, 8}, {16, 15, 0, 12},
    };
    for (const Case& c : cases) {
        InstallDefaultLayout(c.size);
        EXPECT_EQ(Data().GetRegion(c.row, c.column), c.region) << c.size << ": " << c.row << "-" << c.column;
    }
}

TEST(Regions, EveryBuiltInLayoutCoversTheBoardOnce) {
    for (int n : {4, 5, 6, 7, 8, 9, 10, 12, 14, 15, 16}) {
        InstallDefaultLayout(n);
        ASSERT_EQ(static_cast<int>(Data().Regions.size()), n);
        std::vector<int> seen(static_cast<std::size_t>(n * n), 0);
        for (int r = 0; r < n; ++r)
            for (const TRow& coordinate : Data().GetRegionCoord(r)) ++seen[coordinate[1] + coordinate[0] * n];
        // Every cell must be counted exactly once.
        EXPECT_EQ(seen, std::vector<int>(static_cast<std::size_t>(n * n), 1)) << "size " << n;
    }
}

TEST(Regions, TheDefaultRegionMapMatchesTheInstalledLayoutAndLeavesItInForce) {
    InstallDefaultLayout(6);
    for (int n : {4, 5, 6, 7, 8, 9, 10, 12, 14, 15, 16}) {
        const std::vector<int> map = TSudokuData::DefaultRegionMap(n);
        ASSERT_EQ(map.size(), static_cast<std::size_t>(n * n)) << n;
        // DefaultRegionMap is computed without touching the layout in force.
        EXPECT_EQ(Data().Table().size, 6) << "the layout in force stays";
    }
    for (int n : {4, 5, 7, 9, 16}) {
        const std::vector<int> map = TSudokuData::DefaultRegionMap(n);
        InstallDefaultLayout(n);
        // map[k] is the region of row k / n, column k % n.
        for (int k = 0; k < n * n; ++k) EXPECT_EQ(map[static_cast<std::size_t>(k)], Data().GetRegion(k / n, k % n));
    }
    // Sizes without a layout give an empty map.
    EXPECT_TRUE(TSudokuData::DefaultRegionMap(11).empty());
    EXPECT_TRUE(TSudokuData::DefaultRegionMap(17).empty());
}

TEST(Regions, DefaultRegionTexts) {
    // k counts regions from 1, and cells are written as row-column. 15x15 regions are five rows by
    // three columns.
    EXPECT_EQ(TSudokuData::GetDefaultRegionCoord(15, 1),
              "0-0, 0-1, 0-2, 1-0, 1-1, 1-2, 2-0, 2-1, 2-2, 3-0, 3-1, 3-2, 4-0, 4-1, 4-2");
    EXPECT_EQ(TSudokuData::GetDefaultRegionCoord(6, 2), "0-2, 0-3, 1-2, 1-3, 2-2, 2-3");
    EXPECT_EQ(TSudokuData::GetDefaultRegionCoord(10, 2), "0-5, 0-6, 0-7, 0-8, 0-9, 1-5, 1-6, 1-7, 1-8, 1-9");
    EXPECT_EQ(TSudokuData::GetDefaultRegionCoord(5, 3), "1-2, 2-1, 2-2, 2-3, 3-2");
    EXPECT_EQ(TSudokuData::GetDefaultRegionCoord(7, 7), "4-4, 4-5, 5-4, 5-5, 5-6, 6-5, 6-6");
    // Sizes without a layout, and k outside 1 to n, give an empty text.
    for (auto [n, k] : {std::pair{11, 1}, {13, 1}, {3, 1}, {17, 1}, {9, 0}, {9, 10}})
        EXPECT_EQ(TSudokuData::GetDefaultRegionCoord(n, k), "") << n << "," << k;
}

TEST(Regions, ParsingIgnoresBlanksAndLineBreaks) {
    // Blanks around a coordinate are skipped, and each parsed coordinate becomes a row, column
    // pair.
    EXPECT_EQ(TSudokuData::ConvertStringToRegionCoord(" 3-4,0-1", 2), (TSudoku{{3, 4}, {0, 1}}));
    EXPECT_EQ(TSudokuData::ConvertStringToRegionCoord("1-1, 2-2, 3-3", 2), (TSudoku{{1, 1}, {2, 2}}))
        << "coordinates beyond the N-th are ignored";

    const std::string oneLine = "0-0, 0-1, 1-0, 1-1;0-2, 0-3, 1-2, 1-3;2-0, 2-1, 3-0, 3-1;2-2, 2-3, 3-2, 3-3";
    std::string perLine = oneLine;
    // A line break is inserted after each ';'. at += 3 steps past the ';' and the two inserted
    // characters.
    for (std::size_t at = 0; (at = perLine.find(';', at)) != std::string::npos; at += 3) perLine.insert(at + 1, "\r\n");
    // Both texts are parsed with Dimension set to 4.
    Data().Dimension = 4;
    Data().SetCustomRegions(perLine);
    const TSolutions fromLines = Data().Regions;
    Data().SetCustomRegions(oneLine);
    EXPECT_EQ(fromLines, Data().Regions);
}

TEST(Regions, BadLayoutTextsFailAndLeaveNoLayout) {
    struct Case {
        const char* text;
        const char* inMessage;
    };
    // Messages quote the offending token, with '' for a missing one. A region of three cells, a
    // cell written as 11, an empty text and a trailing ';' all give ''.
    const Case cases[] = {
        {"0-0, 0-1, 1-0, 1-x;0-2, 0-3, 1-2, 1-3;2-0, 2-1, 3-0, 3-1;2-2, 2-3, 3-2, 3-3", "'x'"},
        {"0-0, 0-1, 1-0;0-2, 0-3, 1-2, 1-3;2-0, 2-1, 3-0, 3-1;2-2, 2-3, 3-2, 3-3", "''"},
        {"0-0, 0-1, 1-0, 11;0-2, 0-3, 1-2, 1-3;2-0, 2-1, 3-0, 3-1;2-2, 2-3, 3-2, 3-3", "''"},
        {"", "''"},
        {"0-0, 0-1, 1-0, 1-1;0-2, 0-3, 1-2, 1-3;2-0, 2-1, 3-0, 3-1;2-2, 2-3, 3-2, 3-3;", "''"},
        {"0-0, 0-1, 1-0, 1-1;0-2, 0-3, 1-2, 1-3;2-0, 2-1, 3-0, 3-1;2-2, 2-3, 3-2, 3-4", "outside"},
        {"0-0, 0-1, 1-0, 1-1;0-2, 0-3, 1-2, 1-3;2-0, 2-1, 3-0, 3-1", "regions"},
        {"0-0, 0-1, 1-0, 1-1;0-0, 0-3, 1-2, 1-3;2-0, 2-1, 3-0, 3-1;2-2, 2-3, 3-2, 3-3", "more than one"},
    };
    for (const Case& c : cases) {
        InstallDefaultLayout(4);
        try {
            Data().SetCustomRegions(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.inMessage), std::string::npos) << error.what();
        }
        // A refused layout leaves none in force, so lookups throw logic_error until a layout is
        // installed again.
        EXPECT_THROW(Data().GetRegion(0, 0), std::logic_error) << c.text;
    }
    InstallDefaultLayout(4);
    EXPECT_EQ(Data().GetRegion(3, 3), 3) << "a good install makes the data usable again";
}

TEST(Regions, SizesWithoutLayoutFail) {
    for (int n : {3, 11, 13}) {
        // SetDefaultRegions works from Dimension, and these sizes have no layout.
        Data().Dimension = n;
        EXPECT_THROW(Data().SetDefaultRegions(), std::invalid_argument) << n;
    }
}

TEST(Regions, IsInRegion) {
    InstallDefaultLayout(6);
    TSudoku grid;
    DimensionSudoku(6, grid);
    grid[2][3] = 5;  // region 1: rows 0-2, columns 2-3
    EXPECT_TRUE(Data().IsInRegion(grid, 5, 0, 2));
    // 3-3 lies in another region, and 4 does not appear in region 1 at all.
    EXPECT_FALSE(Data().IsInRegion(grid, 5, 3, 3));
    EXPECT_FALSE(Data().IsInRegion(grid, 4, 0, 2));
}
