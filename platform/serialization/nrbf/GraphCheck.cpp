#include "platform/serialization/nrbf/GraphCheck.h"

#include <algorithm>
#include <cstdint>

namespace engine::nrbf {
namespace {

const void* NodeKey(const Value& v) {
    if (const ClassInstance* instance = v.AsInstance()) return instance;
    if (const ArrayValue* array = v.AsArray()) return array;
    return nullptr;
}

const std::vector<Value>& Children(const Value& v) {
    if (const ClassInstance* instance = v.AsInstance()) return instance->values;
    return v.AsArray()->elements;
}

std::string Describe(const Value& v) {
    if (const ClassInstance* instance = v.AsInstance()) return "class '" + instance->ClassName() + "'";
    return "an array";
}

struct Mark {
    bool done = false;
    size_t height = 0;  // longest chain of nested objects starting here, this one included
};

// Marks by node address in one flat table with linear probing: the walk looks up every edge of
// the graph, and a map allocating a node per entry cost more than the walk itself.
class MarkTable {
public:
    explicit MarkTable(size_t expected) { Resize(expected); }

    Mark* Find(const void* key) {
        Slot& slot = SlotOf(key);
        return slot.key ? &slot.mark : nullptr;
    }
    // A fresh mark for a key not in the table.
    Mark& Add(const void* key) {
        if (2 * (used_ + 1) > slots_.size()) Resize(2 * (used_ + 1));
        Slot& slot = SlotOf(key);
        slot.key = key;
        ++used_;
        return slot.mark;
    }

private:
    struct Slot {
        const void* key = nullptr;
        Mark mark;
    };

    Slot& SlotOf(const void* key) {
        // Fibonacci hashing: addresses differ mostly in their middle bits.
        size_t at = static_cast<size_t>((reinterpret_cast<uintptr_t>(key) * 0x9E3779B97F4A7C15ull) >> shift_);
        while (slots_[at].key && slots_[at].key != key) at = (at + 1) & (slots_.size() - 1);
        return slots_[at];
    }
    // Room for at least `entries` at no more than half full, keeping what is there.
    void Resize(size_t entries) {
        size_t bits = 4;
        while ((size_t{1} << bits) < 2 * entries) ++bits;
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(size_t{1} << bits, Slot{});
        shift_ = 64 - static_cast<int>(bits);
        for (const Slot& slot : old)
            if (slot.key) SlotOf(slot.key) = slot;
    }

    std::vector<Slot> slots_;
    size_t used_ = 0;
    int shift_ = 60;
};

struct Frame {
    const void* key;
    const std::vector<Value>* children;
    size_t next;
    size_t height;
};

}  // namespace

std::string CheckGraph(const std::vector<Value>& roots, size_t maxDepth) {
    const std::string tooDeep = "the object graph is nested deeper than " + std::to_string(maxDepth) + " levels";
    MarkTable marks(roots.size());
    std::vector<Frame> stack;
    for (const Value& root : roots) {
        const void* rootKey = NodeKey(root);
        if (!rootKey || marks.Find(rootKey)) continue;
        if (maxDepth == 0) return tooDeep;
        marks.Add(rootKey);
        stack.push_back({rootKey, &Children(root), 0, 1});
        while (!stack.empty()) {
            Frame& top = stack.back();
            if (top.next == top.children->size()) {
                const size_t height = top.height;
                *marks.Find(top.key) = {true, height};
                stack.pop_back();
                if (!stack.empty()) stack.back().height = std::max(stack.back().height, height + 1);
                continue;
            }
            const Value& child = (*top.children)[top.next++];
            const void* childKey = NodeKey(child);
            if (!childKey) continue;
            if (const Mark* found = marks.Find(childKey)) {
                if (!found->done) return "the object graph has a reference cycle through " + Describe(child);
                if (stack.size() + found->height > maxDepth) return tooDeep;
                top.height = std::max(top.height, found->height + 1);
                continue;
            }
            if (stack.size() >= maxDepth) return tooDeep;
            marks.Add(childKey);
            stack.push_back({childKey, &Children(child), 0, 1});
        }
    }
    return {};
}

}  // namespace engine::nrbf
