#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "world/buildables/BuildableItemBase.h"

class LockedChestInventorySaver;

// A chest authored into its scene that opens with a key. It can never be demolished; its lock
// and contents belong to its saver and the inventory framework.
class LockedChestBuildableItem : public BuildableItemBase {
public:
    // The LockedChestInventorySaver of the same object, taken when created; none when absent.
    engine::Ref<LockedChestInventorySaver> saver;

    LockedChestBuildableItem();

    bool CanBeChopped() const override { return false; }
    std::string CantBeUsedByToolMessage() const override;
    void Chop(int damage, const MovementInfo& movementInfo, IHitter* hitter) override;
    void LoadData(const std::string& data) override;
    std::string GetDataToSaveString() const override;

    // The manager sets the authored flag from its caller after creation; the chest is always
    // its scene's own, so it marks itself again.
    void OnBuildableItemManagerFinishedInitialization() override;

    void Awake() override;
};
