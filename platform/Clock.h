// Injectable time: the millisecond tick count and sleeping.
#pragma once

#include <atomic>
#include <cstdint>

namespace platform {

// The tick count the game clock measures with.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start, wrapping around after 2^32 ms (about 49.7 days);
    // differences taken in unsigned 32-bit arithmetic stay right across the wrap.
    virtual std::uint32_t TickCount() const = 0;
    // Blocks the calling thread for `ms` milliseconds.
    virtual void Sleep(std::uint32_t ms) = 0;
};

// The real clock (a steady clock, unaffected by changes of the wall time).
class SystemClock final : public Clock {
public:
    std::uint32_t TickCount() const override;
    void Sleep(std::uint32_t ms) override;
};

// A clock for tests that moves only when told; safe to read from another thread.
class FakeClock final : public Clock {
public:
    explicit FakeClock(std::uint32_t start = 0) : ticks_(start) {}
    std::uint32_t TickCount() const override { return ticks_.load(); }
    // Advances the clock by `ms` and returns at once.
    void Sleep(std::uint32_t ms) override { Advance(ms); }
    void SetTickCount(std::uint32_t ticks) { ticks_.store(ticks); }
    // Moves the clock forward by `ms`, wrapping like the real tick count.
    void Advance(std::uint32_t ms) { ticks_.fetch_add(ms); }

private:
    std::atomic<std::uint32_t> ticks_;
};

}  // namespace platform
