/*
 * Describes the saved record of a gate, a single flag, and the saver that fills it from the door
 * component and applies it back.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "world/buildables/savers/BuildableInfoSaver.h"

class DoorBuildableItem;

struct DoorInfoSaverSaveData {
    static constexpr std::string_view TypeName = "DoorInfoSaver+SaveData";
    bool isOpened = false;
    template <class V>
    void Visit(V& v) {
        v("isOpened", isOpened);
    }
};

// A fence gate's open/closed state.
class DoorInfoSaver : public BuildableInfoSaverOf<DoorInfoSaverSaveData> {
public:
    using SaveData = DoorInfoSaverSaveData;

    // Taken in Awake and may stay empty, so saving and loading reach the gate through Door()
    // instead.
    engine::Ref<DoorBuildableItem> doorBuildableItem;

    void Awake() override;
    SaveData GetSaveData() const override;
    // Through the gate's setter, which also frees or blocks its cells.
    void LoadData(const SaveData& deserializedData) override;
    // Neither state stands in the way of removal, so the message below stays empty.
    bool CanBeChopped() const override { return true; }
    std::string CantBeUsedByToolMessage() const override { return {}; }

protected:
    std::string SaverName() const override { return "DoorInfoSaver"; }

private:
    DoorBuildableItem* Door() const;
};
