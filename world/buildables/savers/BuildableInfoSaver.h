#pragma once

#include <string>

#include "core/save/GeneratedUniqueID.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvSerializationRecord.h"

// The sub-saver of a placed object whose state goes beyond its type, cell and rotation.
// Its text rides in the object's record; it never registers with the save registry.
class BuildableInfoSaver : public engine::Component, public GeneratedUniqueID {
public:
    void Awake() override;

    virtual std::string GetSaveString() const = 0;
    // A text that holds no record of this saver's kind is logged (unless empty) and restores nothing.
    virtual void LoadFromString(const std::string& serializedArrayOfIDs) = 0;
    virtual bool CanBeChopped() const = 0;
    virtual std::string CantBeUsedByToolMessage() const = 0;

protected:
    // False, logged for a non-empty text, when the text holds no record of type R.
    template <class R>
    bool ReadRecord(const std::string& text, R& record) const {
        if (text.empty()) return false;
        const auto read = engine::inv::UnwrapFromJson(text, record);
        if (!read) {
            LogUnreadable(read.error);
            return false;
        }
        return true;
    }
    void LogUnreadable(const std::string& error) const;
    virtual std::string SaverName() const { return "BuildableInfoSaver"; }
};

// A sub-saver whose state is one value record: the text is that record packed into the
// inventory framework's serialization record.
template <class Record>
class BuildableInfoSaverOf : public BuildableInfoSaver {
public:
    using SaveRecord = Record;

    std::string GetSaveString() const override { return engine::inv::WrapToJson(GetSaveData()); }
    void LoadFromString(const std::string& serializedArrayOfIDs) override {
        Record record{};
        if (ReadRecord(serializedArrayOfIDs, record)) LoadData(record);
    }

    virtual Record GetSaveData() const = 0;
    virtual void LoadData(const Record& deserializedData) = 0;
};
