#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/quests/QuestObjective.h"
#include "core/types/EnemyType.h"
#include "core/types/SkillName.h"
#include "platform/inventory/InvEventBus.h"

class NPC_Data;

namespace engine {
class InvCrafter;
class InvCurrencyOwner;
class InvInventory;
class InvItemDefinition;
}  // namespace engine

class BuildableItemManager;
struct Skill;
namespace BrindleMark::NPC::Dialogue {
class Dialogue;
class PlayerConversant;
}  // namespace BrindleMark::NPC::Dialogue

namespace BrindleMark::Quest {

// Start and close pair up: a second start listens once, a close without a start does nothing.
// Kinds without a finishing step of their own keep listening after their quest finished, until it
// is removed or the book goes; nothing reads a finished quest's counts but the save.
class QuestListeningObjective : public QuestObjective {
public:
    void OnObjectiveStart() final;
    void OnObjectiveClose() final;
    int32_t GetCurrentCount() override { return currentCount; }
    void OnQuestFinished() override {}
    bool Listening() const { return listening_; }

protected:
    virtual void Listen() = 0;
    virtual void StopListening() = 0;
    void CountOne() {
        currentCount += 1;
        SignalStatusChanged();
    }
    void SetMet() {
        currentCount = 1;
        SignalStatusChanged();
    }

private:
    bool listening_ = false;
};

// A new acquaintance with the villager. Content fields: "npcData" (the villager's asset name).
class QuestAcquaintanceObjective : public QuestListeningObjective {
public:
    std::shared_ptr<NPC_Data> npcData;

protected:
    void ReadFields(const engine::ConfigNode& node) override;
    void Listen() override;
    void StopListening() override;

private:
    void OnNPCAcquainted(NPC_Data* data);
};

// Every kill of one kind of enemy, past the need too. Content fields: "enemyType".
class QuestKillEnemyTypeObjective : public QuestListeningObjective {
public:
    EnemyType enemyType = EnemyType::Slime;

protected:
    void ReadFields(const engine::ConfigNode& node) override;
    void Listen() override;
    void StopListening() override;

private:
    engine::InvEventBus::Handle handle_ = 0;
};

// The player's gold, read live; on finishing the need is taken. Content fields:
// "takeCoinsOnFinish" (default true).
class QuestNeedGoldCoinsObjective : public QuestListeningObjective {
public:
    int32_t GetCurrentCount() override;
    void OnQuestFinished() override;

    bool takeCoinsOnFinish = true;

protected:
    void ReadFields(const engine::ConfigNode& node) override;
    void Listen() override;
    void StopListening() override;

private:
    engine::InvCurrencyOwner* currencyOwner_ = nullptr;
    engine::InvEventBus::Handle handle_ = 0;
};

// How many of one item the player holds, read live; on finishing the need is taken. Content
// fields: "itemDefinition", "takeItemOnFinish" (default true).
class QuestNeedItemObjective : public QuestListeningObjective {
public:
    int32_t GetCurrentCount() override;
    void OnQuestFinished() override;

    std::string itemDefinition;
    bool takeItemOnFinish = true;

protected:
    void ReadFields(const engine::ConfigNode& node) override;
    void Listen() override;
    void StopListening() override;

private:
    const engine::InvItemDefinition* Definition() const;
    engine::InvInventory* inventory_ = nullptr;
    engine::InvEventBus::Handle addHandle_ = 0;
    engine::InvEventBus::Handle removeHandle_ = 0;
};

// Every placing of one buildable. Content fields: "itemDefinition".
class QuestNeedToBuild : public QuestListeningObjective {
public:
    void OnQuestFinished() override { OnObjectiveClose(); }

    std::string itemDefinition;

protected:
    void ReadFields(const engine::ConfigNode& node) override;
    void Listen() override;
    void StopListening() override;

private:
    void OnItemBuilded(const engine::InvItemDefinition& definition);
    engine::Ref<BuildableItemManager> manager_;
};

// Every fish caught, of one kind or any. Content fields: "fishToCatch", "anyFish".
class QuestObjectiveCatchFish : public QuestListeningObjective {
public:
    void OnQuestFinished() override { OnObjectiveClose(); }

    std::string fishToCatch;
    bool anyFish = false;

protected:
    void ReadFields(const engine::ConfigNode& node) override;
    void Listen() override;
    void StopListening() override;

private:
    void OnFishCought(engine::InvItemDefinition* fish);
};

// Every time the player adds the fuel to a crafting machine of the category. Content fields:
// "craftingCategory", "fuel".
class QuestObjectiveCraftingTransformerAddFuel : public QuestListeningObjective {
public:
    void OnQuestFinished() override { OnObjectiveClose(); }

    std::string craftingCategory;
    std::string fuel;

protected:
    void ReadFields(const engine::ConfigNode& node) override;
    void Listen() override;
    void StopListening() override;

private:
    void OnFuelAdded(engine::InvCrafter* crafter, engine::InvItemDefinition* added);
};

// Every seed of one kind planted. Content fields: "itemToPlant" (the seed, or the crop it grows).
class QuestObjectivePlant : public QuestListeningObjective {
public:
    void OnQuestFinished() override { OnObjectiveClose(); }

    std::string itemToPlant;

protected:
    void ReadFields(const engine::ConfigNode& node) override;
    void Listen() override;
    void StopListening() override;

private:
    void OnPlanted(engine::InvItemDefinition* item);
};

// The player's level of one skill, up to the need (the need is the level to reach). Content
// fields: "skillName".
class QuestObjectiveReachSkillLevel : public QuestListeningObjective {
public:
    void OnQuestFinished() override { OnObjectiveClose(); }

    SkillName skillName = SkillName::Fishing;

protected:
    void ReadFields(const engine::ConfigNode& node) override;
    void Listen() override;
    void StopListening() override;

private:
    void OnNewLevel(const Skill& skill);
    Skill* skill_ = nullptr;
};

// The end (or the start) of one dialogue with the player. Content fields: "dialogue" (its name).
class QuestObjectiveWaitForTheEndOfTheDialogue : public QuestListeningObjective {
public:
    std::string dialogue;

protected:
    void ReadFields(const engine::ConfigNode& node) override;
    void Listen() override;
    void StopListening() override;

private:
    void OnConversationEnded(const NPC::Dialogue::Dialogue* ended);
    engine::Ref<NPC::Dialogue::PlayerConversant> conversant_;
};

class QuestObjectiveWaitForTheStartOfTheDialogue : public QuestListeningObjective {
public:
    std::string dialogue;

protected:
    void ReadFields(const engine::ConfigNode& node) override;
    void Listen() override;
    void StopListening() override;

private:
    void OnConversationStarted();
    engine::Ref<NPC::Dialogue::PlayerConversant> conversant_;
};

// Never met; tells the log when its quest finishes.
class QuestTestObjective : public QuestObjective {
public:
    void OnObjectiveStart() override {}
    void OnObjectiveClose() override {}
    int32_t GetCurrentCount() override { return 0; }
    void OnQuestFinished() override;
};

}  // namespace BrindleMark::Quest
