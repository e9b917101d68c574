#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/events/Event.h"
#include "platform/inventory/InvEventBus.h"

// The subscriptions one component made, on the hub's events and on the inventory framework's
// bus, so that one Clear undoes all of them (in OnDisable): none is left to call a disabled or
// destroyed listener, and none is made twice by a second OnEnable.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    template <class C, class Owner, class... Args>
    void Add(Event<Args...>& event, Owner* object, void (C::*method)(Args...)) {
        C* target = object;
        event.Subscribe(target, method);
        undo_.push_back([&event, target, method] { event.Unsubscribe(target, method); });
    }

    // Argument types are given explicitly, as for InvEventBus::Listen.
    template <class... Args>
    void Listen(const void* scope, std::string_view eventName,
                std::type_identity_t<std::function<void(Args...)>> action) {
        const engine::InvEventBus::Handle handle =
            engine::InvEventBus::Listen<Args...>(scope, eventName, std::move(action));
        undo_.push_back([handle] { engine::InvEventBus::Unlisten(handle); });
    }

    // Undoes every subscription, the latest first.
    void Clear() {
        std::vector<std::function<void()>> undo;
        undo.swap(undo_);
        for (auto it = undo.rbegin(); it != undo.rend(); ++it) (*it)();
    }

    bool Empty() const { return undo_.empty(); }
    size_t Count() const { return undo_.size(); }

private:
    std::vector<std::function<void()>> undo_;
};
