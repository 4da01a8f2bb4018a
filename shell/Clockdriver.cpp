/*
 * Runs the game clock thread on behalf of the window thread. Each change to the clock state is
 * made while the thread is suspended. Start and Resume resume twice, so they also lift the suspend
 * left by construction or by Stop.
 */
#include "Clockdriver.h"

#include "game/Gameclock.h"

namespace shell {

ClockDriver::ClockDriver(game::Game& game, QObject* windowThread) : game_(game) {
    // The tick dereferences clock_ on every tick, so a later UseClock changes what it reads. The
    // display callback is queued to the window thread.
    thread_ = std::make_unique<game::GameTimerThread>([this] { game::ClockTick(game_.State, *clock_); },
                                                      [this] { game::UpdateTimeDisplay(game_); },
                                                      game::queuedInvoker(windowThread));
}

ClockDriver::~ClockDriver() { End(); }

// The thread is held suspended while the window thread writes what its tick reads.
void ClockDriver::Start() {
    if (!thread_) return;
    thread_->suspend();
    game::StartClock(game_.State, *clock_);
    thread_->resume();
    thread_->resume();
}

void ClockDriver::Stop() {
    if (!thread_) return;
    thread_->suspend();
    game::StopClock(game_.State, *clock_);
}

void ClockDriver::Resume() {
    if (!thread_) return;
    thread_->suspend();
    game::ResumeClock(game_.State, *clock_);
    thread_->resume();
    thread_->resume();
}

void ClockDriver::UseClock(platform::Clock& clock) {
    if (thread_) thread_->suspend();
    clock_ = &clock;
    if (thread_) thread_->resume();
}

void ClockDriver::End() { thread_.reset(); }

}  // namespace shell
