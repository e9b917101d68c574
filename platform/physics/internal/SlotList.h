#pragma once

// Physics implementation only.

#include <cstddef>
#include <memory>
#include <vector>

namespace engine::physics_internal {

// Owns records in the order they were added. Removing one leaves a hole, so that removal takes
// constant time and the others keep their order; holes are squeezed out by Compact. A record
// keeps its position in `slot`.
template <class T>
class SlotList {
public:
    T& Add(std::unique_ptr<T> record) {
        record->slot = slots_.size();
        slots_.push_back(std::move(record));
        return *slots_.back();
    }

    void Remove(T& record) {
        if (record.slot >= slots_.size() || slots_[record.slot].get() != &record) return;
        slots_[record.slot].reset();
        ++holes_;
    }

    size_t size() const { return slots_.size() - holes_; }
    bool empty() const { return size() == 0; }

    // Visits the records in order. Records added or removed on the way are safe: an added one
    // is visited too, a removed one is not.
    template <class F>
    void ForEach(F&& f) const {
        for (size_t i = 0; i < slots_.size(); ++i)
            if (T* record = slots_[i].get()) f(*record);
    }

    // Squeezes out the holes once they outnumber the records. Never while a ForEach runs.
    void Compact() {
        if (holes_ <= size()) return;
        size_t next = 0;
        for (auto& record : slots_) {
            if (!record) continue;
            record->slot = next;
            slots_[next++] = std::move(record);
        }
        slots_.resize(next);
        holes_ = 0;
    }

    void Clear() {
        slots_.clear();
        holes_ = 0;
    }

private:
    std::vector<std::unique_ptr<T>> slots_;
    size_t holes_ = 0;
};

}  // namespace engine::physics_internal
