/*
 * Copies the open state between a DoorBuildableItem on the same scene object and the save record.
 */
#include "world/buildables/savers/DoorInfoSaver.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "world/buildables/kinds/DoorBuildableItem.h"

void DoorInfoSaver::Awake() {
    BuildableInfoSaver::Awake();
    doorBuildableItem = GetComponent<DoorBuildableItem>();
}

DoorBuildableItem* DoorInfoSaver::Door() const {
    // Falls back to a search for a door added after Awake, without storing what it finds.
    return doorBuildableItem ? doorBuildableItem.get() : GetComponent<DoorBuildableItem>();
}

DoorInfoSaver::SaveData DoorInfoSaver::GetSaveData() const {
    const DoorBuildableItem* door = Door();
    // No door counts as closed.
    return SaveData{door && door->IsOpened()};
}

void DoorInfoSaver::LoadData(const SaveData& deserializedData) {
    if (DoorBuildableItem* door = Door()) door->SetIsOpened(deserializedData.isOpened);
}

HOLLOWMERE_REGISTER_COMPONENT(DoorInfoSaver)
