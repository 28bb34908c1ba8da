#pragma once

// A map that an engine serializer can store: the serializer sees only the two parallel lists keyData and
// valueData, which OnBeforeSerialize fills from the map and OnAfterDeserialize turns back into it.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "game/framework/OrderedMap.h"

namespace framework {

template <class K, class V, class Hash = std::hash<K>> class EngineSerializedDictionary {
public:
    using Map = OrderedMap<K, V, Hash>;

    [[nodiscard]] const Map& Items() const { return map_; }
    [[nodiscard]] const V* Find(const K& key) const { return map_.Find(key); }

    /// Sets `key` to `value`, replacing an earlier value.
    void Set(const K& key, V value) {
        if (V* present = map_.Find(key)) {
            *present = std::move(value);
        } else {
            map_.Insert(key, std::move(value));
        }
    }

    /// Before the engine stores the object: the lists take every entry in map order.
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& entry : map_) {
            keyData.push_back(entry.key);
            valueData.push_back(entry.value);
        }
    }

    /// After the engine restored the lists: the map is rebuilt from the pairs both lists have; a later equal
    /// key overwrites an earlier one.
    void OnAfterDeserialize() {
        map_.Clear();
        const size_t pairs = std::min(keyData.size(), valueData.size());
        for (size_t i = 0; i < pairs; ++i)
            Set(keyData[i], valueData[i]);
    }

    std::vector<K> keyData;
    std::vector<V> valueData;

private:
    Map map_;
};

} // namespace framework
