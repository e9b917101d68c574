/*
 * Checks how a villager is written into a save and brought back, and how its relationship values
 * behave. A save holds texts under string keys, in a scene record within the villager's own
 * record, which is found by its unique id. What is saved is the destination of a walk and not the
 * current place, so loading puts the villager at the goal and drops the remaining steps. The tests
 * build saves by hand to show what happens when keys are missing or unreadable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/GameSave.h"
#include "platform/engine/Log.h"
#include "tests/villagers/npc/VillagerFixture.h"

namespace {

using namespace villagertest;
using engine::Vector2Int;

class NPCSaveTest : public VillagerTest {
protected:
    void SetUp() override {
        VillagerTest::SetUp();
        Build(SceneName::Scene2_Town, {2, 2});
        npc->SetISaveableUniqueID("mila-guid");
        LoadScene("Scene2_Town", true);
        // Nine o'clock is the minute at which the first test's event is due. The scene load above
        // comes first, since the schedule ignores minutes until it has been through one.
        SetClock(9, 0, 0);
    }

    // A save holding just this villager's record with the given texts.
    static GameSave SaveWith(const std::vector<std::pair<std::string, std::string>>& entries) {
        SceneSave scene;
        for (const auto& [key, text] : entries) scene.Strings().Set(key, text);
        auto record = std::make_shared<GameObjectSave>();
        record->sceneData.Set("PersistentScene", std::move(scene));
        GameSave save;
        // The id must equal the one given in SetUp; under another id the load would find nothing
        // for this villager.
        save.gameObjectData.Set("mila-guid", record);
        return save;
    }

    std::vector<std::string> SavedKeys() {
        const auto record = npc->ISaveableSave();
        const SceneSave* scene = record ? record->sceneData.Find("PersistentScene") : nullptr;
        // A missing record, scene or dictionary gives an empty list, so a test fails on the
        // comparison rather than on a null pointer.
        return scene && scene->stringDictionary ? scene->stringDictionary->Keys() : std::vector<std::string>{};
    }
};

TEST_F(NPCSaveTest, ASaveWhileWalkingLoadsTheVillagerOntoItsDestination) {
    EXPECT_EQ(npc->LoadPriority(), -10);
    EXPECT_EQ(npc->SavePriority(), 0);
    EXPECT_EQ(npc->ISaveableName(), "NPC");
    schedule->SetEvents({MakeEvent(9, 0, SceneName::Scene2_Town, {7, 2})});
    EventHandler::CallAdvanceGameMinuteEvent(clock->TimeInfo());
    BuildFrames();
    Tick(30);
    // Makes sure that the save is taken halfway. Had the villager arrived, saving its place or its
    // destination would give the same result.
    ASSERT_TRUE(movement->npcIsMoving || !Stack().empty()) << "on its way";
    relationships->SetRelationships(42);
    relationships->SetKey("Acquainted");
    // Compared as vectors, so the order of the keys counts as well as their names.
    EXPECT_EQ(SavedKeys(), (std::vector<std::string>{"npcTargetGridPosition", "npcTargetWorldPosition",
                                                     "npcTargetScene", "npcRealtionships"}));
    const auto record = npc->ISaveableSave();
    const SceneSave::StringMap& saved = *record->sceneData.Find("PersistentScene")->stringDictionary;
    EXPECT_EQ(*saved.Find("npcTargetGridPosition"), R"({"x":7,"y":2,"z":0})");
    // The world position is the centre of the cell: (7, 2) gives 7.5 and 2.5.
    EXPECT_EQ(*saved.Find("npcTargetWorldPosition"), R"({"x":7.5,"y":2.5,"z":0})");
    EXPECT_EQ(*saved.Find("npcTargetScene"), "Scene2_Town");
    EXPECT_EQ(*saved.Find("npcRealtionships"), R"({"npcInfoKeys":["Acquainted"],"relationships":42})");

    GameSave save;
    save.gameObjectData.Set("mila-guid", std::make_shared<GameObjectSave>(*record));
    // Empties the relationships first, so that the 42 and the key checked below can come from the
    // save alone.
    relationships->SetSaveData({});
    npc->ISaveableLoad(save);
    EXPECT_TRUE(Stack().empty()) << "the walk is cancelled";
    EXPECT_FALSE(movement->npcIsMoving);
    EXPECT_EQ(CellOf(), (Vector2Int{7, 2}));
    EXPECT_EQ(movement->npcCurrentGridPosition, (engine::Vector3Int{7, 2, 0}));
    EXPECT_EQ(movement->npcCurrentScene, SceneName::Scene2_Town);
    EXPECT_EQ(relationships->Relationships(), 42);
    EXPECT_TRUE(relationships->Acquainted());
}

TEST_F(NPCSaveTest, MissingOrUnreadableKeysLeaveTheirPartButTheMovementIsStillCancelled) {
    relationships->SetRelationships(15);
    relationships->SetKey("Acquainted");
    movement->npcCurrentScene = SceneName::Scene2_Town;
    Stack().push_back(Step(SceneName::Scene2_Town, 3, 2, Now() + 41));
    engine::LogCapture log;
    // Two keys are present but unreadable, while the world position and the relationships are left
    // out. Each part is read for itself: a bad one is logged and its old value stays.
    npc->ISaveableLoad(SaveWith({{"npcTargetScene", "Atlantis"}, {"npcTargetGridPosition", "{broken"}}));
    EXPECT_EQ(movement->npcCurrentScene, SceneName::Scene2_Town) << "a text naming no scene changes nothing";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Atlantis\" names no scene"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"npcTargetGridPosition\" does not read"));
    EXPECT_EQ(CellOf(), (Vector2Int{2, 2}));
    EXPECT_EQ(relationships->Relationships(), 15) << "no \"npcRealtionships\": the new game's value stays";
    EXPECT_TRUE(relationships->Acquainted());
    EXPECT_TRUE(Stack().empty()) << "yet the movement is cancelled";
}

TEST_F(NPCSaveTest, ARecordWithoutThisVillagerChangesNothingAndASavedValueIsTakenUnclamped) {
    Stack().push_back(Step(SceneName::Scene2_Town, 3, 2, Now() + 41));
    npc->ISaveableLoad(GameSave{});
    EXPECT_EQ(Stack().size(), 1u) << "nothing saved for this villager: nothing cancelled";

    // The load stores 140 as it stands, while SetRelationships limits its argument to the range 0
    // to 100. Code that reads the value must therefore cope with more than 100.
    npc->ISaveableLoad(
        SaveWith({{"npcRealtionships", R"({"npcInfoKeys":["Acquainted","Gift"],"relationships":140})"}}));
    EXPECT_EQ(relationships->Relationships(), 140);
    EXPECT_EQ(relationships->NpcInfoKeys(), (std::vector<std::string>{"Acquainted", "Gift"}));
}

TEST_F(NPCSaveTest, AcquaintanceIsHeldOnceAndUnsettingItRemovesTheKeySilently) {
    int raised = 0;
    // The handler has to be a plain function pointer, so the lambda cannot capture raised and
    // reaches it through this static. It is set anew on each run, as the local it points to is
    // gone after the test.
    static int* counter = nullptr;
    counter = &raised;
    void (*onAcquainted)(NPC_Data*) = [](NPC_Data*) { ++*counter; };
    EventHandler::OnNPCAcquainted.Subscribe(onAcquainted);
    relationships->SetAcquainted(true);
    relationships->SetAcquainted(true);
    EXPECT_EQ(relationships->NpcInfoKeys(), (std::vector<std::string>{"Acquainted"}));
    relationships->SetAcquainted(false);
    // Comes after the key is removed, so a count of 1 shows both that the second setting raised
    // nothing and that the removal raised nothing. It must also happen before raised goes out of
    // scope.
    EventHandler::OnNPCAcquainted.Unsubscribe(onAcquainted);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(relationships->Acquainted());
    // The key is already gone, and removing an absent key answers false.
    EXPECT_FALSE(relationships->AddOrRemoveKeyToNPCInfoKeys(false, "Acquainted"));
    relationships->SetRelationships(-3);
    EXPECT_EQ(relationships->Relationships(), 0);
    relationships->SetRelationships(250);
    EXPECT_EQ(relationships->Relationships(), 100);
}

}  // namespace
