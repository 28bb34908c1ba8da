#pragma once

// Typed one-shot waits between two pieces of code: one awaits a record of a type, another completes the
// wait by notifying with such a record. Code that opened a window waits this way until the window closed.
// At most one wait per record type is pending; cancellation and the end of the ObjectWait are not
// failures: the waiter receives a record whose Error says Cancel or Destroy.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/async/CancellationToken.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "game/framework/Entity.h"
#include "game/framework/OrderedMap.h"
#include "game/framework/SystemTypes.h"
#include "game/framework/TypeOf.h"

namespace framework {

enum class WaitTypeError : int32_t { Success = 0, Destroy = 1, Cancel = 2, Timeout = 3 };

/// A wait record: a value record with an `Error` field (a WaitTypeError as an int).
template <typename T>
concept WaitType = std::is_default_constructible_v<T> && requires(T record) {
    record.Error = int32_t{};
};

namespace detail {

class IDestroyRun {
public:
    virtual ~IDestroyRun() = default;
    /// Completes the wait with a record whose Error is Destroy.
    virtual void SetResult() = 0;
};

template <WaitType T> class ResultCallback final : public IDestroyRun {
public:
    [[nodiscard]] async::Task<T> GetTask() { return tcs_.GetTask(); }
    void SetResult(T record) { tcs_.SetResult(std::move(record)); }
    void SetResult() override {
        T record{};
        record.Error = static_cast<int32_t>(WaitTypeError::Destroy);
        SetResult(std::move(record));
    }

private:
    async::CompletionSource<T> tcs_;
};

void LogDuplicateWait(std::string_view typeName);

} // namespace detail

class ObjectWait final : public Entity, public IDestroy {
public:
    /// The pending wait of each record type.
    OrderedMap<const TypeInfo*, std::shared_ptr<detail::IDestroyRun>> tcss;
};

namespace ObjectWaitSystem {

/// Completes with the record given to Notify<T>, or with Error Cancel when `token` is cancelled, or with
/// Error Destroy when the ObjectWait goes. A second wait of a type that already has one pending is logged
/// and fails at once with std::logic_error; the first stays pending.
template <WaitType T>
async::Task<T> Wait(ObjectWait& self, async::CancellationToken token = async::CancellationToken::None());

/// Completes the pending wait of type `T` with `record`; with none pending it does nothing.
template <WaitType T> void Notify(ObjectWait& self, T record) {
    const std::shared_ptr<detail::IDestroyRun>* pending = self.tcss.Find(&TypeOf<T>());
    if (!pending) return;
    // Forgotten before it completes, so the resumed waiter can at once wait again on the same type.
    const std::shared_ptr<detail::IDestroyRun> callback = *pending;
    self.tcss.Erase(&TypeOf<T>());
    static_cast<detail::ResultCallback<T>&>(*callback).SetResult(std::move(record));
}

template <WaitType T> async::Task<T> Wait(ObjectWait& self, async::CancellationToken token) {
    if (self.tcss.Contains(&TypeOf<T>())) {
        const std::string typeName(TypeOf<T>().ShortName());
        detail::LogDuplicateWait(typeName);
        throw std::logic_error("a wait is already pending: " + typeName);
    }
    auto callback = std::make_shared<detail::ResultCallback<T>>();
    async::Task<T> task = callback->GetTask();
    self.tcss.Insert(&TypeOf<T>(), std::move(callback));
    const async::ScopedCancelAction cancel(std::move(token), [&self] {
        T record{};
        record.Error = static_cast<int32_t>(WaitTypeError::Cancel);
        Notify<T>(self, std::move(record));
    });
    co_return co_await std::move(task);
}

} // namespace ObjectWaitSystem

class ObjectWaitAwakeSystem final : public AwakeSystem<ObjectWait> {
protected:
    void Awake(ObjectWait& self) override;
};

class ObjectWaitDestroySystem final : public DestroySystem<ObjectWait> {
protected:
    void Destroy(ObjectWait& self) override;
};

} // namespace framework
