#pragma once

// Invoke handlers: the one handler bound to an argument type and an integer key. Timers reach their
// handlers this way, with TimerCallback as the argument and a TimerInvokeType as the key.

#include <memory>

#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/TypeOf.h"

namespace framework {

class IInvoke {
public:
    virtual ~IInvoke() = default;
    /// The argument type the handler takes.
    [[nodiscard]] virtual const TypeInfo& Type() const = 0;
};

template <class A> class AInvokeHandler : public IInvoke {
public:
    using Argument = A;
    [[nodiscard]] const TypeInfo& Type() const final { return TypeOf<A>(); }
    virtual void Handle(const A& args) = 0;
};

/// What a timer hands to its handler: the entity given when the timer was started.
struct TimerCallback {
    EntityRef<Entity> Args;
};

/// A timer handler: Run receives the timer's entity as a `T`, or null when it is gone or not a `T`.
template <class T> class ATimer : public AInvokeHandler<TimerCallback> {
public:
    void Handle(const TimerCallback& callback) final {
        // Held for the call: a handler may dispose its entity and go on using it.
        const std::shared_ptr<Entity> entity = callback.Args.Lock();
        Run(entity && IsA<T>(*entity) ? static_cast<T*>(entity.get()) : nullptr);
    }

protected:
    virtual void Run(T* self) = 0;
};

} // namespace framework
