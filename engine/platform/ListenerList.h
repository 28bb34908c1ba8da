#pragma once

// The listeners of a platform notice (fingers, focus, pause), in the order they were added. A listener
// may add or remove listeners while it hears a notice: one removed is not called again, one added hears
// the next notice. A listener that throws is logged and the others still hear the notice.

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"

namespace platform {

template <class Listener> class ListenerList {
public:
    /// A listener must be removed before it goes.
    void Add(Listener& listener) { listeners_.push_back(&listener); }
    void Remove(Listener& listener) {
        const auto it = std::find(listeners_.begin(), listeners_.end(), &listener);
        if (it == listeners_.end()) return;
        if (notifying_ > 0) {
            *it = nullptr; // swept once the notice is over
        } else {
            listeners_.erase(it);
        }
    }

    /// Calls `hear(listener)` for each; `what` names the notice in the log.
    template <class Hear> void Notify(std::string_view what, Hear&& hear) {
        ++notifying_;
        const size_t count = listeners_.size();
        for (size_t i = 0; i < count; ++i) {
            Listener* listener = listeners_[i];
            if (!listener) continue;
            try {
                hear(*listener);
            } catch (const std::exception& failure) {
                Log(LogLevel::Error, "a listener of " + std::string(what) + " failed: " + failure.what());
            }
        }
        if (--notifying_ == 0) std::erase(listeners_, nullptr);
    }

private:
    std::vector<Listener*> listeners_;
    int notifying_ = 0;
};

} // namespace platform
