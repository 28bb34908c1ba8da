#pragma once

// Hash maps from a key to several values: UnOrderMultiMap keeps a list per key (insertion order),
// UnOrderMultiMapSet a set per key (insertion order too). An emptied key is removed.

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "game/framework/OrderedMap.h"

namespace framework {

template <class T, class K> class UnOrderMultiMap {
public:
    void Add(const T& t, K k) { map_[t].push_back(std::move(k)); }

    bool Remove(const T& t, const K& k) {
        const auto it = map_.find(t);
        if (it == map_.end()) return false;
        const auto at = std::find(it->second.begin(), it->second.end(), k);
        if (at == it->second.end()) return false;
        it->second.erase(at);
        if (it->second.empty()) map_.erase(it);
        return true;
    }

    /// A copy of the values under `t`; empty when absent.
    [[nodiscard]] std::vector<K> GetAll(const T& t) const {
        const std::vector<K>* list = (*this)[t];
        return list ? *list : std::vector<K>{};
    }

    /// The values under `t`, or null when absent.
    [[nodiscard]] const std::vector<K>* operator[](const T& t) const {
        const auto it = map_.find(t);
        return it == map_.end() ? nullptr : &it->second;
    }

    /// The first value under `t`, or null when absent.
    [[nodiscard]] const K* GetOne(const T& t) const {
        const std::vector<K>* list = (*this)[t];
        return list && !list->empty() ? &list->front() : nullptr;
    }

    [[nodiscard]] bool Contains(const T& t, const K& k) const {
        const std::vector<K>* list = (*this)[t];
        return list && std::find(list->begin(), list->end(), k) != list->end();
    }

private:
    std::unordered_map<T, std::vector<K>> map_;
};

template <class T, class K> class UnOrderMultiMapSet {
public:
    using Set = OrderedMap<K, bool>;

    void Add(const T& t, const K& k) { map_[t].Insert(k, true); }

    bool Remove(const T& t, const K& k) {
        const auto it = map_.find(t);
        if (it == map_.end() || !it->second.Erase(k)) return false;
        if (it->second.Empty()) map_.erase(it);
        return true;
    }

    [[nodiscard]] bool Contains(const T& t, const K& k) const {
        const auto it = map_.find(t);
        return it != map_.end() && it->second.Contains(k);
    }

    /// The set under `t`, or an empty set when absent (nothing is stored for the key).
    [[nodiscard]] const Set& operator[](const T& t) const {
        static const Set empty;
        const auto it = map_.find(t);
        return it == map_.end() ? empty : it->second;
    }

    [[nodiscard]] const std::unordered_map<T, Set>& GetDictionary() const { return map_; }

    /// The number of values over all keys.
    [[nodiscard]] size_t Count() const {
        size_t count = 0;
        for (const auto& [t, set] : map_)
            count += set.Size();
        return count;
    }

private:
    std::unordered_map<T, Set> map_;
};

} // namespace framework
