#pragma once

#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Object.h"

// One event of the hub: an immutable subscriber list replaced whole on every change, so a
// raise runs over the list as it stood when it began. A subscriber that is an engine object
// and was destroyed without unsubscribing is skipped, with one logged error.
template <class... Args>
class Event {
public:
    template <class C>
    void Subscribe(C* object, void (C::*method)(Args...)) {
        Change([&](List& list) { list.push_back(MakeEntry(object, method)); });
    }
    void Subscribe(void (*function)(Args...)) {
        Change([&](List& list) { list.push_back(MakeEntry(function)); });
    }
    template <class C>
    void Unsubscribe(C* object, void (C::*method)(Args...)) {
        const Entry key = MakeEntry(object, method);
        Change([&](List& list) { RemoveLast(list, key); });
    }
    void Unsubscribe(void (*function)(Args...)) {
        const Entry key = MakeEntry(function);
        Change([&](List& list) { RemoveLast(list, key); });
    }

    // A failing handler ends the raise; the failure reaches the caller.
    void Raise(Args... args) const {
        const std::shared_ptr<const List> list = list_.load();
        if (!list) return;
        for (const Entry& e : *list) {
            if (e.alive && !*e.alive) {
                ReportDestroyed(e);
                continue;
            }
            e.call(args...);
        }
    }

    size_t SubscriberCount() const {
        const auto list = list_.load();
        return list ? list->size() : 0;
    }

private:
    struct Entry {
        const void* object = nullptr;
        const std::type_info* methodType = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        std::function<void(Args...)> call;
        // Set for engine objects only.
        std::shared_ptr<const bool> alive;
        std::shared_ptr<std::atomic<bool>> reported;
        int instanceId = 0;

        bool SameTarget(const Entry& o) const {
            return object == o.object && *methodType == *o.methodType && method == o.method;
        }
    };
    using List = std::vector<Entry>;

    template <class M>
    static void Store(Entry& e, M m) {
        static_assert(sizeof(M) <= sizeof(e.method));
        e.methodType = &typeid(M);
        std::memcpy(e.method.data(), &m, sizeof(M));
    }
    template <class C>
    static Entry MakeEntry(C* object, void (C::*method)(Args...)) {
        Entry e;
        e.object = object;
        Store(e, method);
        e.call = [object, method](Args... args) { (object->*method)(args...); };
        if constexpr (std::is_base_of_v<engine::Object, C>) {
            if (object) {
                e.alive = object->LivenessToken();
                e.reported = std::make_shared<std::atomic<bool>>(false);
                e.instanceId = object->GetInstanceID();
            }
        }
        return e;
    }
    static Entry MakeEntry(void (*function)(Args...)) {
        Entry e;
        Store(e, function);
        e.call = function;
        return e;
    }
    static void ReportDestroyed(const Entry& e) {
        if (e.reported->exchange(true)) return;
        engine::Log::Error("An event subscriber (object " + std::to_string(e.instanceId) +
                           ") was destroyed without unsubscribing; it is no longer called");
    }
    static void RemoveLast(List& list, const Entry& key) {
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (it->SameTarget(key)) {
                list.erase(std::next(it).base());
                return;
            }
    }
    template <class F>
    void Change(F&& edit) {
        std::shared_ptr<const List> current = list_.load();
        for (;;) {
            auto next = std::make_shared<List>(current ? *current : List{});
            edit(*next);
            if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> list_;
};
