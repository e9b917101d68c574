#pragma once

#include "core/events/Subscriptions.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class InvInventoryMonitor;
}

// Keeps the pick-up notices quiet while a save loads (loading refills the inventory) and on
// otherwise. Field: "inventoryMonitor" (path; default the monitor on this object).
class InventoryMonitorController : public engine::Component {
public:
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    // The monitor starts listening; a disable leaves it as it is.
    void OnEnable() override;
    // Starts it again should its reference have been set only after the enable.
    void Start() override;
    void OnDisable() override;

    engine::Ref<engine::InvInventoryMonitor> inventoryMonitor;

private:
    void LoadingStarted();
    void LoadingFinished();

    Subscriptions subscriptions_;
};
