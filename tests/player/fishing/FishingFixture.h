/*
 * Builds the scene the fishing tests share: data and templates first, then inactive interface
 * objects with their handlers wired together, and last the link from the player to the handler. A
 * test lays water, calls Open to activate the interface and run one frame, then steers the attempt
 * through the simulated reel button and further frames. The cast power, cast and fishing handlers
 * sit on the same interface object, so activating or closing it affects them together.
 */
#pragma once

#include <string>

#include "core/constants/Layers.h"
#include "core/constants/Tags.h"
#include "core/types/GameMode.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputMapper.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/fishing/FishingBob.h"
#include "player/fishing/FishingCastHandler.h"
#include "player/fishing/FishingCastPowerHandler.h"
#include "player/fishing/FishingHandler.h"
#include "player/input/InputCategories.h"
#include "player/stats/SO_SkillData.h"
#include "tests/player/tools/ToolFixture.h"

namespace fishingtest {

// The tool scene with a fishing interface (closed), a hotbar and hints, the bob template and a
// Fishing skill at the level the test asks for. Water is laid where a test wants it.
class FishingSceneTest : public tooltest::ToolSceneTest {
protected:
    void SetUp() override {
        ToolSceneTest::SetUp();
        // Must be registered before SetFishingLevel below, which loads the Fishing skill by name.
        // The table has ten steps of 10 and a closing 0.
        engine::Content::RegisterResource(
            "Data/Skills/Fishing",
            R"({"skillName": "Fishing", "requiredXpForLevel": [10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 0]})");
        // With no gravity scale the bob falls only as far as the fishing code moves it, and a
        // trigger collider lets it overlap water without being pushed out.
        engine::Content::RegisterTemplate("Bob", R"({"name": "Bob", "tag": "Bob", "components": [
            {"type": "Rigidbody2D", "gravityScale": 0}, {"type": "CircleCollider2D", "isTrigger": true, "radius": 0.1},
            {"type": "FishingBob"}]})");
        SetFishingLevel(0);
        hotbar = engine::GameObject::Create("Hotbar");
        tips = engine::GameObject::Create("Tips");
        tips->SetActive(false);
        ui = engine::GameObject::Create("FishingUI");
        // Kept inactive while the components are added and their fields filled, so the handlers
        // first become active in Open with their references in place.
        ui->SetActive(false);
        ui->AddComponent<engine::ui::RectTransform>();
        dialObject = engine::GameObject::Create("Dial");
        dialObject->SetActive(false);
        dial = dialObject->AddComponent<engine::ui::RectTransform>();
        fillObject = engine::GameObject::Create("Fill");
        fill = fillObject->AddComponent<engine::ui::RectTransform>();
        fillImage = fillObject->AddComponent<engine::ui::Image>();
        power = ui->AddComponent<FishingCastPowerHandler>();
        power->powerDial = dial;
        power->powerDialFill = fill;
        power->powerDialFillImage = fillImage;
        power->offsetX = 150;
        power->maxDialPower = 1;
        power->dialMultiplier = 2;
        power->powerDialFillMinHeight = 10;
        power->powerDialFillMaxHeight = 110;
        power->colorMin = engine::Color{0, 0, 1, 1};
        power->colorMax = engine::Color{1, 0, 0, 1};
        cast = ui->AddComponent<FishingCastHandler>();
        // The horizontal speed of a throw is power times this value, so a power of 0.42 gives
        // about 1.68 units a second.
        cast->maxForce = 4;
        cast->pseudoHeight = 0.5f;
        cast->downForce = 0.5f;
        handler = ui->AddComponent<FishingHandler>();
        handler->bobPrefab = "Bob";
        handler->hotbarGameobject = hotbar;
        handler->fishingTipsGameobject = tips;
        player->fishingHandler = handler;
    }

    // Replaces the player's whole skill list. Fishing comes third, after two skills at level 0, so
    // code that took the first skill for Fishing would read the wrong level. Call it before Open
    // when the level should affect what the opening shows.
    void SetFishingLevel(int level) {
        std::vector<Skill> skills;
        for (const char* name : {"Combat", "Mining"}) skills.emplace_back(SO_SkillData::Load(name), 0, 0);
        skills.emplace_back(SO_SkillData::Load("Fishing"), level, 0);
        stats->SetSkills(std::move(skills));
    }

    // What the Fishing menu does when it opens, then one frame.
    void Open(Direction facing = Direction::Right, bool holdReel = true) {
        // Facing, game mode and button are set before the interface is activated, so the handlers
        // find them on their first frame. With holdReel false that frame already sees the button
        // up, and the cast lets go with power 0.
        player->movementInfo.direction = facing;
        player->GetInputCategories()->ChangeGameMode(GameMode::Fishing);
        engine::InputMapper::Get().SetButton("Reel/CastPower", holdReel);
        ui->SetActive(true);
        Tick();
    }
    // Changes only the simulated button; the handlers see it in the next Tick.
    void Release() { engine::InputMapper::Get().SetButton("Reel/CastPower", false); }

    // The box is centred on the given point and has sides of the given size: centre x = 2 with
    // size 2 covers x from 1 to 3.
    static engine::GameObject* Pond(engine::Vector2 at, float size) {
        return Box("Pond", at, BrindleMark::Layers::Water, size);
    }

    engine::GameObject* hotbar = nullptr;
    engine::GameObject* tips = nullptr;
    engine::GameObject* ui = nullptr;
    engine::GameObject* dialObject = nullptr;
    engine::GameObject* fillObject = nullptr;
    engine::ui::RectTransform* dial = nullptr;
    engine::ui::RectTransform* fill = nullptr;
    engine::ui::Image* fillImage = nullptr;
    FishingCastPowerHandler* power = nullptr;
    FishingCastHandler* cast = nullptr;
    FishingHandler* handler = nullptr;
};

}  // namespace fishingtest
