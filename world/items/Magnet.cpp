/*
 * Pulls items towards the player in one of two ways. The trigger sensor reports objects that enter
 * and leave, which keeps gameObjectsInSensor_ current; UpdateMagnet then either leaves the pull to
 * the point effector or switches that off and lets ManualMagnet apply a force to each listed item
 * that fits. Init must supply the inventory first: without one the magnet never counts as full and
 * the manual pull accepts no item.
 */
#include "world/items/Magnet.h"

#include <algorithm>
#include <string>

#include "core/events/EventHandler.h"
#include "core/utils/TriggerSensor.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PointEffector2D.h"
#include "platform/physics/Rigidbody2D.h"

void Magnet::Configure(const engine::ConfigNode& fields) {
    fields.Reference("mangnetArea", mangnetArea_);
    fields.Reference("effector", effector_);
    fields.Reference("triggerSensor", triggerSensor_);
    alwaysUseManualMagnet = fields.Bool("alwaysUseManualMagnet");
}

void Magnet::Awake() {
    if (!mangnetArea_) mangnetArea_ = GetComponent<engine::Collider2D>();
    if (!effector_) effector_ = GetComponent<engine::PointEffector2D>();
    if (!triggerSensor_) triggerSensor_ = GetComponent<BrindleMark::Utils::TriggerSensor>();
    gameObjectsInSensor_.clear();
    // Emptying the list before a scene unloads keeps objects of the old scene from being carried
    // over into the next one.
    EventHandler::BeforeSceneUnloadEvent.Subscribe(this, &Magnet::ClearGameobjectsInSensor);
    subscribed_ = true;
}

void Magnet::OnDestroy() {
    if (!subscribed_) return;
    EventHandler::BeforeSceneUnloadEvent.Unsubscribe(this, &Magnet::ClearGameobjectsInSensor);
    subscribed_ = false;
}

void Magnet::Init(engine::InvInventory& playerInventory) {
    inventory_ = &playerInventory;
    // The player binds the magnet while waking, possibly before the magnet's own object woke.
    if (!triggerSensor_) triggerSensor_ = GetComponent<BrindleMark::Utils::TriggerSensor>();
    if (triggerSensor_)
        triggerSensor_->Init(this, "Untagged");
    else
        engine::Log::Error("Magnet on " + gameObject().name() + " has no TriggerSensor; it sees no items");
}

void Magnet::UpdateMagnet(const engine::Vector3& position) {
    transform().SetPosition(position);
    if (alwaysUseManualMagnet || IsFullInventory()) {
        // The effector does not ask what fits in the inventory, so it must be off here; left on,
        // it would also pull the items that ManualMagnet skips.
        if (effector_) effector_->SetEnabled(false);
        ManualMagnet(gameObjectsInSensor_);
    } else {
        if (effector_) effector_->SetEnabled(true);
        transform().SetPosition(position);
    }
}

bool Magnet::IsFullInventory() const {
    if (!inventory_) return false;
    // Without a group limit an inventory never fills up by stack count.
    const engine::InvGroupItemRestriction* limit = inventory_->FirstGroupRestriction();
    if (!limit) return false;
    // This compares the number of item infos, not the amounts in them: with a limit of 20, 19
    // entries still leave room and 20 count as full.
    return static_cast<int64_t>(inventory_->ItemInfoCount()) >= limit->FullSizeLimit();
}

bool Magnet::CanAddToInventory(const engine::InvItemInfo& itemInfo) const {
    if (!inventory_ || itemInfo.IsNone()) return false;
    const engine::InvItemInfo fits = inventory_->AddCondition(itemInfo);
    // A partial fit counts as none: if 5 are offered and the answer holds 3, the item is not
    // pulled.
    return fits.Item() == itemInfo.Item() && fits.Amount() == itemInfo.Amount();
}

void Magnet::ManualMagnet(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    if (!effector_) return;
    const engine::Vector2 offset = mangnetArea_ ? mangnetArea_->offset() : engine::Vector2{};
    // The pull aims at the middle of the area, not at the object's origin: position (2, 3) with
    // offset (0, 1) gives (2, 4).
    const engine::Vector3 centre = transform().position() + engine::Vector3(offset.x, offset.y, 0);
    // The strength still comes from the effector while it is disabled, so both ways share one
    // setting; without an effector there is no manual pull.
    const float magnitude = effector_->forceMagnitude();
    // Copied: nothing here changes the list, but a callback of a force might.
    const auto snapshot = objects;
    for (const auto& entry : snapshot) {
        engine::GameObject* object = entry.get();
        // An entry whose object has been destroyed reads as null and is skipped.
        if (!object) continue;
        const auto* itemObject = object->GetComponent<engine::InvItemObject>();
        if (!itemObject || !CanAddToInventory(itemObject->ItemInfo())) continue;
        auto* body = object->GetComponent<engine::Rigidbody2D>();
        if (!body) continue;
        const engine::Vector3 away = object->transform().position() - centre;
        const float length = away.magnitude();
        // An item lying on the centre gets a zero direction instead of a division by zero, and so
        // no force.
        const engine::Vector3 direction = length > 0.00001f ? away / length : engine::Vector3{};
        // The direction points away from the centre, so a negative magnitude is what attracts. An
        // item 3 units to the right with magnitude -10 gets the force (-10, 0), and the distance
        // does not change its size.
        body->AddForce({direction.x * magnitude, direction.y * magnitude});
    }
}

void Magnet::OnSensorTriggerEnter2D(BrindleMark::Utils::TriggerSensor&, engine::Collider2D& collider) {
    engine::GameObject* object = &collider.gameObject();
    // An object is listed once even if several of its colliders enter, or it would get the force
    // several times per update.
    if (std::find(gameObjectsInSensor_.begin(), gameObjectsInSensor_.end(), object) == gameObjectsInSensor_.end())
        gameObjectsInSensor_.emplace_back(object);
}

void Magnet::OnSensorTriggerExit2D(BrindleMark::Utils::TriggerSensor&, engine::Collider2D& collider) {
    engine::GameObject* object = &collider.gameObject();
    auto it = std::find(gameObjectsInSensor_.begin(), gameObjectsInSensor_.end(), object);
    // The list may have been cleared since the object entered, so finding nothing is fine.
    if (it != gameObjectsInSensor_.end()) gameObjectsInSensor_.erase(it);
}

HOLLOWMERE_REGISTER_COMPONENT(Magnet)
