// The game clock thread: while resumed it wakes every 100 ms, updates the elapsed time and has the
// window thread run the time display, waiting until that has run.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

class QObject;

namespace game {

// Hands `call` to the window thread to be run there and may return before it has run. The clock
// thread waits for the call on its own: it goes on once the call has run, or once every copy of
// `call` has been destroyed without running (its target is gone), or once it is told to terminate.
// Waiting on its own, rather than blocking inside the hand-over, is what lets the window thread
// terminate and wait for the clock thread at any moment without a deadlock.
using SynchronisedInvoker = std::function<void(std::function<void()> call)>;

// Posts each call to the event loop of `target`'s thread (the window thread). `target` must outlive
// every clock thread that uses the invoker; a call still queued when `target` is destroyed is dropped.
SynchronisedInvoker queuedInvoker(QObject* target);

// Runs each call at once on the calling thread (the clock thread): for tests and for use without
// an event loop.
SynchronisedInvoker directInvoker();

// The game clock thread. It is created suspended. Suspending and resuming are counted: each
// suspend() needs its own resume() before the thread runs again, and resume() on a running thread
// does nothing. While running it repeats: run `tick` on the clock thread (the elapsed-time update),
// run `display` through the invoker and wait for it, sleep one interval.
//
// Guarantees to the window thread: once suspend() or terminate() has returned there, no tick is
// under way or starts, and no display call runs there until the next resume(); a display call
// queued before is skipped when it comes up. This holds for a suspend() from inside `display`
// too: the thread stays suspended after that call returns. Destroying the object (or
// terminate() + waitFor()) ends the thread whether it is suspended, sleeping, ticking or waiting
// for a display call, without the window thread having to deliver that call. Destroying it from
// inside `display` lets the thread end on its own when that runs on the clock thread (direct invoker).
//
// `tick` runs while the thread's lock is held, so that suspend() can promise the above: it must
// not call back into this object. `display` may call suspend(), resume() and terminate(), and may
// even destroy the object. Neither may throw.
class GameTimerThread {
public:
    static constexpr std::chrono::milliseconds DefaultInterval{100};

    // Starts the thread, suspended.
    GameTimerThread(std::function<void()> tick, std::function<void()> display, SynchronisedInvoker invoker,
                    std::chrono::milliseconds interval = DefaultInterval);
    // Terminates the thread and waits for it to end.
    ~GameTimerThread();

    GameTimerThread(const GameTimerThread&) = delete;
    GameTimerThread& operator=(const GameTimerThread&) = delete;

    // Adds one to the suspend count; the thread stops before its next tick.
    void suspend();
    // Takes one from the suspend count unless it is 0; at 0 the thread ticks at once and then on.
    void resume();
    // True while the suspend count is above 0.
    bool suspended() const;

    // Tells the thread to end and wakes it wherever it waits; returns without waiting for it (the
    // destructor waits). Final: resume() does not undo it.
    void terminate();

private:
    struct State;

    static void run(const std::shared_ptr<State>& state, const SynchronisedInvoker& invoker);

    std::shared_ptr<State> state_;
    std::thread thread_;
};

}  // namespace game
