#pragma once

// The timer engine both timer components share: timers kept in order of their due time, fired by a pass
// that the owner runs once per frame with its own clock. A timer either invokes the handler bound to its
// integer key (once or repeated) or completes an awaitable wait. Removal is lazy: it forgets the record,
// and the due-time entry is skipped when its time comes.

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"

namespace framework {

enum class TimerClass : uint8_t { None = 0, OnceTimer = 1, OnceWaitTimer = 2, RepeatedTimer = 3 };

namespace detail {

/// Invokes the timer handler of `type` with `args` inside a guard that logs a failure.
void InvokeTimerHandler(int32_t type, const EntityRef<Entity>& args) noexcept;
void LogTimeTooSmall(double time);
void LogOnceTimeTooSmall(double tillTime);

} // namespace detail

template <typename TimeValue> class TimerQueue {
public:
    /// The shortest period of a repeated timer, in ms.
    static constexpr TimeValue kMinRepeatedPeriod = 100;

    TimerQueue() = default;
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;
    ~TimerQueue() { AbandonWaits(); }

    /// Forgets every timer; the waits still pending resume with TaskCancelled. The owner calls it while it
    /// goes, when the singletons the waiters may still read are all there; the queue is emptied first, so
    /// whatever those waiters do to it meets a valid (empty) queue.
    void AbandonWaits() {
        while (!timerActions_.empty()) {
            std::unordered_map<int64_t, Action> abandoned = std::move(timerActions_);
            timerActions_.clear();
            timeId_.clear();
        }
    }

    [[nodiscard]] bool HasPending() const { return !timeId_.empty(); }
    [[nodiscard]] std::size_t LiveCount() const { return timerActions_.size(); }

    /// A one-shot timer due at `tillTime`; a time already past is logged and still fires on the next pass.
    int64_t NewOnceTimer(TimeValue now, TimeValue tillTime, int32_t type, EntityRef<Entity> args) {
        if (tillTime < now) detail::LogOnceTimeTooSmall(static_cast<double>(tillTime));
        return Add({NextId(), TimerClass::OnceTimer, std::move(args), {}, now, tillTime - now, type});
    }

    /// A timer repeating every `time`; a period below 100 ms is logged and refused with id 0 before the
    /// clock is read. A repeater that the handler of its own tick stops and starts again (same key, same
    /// argument), as repeaters do to take a new period, keeps the tick's phase: it starts from the tick's due
    /// time, not from the late frame that ran it.
    template <typename Now> int64_t NewRepeatedTimer(Now now, TimeValue time, int32_t type, EntityRef<Entity> args) {
        if (time < kMinRepeatedPeriod) {
            detail::LogTimeTooSmall(static_cast<double>(time));
            return 0;
        }
        const bool restarted = ticking_ && ticking_->type == type && ticking_->args == args;
        const TimeValue start = restarted ? RestartFrom(ticking_->dueTime, ticking_->passTime, time) : now();
        return Add({NextId(), TimerClass::RepeatedTimer, std::move(args), {}, start, time, type});
    }

    /// Completes after `time`, or at once when `time` is 0. A cancelled wait completes normally and its
    /// timer no longer fires; the caller tells the two apart by the token. `now` is read only when a timer
    /// is made, so the clock restarts exactly as for the other kinds.
    template <typename Now> async::Task<> WaitAsync(Now now, TimeValue time, async::CancellationToken token) {
        if (time == 0) co_return;
        async::CompletionSource<> done;
        async::Task<> waiting = done.GetTask();
        const int64_t id = Add({NextId(), TimerClass::OnceWaitTimer, {}, std::move(done), now(), time, 0});
        const async::ScopedCancelAction cancel(std::move(token), [this, id] { CancelWait(id); });
        co_await std::move(waiting);
    }

    /// How late the wait that completed last was due: what its waiter reads the moment it resumes, to carry
    /// the rest of a long frame into what it does next. 0 for a cancelled wait.
    [[nodiscard]] TimeValue LastWaitLateness() const { return waitLateness_; }

    /// Forgets the timer `id` names and sets the caller's id to 0; false when it was 0 or not live.
    bool Remove(int64_t& id) {
        const int64_t value = std::exchange(id, 0);
        return value != 0 && timerActions_.erase(value) > 0;
    }

    /// Fires every timer due at `now`, in due-time order and, for equal times, in creation order. Each
    /// handler runs in its own guard, so a failing handler does not hold back the others due in the same
    /// pass.
    void Pass(TimeValue now) {
        if (now < minTime_) return;
        auto key = timeId_.begin();
        for (; key != timeId_.end(); ++key) {
            if (key->first > now) {
                minTime_ = key->first;
                break;
            }
            dueIds_.insert(dueIds_.end(), key->second.begin(), key->second.end());
        }
        timeId_.erase(timeId_.begin(), key);

        // The list is taken out while the timers run, so nothing a handler does can disturb the walk.
        std::vector<int64_t> due = std::move(dueIds_);
        for (const int64_t id : due) {
            auto found = timerActions_.find(id);
            if (found == timerActions_.end()) continue;
            Action action = std::move(found->second);
            timerActions_.erase(found);
            Run(std::move(action), now);
        }
        due.clear();
        dueIds_ = std::move(due);
    }

private:
    struct Action {
        int64_t Id;
        TimerClass Class;
        EntityRef<Entity> Object;
        std::optional<async::CompletionSource<>> Wait;
        TimeValue StartTime;
        TimeValue Time;
        int32_t Type;
    };

    int64_t NextId() { return ++idGenerator_; }

    int64_t Add(Action action) {
        const TimeValue dueTime = action.StartTime + action.Time;
        const int64_t id = action.Id;
        timeId_[dueTime].push_back(id);
        timerActions_.insert_or_assign(id, std::move(action));
        if (dueTime < minTime_) minTime_ = dueTime;
        return id;
    }

    // The next period of a repeater starts where the tick was due, so that long frames tick as often as
    // short ones. A tick later than a whole period (a stall, or a period shorter than the frames) restarts
    // from the pass instead: a repeater fires at most once a pass and never in a burst.
    static TimeValue RestartFrom(TimeValue dueTime, TimeValue passTime, TimeValue period) {
        return passTime - dueTime < period ? dueTime : passTime;
    }

    struct Tick {
        int32_t type;
        EntityRef<Entity> args;
        TimeValue dueTime;
        TimeValue passTime;
    };

    void Run(Action action, TimeValue passTime) {
        switch (action.Class) {
        case TimerClass::RepeatedTimer: {
            // Re-armed before its handler runs: a failing handler still fires again one period later.
            const TimeValue dueTime = action.StartTime + action.Time;
            action.StartTime = RestartFrom(dueTime, passTime, action.Time);
            const int32_t type = action.Type;
            EntityRef<Entity> args = action.Object;
            Add(std::move(action));
            const std::optional<Tick> outer = std::exchange(ticking_, Tick{type, args, dueTime, passTime});
            detail::InvokeTimerHandler(type, args);
            ticking_ = outer;
            break;
        }
        case TimerClass::OnceWaitTimer:
            waitLateness_ = passTime - (action.StartTime + action.Time);
            action.Wait->SetResult();
            break;
        case TimerClass::OnceTimer:
            detail::InvokeTimerHandler(action.Type, action.Object);
            break;
        case TimerClass::None:
            break;
        }
    }

    void CancelWait(int64_t id) {
        auto found = timerActions_.find(id);
        if (found == timerActions_.end()) return;
        async::CompletionSource<> done = std::move(*found->second.Wait);
        timerActions_.erase(found);
        waitLateness_ = 0;
        done.SetResult();
    }

    // The repeater whose handler runs now.
    std::optional<Tick> ticking_;
    TimeValue waitLateness_ = 0;
    std::map<TimeValue, std::vector<int64_t>> timeId_;
    std::vector<int64_t> dueIds_;
    std::unordered_map<int64_t, Action> timerActions_;
    int64_t idGenerator_ = 0;
    TimeValue minTime_ = std::numeric_limits<TimeValue>::max();
};

} // namespace framework
