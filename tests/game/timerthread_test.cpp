// The game clock thread against a real window-thread event loop: where its two routines run, its
// counted suspend and resume, and that it can be ended in every state without a deadlock.
#include <gtest/gtest.h>

#include <QObject>
#include <QSignalSpy>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <semaphore>
#include <thread>

#include "game/Timerthread.h"

using namespace std::chrono_literals;
using game::GameTimerThread;
using game::SynchronisedInvoker;

namespace {

// The window side of the clock: counts ticks (clock thread) and display calls, and notes where and
// in which order they ran.
class ClockProbe : public QObject {
    Q_OBJECT
public:
    const std::thread::id windowThread = std::this_thread::get_id();
    std::atomic<int> ticks{0};
    std::atomic<bool> tickedOffWindowThread{true};
    std::atomic<int> displays{0};
    bool displayedOnWindowThread = true;
    bool clockWaitedForEachDisplay = true;
    // Run inside display call number n (counting from 1).
    std::function<void(int)> duringDisplay;

    void tick() {
        if (std::this_thread::get_id() == windowThread) tickedOffWindowThread = false;
        ++ticks;
    }

    void display() {
        const int number = ++displays;
        if (std::this_thread::get_id() != windowThread) displayedOnWindowThread = false;
        if (ticks != number) clockWaitedForEachDisplay = false;
        Q_EMIT displayed();
        if (duringDisplay) duringDisplay(number);
    }

Q_SIGNALS:
    void displayed();
};

class GameClockThread : public ::testing::Test {
protected:
    static constexpr auto Interval = 10ms;  // short, so that each test takes a few dozen interval lengths
    static constexpr auto Patience = 2s;    // only reached when something is broken

    ClockProbe probe;
    QSignalSpy spy{&probe, &ClockProbe::displayed};
    std::counting_semaphore<> posted{0};
    std::unique_ptr<GameTimerThread> clock;

    void makeClock(SynchronisedInvoker invoker) {
        clock = std::make_unique<GameTimerThread>([this] { probe.tick(); }, [this] { probe.display(); },
                                                  std::move(invoker), Interval);
    }

    // The window's invoker, also signalling each hand-over to the test.
    SynchronisedInvoker windowInvoker() {
        return [this, inner = game::queuedInvoker(&probe)](std::function<void()> call) {
            inner(std::move(call));
            posted.release();
        };
    }

    // Runs the window thread's event loop until `total` display calls have run.
    bool waitForDisplays(int total) {
        while (probe.displays < total) {
            if (!spy.wait(std::chrono::duration_cast<std::chrono::milliseconds>(Patience).count())) return false;
        }
        return true;
    }

    // Runs the window thread's event loop for a few intervals; says whether a display call ran.
    bool displaysWithinAFewIntervals() {
        const int before = probe.displays;
        spy.wait(static_cast<int>((5 * Interval).count()));
        return probe.displays != before;
    }
};

TEST_F(GameClockThread, StartsSuspendedThenTicksOnItsOwnThreadAndDisplaysOnTheWindowThread) {
    makeClock(windowInvoker());
    EXPECT_TRUE(clock->suspended());
    EXPECT_FALSE(displaysWithinAFewIntervals());
    EXPECT_EQ(probe.ticks, 0);

    clock->resume();
    ASSERT_TRUE(waitForDisplays(3));
    EXPECT_TRUE(probe.tickedOffWindowThread);
    EXPECT_TRUE(probe.displayedOnWindowThread);
    EXPECT_TRUE(probe.clockWaitedForEachDisplay) << "the clock ticked again before its display call had run";
}

TEST_F(GameClockThread, SuspendAndResumeAreCounted) {
    makeClock(windowInvoker());
    clock->resume();
    clock->resume();  // already running: no effect
    ASSERT_TRUE(waitForDisplays(1));

    clock->suspend();  // one suspend stops it, the extra resume above was not stored
    const int ticksAtPause = probe.ticks;
    EXPECT_FALSE(displaysWithinAFewIntervals());
    EXPECT_EQ(probe.ticks, ticksAtPause);

    clock->suspend();
    clock->resume();
    EXPECT_TRUE(clock->suspended()) << "suspended twice, resumed once";
    EXPECT_FALSE(displaysWithinAFewIntervals());
    EXPECT_EQ(probe.ticks, ticksAtPause);

    clock->resume();
    EXPECT_FALSE(clock->suspended());
    EXPECT_TRUE(waitForDisplays(probe.displays + 2));
}

TEST_F(GameClockThread, ADisplayCallQueuedBeforeAPauseIsSkippedAndTheClockGoesOnAfterResume) {
    makeClock(windowInvoker());
    clock->resume();
    ASSERT_TRUE(posted.try_acquire_for(Patience));  // the call waits in the window's queue

    clock->suspend();
    EXPECT_FALSE(displaysWithinAFewIntervals());
    EXPECT_EQ(probe.displays, 0);
    EXPECT_EQ(probe.ticks, 1);

    clock->resume();
    EXPECT_TRUE(waitForDisplays(1));
    EXPECT_EQ(probe.ticks, 2);
}

TEST_F(GameClockThread, ASuspendFromInsideTheDisplayHoldsAfterTheCallReturns) {
    probe.duringDisplay = [this](int number) {
        if (number == 2) clock->suspend();  // the way a countdown ends the game
    };
    makeClock(windowInvoker());
    clock->resume();
    ASSERT_TRUE(waitForDisplays(2));

    EXPECT_FALSE(displaysWithinAFewIntervals());
    EXPECT_EQ(probe.ticks, 2);
    EXPECT_TRUE(clock->suspended());
}

TEST_F(GameClockThread, ACallDroppedUnrunDoesNotStopTheClock) {
    std::counting_semaphore<> ticked{0};
    clock = std::make_unique<GameTimerThread>(
        [&ticked] { ticked.release(); }, [this] { probe.display(); },
        [](std::function<void()>) { /* the target is gone: the call is destroyed unrun */ }, Interval);
    clock->resume();
    for (int tick = 1; tick <= 3; ++tick) ASSERT_TRUE(ticked.try_acquire_for(Patience)) << "tick " << tick;
    EXPECT_EQ(probe.displays, 0);
}

TEST_F(GameClockThread, EndsCleanlyWhileSuspended) {
    makeClock(windowInvoker());
    clock.reset();
    EXPECT_EQ(probe.ticks, 0);

    makeClock(windowInvoker());
    clock->resume();
    ASSERT_TRUE(waitForDisplays(1));
    clock->suspend();
    clock->suspend();
    clock.reset();
    EXPECT_EQ(probe.displays, 1);
}

TEST_F(GameClockThread, EndsCleanlyWhileRunning) {
    makeClock(windowInvoker());
    clock->resume();
    ASSERT_TRUE(waitForDisplays(2));
    clock.reset();
    const int ticksAtEnd = probe.ticks;
    EXPECT_FALSE(displaysWithinAFewIntervals()) << "a call still queued ran after the end";
    EXPECT_EQ(probe.ticks, ticksAtEnd);
}

TEST_F(GameClockThread, EndsCleanlyWhileTheWindowThreadWaitsWithoutDeliveringItsCall) {
    makeClock(windowInvoker());
    clock->resume();
    ASSERT_TRUE(posted.try_acquire_for(Patience));

    clock.reset();  // the clock thread is waiting for a call the window thread is not delivering

    EXPECT_FALSE(displaysWithinAFewIntervals());
    EXPECT_EQ(probe.displays, 0);
    EXPECT_EQ(probe.ticks, 1);
}

TEST_F(GameClockThread, EndsCleanlyWhenDestroyedFromInsideTheDisplayOnTheWindowThread) {
    probe.duringDisplay = [this](int) { clock.reset(); };
    makeClock(windowInvoker());
    clock->resume();
    ASSERT_TRUE(waitForDisplays(1));
    EXPECT_EQ(clock, nullptr);
    EXPECT_FALSE(displaysWithinAFewIntervals());
    EXPECT_EQ(probe.ticks, 1);
}

TEST_F(GameClockThread, DirectInvokerRunsTheDisplayOnTheClockThreadAndMayEndItFromThere) {
    std::binary_semaphore ended{0};
    probe.duringDisplay = [&](int number) {
        if (number < 3) return;
        clock.reset();
        ended.release();
    };
    makeClock(game::directInvoker());
    clock->resume();
    ASSERT_TRUE(ended.try_acquire_for(Patience));

    EXPECT_FALSE(probe.displayedOnWindowThread);
    EXPECT_TRUE(probe.clockWaitedForEachDisplay);
    std::this_thread::sleep_for(5 * Interval);
    EXPECT_EQ(probe.ticks, 3) << "the clock thread ticked on after it was destroyed";
}

}  // namespace

#include "timerthread_test.moc"
