#pragma once

// A pooled temporary list: Create takes one from the pool, and the handle clears it and gives it back when
// it goes out of scope.

#include <memory>
#include <vector>

#include "game/framework/ObjectPool.h"

namespace framework {

template <class T> class ListComponent {
public:
    struct Recycler {
        void operator()(ListComponent* list) const {
            list->List.clear();
            PoolRecycle(std::unique_ptr<ListComponent>(list));
        }
    };
    using Handle = std::unique_ptr<ListComponent, Recycler>;

    [[nodiscard]] static Handle Create() { return Handle(PoolFetch<ListComponent>().release()); }

    std::vector<T> List;
};

} // namespace framework
