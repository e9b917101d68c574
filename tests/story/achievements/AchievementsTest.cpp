/*
 * Checks that achievements unlock on the right game event, only once, and that their state
 * survives saving. Each test builds an AchievementManager on an inactive object, gives it a
 * recording back end and one achievement, then activates it so that the achievement starts
 * listening. Events are then raised by hand, and the manager's achieved list is compared with what
 * the back end was told. Two fixtures share this pattern: a small one for kinds that need only
 * global events, and a larger one with a player, a conversant and buildables. The last tests load
 * achievements from content and compare the files with the manager's list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/save/GameSave.h"
#include "core/save/GenerateGUID.h"
#include "core/types/EnemyInfo.h"
#include "core/types/TimeInfo.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"
#include "player/stats/CharacterStats.h"
#include "story/achievements/AchievementManager.h"
#include "story/achievements/AchievementSaver.h"
#include "story/dialogue/Dialogue.h"
#include "story/dialogue/PlayerConversant.h"
#include "support/EngineFixture.h"
#include "support/PlayerScene.h"
#include "support/TestPaths.h"
#include "world/buildables/BuildableItemManager.h"

using namespace BrindleMark::Achievements;
using engine::GameObject;

namespace {

// Remembers what the game reported to the store.
struct RecordingBackEnd : AbstractAchievementsStateController {
    // Holds a line for each Unlock call, repeats included, so a second unlock of the same id shows
    // up as a second entry.
    std::vector<std::string> unlocked;
    // What the store claims is unlocked already. Unlock does not add to it, so a test sets it by
    // hand and a repeated unlock is not hidden by IsUnlocked.
    std::vector<std::string> reported;
    bool IsUnlocked(const std::string& id) override {
        return std::find(reported.begin(), reported.end(), id) != reported.end();
    }
    void Unlock(const std::string& id) override { unlocked.push_back(id); }
    void ClearStatus(const std::string& id) override { std::erase(reported, id); }
};

// The fish achievement and the events refer to these by pointer, so they live at namespace scope
// and outlast the events that carry them.
engine::InvItemDefinition pike{91001, "Pike", nullptr};
engine::InvItemDefinition carp{91002, "Carp", nullptr};

// One row of a table test. make builds a fresh achievement, nearMiss raises events that are close
// but must not unlock it, and match raises the one that must. match has to be repeatable, because
// the loops call it twice.
struct KindCase {
    const char* name;
    std::function<std::unique_ptr<Achievement>()> make;
    std::function<void()> nearMiss;
    std::function<void()> match;
};

// The kinds that can be tested with static events alone, so no lambda here captures anything and
// the table can be returned by value.
std::vector<KindCase> Kinds() {
    return {
        {"first harvest", [] { return std::make_unique<AchievementFirstHarvest>(); },
         [] { EventHandler::FishingRodFishCought.Raise(&pike); },
         [] { EventHandler::HarvestReaped.Raise(nullptr, 1); }},
        {"a listed fish",
         [] {
             auto a = std::make_unique<AchievementFishCaught>();
             a->fishesToCatch = {&pike};
             return a;
         },
         [] { EventHandler::FishingRodFishCought.Raise(&carp); },
         [] { EventHandler::FishingRodFishCought.Raise(&pike); }},
        {"dungeon level 10",
         [] {
             auto a = std::make_unique<AchievementReachedDungeonLevel>();
             a->level = 10;
             return a;
         },
         [] {
             // Levels 9 and 11 on either side rule out both "at least" and "at most" comparisons,
             // and level 10 in another scene shows that the scene counts too.
             EventHandler::OnDungeonLevelReached.Raise(SceneName::Scene4_Dungeon, 9);
             EventHandler::OnDungeonLevelReached.Raise(SceneName::Scene4_Dungeon, 11);
             EventHandler::OnDungeonLevelReached.Raise(SceneName::Scene1_Farm, 10);
         },
         [] { EventHandler::OnDungeonLevelReached.Raise(SceneName::Scene4_Dungeon, 10); }},
        {"a new year", [] { return std::make_unique<AchievementYear>(); },
         [] { EventHandler::HarvestReaped.Raise(nullptr, 1); },
         [] { EventHandler::AdvanceGameYearEvent.Raise(TimeInfo{}); }},
    };
}

// Base for tests that need only the manager, its saver and the events. The pointers are filled by
// Make, or by the test itself where it needs another order of steps.
class AchievementsTest : public testsupport::EngineTest {
protected:
    // Builds a running manager with the given achievement, whose id is overwritten with the_one so
    // that every test can expect the same text. With withBackEnd false, backEnd keeps its null
    // value and must not be used.
    AchievementManager* Make(std::unique_ptr<Achievement> achievement, bool withBackEnd = true) {
        GameObject* object = GameObject::Create("AchievementManager");
        // Inactive while it is being filled: activating is what lets the component start, and by
        // then the back end and the achievement must be in place.
        object->SetActive(false);
        manager = object->AddComponent<AchievementManager>();
        if (withBackEnd) {
            auto recording = std::make_unique<RecordingBackEnd>();
            // The raw pointer is taken before the move, since the unique_ptr is empty afterwards.
            // The manager owns the back end, so this pointer is good only as long as the manager
            // keeps it.
            backEnd = recording.get();
            manager->achievementsState = std::move(recording);
        }
        achievement->id = "the_one";
        manager->achievements.push_back(std::move(achievement));
        object->SetActive(true);
        saver = GameObject::Create("AchievementSaver")->AddComponent<AchievementSaver>();
        // A fixed id, which the save test uses as the key for the saver's record.
        saver->SetISaveableUniqueID("a11a11a1-0000-4000-8000-00000000ac01");
        // Gives the new components frames in which to start before a test raises its first event.
        Tick(3);
        return manager;
    }
    AchievementManager* manager = nullptr;
    AchievementSaver* saver = nullptr;
    RecordingBackEnd* backEnd = nullptr;
};

using Ids = std::vector<std::string>;

}  // namespace

TEST_F(AchievementsTest, EachKindIgnoresItsNearMissAndUnlocksOnceOnItsMatch) {
    for (const KindCase& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        // Each kind begins with a clean engine, so the manager of the previous round is gone and
        // cannot react to this round's events.
        engine::Engine::Reset();
        Make(kind.make());
        kind.nearMiss();
        EXPECT_TRUE(manager->GetAllAchieved().empty());
        EXPECT_TRUE(backEnd->unlocked.empty());
        // Matched twice on purpose: the lists must still hold a single entry, not two.
        kind.match();
        kind.match();
        EXPECT_EQ(manager->GetAllAchieved(), Ids{"the_one"});
        EXPECT_EQ(backEnd->unlocked, Ids{"the_one"}) << "it stops listening once unlocked";
        engine::Engine::Reset();
    }
}

TEST_F(AchievementsTest, WithoutABackEndOneWarningAndNothingUnlocks) {
    std::vector<std::string> warnings;
    // SetSink hands back the sink it replaces. The lambda writes to a local vector, so the old
    // sink has to be put back before the function returns.
    const auto previous = engine::Log::SetSink([&](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Warning) warnings.push_back(line.text);
    });
    Make(std::make_unique<AchievementFirstHarvest>(), false);
    EventHandler::HarvestReaped.Raise(nullptr, 1);
    Tick(3);
    engine::Log::SetSink(previous);
    // Comparing the whole list also proves that the warning comes once, not again with the event
    // or in later frames.
    EXPECT_EQ(warnings, Ids{"Achievements do not work on the platform."});
    EXPECT_TRUE(manager->GetAllAchieved().empty());
    EXPECT_FALSE(manager->IsUnlocked("the_one"));
}

TEST_F(AchievementsTest, AnIdTheBackEndReportsNeverStartsAndNothingUnlockedSavesNoRecord) {
    GameObject* object = GameObject::Create("AchievementManager");
    object->SetActive(false);
    manager = object->AddComponent<AchievementManager>();
    auto recording = std::make_unique<RecordingBackEnd>();
    // Has to be set before the object is activated, because the achievement is to be found
    // unlocked when the manager starts. Make creates its back end and activates in one go, which
    // is why the steps are written out here.
    recording->reported = {"the_one"};
    backEnd = recording.get();
    manager->achievementsState = std::move(recording);
    auto harvest = std::make_unique<AchievementFirstHarvest>();
    harvest->id = "the_one";
    manager->achievements.push_back(std::move(harvest));
    object->SetActive(true);
    saver = GameObject::Create("AchievementSaver")->AddComponent<AchievementSaver>();
    Tick(3);
    EventHandler::HarvestReaped.Raise(nullptr, 1);
    EXPECT_TRUE(backEnd->unlocked.empty());
    // With nothing unlocked in this game there is no record to store, and the saver says so with
    // null. The achievement the store already knows does not count towards the list.
    EXPECT_EQ(saver->ISaveableSave(), nullptr);
}

TEST_F(AchievementsTest, TheUnlockedListGoesThroughASave) {
    Make(std::make_unique<AchievementFirstHarvest>());
    EventHandler::HarvestReaped.Raise(nullptr, 1);
    GameSave save;
    save.gameObjectData.Add(saver->ISaveableUniqueID(), saver->ISaveableSave());
    // Empties the list after the save was taken, so the id can only come back through the load.
    manager->SetAchieved({});
    saver->ISaveableLoad(save);
    EXPECT_EQ(manager->GetAllAchieved(), Ids{"the_one"});
}

TEST_F(AchievementsTest, ClearingEveryStatusRefusesOutsideTheRunningGame) {
    Make(std::make_unique<AchievementFirstHarvest>());
    backEnd->reported = {"the_one"};
    manager->SetAchieved({"the_one"});
    // The same call is made twice, first with the game not playing and then with it playing. The
    // first must leave the list as it was; the second empties both the list and the back end's
    // reported ids.
    engine::Application::SetPlaying(false);
    manager->ClearAllAchievementStatus();
    EXPECT_EQ(manager->GetAllAchieved(), Ids{"the_one"});
    engine::Application::SetPlaying(true);
    manager->ClearAllAchievementStatus();
    engine::Application::SetPlaying(false);
    EXPECT_TRUE(manager->GetAllAchieved().empty());
    EXPECT_TRUE(backEnd->reported.empty());
}

namespace {

// Dishes are Food, under Eatable; a stone is not eatable.
constexpr const char* kKitchen = R"({
  "categories": [{"id": 1, "name": "Pickupable"}, {"id": 2, "name": "Eatable", "parents": ["Pickupable"]},
                 {"id": 3, "name": "Food", "parents": ["Eatable"]}, {"id": 4, "name": "Material", "parents": ["Pickupable"]}],
  "items": [
    {"id": 40, "name": "Bread", "category": "Food"},
    {"id": 41, "name": "Tea", "category": "Food"},
    {"id": 42, "name": "Stone", "category": "Material"},
    {"id": 43, "name": "Bed", "category": "Pickupable"},
    {"id": 44, "name": "Wood Fence", "category": "Pickupable"}
  ]
})";

// The player with stats (Combat at level 0, a level each 10 experience) and a conversant, the
// buildable manager and the kitchen's items; the manager holds one achievement at a time.
class AchievementKindsTest : public testsupport::PlayerSceneTest {
protected:
    void SetUp() override {
        // Cleared before the scene is built: handlers left over from elsewhere go, while those
        // registered during the set-up below stay.
        engine::InvEventBus::Clear();
        PlayerSceneTest::SetUp();
        // Replaces the item registry with the five kitchen items. Item looks names up here, so
        // this must come before a test asks for one.
        engine::InvRegistry::Use(engine::InvDatabaseLoader::LoadFromText(kKitchen, "kitchen"));
        conversant = player->gameObject().AddComponent<BrindleMark::NPC::Dialogue::PlayerConversant>();
        GameObject* builds = GameObject::Create("BuildableItemManager");
        // Kept inactive until the GUID is set and the manager added, so that both are complete
        // when the object wakes.
        builds->SetActive(false);
        builds->AddComponent<GenerateGUID>()->SetGUID("0b0b0b0b-0000-4000-8000-0000000000c7");
        buildables = builds->AddComponent<BuildableItemManager>();
        builds->SetActive(true);
        Tick();
    }
    // The scene goes first, while the bus and the registry are still there for its components;
    // then the global state is dropped so that it does not reach the next test.
    void TearDown() override {
        PlayerSceneTest::TearDown();
        engine::InvEventBus::Clear();
        engine::InvRegistry::Reset();
    }

    // Builds a running manager as the other fixture does, but without a saver, and remembers its
    // object so that Drop can remove it again. Here one scene serves many achievements, one after
    // the other.
    void Make(std::unique_ptr<Achievement> achievement) {
        managerObject = GameObject::Create("AchievementManager");
        managerObject->SetActive(false);
        manager = managerObject->AddComponent<AchievementManager>();
        auto recording = std::make_unique<RecordingBackEnd>();
        backEnd = recording.get();
        manager->achievementsState = std::move(recording);
        achievement->id = "the_one";
        manager->achievements.push_back(std::move(achievement));
        managerObject->SetActive(true);
        Tick(3);
    }
    // Ends the current achievement. The tick lets the destruction take place, so its listeners are
    // gone before the next Make; manager and backEnd must not be used after this.
    void Drop() {
        engine::Destroy(managerObject);
        Tick();
    }

    // The registry hands out const definitions, but the achievements and events take plain
    // pointers, hence the cast. Nothing here changes the item.
    static engine::InvItemDefinition* Item(const char* name) {
        return const_cast<engine::InvItemDefinition*>(engine::InvRegistry::GetItemDefinition(std::string_view(name)));
    }
    // Reports a kill on the global bus without creating an enemy: the enemy pointer is null, and
    // only the type in the info is filled in.
    static void Kill(EnemyType type) {
        BrindleMark::NPC::Enemies::EnemyInfo info;
        info.type = type;
        // The casts spell out the argument types, because &info alone is a pointer to non-const
        // and a bare nullptr has a type of its own. info is a local, so the pointer holds only
        // during the call.
        engine::InvEventBus::ExecuteGlobal(engine::InvEventNames::OnEnemyKilled_EnemyType_Enemy,
                                           static_cast<const BrindleMark::NPC::Enemies::EnemyInfo*>(&info),
                                           static_cast<BrindleMark::NPC::Enemies::Enemy*>(nullptr));
    }
    static TimeInfo InSeason(Season season) {
        TimeInfo time;
        time.gameSeason = season;
        return time;
    }
    // Refers into the live player's stats, so it must not be called after the player has been
    // destroyed.
    Skill& Combat() const { return player->GetCharacterStats()->GetSkill(SkillName::Combat); }
    // The farm becomes the active scene; the player's scene stays loaded.
    static void OnTheFarm() {
        // The scene is created on the first call and found again on later ones. That matters
        // because match runs twice and two cases use the farm.
        engine::Scene farm = engine::SceneManager::GetSceneByName("Scene1_Farm");
        if (!farm.IsValid()) farm = engine::SceneManager::CreateScene("Scene1_Farm");
        engine::SceneManager::SetActiveScene(farm);
    }

    BrindleMark::NPC::Dialogue::PlayerConversant* conversant = nullptr;
    BuildableItemManager* buildables = nullptr;
    // These three belong to the latest Make and are replaced by the next one.
    GameObject* managerObject = nullptr;
    AchievementManager* manager = nullptr;
    RecordingBackEnd* backEnd = nullptr;
};

// Creates an achievement of the given kind and lets set fill in its fields while the concrete type
// is still known; the result is returned as the base type. Kind must be named by the caller, which
// also lets a lambda taking auto& convert to the function type. Without a set function the kind
// keeps its defaults.
template <class Kind>
std::unique_ptr<Achievement> Made(const std::function<void(Kind&)>& set = {}) {
    auto achievement = std::make_unique<Kind>();
    if (set) set(*achievement);
    return achievement;
}

}  // namespace

TEST_F(AchievementKindsTest, EachKindIgnoresItsNearMissAndUnlocksOnceOnItsMatch) {
    // Captured by reference in the table below, so both must outlive the loop. The achievement is
    // given the name Hello, while the events carry pointers to these objects.
    const BrindleMark::NPC::Dialogue::Dialogue hello("Hello");
    const BrindleMark::NPC::Dialogue::Dialogue weather("Weather");
    const std::vector<KindCase> cases = {
        {"build", [] { return Made<AchievementBuild>([](auto& a) { a.itemDefinition = Item("Bed"); }); },
         [&] { buildables->ItemBuilded.Raise(*Item("Wood Fence")); },
         [&] { buildables->ItemBuilded.Raise(*Item("Bed")); }},
        {"dialogue ended", [] { return Made<AchievementDialogueEnded>([](auto& a) { a.dialogue = "Hello"; }); },
         [&] { conversant->OnConversationEnded.Raise(&weather); },
         [&] { conversant->OnConversationEnded.Raise(&hello); }},
        {"the dish", [] { return Made<AchievementDishCooked>([](auto& a) { a.itemDefinition = Item("Bread"); }); },
         [] { EventHandler::CallGetCookedProduct(Item("Tea"), 1); },
         [] { EventHandler::CallGetCookedProduct(Item("Bread"), 1); }},
        {"any dish", [] { return Made<AchievementDishCooked>([](auto& a) { a.any = true; }); },
         [] { EventHandler::CallGetCookedProduct(Item("Stone"), 1); },
         [] { EventHandler::CallGetCookedProduct(Item("Tea"), 1); }},
        {"enemy killed", [] { return Made<AchievementEnemyKilled>([](auto& a) { a.enemyType = EnemyType::Wasp; }); },
         [] { Kill(EnemyType::Slime); }, [] { Kill(EnemyType::Wasp); }},
        {"first time on the town",
         [] { return Made<AchievementFirstTimeOnScene>([](auto& a) { a.sceneName = SceneName::Scene2_Town; }); },
         [] { EventHandler::CallAfterSceneLoadEvent("Scene1_Farm"); },
         [] { EventHandler::CallAfterSceneLoadEvent("Scene2_Town"); }},
        {"fishing on the farm",
         [] { return Made<AchievementFishingOnScene>([](auto& a) { a.sceneName = SceneName::Scene1_Farm; }); },
         [] { EventHandler::CallFishingStarted(); },
         [] {
             // The near miss raises the very same event while PlayerScene is active, so the active
             // scene is the only difference between the two.
             OnTheFarm();
             EventHandler::CallFishingStarted();
         }},
        {"fishing started", [] { return Made<AchievementFishingStarted>(); },
         [] { EventHandler::CallFishNewRecord(Item("Tea"), 50.f); }, [] { EventHandler::CallFishingStarted(); }},
        {"fish record", [] { return Made<AchievementFishRecord>([](auto& a) { a.minLength = 30.f; }); },
         [] { EventHandler::CallFishNewRecord(Item("Tea"), 29.9f); },
         [] { EventHandler::CallFishNewRecord(Item("Tea"), 30.f); }},
        {"forced to sleep", [] { return Made<AchievementForcedToSleep>(); }, [] { EventHandler::CallFishingStarted(); },
         [] { EventHandler::CallPlayerForcedToSleep(); }},
        {"leaving the farm",
         [] { return Made<AchievementGoAwayFromScene>([](auto& a) { a.sceneName = SceneName::Scene1_Farm; }); },
         [] { EventHandler::CallBeforeSceneUnloadFadeOutEvent(); },
         [] {
             // Here too the active scene decides: the fade-out event names no scene, so what is
             // being left is the one active when it is raised.
             OnTheFarm();
             EventHandler::CallBeforeSceneUnloadFadeOutEvent();
         }},
        {"winter", [] { return Made<AchievementSeason>([](auto& a) { a.season = Season::Winter; }); },
         [] { EventHandler::CallAdvanceGameSeasonEvent(InSeason(Season::Autumn)); },
         [] { EventHandler::CallAdvanceGameSeasonEvent(InSeason(Season::Winter)); }},
        {"combat level 2",
         [] {
             // Each call adds 10 experience, which is one level. The near miss goes from 0 to 1,
             // the first match reaches 2 and unlocks, and the second match goes on to 3. The
             // player is not reset between cases, so another Combat case placed after this one
             // would start at level 3.
             return Made<AchievementSkill>([](auto& a) {
                 a.skillName = SkillName::Combat;
                 a.level = 2;
             });
         },
         [&] { Combat().AddExp(10); }, [&] { Combat().AddExp(10); }},
    };
    for (const KindCase& kind : cases) {
        SCOPED_TRACE(kind.name);
        // The farm cases leave Scene1_Farm active. Without this step the near miss of a later
        // scene case would already be a match.
        engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("PlayerScene"));
        Make(kind.make());
        kind.nearMiss();
        EXPECT_TRUE(manager->GetAllAchieved().empty());
        kind.match();
        kind.match();
        EXPECT_EQ(manager->GetAllAchieved(), Ids{"the_one"});
        EXPECT_EQ(backEnd->unlocked, Ids{"the_one"}) << "it stops listening once unlocked";
        // Without it the old achievement would stay alive and hear the events of the following
        // cases.
        Drop();
    }
}

// Two steps of 10 bring Combat to level 2 before the achievement exists, and the third takes it to
// 3. Level 2 is never reached while it listens, and being past the level is not enough.
TEST_F(AchievementKindsTest, ASkillAlreadyAtItsLevelWhenTheTriggersStartNeverUnlocks) {
    Combat().AddExp(10);
    Combat().AddExp(10);
    Make(Made<AchievementSkill>([](auto& a) {
        a.skillName = SkillName::Combat;
        a.level = 2;
    }));
    Combat().AddExp(10);
    EXPECT_TRUE(manager->GetAllAchieved().empty());
}

// The order is the point: the source is destroyed first, and only then the manager, so the
// achievement has to stop listening to something that is gone. There are no expectations; getting
// through without a crash is the result.
TEST_F(AchievementKindsTest, TriggersWhoseSourcesWentAwayStopWithoutTouchingThem) {
    Make(Made<AchievementBuild>([](auto& a) { a.itemDefinition = Item("Bed"); }));
    engine::Destroy(&buildables->gameObject());
    Tick();
    Drop();
    Make(Made<AchievementSkill>([](auto& a) { a.skillName = SkillName::Combat; }));
    // The skill belongs to the player's stats, so destroying the player takes away what the
    // achievement listens to.
    engine::Destroy(&player->gameObject());
    Tick();
    Drop();
}

TEST_F(AchievementKindsTest, ContentKindsReadTheirSettingsAndBrokenNamesAreLogged) {
    // One piece of content and whether loading it must log an error. The failing rows contain a
    // skill, an item or a scene name that does not exist; the others show that valid settings load
    // quietly.
    struct LoadCase {
        const char* text;
        bool logsAnError;
    };
    const std::vector<LoadCase> cases = {
        {R"({"kind": "AchievementSkill", "id": "cook", "skillName": "Cooking", "level": 3})", false},
        {R"({"kind": "AchievementSkill", "id": "cook", "skillName": "Baking", "level": 3})", true},
        {R"({"kind": "AchievementSeason", "id": "w", "season": "Winter"})", false},
        {R"({"kind": "AchievementDishCooked", "id": "d", "itemDefinition": "Cake"})", true},
        {R"({"kind": "AchievementDishCooked", "id": "d", "any": true})", false},
        {R"({"kind": "AchievementGoAwayFromScene", "id": "g", "sceneName": "Scene9_Moon"})", true},
        {R"({"kind": "AchievementEnemyKilled", "id": "e", "enemyType": "Wasp"})", false},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The same resource name is registered again in each round, so Load("Case") reads the text
        // of the current row.
        engine::Content::RegisterResource("Data/Achievements/Case", c.text);
        int errors = 0;
        const auto previous = engine::Log::SetSink([&](const engine::LogLine& line) {
            if (line.level == engine::LogLevel::Error) ++errors;
        });
        const std::unique_ptr<Achievement> loaded = Achievement::Load("Case");
        engine::Log::SetSink(previous);
        // Holds for the broken rows too: a bad name is logged, but the achievement is still
        // returned.
        ASSERT_NE(loaded, nullptr);
        // Only whether something was logged is compared, so a row may log more than one error.
        EXPECT_EQ(errors > 0, c.logsAnError);
    }
}

TEST_F(AchievementKindsTest, EveryShippedAchievementIsListedAndLoadsWithoutAnErrorUnderItsOwnId) {
    // From here on the test reads the shipped content. The shipped items have to replace the
    // kitchen's, because achievements look their items up by name while loading.
    engine::Content::SetRoot(testsupport::ContentDir());
    engine::InvRegistry::Use(engine::InvDatabaseLoader::LoadResource());
    const std::shared_ptr<const nlohmann::json> scene = engine::Content::SceneDocument("PersistentScene");
    ASSERT_NE(scene, nullptr);
    std::vector<std::string> listed;
    // Walks the components of the scene's top-level objects. The defaults passed to value let
    // objects without components, and components without a type, pass by instead of throwing.
    for (const auto& object : (*scene)["objects"])
        for (const auto& component : object.value("components", nlohmann::json::array()))
            if (component.value("type", "") == "AchievementManager")
                listed = component.value("achievements", std::vector<std::string>{});
    std::vector<std::string> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(testsupport::ContentDir() + "/resources/Data/Achievements"))
        files.push_back(entry.path().stem().string());
    // A directory is read in no particular order, so both lists are sorted. Comparing them whole
    // finds a file that is not listed as well as a listed name without a file, or one listed
    // twice.
    std::sort(files.begin(), files.end());
    std::vector<std::string> sortedListed = listed;
    std::sort(sortedListed.begin(), sortedListed.end());
    EXPECT_EQ(sortedListed, files) << "every achievement file is one the manager starts";

    std::vector<std::string> errors;
    const auto previous = engine::Log::SetSink([&](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    });
    std::set<std::string> ids;
    for (const std::string& name : listed) {
        const std::unique_ptr<Achievement> loaded = Achievement::Load(name);
        EXPECT_NE(loaded, nullptr) << name;
        if (loaded) {
            // insert reports false in second when the id is already in the set, which means that
            // two files share an id.
            EXPECT_TRUE(ids.insert(loaded->ID()).second) << "a second " << loaded->ID();
        }
    }
    engine::Log::SetSink(previous);
    EXPECT_EQ(errors, Ids{});
}
