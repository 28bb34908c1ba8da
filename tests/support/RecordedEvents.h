#pragma once

// Event records as a test sees them: list RecordEvent<T> in the test's classes and read Recorded<T>(),
// which holds every T published since the test last cleared it, in order.

#include <vector>

#include "engine/async/Task.h"
#include "game/framework/AEvent.h"

namespace testsupport {

template <class T> std::vector<T>& Recorded() {
    static std::vector<T> records;
    return records;
}

/// Clears the records of every `T`. Records that hold entity handles must be cleared before the test ends:
/// kept until the process exits, they would outlive the entities' memory pool.
template <class... T> void ClearRecorded() {
    (Recorded<T>().clear(), ...);
}

template <class T> class RecordEvent final : public framework::AEvent<T> {
protected:
    async::Task<> Run(framework::EntityScene&, T a) override {
        Recorded<T>().push_back(a);
        co_return;
    }
};

} // namespace testsupport
