#pragma once

// The process-wide pool of idle objects, one first-in first-out queue per exact class. Objects are not
// reset by the pool: each pooled class clears its own state before it is recycled.

#include <cstddef>
#include <deque>
#include <memory>
#include <unordered_map>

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
    template <class T>
    [[nodiscard]] std::unique_ptr<T> Fetch() {
        if (auto it = pool_.find(&TypeOf<T>()); it != pool_.end() && !it->second.idle.empty()) {
            void* object = it->second.idle.front();
            it->second.idle.pop_front();
            return std::unique_ptr<T>(static_cast<T*>(object));
        }
        return std::make_unique<T>();
    }

    /// Queues `object` for a later Fetch, or drops it when its queue already holds more than kMaxIdle.
    template <class T>
    void Recycle(std::unique_ptr<T> object) {
        if (!object) return;
        Queue& queue = pool_.try_emplace(&TypeOf<T>(), Queue{{}, [](void* p) { delete static_cast<T*>(p); }})
                           .first->second;
        if (queue.idle.size() > kMaxIdle) return;
        queue.idle.push_back(object.release());
    }

    /// Number of idle objects of `T`.
    template <class T>
    [[nodiscard]] size_t IdleCount() const {
        const auto it = pool_.find(&TypeOf<T>());
        return it == pool_.end() ? 0 : it->second.idle.size();
    }

private:
    struct Queue {
        std::deque<void*> idle;
        void (*destroy)(void*);
    };
    std::unordered_map<const TypeInfo*, Queue> pool_;
};

/// Fetches from the registered pool, or builds a new object when no pool is registered.
template <class T>
[[nodiscard]] std::unique_ptr<T> PoolFetch() {
    ObjectPool* pool = ObjectPool::Instance();
    return pool ? pool->Fetch<T>() : std::make_unique<T>();
}

/// Recycles into the registered pool, or frees the object when no pool is registered.
template <class T>
void PoolRecycle(std::unique_ptr<T> object) {
    if (ObjectPool* pool = ObjectPool::Instance()) pool->Recycle(std::move(object));
}

}  // namespace framework
