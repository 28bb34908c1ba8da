#pragma once

// Event handlers: AEvent<T> reacts to one event record type. Records are plain values whose names end in
// Event; every handler of a record type runs on each publish, in registration order.

#include <exception>
#include <utility>

#include "engine/async/Task.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/TypeOf.h"

namespace framework {

class EntityScene;

class IEvent {
public:
    virtual ~IEvent() = default;
    /// The event record type the handler takes.
    [[nodiscard]] virtual const TypeInfo& Type() const = 0;
};

template <class T> class AEvent : public IEvent {
public:
    using Event = T;

    [[nodiscard]] const TypeInfo& Type() const final { return TypeOf<T>(); }

    /// Runs the handler; a failure, thrown at once or after a wait, is logged and the task completes
    /// normally, so one failing handler never stops the publisher or the others.
    async::Task<> Handle(EntityScene& scene, T a) {
        try {
            co_await Run(scene, std::move(a));
        } catch (const std::exception& failure) {
            LogPrinter::Error(failure);
        } catch (...) {
            LogPrinter::Error("unknown failure");
        }
    }

    /// What Publish does per handler: the same as Handle, without a task of its own when Run finishes at
    /// once (the common case).
    void Start(EntityScene& scene, const T& a) noexcept {
        Guarded([&] {
            async::Task<> run = Run(scene, a);
            if (run.IsCompleted()) {
                std::move(run).operator co_await().await_resume();
            } else {
                Watch(std::move(run)).Forget();
            }
        });
    }

protected:
    /// The handler's body. The record is taken by value: it must outlive the publisher's call when the
    /// handler waits.
    virtual async::Task<> Run(EntityScene& scene, T a) = 0;

private:
    static async::Task<> Watch(async::Task<> run) {
        try {
            co_await std::move(run);
        } catch (const std::exception& failure) {
            LogPrinter::Error(failure);
        } catch (...) {
            LogPrinter::Error("unknown failure");
        }
    }
};

} // namespace framework
