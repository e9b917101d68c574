/*
 * Copies the hit points out of the item's attribute record once, at Start; the component then
 * holds its own number.
 */
#include "world/items/OreHitPoints.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemObject.h"
#include "world/items/OreVeinInfo.h"

void OreHitPoints::Start() {
    const auto* itemObject = GetComponent<engine::InvItemObject>();
    if (!itemObject || !itemObject->GetItem()) {
        engine::Log::Error("OreHitPoints on " + gameObject().name() + " has no item to read its hit points from");
        return;
    }
    // If the attribute cannot be read, hitPoints keeps the value it already had, 0 by default.
    if (auto info = OreVeinInfo::FromAttribute(*itemObject->GetItem())) hitPoints = info->hitPoints;
}

HOLLOWMERE_REGISTER_COMPONENT(OreHitPoints)
