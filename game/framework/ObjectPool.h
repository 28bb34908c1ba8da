#pragma once

// The process-wide pool of idle objects, one first-in first-out queue per exact class. Objects are not
// reset by the pool: each pooled class clears its own state before it is recycled.

#include <cstddef>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "game/framework/Singleton.h"
#include "game/framework/TypeOf.h"

namespace framework {

class ObjectPool final : public Singleton<ObjectPool> {
public:
    /// A queue keeps at most this many idle objects plus the one being queued.
    static constexpr size_t kMaxIdle = 1000;

    ObjectPool() = default;
    ~ObjectPool() override;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    /// An idle `T` when there is one (the oldest), otherwise a new one.
    template <class T> [[nodiscard]] std::unique_ptr<T> Fetch() {
        if (Queue* queue = Find(TypeOf<T>()); queue && !queue->idle.empty()) {
            void* object = queue->idle.front();
            queue->idle.pop_front();
            return std::unique_ptr<T>(static_cast<T*>(object));
        }
        return std::make_unique<T>();
    }

    /// Queues `object` for a later Fetch, or drops it when its queue already holds more than kMaxIdle.
    template <class T> void Recycle(std::unique_ptr<T> object) {
        if (!object) return;
        Queue* queue = Find(TypeOf<T>());
        if (!queue) queue = &Add(TypeOf<T>(), [](void* p) { delete static_cast<T*>(p); });
        if (queue->idle.size() > kMaxIdle) return;
        queue->idle.push_back(object.release());
    }

    /// Number of idle objects of `T`.
    template <class T> [[nodiscard]] size_t IdleCount() const {
        const Queue* queue = Find(TypeOf<T>());
        return queue ? queue->idle.size() : 0;
    }

private:
    struct Queue {
        std::deque<void*> idle;
        void (*destroy)(void*);
    };

    [[nodiscard]] Queue* Find(const TypeInfo& type) const {
        return type.Index() < pool_.size() ? pool_[type.Index()].get() : nullptr;
    }
    Queue& Add(const TypeInfo& type, void (*destroy)(void*));

    std::vector<std::unique_ptr<Queue>> pool_; // by the class's TypeInfo index
};

/// Fetches from the registered pool, or builds a new object when no pool is registered.
template <class T> [[nodiscard]] std::unique_ptr<T> PoolFetch() {
    ObjectPool* pool = ObjectPool::Instance();
    return pool ? pool->Fetch<T>() : std::make_unique<T>();
}

/// Recycles into the registered pool, or frees the object when no pool is registered.
template <class T> void PoolRecycle(std::unique_ptr<T> object) {
    if (ObjectPool* pool = ObjectPool::Instance()) pool->Recycle(std::move(object));
}

} // namespace framework
