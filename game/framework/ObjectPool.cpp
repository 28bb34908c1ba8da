#include "game/framework/ObjectPool.h"

namespace framework {

ObjectPool::~ObjectPool() {
    for (auto& [type, queue] : pool_) {
        for (void* object : queue.idle) queue.destroy(object);
    }
}

}  // namespace framework
