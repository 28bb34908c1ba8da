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

template <class T> class RecordEvent final : public framework::AEvent<T> {
protected:
    async::Task<> Run(framework::EntityScene&, T a) override {
        Recorded<T>().push_back(a);
        co_return;
    }
};

} // namespace testsupport
