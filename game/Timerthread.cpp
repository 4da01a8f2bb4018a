#include "game/Timerthread.h"

#include <QMetaObject>
#include <QObject>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <utility>

namespace game {

// Everything the clock thread, the owning object and the queued display calls share. Queued calls
// hold it too, so a call that comes up after the object is gone still finds it (and is skipped).
struct GameTimerThread::State {
    std::function<void()> tick;
    std::function<void()> display;
    std::chrono::milliseconds interval;

    std::mutex mutex;
    std::condition_variable wake;
    int suspendCount = 1;
    bool terminated = false;
    std::uint64_t callsPosted = 0;    // display calls handed to the invoker so far
    std::uint64_t callsFinished = 0;  // the latest call known to have run or been dropped

    bool halted() const { return terminated || suspendCount > 0; }

    // Marks display call `number` finished and wakes the clock thread waiting for it.
    void finish(std::uint64_t number) {
        std::lock_guard lock(mutex);
        if (number > callsFinished) callsFinished = number;
        wake.notify_all();
    }
};

SynchronisedInvoker queuedInvoker(QObject* target) {
    return [target](std::function<void()> call) {
        QMetaObject::invokeMethod(target, std::move(call), Qt::QueuedConnection);
    };
}

SynchronisedInvoker directInvoker() {
    return [](std::function<void()> call) { call(); };
}

GameTimerThread::GameTimerThread(std::function<void()> tick, std::function<void()> display, SynchronisedInvoker invoker,
                                 std::chrono::milliseconds interval)
    : state_(std::make_shared<State>()) {
    state_->tick = std::move(tick);
    state_->display = std::move(display);
    state_->interval = interval;
    thread_ = std::thread([state = state_, invoke = std::move(invoker)] { run(state, invoke); });
}

GameTimerThread::~GameTimerThread() {
    terminate();
    if (thread_.get_id() == std::this_thread::get_id()) {
        thread_.detach();  // destroyed from its own display call; it ends as soon as that returns
    } else {
        thread_.join();
    }
}

void GameTimerThread::suspend() {
    std::lock_guard lock(state_->mutex);
    ++state_->suspendCount;
}

// Wakes the clock thread while still holding the lock: once the lock is released, the clock thread
// may destroy the object from its display call (direct invoker), so nothing of it is touched after.
void GameTimerThread::resume() {
    std::lock_guard lock(state_->mutex);
    if (state_->suspendCount == 0) return;
    --state_->suspendCount;
    state_->wake.notify_all();
}

bool GameTimerThread::suspended() const {
    std::lock_guard lock(state_->mutex);
    return state_->suspendCount > 0;
}

void GameTimerThread::terminate() {
    std::lock_guard lock(state_->mutex);
    state_->terminated = true;
    state_->wake.notify_all();
}

void GameTimerThread::run(const std::shared_ptr<State>& state, const SynchronisedInvoker& invoke) {
    // Shared by every copy of one posted display call: when the last copy goes away, run or not,
    // the clock thread stops waiting for it.
    class CallRelease {
    public:
        CallRelease(std::shared_ptr<State> owner, std::uint64_t number) : state_(std::move(owner)), number_(number) {}
        ~CallRelease() { state_->finish(number_); }
        CallRelease(const CallRelease&) = delete;
        CallRelease& operator=(const CallRelease&) = delete;

        void finish() const { state_->finish(number_); }

    private:
        std::shared_ptr<State> state_;
        std::uint64_t number_;
    };

    std::unique_lock lock(state->mutex);
    for (;;) {
        state->wake.wait(lock, [&] { return state->suspendCount == 0 || state->terminated; });
        if (state->terminated) return;

        state->tick();

        const std::uint64_t number = ++state->callsPosted;
        auto release = std::make_shared<CallRelease>(state, number);
        lock.unlock();
        invoke([state, release] {
            {
                std::lock_guard callLock(state->mutex);
                if (state->halted()) return;
            }
            state->display();
            release->finish();
        });
        release.reset();
        lock.lock();
        state->wake.wait(lock, [&] { return state->callsFinished >= number || state->terminated; });
        if (state->terminated) return;

        state->wake.wait_for(lock, state->interval, [&] { return state->terminated; });
    }
}

}  // namespace game
