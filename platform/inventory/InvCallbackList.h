#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Callbacks invoked in the order they were added. Adding or removing during an invoke is safe:
// a removed callback is not called again, one added is called from the next invoke on.
template <class... Args>
class InvCallbackList {
public:
    using Callback = std::function<void(Args...)>;
    using Handle = int;

    Handle Add(Callback callback) {
        const Handle handle = ++lastHandle_;
        entries_.push_back({handle, std::move(callback)});
        return handle;
    }
    bool Remove(Handle handle) {
        for (auto& entry : entries_) {
            if (entry.handle == handle && entry.callback) {
                entry.callback = nullptr;
                ++removed_;
                Compact();
                return true;
            }
        }
        return false;
    }
    void Clear() {
        for (auto& entry : entries_) entry.callback = nullptr;
        removed_ = entries_.size();
        Compact();
    }
    size_t size() const { return entries_.size() - removed_; }
    bool empty() const { return size() == 0; }

    void Invoke(Args... args) {
        ++depth_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count && i < entries_.size(); ++i) {
            if (!entries_[i].callback) continue;
            Callback copy = entries_[i].callback;  // the entry may be removed while it runs
            copy(args...);
        }
        --depth_;
        Compact();
    }

private:
    struct Entry {
        Handle handle;
        Callback callback;
    };
    void Compact() {
        if (depth_ > 0 || removed_ == 0) return;
        std::erase_if(entries_, [](const Entry& e) { return !e.callback; });
        removed_ = 0;
    }

    std::vector<Entry> entries_;
    Handle lastHandle_ = 0;
    size_t removed_ = 0;
    int depth_ = 0;
};

}  // namespace engine
