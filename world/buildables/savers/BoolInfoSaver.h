/*
 * Cuts a sub-saver down to one flag: subclasses supply and receive a bool, and the base template
 * turns the record into text and back.
 */
#pragma once

#include <string>
#include <string_view>

#include "world/buildables/savers/BuildableInfoSaver.h"

struct BoolInfoSaverSaveData {
    static constexpr std::string_view TypeName = "BoolInfoSaver+SaveData";
    bool boolValue = false;
    template <class V>
    void Visit(V& v) {
        // Hands over the field itself with its name, so a visitor can read or fill it.
        v("boolValue", boolValue);
    }
};

// A sub-saver whose whole state is one flag.
class BoolInfoSaver : public BuildableInfoSaverOf<BoolInfoSaverSaveData> {
public:
    using SaveData = BoolInfoSaverSaveData;

    SaveData GetSaveData() const override;
    void LoadData(const SaveData& deserializedData) override;
    // By default the flag does not stand in the way of removal, so there is no refusal text
    // either.
    bool CanBeChopped() const override { return true; }
    std::string CantBeUsedByToolMessage() const override { return {}; }

    virtual void OnDataFailedToLoad() = 0;
    virtual bool GetBoolValue() const = 0;
    virtual void OnDataLoaded(bool boolValue) = 0;
};
