/*
 * Checks two lookups per grid size and level. GetGivens returns a count of givens in an expected
 * range and either draws once from the global random source or not at all, which Random().Draws
 * shows. GetDifficultyRange returns a two-value score range. Sizes 5 to 9 draw even where the
 * observed range is a single value (7x7 levels 1 to 3), while sizes 4, 10, 12, 14, 15 and 16 never
 * draw. Unsupported sizes give 0 givens or an empty range.
 */
#include <gtest/gtest.h>

#include "engine/Myrandomfunct.h"
#include "engine/Sudokudata.h"

using namespace sudoku;

TEST(Tables, GivensPerSizeAndLevel) {
    struct Case {
        int size, level, low, high;
        bool draws;
    };
    const Case cases[] = {
        {4, 1, 8, 8, false},    {4, 5, 4, 4, false},      {4, 0, 0, 0, false},      {5, 1, 10, 11, true},
        {6, 5, 9, 10, true},    {7, 1, 18, 18, true},     {7, 2, 17, 17, true},     {7, 3, 16, 16, true},
        {7, 4, 14, 15, true},   {8, 3, 22, 23, true},     {9, 1, 33, 34, true},     {9, 5, 26, 27, true},
        {9, 6, 0, 0, false},    {9, -1, 0, 0, false},     {10, 4, 45, 45, false},   {12, 3, 65, 65, false},
        {12, 9, 65, 65, false}, {14, 1, 126, 126, false}, {15, 2, 142, 142, false}, {16, 5, 161, 161, false},
        {11, 1, 0, 0, false},   {3, 1, 0, 0, false},
    };
    for (const Case& c : cases) {
        // Re-seeding per case gives each case the same 50-value draw sequence, so the bounds
        // checks are repeatable.
        SetGlobalSeed(9);
        for (int i = 0; i < 50; ++i) {
            const std::uint64_t before = Random().Draws;
            const std::int32_t givens = GetGivens(c.size, c.level);
            EXPECT_GE(givens, c.low) << c.size << "/" << c.level;
            EXPECT_LE(givens, c.high) << c.size << "/" << c.level;
            // Each call consumes exactly one draw or exactly none; the difference in the counter
            // is taken per call.
            EXPECT_EQ(Random().Draws - before, c.draws ? 1u : 0u) << c.size << "/" << c.level;
        }
    }
}

TEST(Tables, DifficultyRanges) {
    struct Case {
        int size, level;
        TArray range;
    };
    const Case cases[] = {
        {4, 1, {0, 8}},      {4, 4, {13, 16}},    {4, 5, {17, 0}},   {6, 2, {41, 60}},    {7, 5, {101, 0}},
        {8, 5, {401, 0}},    {9, 1, {0, 50}},     {9, 3, {76, 100}}, {10, 4, {101, 125}}, {12, 5, {701, 0}},
        {15, 2, {201, 300}}, {16, 4, {401, 500}}, {9, 0, {0, 0}},    {9, 6, {0, 0}},      {11, 1, {}},
        {13, 2, {}},         {17, 1, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(GetDifficultyRange(c.size, c.level), c.range) << c.size << "/" << c.level;
}
