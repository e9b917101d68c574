/*
 * Checks how the enemies manager writes a scene's enemies as text, recreates them from it, and
 * releases or clears them. Enemies are written one per line as type name, tab and position, and
 * the line text is kept in a JSON record per scene inside the manager's save object. EnterGlade
 * and LeaveGlade walk through a scene visit in the order the manager needs, restoring after the
 * load and storing before the unload. Present and StoredLines then give the two sides to compare:
 * what stands in the scenes and what the record holds.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/pool/ObjectPoolManager.h"
#include "core/save/GameSave.h"
#include "dungeon/enemies/EnemiesFixture.h"
#include "dungeon/enemies/EnemiesManager.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvSerializationRecord.h"

using namespace engine;
using namespace enemiestest;

namespace {

class EnemiesManagerTest : public EnemiesTest {
protected:
    void SetUp() override {
        EnemiesTest::SetUp();
        Content::RegisterResource("Data/Enemies/TestNibbler", R"({"type": "Nibbler", "maxHealth": 3})");
        std::string nibbler = SlimeTemplate("Nibbler");
        // SlimeTemplate refers to its data as "TestSlime" (9 characters) in a single place;
        // replacing it gives the nibbler its own info and leaves the rest of the template shared.
        nibbler.replace(nibbler.find("TestSlime"), 9, "TestNibbler");
        Content::RegisterTemplate("Nibbler", nibbler);
        // The manager needs an entry to turn a type into a prefab, and the pool needs that prefab
        // as well, so a new kind has to be added to both.
        manager->SetEnemyEntries({{EnemyType::Slime, "Slime"}, {EnemyType::Nibbler, "Nibbler"}});
        // The pool learns the second kind the way content would give it.
        ObjectPoolManager::Instance().Add(ObjectTemplate("Nibbler"), "Nibbler", 2);
    }

    // The enemies the loaded scenes hold, as "Type at (x, y)" in the engine's order.
    static std::vector<std::string> Present() {
        std::vector<std::string> out;
        for (const Enemy* enemy : FindObjectsOfType<Enemy>()) {
            // A destroyed object can still be found until the engine removes it, so enemies
            // already marked for destruction are left out. Inactive ones, such as bodies back in
            // the pool, are not found in the first place.
            if (enemy->gameObject().IsDestroyPending()) continue;
            const Vector3 at = enemy->transform().position();
            char text[80];
            std::snprintf(text, sizeof text, "%s at (%.2f, %.2f)", std::string(ToString(enemy->Type())).c_str(),
                          static_cast<double>(at.x), static_cast<double>(at.y));
            out.emplace_back(text);
        }
        return out;
    }

    std::string StoredLines(const std::string& scene) const {
        EnemiesManager::SaveEnemyData data;
        const SceneSave* save = manager->GetGameObjectSave()->sceneData.Find(scene);
        // The bracketed results keep a missing or unreadable record apart from one that was read,
        // and they show up as they are in a failed comparison.
        if (!save || !save->stringDictionary) return "(none)";
        const std::string* text = save->stringDictionary->Find("e");
        if (!text || !inv::UnwrapFromJson(*text, data)) return "(unreadable)";
        return data.enemies;
    }

    // A scene authored with placed slimes at the given points.
    static void RegisterGlade(const std::vector<Vector3>& slimes) {
        std::string objects = R"({"name": "Items", "tag": "ItemsParentTransform"})";
        for (size_t i = 0; i < slimes.size(); ++i) {
            std::string slime = SlimeTemplate("Slime");
            // Position 1 is just after the opening brace, and the inserted text ends in a comma,
            // so the position becomes the object's first key and the JSON stays valid.
            slime.insert(
                1, "\"position\": [" + std::to_string(slimes[i].x) + ", " + std::to_string(slimes[i].y) + ", 0], ");
            objects += ", " + slime;
        }
        Content::RegisterScene("Glade", "{\"objects\": [" + objects + "]}");
    }

    void EnterGlade() {
        // A failed assertion here leaves only this helper; the calling test goes on and fails at
        // its own checks.
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Glade")));
        SceneManager::SetActiveScene(SceneManager::GetSceneByName("Glade"));
        // Called after the load, because the record, if there is one, replaces the enemies the
        // scene was authored with. The tick that follows lets removed ones go and new ones start.
        manager->ISaveableRestoreScene("Glade");
        Tick();
    }

    void LeaveGlade() {
        // Stored first, while the enemies still exist; after the unload there would be nothing
        // left to write.
        manager->ISaveableStoreScene("Glade");
        EventHandler::CallBeforeSceneUnloadEvent();
        // Forest takes over as the active scene before Glade is unloaded, so the active scene is
        // never one that is going away.
        SceneManager::SetActiveScene(SceneManager::GetSceneByName("Forest"));
        ASSERT_TRUE(TickUntilDone(SceneManager::UnloadSceneAsync("Glade")));
    }

    FakeHitter hitter{{0, 0, 0}, 0};
};

TEST_F(EnemiesManagerTest, EnemyLinesGoBothWays) {
    const struct {
        const char* what;
        std::vector<std::pair<EnemyType, Vector3>> enemies;
        const char* lines;
        std::vector<std::string> restored;
    } cases[] = {
        {"two kinds",
         {{EnemyType::Slime, {3.5f, -2.25f, 0}}, {EnemyType::Nibbler, {10, 4, 0}}},
         "Slime\t(3.50,-2.25,0.00)\nNibbler\t(10.00,4.00,0.00)",
         {"Slime at (3.50, -2.25)", "Nibbler at (10.00, 4.00)"}},
        {"rounded to two decimals",
         {{EnemyType::Slime, {3.456f, -2.0f, 0}}},
         "Slime\t(3.46,-2.00,0.00)",
         {"Slime at (3.46, -2.00)"}},
        {"no enemy", {}, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [type, at] : c.enemies) ASSERT_NE(manager->InstantiateEnemy(type, at), nullptr);
        Tick();
        // Each case goes round once: enemies to text, text back to enemies, and text again. The
        // second text must equal the first, so repeated saving does not shift positions; 3.456 is
        // written as 3.46 and stays 3.46.
        EXPECT_EQ(EnemiesManager::GetEnemiesStringData(), c.lines);
        manager->ClearAllEnemiesOnScene();
        // Clearing needs this tick to take full effect, so that the enemies found after the
        // restore can come only from the text.
        Tick();
        EXPECT_TRUE(Present().empty());
        EnemiesManager::SetEnemiesFromStringData(c.lines);
        Tick();
        EXPECT_EQ(Present(), c.restored);
        EXPECT_EQ(EnemiesManager::GetEnemiesStringData(), c.lines);
        manager->ClearAllEnemiesOnScene();
        Tick();
    }
}

TEST_F(EnemiesManagerTest, TypeNamesAreReadIgnoringCaseOrAsTheirNumber) {
    // The third line gives the type as a number and the position without decimals; both have to be
    // accepted.
    EnemiesManager::SetEnemiesFromStringData("slime\t(1.00,2.00,0.00)\nNIBBLER\t(2.00,2.00,0.00)\n150\t(3,2,0)");
    Tick();
    EXPECT_EQ(Present(), (std::vector<std::string>{"Slime at (1.00, 2.00)", "Nibbler at (2.00, 2.00)",
                                                   "Nibbler at (3.00, 2.00)"}));
}

TEST_F(EnemiesManagerTest, DamagedLinesAreSkippedWithALogLineAndTheRestRestored) {
    LogCapture log;
    // Five of the seven lines are damaged: Dragon is no type, Ghost is a type without an entry,
    // "(oops)" is no position, "(4.00,4.00)" lacks its third number, and the bare "Slime" has no
    // position at all. The intact lines first and last show that a bad line does not end the
    // reading.
    EnemiesManager::SetEnemiesFromStringData(
        "Slime\t(1.00,1.00,0.00)\nDragon\t(2.00,2.00,0.00)\nGhost\t(3.00,3.00,0.00)\nSlime\t(oops)\n"
        "Slime\t(4.00,4.00)\nSlime\nNibbler\t(5.00,5.00,0.00)");
    Tick();
    EXPECT_EQ(Present(), (std::vector<std::string>{"Slime at (1.00, 1.00)", "Nibbler at (5.00, 5.00)"}));
    // The message shows the line with its tab turned into a space, which is why this text differs
    // from the input.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Dragon (2.00,2.00,0.00)\" names no enemy type"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no entry for Ghost"));
    EXPECT_EQ(log.Count(LogLevel::Error), 5u) << "one line per damaged enemy line";
}

TEST_F(EnemiesManagerTest, DeadBodiesAndInactiveEnemiesAreNotWrittenNorLeftBehind) {
    Enemy* dead = Spawn({1, 1, 0});
    Enemy* hidden = Place({2, 2, 0});
    Enemy* alive = Place({3, 3, 0});
    ASSERT_TRUE(dead && hidden && alive);
    // A hit of 5 uses up the slime's 5 health, so it is dead, while its body stays until the
    // delayed release.
    dead->GetHit(5, &hitter);
    Tick();
    hidden->gameObject().SetActive(false);
    EXPECT_EQ(EnemiesManager::GetEnemiesStringData(), "Slime\t(3.00,3.00,0.00)");

    // A Ref turns false once its object is destroyed, so the check below tells a body returned to
    // the pool from one that is gone.
    const Ref<GameObject> body(&dead->gameObject());
    manager->ClearAllEnemiesOnScene();
    Tick();
    EXPECT_TRUE(body && !body->activeInHierarchy()) << "the dying body is back in its pool at once";
    EXPECT_TRUE(Present().empty()) << "the placed enemy is destroyed";
    EXPECT_EQ(manager->EnemyCountOnScene(), 0);
    // 260 ticks are 5.2 s, time enough for a release left pending from the death to run. Getting
    // the same pointer back shows that the pool hands this body out again.
    Tick(5 * 50 + 10);
    EXPECT_EQ(Spawn({4, 4, 0}), dead) << "its delayed release no longer runs; the body serves again";
}

TEST_F(EnemiesManagerTest, ReleaseReturnsPooledEnemiesAndDestroysPlacedOnesAfterTheDelay) {
    Enemy* pooled = Spawn({1, 1, 0});
    Enemy* placed = Place({2, 2, 0});
    ASSERT_TRUE(pooled && placed);
    // Two slimes are present but the count is 1, because only enemies made by the manager are
    // counted.
    ASSERT_EQ(manager->EnemyCountOnScene(), 1);
    manager->Release(&pooled->gameObject(), 1);
    manager->Release(&placed->gameObject(), 1);
    EXPECT_EQ(manager->EnemyCountOnScene(), 0) << "at once";
    // The placed slime will be destroyed, so it is watched through a Ref; the pooled one is only
    // switched off and its pointer stays usable.
    const Ref<GameObject> placedObject(&placed->gameObject());
    // The delay of 1 s is 50 ticks: after 40 (0.8 s) both are still there, and after 55 (1.1 s)
    // both are gone.
    Tick(40);
    EXPECT_TRUE(Active(pooled));
    EXPECT_TRUE(placedObject);
    Tick(15);
    EXPECT_FALSE(Active(pooled));
    EXPECT_FALSE(placedObject);
}

TEST_F(EnemiesManagerTest, AFirstVisitKeepsThePlacedEnemiesAndTheNextRecreatesTheWrittenOnes) {
    RegisterGlade({{5, 5, 0}, {8, 6, 0}});
    EnterGlade();
    ASSERT_EQ(Present(), (std::vector<std::string>{"Slime at (5.00, 5.00)", "Slime at (8.00, 6.00)"}));
    // The list checked just above fixes the order, so element 0 is the slime at (5, 5).
    FindObjectsOfType<Enemy>()[0]->GetHit(5, &hitter);
    Tick();
    LeaveGlade();
    EXPECT_EQ(StoredLines("Glade"), "Slime\t(8.00,6.00,0.00)") << "the dead one is not written";
    EXPECT_TRUE(Present().empty());

    // The scene loads again with both authored slimes, and the restore has to replace them with
    // the one that was written. A count of 1 proves it is a new pooled enemy, as authored ones are
    // not counted.
    EnterGlade();
    EXPECT_EQ(Present(), (std::vector<std::string>{"Slime at (8.00, 6.00)"}));
    EXPECT_EQ(manager->EnemyCountOnScene(), 1) << "the written one comes from the pool";

    // Through the save file: the record comes back under the manager's ID.
    LeaveGlade();
    GameSave save;
    save.gameObjectData.Set(manager->ISaveableUniqueID(), manager->ISaveableSave());
    // The manager's own record is emptied, so whatever returns below can come only from `save`.
    manager->SetGameObjectSave(std::make_shared<GameObjectSave>());
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Glade")));
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("Glade"));
    // Glade was loaded without the restore call of EnterGlade, so loading the save has to bring
    // the enemies of the loaded scene back by itself.
    manager->ISaveableLoad(save);
    Tick();
    EXPECT_EQ(Present(), (std::vector<std::string>{"Slime at (8.00, 6.00)"}));
}

TEST_F(EnemiesManagerTest, InsideTheDungeonNothingIsStoredOrRestored) {
    auto* dungeon = GameObject::Create("DungeonManager")->AddComponent<BrindleMark::Dungeon::DungeonManager>();
    // Set before the scene is entered, because the manager's store and restore both depend on it.
    dungeon->isInDungeon = true;
    RegisterGlade({{5, 5, 0}});
    EnterGlade();
    manager->ISaveableStoreScene("Glade");
    EXPECT_EQ(StoredLines("Glade"), "(none)");
    SceneSave save;
    save.Strings().Set("e", inv::WrapToJson(EnemiesManager::SaveEnemyData{""}));
    // The store above wrote nothing, so a record is planted by hand to give the restore something
    // to ignore; the authored slime must still be there afterwards.
    manager->GetGameObjectSave()->sceneData.Set("Glade", std::move(save));
    manager->ISaveableRestoreScene("Glade");
    Tick();
    EXPECT_EQ(Present().size(), 1u) << "the level's enemies are the dungeon's to keep";
}

TEST_F(EnemiesManagerTest, AnUnreadableRecordIsLoggedAndTheSceneKeepsItsEnemies) {
    SceneSave save;
    save.Strings().Set("e", "{not json");
    // Planted before EnterGlade, whose restore call is what reads the record. The log capture also
    // starts earlier, or the error would be missed.
    manager->GetGameObjectSave()->sceneData.Set("Glade", std::move(save));
    RegisterGlade({{5, 5, 0}});
    LogCapture log;
    EnterGlade();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the enemies of Glade are not readable"));
    EXPECT_EQ(Present(), (std::vector<std::string>{"Slime at (5.00, 5.00)"}));
}

}  // namespace
