#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "world/buildables/savers/BuildableInfoSaver.h"

class CraftingTransformerBuildableInteractable;

struct DelayedCraftingSaverSaveData {
    static constexpr std::string_view TypeName = "DelayedCraftingSaver+SaveData";
    std::string saveString;
    template <class V>
    void Visit(V& v) {
        v("saveString", saveString);
    }
};

// A timed crafting machine's work as six lines: fuel expiry, state number, has-item flag,
// recipe name, "amount|item name", crafted time ("NULL" where there is nothing).
// Content fields: "crafting" (path of the machine's CraftingTransformerBuildableInteractable).
class DelayedCraftingSaver : public BuildableInfoSaverOf<DelayedCraftingSaverSaveData> {
public:
    using SaveData = DelayedCraftingSaverSaveData;

    engine::Ref<CraftingTransformerBuildableInteractable> crafting;

    SaveData GetSaveData() const override;
    // Text that does not parse leaves the machine as it is, logged.
    void LoadData(const SaveData& deserializedData) override;
    bool CanBeChopped() const override;
    std::string CantBeUsedByToolMessage() const override;

    // The six lines of a machine's state.
    static std::string WriteLines(const CraftingTransformerBuildableInteractable& machine);

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

protected:
    std::string SaverName() const override { return "DelayedCraftingSaver"; }
};
