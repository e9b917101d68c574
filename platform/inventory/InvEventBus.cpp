/*
 * Holds the listeners in one process-wide list, in the order they were added, and finds them by
 * comparing scope address and event name. Raising works on a copy of the matching entries, while
 * removal clears a flag those copies share, so a running raise still learns who has left.
 */
#include "platform/inventory/InvEventBus.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Log.h"

namespace engine {

namespace {

struct Listener {
    InvEventBus::Handle handle;
    const void* scope;
    std::string name;
    std::type_index signature;
    // Owns the callable with its type erased; signature records which type the pointer may be cast
    // back to.
    std::shared_ptr<void> stored;
    std::shared_ptr<bool> live;
};

struct BusState {
    std::vector<Listener> listeners;
    InvEventBus::Handle last = 0;
};

BusState& Bus() {
    static BusState state;
    return state;
}

// Marks before erasing, because a snapshot held by a running Dispatch sees the flag but not the
// erasure.
template <class Pred>
void RemoveWhere(Pred&& pred) {
    auto& listeners = Bus().listeners;
    for (auto& l : listeners)
        if (pred(l)) *l.live = false;
    std::erase_if(listeners, [](const Listener& l) { return !*l.live; });
}

}  // namespace

InvEventBus::Handle InvEventBus::Add(const void* scope, std::string_view eventName, std::type_index signature,
                                     std::shared_ptr<void> stored) {
    BusState& bus = Bus();
    // Counting up before use makes the first handle 1, so 0 is free to mean no listener.
    const Handle handle = ++bus.last;
    bus.listeners.push_back(
        {handle, scope, std::string(eventName), signature, std::move(stored), std::make_shared<bool>(true)});
    return handle;
}

bool InvEventBus::Unlisten(Handle handle) {
    bool found = false;
    // The assignment runs only for the matching handle, since && stops early for the others.
    RemoveWhere([&](const Listener& l) { return l.handle == handle && (found = true); });
    return found;
}

void InvEventBus::Unlisten(const void* scope, std::string_view eventName) {
    RemoveWhere([&](const Listener& l) { return l.scope == scope && l.name == eventName; });
}

void InvEventBus::UnlistenAll(const void* scope) {
    RemoveWhere([&](const Listener& l) { return l.scope == scope; });
}

void InvEventBus::Clear() {
    RemoveWhere([](const Listener&) { return true; });
}

size_t InvEventBus::ListenerCount(const void* scope, std::string_view eventName) {
    const auto& listeners = Bus().listeners;
    return static_cast<size_t>(std::count_if(listeners.begin(), listeners.end(), [&](const Listener& l) {
        return l.scope == scope && l.name == eventName;
    }));
}

void InvEventBus::Dispatch(const void* scope, std::string_view eventName, std::type_index signature,
                           const std::function<void(void*)>& call) {
    // A snapshot, so listeners may listen and unlisten while they run.
    std::vector<Listener> targets;
    // Each copy shares ownership of the callable, so a listener that unlistens itself is not
    // destroyed while it runs.
    for (const auto& l : Bus().listeners)
        if (l.scope == scope && l.name == eventName) targets.push_back(l);
    for (const auto& l : targets) {
        // A listener removed earlier in this raise is skipped; one added during it is not in the
        // snapshot and waits for the next raise.
        if (!*l.live) continue;
        if (l.signature != signature) {
            Log::Error("InvEventBus: '" + std::string(eventName) +
                       "' raised with other argument types than a listener expects");
            continue;
        }
        // Reached only with equal signatures, because the call casts the stored pointer back
        // without a check of its own.
        call(l.stored.get());
    }
}

}  // namespace engine
