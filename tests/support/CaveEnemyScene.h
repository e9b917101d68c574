#pragma once

#include <initializer_list>

#include "core/pool/ObjectPoolManager.h"
#include "dungeon/enemies/EnemiesManager.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "support/PlayerScene.h"
#include "support/TestPaths.h"

namespace testsupport {

// The bundled content with the enemies manager, the given pools and a dungeon manager, the player
// far away at (-40, -40): the scene the shipped enemies and bosses are made and fought in.
class CaveEnemySceneTest : public PlayerSceneTest {
protected:
    void SetUpCave(std::initializer_list<const char*> pools, int poolSize) {
        PlayerSceneTest::SetUp();
        engine::Content::SetRoot(testsupport::ContentDir());
        engine::Content::RegisterScene("Managers", R"({"objects": [
            {"name": "EnemiesManager", "components": [
                {"type": "GenerateGUID", "GUID": "0b7e2d4c-1a5f-4e3b-8c9d-6f2a1e0d3c4b"},
                {"type": "EnemiesManager", "enemyEntries": [{"type": "Wasp", "prefab": "Wasp"}]}]}]})");
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("Managers")));
        for (const char* pool : pools) ObjectPoolManager::Instance().Add(engine::ObjectTemplate(pool), pool, poolSize);
        engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("PlayerScene"));
        dungeon = engine::GameObject::Create("DungeonManager")->AddComponent<BrindleMark::Dungeon::DungeonManager>();
        dungeon->SetISaveableUniqueID("dungeon-manager");
        PlayerAt({-40, -40, 0});
        Tick();
    }

    // Stands the player's pivot (its feet) at `at`.
    void PlayerAt(engine::Vector3 at) {
        player->transform().SetPosition(at - player->GetCharacterPivotPosition() + player->transform().position());
    }

    BrindleMark::Dungeon::DungeonManager* dungeon = nullptr;
};

}  // namespace testsupport
