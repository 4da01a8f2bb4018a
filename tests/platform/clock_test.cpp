/*
 * Covers the fake and system clocks. The fake clock starts 0x100 ticks short of the 32-bit wrap,
 * so Advance(0x180) lands on 0x80 and unsigned subtraction still gives 0x180 elapsed. Sleep called
 * through the Clock interface also moves it. The system clock must show at least 20 ms after
 * Sleep(20).
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(ClockTest, FakeTicksMoveOnlyWhenToldAndWrapLikeTheSystemCount) {
    platform::FakeClock clock(0xFFFFFF00u);
    const std::uint32_t start = clock.TickCount();
    EXPECT_EQ(clock.TickCount(), start);

    clock.Advance(0x180);
    EXPECT_EQ(clock.TickCount(), 0x80u);
    EXPECT_EQ(static_cast<std::uint32_t>(clock.TickCount() - start), 0x180u);  // elapsed across the wrap

    platform::Clock& asInterface = clock;
    asInterface.Sleep(100);
    EXPECT_EQ(clock.TickCount(), 0x80u + 100u);

    clock.SetTickCount(5);
    EXPECT_EQ(clock.TickCount(), 5u);
}

TEST(ClockTest, SystemTicksAdvanceAtLeastBySleepsLength) {
    platform::SystemClock clock;
    const std::uint32_t before = clock.TickCount();
    clock.Sleep(20);
    EXPECT_GE(static_cast<std::uint32_t>(clock.TickCount() - before), 20u);
}

}  // namespace
