/*
 * Copies the player's health, energy and skill list into a save record and back. Saving and
 * loading reach the stats through the same lazy lookup and use the same scene and data keys. A
 * load takes over the save object found under the unique ID, then restores the stats through their
 * own setters, so limits are applied and the change events are raised.
 */
#include "player/stats/CharacterStatsSaver.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "player/stats/CharacterStats.h"

using BrindleMark::Stats::CharacterStats;

void CharacterStatsSaver::Configure(const engine::ConfigNode& fields) {
    fields.Reference("characterStats", characterStats);
}

std::string CharacterStatsSaver::ISaveableName() const {
    return gameObject().name();
}

void CharacterStatsSaver::OnNoUniqueID() {
    engine::Log::Error("CharacterStatsSaver on " + gameObject().name() +
                       " has no unique ID; the player's stats cannot be saved apart");
}

// A configured reference wins; otherwise the player's stats are looked up and kept, and the lookup
// is repeated on later calls while none is found.
CharacterStats* CharacterStatsSaver::Stats() {
    if (!characterStats) characterStats = CharacterStats::OfPlayer();
    return characterStats.get();
}

std::shared_ptr<GameObjectSave> CharacterStatsSaver::ISaveableSave() {
    CharacterStats* stats = Stats();
    if (!stats) {
        engine::Log::Error("CharacterStatsSaver: no player stats to save; the last record is kept");
        return gameObjectSave;
    }
    const SaveStats record{stats->CurrentHealth(), stats->CurrentEnergy(), stats->GetAllSkillInfo()};
    WriteSceneRecord(std::string(PersistentSceneKey), SAVE_DATA_KEY(), record);
    return gameObjectSave;
}

void CharacterStatsSaver::ISaveableLoad(const GameSave& gameSave) {
    const auto* found = gameSave.gameObjectData.Find(iSaveableUniqueID);
    if (!found || !*found) return;
    // Taken over before the stats are looked up, so that a save made without stats still hands
    // back the loaded record.
    gameObjectSave = *found;
    CharacterStats* stats = Stats();
    if (!stats) {
        engine::Log::Error("CharacterStatsSaver: no player stats to load into");
        return;
    }
    // Fields the payload lacks keep the stats' values.
    SaveStats record{stats->CurrentHealth(), stats->CurrentEnergy(), stats->GetAllSkillInfo()};
    if (!ReadSceneRecord(std::string(PersistentSceneKey), SAVE_DATA_KEY(), record, [&](const std::string& error) {
            return "Loading " + ISaveableName() + ": the stats record is not readable (" + error +
                   "); the stats stay as they are";
        }))
        return;
    // Skills first: the energy cap counts the restored EnergyReserve level.
    stats->SetAllSkillInfo(record.skills);
    stats->SetCurrentHealth(record.health);
    // With EnergyReserve restored to level 2 the cap is the base + 30, so a saved base + 20
    // survives; at level 0 it would be cut to the base.
    stats->SetCurrentEnergy(record.energy);
}

HOLLOWMERE_REGISTER_COMPONENT(CharacterStatsSaver)
