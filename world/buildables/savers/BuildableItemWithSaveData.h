#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "world/buildables/BuildableItemBase.h"

class BuildableInfoSaver;

// A placed object that keeps its own state through the sub-saver on its scene object.
class BuildableItemWithSaveData : public BuildableItemBase {
public:
    // The sub-saver of the same scene object, taken when created; none when absent.
    engine::Ref<BuildableInfoSaver> saver;

    void Awake() override;
    void LoadData(const std::string& data) override;
    std::string GetDataToSaveString() const override;
    bool CanBeChopped() const override;
    std::string CantBeUsedByToolMessage() const override;
    // True when a sub-saver is present and says no to removal; kinds with their own removal
    // rule still honour it.
    bool SaverRefusesRemoval() const;
};
