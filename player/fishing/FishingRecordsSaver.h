#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/save/PersistentSceneBasicSaver.h"
#include "core/save/SavePriorities.h"

namespace engine {
class InvItemDefinition;
}

// One kind's record in the save: the item definition's ID and the longest length, cm.
struct FishIdAndWeight {
    static constexpr std::string_view TypeName = "FishingRecordsSaver+FishIdAndWeight";
    uint32_t id = 0;
    float weight = 0;
    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("weight", weight);
    }
};

struct FishingRecordsSaverSaveData {
    static constexpr std::string_view TypeName = "FishingRecordsSaver+SaveData";
    std::vector<FishIdAndWeight> fishIdAndWeight;
    template <class V>
    void Visit(V& v) {
        v("fishIdAndWeight", fishIdAndWeight);
    }
};

// The longest fish caught of every kind, kept in the save file as one global record.
class FishingRecordsSaver : public PersistentSceneBasicSaver {
public:
    static constexpr std::string_view SAVE_DATA_KEY_PREFIX = "FishRecords";
    using SaveData = FishingRecordsSaverSaveData;
    using Record = std::pair<uint32_t, float>;

    std::string SAVE_DATA_KEY() const { return std::string(SAVE_DATA_KEY_PREFIX) + iSaveableUniqueID; }
    int SavePriority() const override { return SavePriorities::Save::RECIPES_AND_FISHING_RECORDS; }
    int LoadPriority() const override { return SavePriorities::Load::RECIPES_AND_FISHING_RECORDS; }

    // One (ID, length) per kind, in the order the kinds were first caught.
    std::vector<Record> GetFishLengthRecords() const;
    // Replaces the table; an ID the item database does not have is dropped.
    void SetFishLengthRecords(const std::vector<Record>& records);

    bool HasEntryInRecordTable(const engine::InvItemDefinition& definition) const;
    // No record yet, or the record is shorter than the length (an equal length is no record).
    bool IsRecord(const engine::InvItemDefinition& definition, float length) const;
    // Stores the length when it is at least the stored one; a new kind starts at 0.
    void SetNewRecord(const engine::InvItemDefinition& definition, float length);
    // The kind's record; none when it has none.
    std::optional<float> RecordOf(const engine::InvItemDefinition& definition) const;

protected:
    std::string GetSaveKey() const override { return SAVE_DATA_KEY(); }
    std::optional<engine::InvSerializationRecord> GetSaveData() override;
    void LoadData(const engine::InvSerializationRecord& payload) override;

private:
    using Entry = std::pair<const engine::InvItemDefinition*, float>;
    const Entry* Find(const engine::InvItemDefinition& definition) const;

    // In insertion order, so a save lists the kinds as they were first caught.
    std::vector<Entry> recordTable;
};
