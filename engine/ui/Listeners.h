#pragma once

// The listeners of one UI event (a button's click, a toggle's value change, a drag), called in the order
// they were added. A call runs the listeners present when it began: one that adds or removes listeners
// changes the next call, not this one. A listener that throws is logged at error level and the next one
// still runs. Listeners are added at run time and are not part of a node's authored values, so a clone
// starts with none.

#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"

namespace uikit {

namespace detail {
/// Logs the failure of a listener of `event` on `owner` (which may already be gone).
void LogListenerFailure(const char* event, const scene::ObjectRef& owner, const char* what);
} // namespace detail

template <class... Args> class Listeners {
public:
    using Listener = std::function<void(Args...)>;

    Listeners() = default;
    Listeners(const Listeners&) {}
    Listeners& operator=(const Listeners&) = delete;

    void Add(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAll() { listeners_.clear(); }
    [[nodiscard]] size_t Count() const { return listeners_.size(); }

    /// Calls every listener; `event` and `owner` name the failures in the log.
    void Invoke(const char* event, const scene::ObjectRef& owner, Args... args) const {
        const std::vector<Listener> current = listeners_;
        for (const Listener& listener : current) {
            try {
                listener(args...);
            } catch (const std::exception& failure) {
                detail::LogListenerFailure(event, owner, failure.what());
            }
        }
    }

private:
    std::vector<Listener> listeners_;
};

} // namespace uikit
