/*
 * Wraps the subclass's flag in a record for saving and unwraps it on loading.
 */
#include "world/buildables/savers/BoolInfoSaver.h"

BoolInfoSaver::SaveData BoolInfoSaver::GetSaveData() const {
    return SaveData{GetBoolValue()};
}

void BoolInfoSaver::LoadData(const SaveData& deserializedData) {
    OnDataLoaded(deserializedData.boolValue);
}
