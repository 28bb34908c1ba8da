#pragma once

// CancellationToken: cancelled at most once; code that waits registers cancel actions on it and removes
// them when its wait ends. Copies share one state. A waiting operation that is cancelled completes
// normally; its caller tells the two outcomes apart with IsCancelled().

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace async {

class CancellationToken {
public:
    using ActionId = std::uint64_t;

    /// A live token that can be cancelled.
    CancellationToken();
    /// A token that is never cancelled: actions added to it never run. Costs no allocation.
    [[nodiscard]] static CancellationToken None() noexcept;

    /// Registers an action for the cancellation and returns its id for Remove. On a token that is
    /// already cancelled the action runs at once and the id is 0.
    ActionId Add(std::function<void()> action);
    /// Removes a registered action. Removing one that already ran, an unknown id or 0 does nothing.
    bool Remove(ActionId id) noexcept;

    /// Runs every registered action once, in the order they were added; later calls do nothing. A failing
    /// action goes to the failure hook and the others still run.
    void Cancel();

    [[nodiscard]] bool IsCancelled() const noexcept;
    [[nodiscard]] bool CanBeCancelled() const noexcept { return state_ != nullptr; }

private:
    struct State;
    explicit CancellationToken(std::shared_ptr<State> state) noexcept;

    std::shared_ptr<State> state_;
};

/// A cancel action registered for as long as this object lives: the registration of a wait, which must go
/// however the wait ends (completed, cancelled, or abandoned with TaskCancelled).
class ScopedCancelAction {
public:
    ScopedCancelAction(CancellationToken token, std::function<void()> action)
        : token_(std::move(token)), id_(token_.Add(std::move(action))) {}
    ScopedCancelAction(const ScopedCancelAction&) = delete;
    ScopedCancelAction& operator=(const ScopedCancelAction&) = delete;
    ~ScopedCancelAction() { token_.Remove(id_); }

private:
    CancellationToken token_;
    CancellationToken::ActionId id_;
};

} // namespace async
