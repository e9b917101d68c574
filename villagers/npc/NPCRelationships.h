#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

class NPC_Data;

namespace BrindleMark::NPC {

// What the player has built up with one villager: a value from 0 to 100 and the info keys
// dialogues gave it, "Acquainted" among them once the player met it.
// Content: {"type": "NPCRelationships", "npcData": "Oya"} (a name under "Data/Villagers/")
class NPCRelationships : public engine::Component {
public:
    static constexpr std::string_view KEY_ACQUAINTED = "Acquainted";
    static constexpr int32_t MAX_RELATIONSHIP_VALUE = 100;
    static constexpr int32_t MIN_RELATIONSHIP_VALUE = 0;

    // The saved form of the relationship state.
    struct Data {
        static constexpr std::string_view TypeName = "NPCRelationships+Data";
        std::vector<std::string> npcInfoKeys;
        int32_t relationships = 0;
        template <class V>
        void Visit(V& v) {
            v("npcInfoKeys", npcInfoKeys);
            v("relationships", relationships);
        }
    };

    std::shared_ptr<NPC_Data> npcData;

    void Configure(const engine::ConfigNode& fields) override;

    int32_t Relationships() const { return relationships; }
    // Clamped to 0..100; no message, no event.
    void SetRelationships(int32_t value);
    bool Acquainted() const { return HasKey(KEY_ACQUAINTED); }
    // Raises OnNPCAcquainted only when the key was newly added.
    void SetAcquainted(bool value);
    // Adding: true when the key was new. Removing: always false.
    bool AddOrRemoveKeyToNPCInfoKeys(bool add, std::string_view key);
    void SetKey(std::string_view key);
    bool HasKey(std::string_view key) const;
    const std::vector<std::string>& NpcInfoKeys() const { return npcInfoKeys; }

    Data GetSaveData() const { return {npcInfoKeys, relationships}; }
    // Taken as saved, unclamped.
    void SetSaveData(Data data);

private:
    std::vector<std::string> npcInfoKeys;
    int32_t relationships = 0;
};

}  // namespace BrindleMark::NPC
