/*
 * Checks the process-wide random source. SetGlobalSeed only stores a seed. The next draw reseeds
 * when that seed differs from LastSeed or the state was never filled, after which GlobalSeed and
 * LastSeed hold the bitwise complement of the seed. RandomWord returns the MT19937 word sequence,
 * and each drawing helper spends exactly one word, counted in Draws.
 */
#include <gtest/gtest.h>

#include "engine/Mymiscfunct.h"
#include "engine/Myrandomfunct.h"

using namespace sudoku;

namespace {

// Seeds the source as the generator does: stores the seed; the next draw restarts from it.
void Seed(std::int32_t seed) { SetGlobalSeed(seed); }

}  // namespace

TEST(Random, ReferenceWords) {
    struct Case {
        std::int32_t seed;
        std::uint32_t words[3];
        std::int32_t draws9[3];
    };
    const Case cases[] = {
        {5489, {3499211612u, 581869302u, 3890346734u}, {7, 1, 8}},
        {1, {1791095845u, 4282876139u, 3093770124u}, {3, 8, 6}},
    };
    for (const Case& c : cases) {
        Seed(c.seed);
        // Seed 5489 gives 3499211612 first. xrandom(9) maps it to floor(3499211612 * 9 / 2^32) =
        // 7.
        for (std::uint32_t word : c.words) EXPECT_EQ(RandomWord(), word) << "seed " << c.seed;
        Seed(c.seed);
        for (std::int32_t draw : c.draws9) EXPECT_EQ(xrandom(9), draw) << "seed " << c.seed;
    }
}

TEST(Random, ReseedLeavesTheComplementOfTheSeed) {
    Seed(1);
    RandomWord();
    // ~1 is 4294967294, which read as signed is -2.
    EXPECT_EQ(Random().GlobalSeed, 4294967294u);
    EXPECT_EQ(static_cast<std::int32_t>(Random().GlobalSeed), -2);
    EXPECT_EQ(Random().LastSeed, 4294967294u);
}

TEST(Random, TheSameSeedRestartsTheSameSequence) {
    Seed(77);
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 700; ++i) first.push_back(RandomWord());  // across a twist
    Seed(12);
    RandomWord();
    // Seed 12 in between must not disturb the restart from 77.
    Seed(77);
    for (int i = 0; i < 700; ++i) ASSERT_EQ(RandomWord(), first[static_cast<std::size_t>(i)]) << i;
}

TEST(Random, StoringTheComplementContinuesTheRunningSequence) {
    Seed(1);
    RandomWord();
    Seed(-2);  // the complement the reseed left behind: no reseed
    // 4282876139 is the second word for seed 1, so the sequence simply went on.
    EXPECT_EQ(RandomWord(), 4282876139u);
}

TEST(Random, FirstDrawOfTheProcessReseedsEvenWithoutAChange) {
    RandomState& state = Random();
    state.GlobalSeed = 5489;
    state.LastSeed = 5489;
    // StateIndex 625 marks an unfilled state, which forces a reseed even though the two seeds
    // agree.
    state.StateIndex = 625;
    EXPECT_EQ(RandomWord(), 3499211612u);
}

TEST(Random, EveryDrawingOperationConsumesExactlyOneWord) {
    struct Case {
        const char* what;
        std::int32_t (*draw)();
        std::int32_t low, high;
    };
    // The upper bound of xRandomRange is excluded and reversed bounds give the same range, so (18,
    // 19) and (19, 18) both give 18. xrandom of 0 or 1 gives 0.
    const Case cases[] = {
        {"xrandom(0)", [] { return xrandom(0); }, 0, 0},
        {"xrandom(1)", [] { return xrandom(1); }, 0, 0},
        {"xRandomRange(18, 19)", [] { return xRandomRange(18, 19); }, 18, 18},
        {"xRandomRange(19, 18)", [] { return xRandomRange(19, 18); }, 18, 18},
        {"xRandomRange(33, 35)", [] { return xRandomRange(33, 35); }, 33, 34},
        {"xRandomRange(7, 7)", [] { return xRandomRange(7, 7); }, 7, 7},
        {"xRandomFrom({4,6,9})",
         [] {
             return xRandomFrom(TArray{4, 6, 9}, 2);
         },
         4, 9},
    };
    for (const Case& c : cases) {
        Seed(3);
        bool sawLow = false, sawHigh = false;
        for (int i = 0; i < 200; ++i) {
            const std::uint64_t before = Random().Draws;
            const std::int32_t value = c.draw();
            // Each call must raise Draws by exactly one, whatever value it returns.
            ASSERT_EQ(Random().Draws, before + 1) << c.what;
            ASSERT_GE(value, c.low) << c.what;
            ASSERT_LE(value, c.high) << c.what;
            sawLow |= value == c.low;
            sawHigh |= value == c.high;
        }
        EXPECT_TRUE(sawLow && sawHigh) << c.what << " never reached one of its bounds";
    }
}

TEST(Random, XrandomScalesTheWord) {
    Seed(5489);
    // floor(3499211612 * 1000 / 2^32) = 814
    EXPECT_EQ(xrandom(1000), 814);
    // A negative n is first increased by one: the product is then negative.
    Seed(5489);
    // n = -3 becomes -2, and 3499211612 * -2 / 2^32 is about -1.63. The result -2 shows it is
    // rounded down, not toward zero.
    EXPECT_EQ(xrandom(-3), -2);
}

TEST(Random, ANegativePuzzleNumberDrawsOneFromTheClock) {
    for (int i = 0; i < 5; ++i) {
        // Each of five draws must lie in 0 to 2147483646, one below the largest int32.
        const std::int32_t number = RandomPuzzleNumber();
        EXPECT_GE(number, 0);
        EXPECT_LE(number, 2147483646);
    }
}
