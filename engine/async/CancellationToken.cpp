/*
 * Keeps an ordered list of cancel actions in a state shared by the token's copies, and runs it
 * once. The cancelled flag switches the behaviour of the other calls: Add then runs its action
 * immediately, and Remove empties entries instead of erasing them. There is no locking, so the
 * copies of a token belong on one thread.
 */
#include "engine/async/CancellationToken.h"

#include <utility>
#include <vector>

#include "engine/async/FailureHook.h"

namespace async {

struct CancellationToken::State {
    struct Entry {
        ActionId id;
        std::function<void()> action;
    };
    std::vector<Entry> actions;
    // Incremented before use, so the first id is 1 and 0 stays free to mean "not registered".
    ActionId lastId = 0;
    bool cancelled = false;
};

namespace {

void RunGuarded(const std::function<void()>& action) noexcept {
    try {
        action();
    } catch (...) {
        ReportFailure(std::current_exception());
    }
}

} // namespace

CancellationToken::CancellationToken() : state_(std::make_shared<State>()) {}

CancellationToken::CancellationToken(std::shared_ptr<State> state) noexcept : state_(std::move(state)) {}

CancellationToken CancellationToken::None() noexcept {
    return CancellationToken(nullptr);
}

CancellationToken::ActionId CancellationToken::Add(std::function<void()> action) {
    if (!state_ || !action) return 0;
    if (state_->cancelled) {
        RunGuarded(action);
        return 0;
    }
    const ActionId id = ++state_->lastId;
    state_->actions.push_back({id, std::move(action)});
    return id;
}

bool CancellationToken::Remove(ActionId id) noexcept {
    if (!state_ || id == 0) return false;
    std::vector<State::Entry>& actions = state_->actions;
    for (auto entry = actions.begin(); entry != actions.end(); ++entry) {
        // An emptied entry has run, is running or was removed, so its id counts as unknown.
        if (entry->id != id || !entry->action) continue;
        // During Cancel the walk holds an index into the list, so the entry is only emptied.
        if (state_->cancelled) {
            entry->action = nullptr;
        } else {
            actions.erase(entry);
        }
        return true;
    }
    return false;
}

void CancellationToken::Cancel() {
    if (!state_ || state_->cancelled) return;
    // An action may drop the last copy of this token; the walk keeps the state alive.
    const std::shared_ptr<State> state = state_;
    // Set before the walk so that a nested Cancel returns at once and a nested Add cannot grow the
    // list.
    state->cancelled = true;
    for (std::size_t i = 0; i < state->actions.size(); ++i) {
        // The action is moved out first, so removing its own id while it runs cannot destroy it.
        std::function<void()> action = std::exchange(state->actions[i].action, nullptr);
        if (action) RunGuarded(action);
    }
    state->actions.clear();
}

bool CancellationToken::IsCancelled() const noexcept {
    return state_ && state_->cancelled;
}

} // namespace async
