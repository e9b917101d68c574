/*
 * Keeps the greatest length caught for each kind of fish. In memory recordTable pairs a
 * definition's address with a length; saving turns the addresses into item ids and loading
 * resolves the ids through the registry again. A load replaces the whole table, while SetNewRecord
 * only ever raises a length or adds a kind.
 */
#include "player/fishing/FishingRecordsSaver.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/inventory/InvSerializationRecord.h"

// Kinds are matched by address, not by id, so callers must pass the same definition object that
// was stored. The returned pointer goes into the vector and must not be kept across an addition.
const FishingRecordsSaver::Entry* FishingRecordsSaver::Find(const engine::InvItemDefinition& definition) const {
    const auto found = std::find_if(recordTable.begin(), recordTable.end(),
                                    [&definition](const Entry& e) { return e.first == &definition; });
    return found == recordTable.end() ? nullptr : &*found;
}

std::vector<FishingRecordsSaver::Record> FishingRecordsSaver::GetFishLengthRecords() const {
    std::vector<Record> records;
    records.reserve(recordTable.size());
    for (const auto& [definition, length] : recordTable) records.emplace_back(definition->ID(), length);
    return records;
}

void FishingRecordsSaver::SetFishLengthRecords(const std::vector<Record>& records) {
    recordTable.clear();
    for (const auto& [id, length] : records) {
        const engine::InvItemDefinition* definition = engine::InvRegistry::GetItemDefinition(id);
        // An id the registry does not know is dropped here, and so it is also absent from the next
        // save.
        if (!definition) continue;
        // For a repeated id the last length wins even if it is shorter: 40 followed by 35 leaves
        // 35.
        if (Entry* entry = const_cast<Entry*>(Find(*definition)))
            entry->second = length;
        else
            recordTable.emplace_back(definition, length);
    }
}

bool FishingRecordsSaver::HasEntryInRecordTable(const engine::InvItemDefinition& definition) const {
    return Find(definition) != nullptr;
}

std::optional<float> FishingRecordsSaver::RecordOf(const engine::InvItemDefinition& definition) const {
    const Entry* entry = Find(definition);
    if (!entry) return std::nullopt;
    return entry->second;
}

// A kind without an entry is a record at any length. An equal length is not one: with 40 stored,
// 40 gives false and 40.5 gives true.
bool FishingRecordsSaver::IsRecord(const engine::InvItemDefinition& definition, float length) const {
    const Entry* entry = Find(definition);
    return !entry || entry->second < length;
}

void FishingRecordsSaver::SetNewRecord(const engine::InvItemDefinition& definition, float length) {
    Entry* entry = const_cast<Entry*>(Find(definition));
    if (!entry) {
        // A new kind starts at zero and is then raised below, so its first length is stored unless
        // it is negative. With 40 stored, 42 replaces it and 38 changes nothing.
        recordTable.emplace_back(&definition, 0.0f);
        entry = &recordTable.back();
    }
    if (length >= entry->second) entry->second = length;
}

std::optional<engine::InvSerializationRecord> FishingRecordsSaver::GetSaveData() {
    SaveData data;
    // The saved field is called weight but carries the length, and LoadData reads it back as such.
    for (const auto& [id, length] : GetFishLengthRecords()) data.fishIdAndWeight.push_back({id, length});
    return engine::inv::Wrap(data);
}

void FishingRecordsSaver::LoadData(const engine::InvSerializationRecord& payload) {
    // The payload is read into a local first, so a failed read cannot leave the table half filled.
    // A readable payload without entries does empty it.
    SaveData data;
    if (const auto read = engine::inv::Unwrap(payload, data); !read) {
        engine::Log::Error("Loading " + ISaveableName() + ": the fishing records are not readable (" + read.error +
                           "); the records stay as they were");
        return;
    }
    std::vector<Record> records;
    records.reserve(data.fishIdAndWeight.size());
    for (const FishIdAndWeight& pair : data.fishIdAndWeight) records.emplace_back(pair.id, pair.weight);
    SetFishLengthRecords(records);
}

HOLLOWMERE_REGISTER_COMPONENT(FishingRecordsSaver)
