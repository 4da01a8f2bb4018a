// The game clock thread as the window runs it: created suspended, held still while the window
// thread changes what its tick reads, ended before the game state goes.
#pragma once

#include <memory>

#include "game/Game.h"
#include "game/Timerthread.h"
#include "platform/Clock.h"

class QObject;

namespace shell {

class ClockDriver {
public:
    // Creates the clock thread, suspended. Its tick updates the elapsed time of `game` on the
    // clock thread; its display runs on `windowThread`'s thread, which must outlive the driver.
    ClockDriver(game::Game& game, QObject* windowThread);
    ~ClockDriver();
    ClockDriver(const ClockDriver&) = delete;
    ClockDriver& operator=(const ClockDriver&) = delete;

    // The clock from zero, stopped (pause or the end of a game), and resumed after a pause.
    // Suspends are counted: Stop adds one, Start and Resume take it off again (none when the
    // clock already runs).
    void Start();
    void Stop();
    void Resume();

    // The tick count the clock reads: the system's unless a test hands in another, which must
    // outlive the driver.
    void UseClock(platform::Clock& clock);

    // Terminates the thread and waits for it, wherever it waits; the driver does nothing after.
    void End();
    // The thread; none once ended.
    game::GameTimerThread* Thread() const { return thread_.get(); }

private:
    game::Game& game_;
    platform::SystemClock systemClock_;
    platform::Clock* clock_ = &systemClock_;
    // Declared last: it ticks on the game state and the clock, so it ends before they go.
    std::unique_ptr<game::GameTimerThread> thread_;
};

}  // namespace shell
