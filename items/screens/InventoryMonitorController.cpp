/*
 * Switches an inventory monitor off when a save starts loading and on again when it has finished.
 * OnEnable subscribes to both load events and OnDisable drops them, so the switching happens only
 * while the component is enabled. Each use checks the monitor reference first, so a missing
 * monitor turns these calls into no-ops.
 */
#include "items/screens/InventoryMonitorController.h"

#include "core/events/EventHandler.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvInventoryMonitor.h"

void InventoryMonitorController::Configure(const engine::ConfigNode& fields) {
    fields.Reference("inventoryMonitor", inventoryMonitor);
}

void InventoryMonitorController::Awake() {
    // A configured monitor wins; the one on this object is only the fallback.
    if (!inventoryMonitor) inventoryMonitor = GetComponent<engine::InvInventoryMonitor>();
}

void InventoryMonitorController::OnEnable() {
    if (engine::InvInventoryMonitor* monitor = inventoryMonitor.get()) monitor->StartListening();
    subscriptions_.Add(EventHandler::LoadingDataStarted, this, &InventoryMonitorController::LoadingStarted);
    subscriptions_.Add(EventHandler::LoadingDataFinished, this, &InventoryMonitorController::LoadingFinished);
}

void InventoryMonitorController::Start() {
    if (engine::InvInventoryMonitor* monitor = inventoryMonitor.get()) monitor->StartListening();
}

void InventoryMonitorController::OnDisable() {
    // Only the load events are dropped here; no StopListening goes with it.
    subscriptions_.Clear();
}

void InventoryMonitorController::LoadingStarted() {
    if (engine::InvInventoryMonitor* monitor = inventoryMonitor.get()) monitor->StopListening();
}

void InventoryMonitorController::LoadingFinished() {
    if (engine::InvInventoryMonitor* monitor = inventoryMonitor.get()) monitor->StartListening();
}

HOLLOWMERE_REGISTER_COMPONENT(InventoryMonitorController)
