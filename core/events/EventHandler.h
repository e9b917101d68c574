#pragma once

#include <cstdint>
#include <string>

#include "core/events/Event.h"
#include "core/events/EventPayloads.h"
#include "platform/engine/Math.h"

// The static hub through which the subsystems tell each other what happened. Each event
// has Subscribe and Unsubscribe, and a raiser named Call + the event (a few drop an On or
// an Event). Raising runs the subscribers synchronously, in subscription order.
class EventHandler {
public:
    // Loading and scenes
    static inline Event<> LoadingDataStarted;
    static void CallLoadingDataStarted() { LoadingDataStarted.Raise(); }
    static inline Event<> LoadingDataFinished;
    static void CallLoadingDataFinished() { LoadingDataFinished.Raise(); }
    static inline Event<> BeforeSceneUnloadFadeOutEvent;
    static void CallBeforeSceneUnloadFadeOutEvent() { BeforeSceneUnloadFadeOutEvent.Raise(); }
    static inline Event<> BeforeSceneUnloadEvent;
    static void CallBeforeSceneUnloadEvent() { BeforeSceneUnloadEvent.Raise(); }
    static inline Event<const std::string&> AfterSceneLoadEvent;
    static void CallAfterSceneLoadEvent(const std::string& sceneName) { AfterSceneLoadEvent.Raise(sceneName); }
    static inline Event<> AfterSceneLoadAndDataRestoredEvent;
    static void CallAfterSceneLoadAndDataRestored() { AfterSceneLoadAndDataRestoredEvent.Raise(); }
    static inline Event<> AfterSceneLoadFadeInEvent;
    static void CallAfterSceneLoadFadeInEvent() { AfterSceneLoadFadeInEvent.Raise(); }
    static inline Event<> AfterSceneLoadAndDataRestoredAndSceneUnloaded;
    static void CallAfterSceneLoadAndDataRestoredAndSceneUnloaded() {
        AfterSceneLoadAndDataRestoredAndSceneUnloaded.Raise();
    }
    static inline Event<> OnExitToTitleScreen;
    static void CallOnExitToTitleScreen() { OnExitToTitleScreen.Raise(); }

    // Time and weather
    static inline Event<const TimeInfo&> AdvanceGameYearEvent;
    static void CallAdvanceGameYearEvent(const TimeInfo& timeInfo) { AdvanceGameYearEvent.Raise(timeInfo); }
    static inline Event<const TimeInfo&> AdvanceGameSeasonEvent;
    static void CallAdvanceGameSeasonEvent(const TimeInfo& timeInfo) { AdvanceGameSeasonEvent.Raise(timeInfo); }
    static inline Event<const TimeInfo&> AdvanceGameDayEvent;
    static void CallAdvanceGameDayEvent(const TimeInfo& timeInfo) { AdvanceGameDayEvent.Raise(timeInfo); }
    static inline Event<const TimeInfo&> AdvanceGameHourEvent;
    static void CallAdvanceGameHourEvent(const TimeInfo& timeInfo) { AdvanceGameHourEvent.Raise(timeInfo); }
    static inline Event<> OnEveningStarted;
    static void CallEveningStarted() { OnEveningStarted.Raise(); }
    static inline Event<const TimeInfo&> AdvanceGameMinuteEvent;
    static void CallAdvanceGameMinuteEvent(const TimeInfo& timeInfo) { AdvanceGameMinuteEvent.Raise(timeInfo); }
    static inline Event<const TimeInfo&> AdvanceGame10MinuteEvent;
    static void CallAdvanceGame10MinuteEvent(const TimeInfo& timeInfo) { AdvanceGame10MinuteEvent.Raise(timeInfo); }
    static inline Event<const TimeInfo&> MorningStarted;
    static void CallMorningStarted(const TimeInfo& timeInfo) { MorningStarted.Raise(timeInfo); }
    static inline Event<> OnWeatherChanged;
    static void CallWheatherChanged() { OnWeatherChanged.Raise(); }

    // Player, tools and modes
    static inline Event<const MovementInfo&> MovementEvent;
    static void CallMovementEvent(const MovementInfo& info) { MovementEvent.Raise(info); }
    static inline Event<GameMode> OnGameModeChanged;
    static void CallGameModeChanged(GameMode mode) { OnGameModeChanged.Raise(mode); }
    static inline Event<Tool*, engine::InvItemInfo*> OnToolEquipped;
    static void CallToolEquipped(Tool* tool, engine::InvItemInfo* itemInfo) { OnToolEquipped.Raise(tool, itemInfo); }
    static inline Event<engine::InvItemInfo*> PlayerNewItemInHand;
    static void CallPlayerNewItemInHand(engine::InvItemInfo* itemInfo) { PlayerNewItemInHand.Raise(itemInfo); }
    static inline Event<> PlayerNoItemInHand;
    static void CallPlayerNoItemInHand() { PlayerNoItemInHand.Raise(); }
    static inline Event<int32_t> ToolConsumedEnergy;
    static void CallToolConsumedEnergy(int32_t consumedEnergy) { ToolConsumedEnergy.Raise(consumedEnergy); }
    static inline Event<> PlayerForcedToSleep;
    static void CallPlayerForcedToSleep() { PlayerForcedToSleep.Raise(); }
    static inline Event<> StartSleeping;
    static void CallStartSleeping() { StartSleeping.Raise(); }
    static inline Event<> EndSleeping;
    static void CallEndSleeping() { EndSleeping.Raise(); }
    static inline Event<> PlayerDead;
    static void CallPlayerDead() { PlayerDead.Raise(); }
    static inline Event<> FishingStarted;
    static void CallFishingStarted() { FishingStarted.Raise(); }
    static inline Event<> FishingRodDoBeforeToolAnimationEnded;
    static void CallFishingRodDoBeforeToolAnimationEnded() { FishingRodDoBeforeToolAnimationEnded.Raise(); }
    static inline Event<engine::InvItemDefinition*> FishingRodFishCought;
    static void CallFishingRodFishCought(engine::InvItemDefinition* fishDefenition) {
        FishingRodFishCought.Raise(fishDefenition);
    }
    static inline Event<engine::InvItemDefinition*, float> FishNewRecord;
    static void CallFishNewRecord(engine::InvItemDefinition* fishItemDefinition, float length) {
        FishNewRecord.Raise(fishItemDefinition, length);
    }
    static inline Event<engine::Vector3, engine::InvItem*> HarvestActionEffectEvent;
    static void CallHarvestActionEffectEvent(engine::Vector3 effectPosition, engine::InvItem* item) {
        HarvestActionEffectEvent.Raise(effectPosition, item);
    }

    // World and production
    static inline Event<> GroundDugFinished;
    static void CallGroundDugFinished() { GroundDugFinished.Raise(); }
    static inline Event<engine::InvItemDefinition*> OnPlanted;
    static void CallPlanted(engine::InvItemDefinition* itemPlanted) { OnPlanted.Raise(itemPlanted); }
    static inline Event<> PlantCanBeHarvested;
    static void CallPlantCanBeHarvested() { PlantCanBeHarvested.Raise(); }
    static inline Event<engine::InvItemDefinition*, int32_t> HarvestReaped;
    static void CallHarvestReaped(engine::InvItemDefinition* itemDefinition, int32_t harvestAmount) {
        HarvestReaped.Raise(itemDefinition, harvestAmount);
    }
    static inline Event<engine::InvItemDefinition*> PickaxeItemHarvestedEvent;
    static void CallPickaxeItemHarvested(engine::InvItemDefinition* itemDefinition) {
        PickaxeItemHarvestedEvent.Raise(itemDefinition);
    }
    static inline Event<TreeInfo*, int32_t> StumpChopped;
    static void CallStumpChopped(TreeInfo* treeInfo, int32_t treeStageIndex) {
        StumpChopped.Raise(treeInfo, treeStageIndex);
    }
    static inline Event<TreeInfo*, int32_t> TreeChopped;
    static void CallTreeChopped(TreeInfo* treeInfo, int32_t treeStageIndex) {
        TreeChopped.Raise(treeInfo, treeStageIndex);
    }
    static inline Event<engine::InvItemDefinition*, int32_t> AnimalProducedItems;
    static void CallAnimalProducedItems(engine::InvItemDefinition* itemDefinition, int32_t amount) {
        AnimalProducedItems.Raise(itemDefinition, amount);
    }
    static inline Event<engine::InvItemDefinition*, int32_t> GetCookedProduct;
    static void CallGetCookedProduct(engine::InvItemDefinition* itemDefinition, int32_t harvestAmount) {
        GetCookedProduct.Raise(itemDefinition, harvestAmount);
    }
    static inline Event<engine::InvCrafter*, engine::InvItemDefinition*> CraftingTransformerAddedFuel;
    static void CallCraftingTransformerAddedFuel(engine::InvCrafter* crafter,
                                                 engine::InvItemDefinition* itemDefinition) {
        CraftingTransformerAddedFuel.Raise(crafter, itemDefinition);
    }

    // Villagers, story, dungeon and menus
    static inline Event<NPC_Data*> OnNPCAcquainted;
    static void CallNPCAcquainted(NPC_Data* npcData) { OnNPCAcquainted.Raise(npcData); }
    static inline Event<NPC_Data*, const std::string&> OnNPCStringKey;
    static void CallNPCStringKey(NPC_Data* npc, const std::string& key) { OnNPCStringKey.Raise(npc, key); }
    static inline Event<BrindleMark::Quest::Quest*, const std::string&> OnQuestStringKey;
    static void CallQuestStringKey(BrindleMark::Quest::Quest* quest, const std::string& key) {
        OnQuestStringKey.Raise(quest, key);
    }
    static inline Event<EnemyType, const std::string&> OnBossMadeDecision;
    static void CallBossMadeDecision(EnemyType enemyType, const std::string& key) {
        OnBossMadeDecision.Raise(enemyType, key);
    }
    static inline Event<> OnDungeonGenerationFinished;
    static void CallDungeonGenerationFinished() { OnDungeonGenerationFinished.Raise(); }
    static inline Event<SceneName, int32_t> OnDungeonLevelReached;
    static void CallDungeonLevelReached(SceneName scene, int32_t level) { OnDungeonLevelReached.Raise(scene, level); }
    static inline Event<> OnSyncPlayerInventoryGrids;
    static void CallOnSyncPlayerInventoryGrids() { OnSyncPlayerInventoryGrids.Raise(); }
    static inline Event<> MenuPreviousTabRequested;
    static void CallMenuPreviousTabRequested() { MenuPreviousTabRequested.Raise(); }
    static inline Event<> MenuNextTabRequested;
    static void CallMenuNextTabRequested() { MenuNextTabRequested.Raise(); }
};
