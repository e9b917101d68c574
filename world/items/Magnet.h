#pragma once

#include <vector>

#include "core/utils/ITriggerListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Collider2D;
class GameObject;
class InvInventory;
class InvItemInfo;
class PointEffector2D;
}  // namespace engine

namespace BrindleMark::Utils {
class TriggerSensor;
}

// The player's pickup magnet. While the inventory has room its point effector pulls every item
// in the area; once it is full (or always, when so configured) only the items that still fit
// are pulled, by hand, so that a full inventory does not gather what it cannot take.
class Magnet : public engine::Component, public BrindleMark::Utils::ITriggerListener {
public:
    bool alwaysUseManualMagnet = false;

    void Init(engine::InvInventory& playerInventory);
    // Called by the player every physics step with its position.
    void UpdateMagnet(const engine::Vector3& position);
    bool IsFullInventory() const;
    bool CanAddToInventory(const engine::InvItemInfo& itemInfo) const;
    void ManualMagnet(const std::vector<engine::Ref<engine::GameObject>>& objects);
    void ClearGameobjectsInSensor() { gameObjectsInSensor_.clear(); }
    const std::vector<engine::Ref<engine::GameObject>>& gameObjectsInSensor() const { return gameObjectsInSensor_; }
    engine::PointEffector2D* effector() const { return effector_.get(); }

    void OnSensorTriggerEnter2D(BrindleMark::Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;
    void OnSensorTriggerExit2D(BrindleMark::Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;

    // "mangnetArea", "effector", "triggerSensor": paths (default: the components on this
    // object); "alwaysUseManualMagnet".
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Collider2D> mangnetArea_;
    engine::Ref<engine::PointEffector2D> effector_;
    engine::Ref<BrindleMark::Utils::TriggerSensor> triggerSensor_;
    engine::Ref<engine::InvInventory> inventory_;
    std::vector<engine::Ref<engine::GameObject>> gameObjectsInSensor_;
    bool subscribed_ = false;
};
