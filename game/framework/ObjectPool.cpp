/*
 * Frees the objects still idle at the end and makes the queue of a class on its first recycle.
 */
#include "game/framework/ObjectPool.h"

namespace framework {

ObjectPool::~ObjectPool() {
    for (const auto& queue : pool_) {
        // Indexes without a queue stay null: adding index 5 first leaves 0 to 4 empty.
        if (!queue) continue;
        for (void* object : queue->idle)
            queue->destroy(object);
    }
}

ObjectPool::Queue& ObjectPool::Add(const TypeInfo& type, void (*destroy)(void*)) {
    if (pool_.size() <= type.Index()) pool_.resize(type.Index() + 1);
    pool_[type.Index()] = std::make_unique<Queue>(Queue{{}, destroy});
    return *pool_[type.Index()];
}

} // namespace framework
