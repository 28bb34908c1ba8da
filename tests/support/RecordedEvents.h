#pragma once

// Event records as a test sees them: list RecordEvent<T> in the test's classes and read Recorded<T>(),
// which holds every T published since the test last cleared it, in order; RecordedOrder() holds the names of
// every recorded event, of all types, in the order they came.

#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "game/framework/AEvent.h"
#include "game/framework/ClassList.h"
#include "game/framework/TypeOf.h"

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

inline std::vector<std::string_view>& RecordedOrder() {
    static std::vector<std::string_view> names;
    return names;
}

template <class T> class RecordEvent final : public framework::AEvent<T> {
protected:
    async::Task<> Run(framework::EntityScene&, T a) override {
        Recorded<T>().push_back(a);
        RecordedOrder().push_back(framework::TypeOf<T>().ShortName());
        co_return;
    }
};

/// The records of the events `T...` for one test: Classes() lists a RecordEvent of each, and an instance
/// clears their records when it is made and again when it goes.
template <class... T> struct RecordsOf {
    RecordsOf() { Clear(); }
    ~RecordsOf() { Clear(); }
    RecordsOf(const RecordsOf&) = delete;
    RecordsOf& operator=(const RecordsOf&) = delete;
    static void Clear() {
        ClearRecorded<T...>();
        RecordedOrder().clear();
    }
    [[nodiscard]] static framework::ClassList Classes() {
        framework::ClassList classes;
        (classes.AddEvent<RecordEvent<T>>(), ...);
        return classes;
    }
};

} // namespace testsupport
