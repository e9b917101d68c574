#pragma once

#include <string>

#include "platform/engine/Content.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputMapper.h"
#include "player/Player.h"
#include "player/input/PlayerInput.h"
#include "player/movement/PlayerMovement.h"
#include "support/EngineFixture.h"

namespace testsupport {

// A player with a body, its input, movement, seat behaviour and stats, in a scene with the
// scheduler, the pools and the ad front. The dash lasts 0.1 s, is pushed by 100 per second of
// step, cools down for 1 s before the Combat skill; its start effect is "DashStart".
class PlayerSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::InputMapper::Get().Reset();
        engine::Content::RegisterTemplate("DashStart",
                                          R"({"name": "DashStart", "components": [{"type": "SpriteRenderer"}]})");
        engine::Content::RegisterResource(
            "Data/Skills/Combat",
            R"({"skillName": "Combat", "requiredXpForLevel": [10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 0]})");
        engine::Content::RegisterScene("PlayerScene", SceneText());
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("PlayerScene")));
        engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("PlayerScene"));
        Tick();  // the components start
        player = Player::Instance();
        ASSERT_NE(player, nullptr);
        input = player->GetPlayerInput();
        movement = player->playerMovement.get();
        ASSERT_NE(input, nullptr);
        ASSERT_NE(movement, nullptr);
    }
    void TearDown() override {
        engine::InputMapper::Get().Reset();
        EngineTest::TearDown();
    }

    virtual int CombatLevel() const { return 0; }
    // More components for the player, each followed by a comma.
    virtual std::string ExtraPlayerComponents() const { return {}; }
    std::string SceneText() const {
        return std::string(R"({"objects": [
        {"name": "MainSchedulerManager", "components": [{"type": "MainSchedulerManager"}]},
        {"name": "ObjectPoolManager", "components": [{"type": "ObjectPoolManager", "m_allowInstantiation": true}]},
        {"name": "AdController", "components": [{"type": "AdController"}]},
        {"name": "Player", "tag": "Player", "position": [0, 0, 0], "components": [
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": true},
            {"type": "BoxCollider2D", "size": [0.5, 0.5]},
            {"type": "PlayerInput"},
            {"type": "PlayerMovement", "dashForceMultiplier": 100, "dashCooldown": 1, "dashTime": 0.1,
             "effectOnStartDash": "DashStart"},
            {"type": "PlayerSittingBehaviour"},
            {"type": "InputCategories"},
            {"type": "CharacterStats", "skills": [{"skillData": "Combat", "level": )") +
               std::to_string(CombatLevel()) + R"(, "exp": 0}]},)" + ExtraPlayerComponents() + R"(
            {"type": "Player"}]}]})";
    }

    Player* player = nullptr;
    PlayerInput* input = nullptr;
    PlayerMovement* movement = nullptr;
};

}  // namespace testsupport
