#pragma once

#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A hash map that enumerates like the runtime's generic dictionary: in insertion order, with
// the slot of the most recently removed entry reused by the next insertion. Saved data and the
// grid's cell strings depend on that order.
template <class K, class V, class Hash = std::hash<K>>
class Dictionary {
public:
    using value_type = std::pair<K, V>;

    size_t size() const { return index_.size(); }
    bool empty() const { return index_.empty(); }
    // Whether storage was ever allocated (an entry was ever added).
    bool everHeldEntries() const { return allocated_; }
    // Changes made, as the runtime counts them.
    int version() const { return version_; }

    bool ContainsKey(const K& key) const { return index_.count(key) > 0; }
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second]->second;
    }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second]->second;
    }
    bool TryGetValue(const K& key, V& out) const {
        const V* v = Find(key);
        if (v) out = *v;
        return v != nullptr;
    }
    // False (and nothing changed) when the key is present: the runtime's Add would fail.
    bool Add(const K& key, V value) {
        if (ContainsKey(key)) return false;
        Insert(key, std::move(value));
        return true;
    }
    // Sets or inserts, like the indexer.
    V& operator[](const K& key) {
        if (V* v = Find(key)) {
            ++version_;
            return *v;
        }
        return Insert(key, V{});
    }
    void Set(const K& key, V value) { (*this)[key] = std::move(value); }
    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        const size_t slot = it->second;
        entries_[slot].reset();
        free_.push_back(slot);
        index_.erase(it);
        ++version_;
        return true;
    }
    void Clear() {
        if (index_.empty()) return;
        entries_.clear();
        free_.clear();
        index_.clear();
        ++version_;
    }

    template <class F>
    void ForEach(F&& visit) const {
        for (const auto& e : entries_)
            if (e) visit(e->first, e->second);
    }
    template <class F>
    void ForEach(F&& visit) {
        for (auto& e : entries_)
            if (e) visit(e->first, e->second);
    }
    std::vector<K> Keys() const {
        std::vector<K> out;
        ForEach([&](const K& k, const V&) { out.push_back(k); });
        return out;
    }

    bool operator==(const Dictionary& o) const {
        if (size() != o.size()) return false;
        bool same = true;
        ForEach([&](const K& k, const V& v) {
            const V* other = o.Find(k);
            if (!other || !(*other == v)) same = false;
        });
        return same;
    }

private:
    V& Insert(const K& key, V value) {
        size_t slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
            entries_[slot].emplace(key, std::move(value));
        } else {
            slot = entries_.size();
            entries_.emplace_back(std::in_place, key, std::move(value));
        }
        index_.emplace(key, slot);
        allocated_ = true;
        ++version_;
        return entries_[slot]->second;
    }

    std::vector<std::optional<value_type>> entries_;
    std::vector<size_t> free_;
    std::unordered_map<K, size_t, Hash> index_;
    int version_ = 0;
    bool allocated_ = false;
};

}  // namespace engine
