#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/audio/AudioManager.h"
#include "core/messages/MessagesQueue.h"
#include "core/quests/QuestManager.h"
#include "core/save/GenerateGUID.h"
#include "dungeon/enemies/EnemiesFixture.h"
#include "dungeon/levels/DungeonArena.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Quaternion.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/core/quests/QuestTestSupport.h"

namespace arenatest {

using BrindleMark::Dungeon::DungeonArena;
using BrindleMark::Quest::QuestManager;

// A room ten units wide at the origin: the player's trigger area in its middle, the enemies'
// sensor over the whole room, a west door straight and a north door turned a quarter about the
// view axis. Slimes stand in the room at (2, 2) and outside it at (20, 0); "Hero" is a body
// tagged "Player" that walks in and out. The quest book holds one quest, "arena", when given.
class ArenaTest : public enemiestest::EnemiesTest {
protected:
    using Enemy = enemiestest::Enemy;

    static constexpr engine::Vector3 kInside{2, 2, 0};
    static constexpr engine::Vector3 kOutside{20, 0, 0};

    void SetUp() override {
        EnemiesTest::SetUp();
        engine::Content::RegisterTemplate("DoorEffect", R"({"name": "DoorEffect"})");
        engine::Content::RegisterTemplate("Arena", R"({"name": "Arena", "components": [
            {"type": "BoxCollider2D", "isTrigger": true, "size": [2, 2]},
            {"type": "DungeonArena", "doorAppearEffect": "DoorEffect", "doorBlockers": ["DoorWest", "DoorNorth"],
             "sensor": "Sensor"}],
            "children": [
                {"name": "Sensor", "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [10, 10]},
                    {"type": "TriggerSensor"}]},
                {"name": "DoorWest", "position": [-5, 0, 0]},
                {"name": "DoorNorth", "position": [0, 5, 0]}]})");
        hero = engine::GameObject::Create("Hero");
        hero->SetTag("Player");
        hero->transform().SetPosition({-30, 0, 0});
        hero->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Dynamic);
        hero->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        engine::GameObject* bookObject = engine::GameObject::Create("QuestManager");
        bookObject->AddComponent<GenerateGUID>()->SetGUID("0b5a3c1e-2f4d-4e6a-9b8c-7d6e5f4a3b2c");
        book = bookObject->AddComponent<QuestManager>();
        book->quests.clear();
        quest = questtest::MakeQuest("arena", {}, false);
        book->quests.push_back(quest);
    }

    // The arena, started, with the given quest and flag.
    DungeonArena* MakeArena(bool withQuest = false, bool blockWithZeroEnemies = false) {
        engine::GameObject* object = engine::Instantiate("Arena", {0, 0, 0});
        if (!object) return nullptr;
        DungeonArena* arena = object->GetComponent<DungeonArena>();
        if (withQuest) arena->quest = quest;
        arena->blockWithZeroEnemies = blockWithZeroEnemies;
        object->FindChild("DoorNorth")->transform().SetRotation(engine::Quaternion::AboutZ(90));
        Tick();
        return arena;
    }

    void Enter() {
        hero->transform().SetPosition({0, 0, 0});
        Tick();
    }
    void Leave() {
        hero->transform().SetPosition({-30, 0, 0});
        Tick();
    }

    static bool Shown(const DungeonArena* arena, const char* door) {
        return arena->gameObject().FindChild(door)->activeSelf();
    }
    static bool Shut(const DungeonArena* arena) { return Shown(arena, "DoorWest") && Shown(arena, "DoorNorth"); }
    static bool Open(const DungeonArena* arena) { return !Shown(arena, "DoorWest") && !Shown(arena, "DoorNorth"); }

    // The door effects alive under the arena.
    static std::vector<engine::GameObject*> Effects(const DungeonArena* arena) {
        std::vector<engine::GameObject*> effects;
        for (engine::GameObject* child : arena->gameObject().children())
            if (child->name() == "DoorEffect(Clone)" && !child->IsBeingDestroyed()) effects.push_back(child);
        return effects;
    }

    void Kill(Enemy* enemy) {
        enemiestest::FakeHitter hitter({0, 0, 0}, 0);
        enemy->GetHit(100, &hitter);
        Tick();
    }

    engine::GameObject* hero = nullptr;
    QuestManager* book = nullptr;
    std::shared_ptr<BrindleMark::Quest::Quest> quest;
};

}  // namespace arenatest
