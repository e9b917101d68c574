/*
 * Builds the small world the hint tests share: a stopped clock, a player, a camp fire with the
 * hint under test as its child, and a log whose lines are kept. A derived test calls Make from its
 * SetUp, after the base SetUp, and then moves the player, changes the cooking skill or hands over
 * items before it looks at the hint or counts lines. Log sink, input mapper, event bus and item
 * registry are shared by the whole process, so Make replaces or clears them and TearDown puts them
 * back.
 */
#pragma once

#include <string>
#include <vector>

#include "items/crafting/CraftingTransformerBuildableInteractable.h"
#include "platform/engine/Application.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputMapper.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Player.h"
#include "player/stats/CharacterStats.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"
#include "world/time/TimeManager.h"

namespace hintstest {

// Wood lights the fire; a potato bakes in an hour; a pebble is no ingredient.
constexpr const char* kDatabase = R"({
  "categories": [{"id": 1, "name": "Pickupable"}],
  "items": [
    {"id": 10, "name": "Wood", "category": "Pickupable", "stack": 20},
    {"id": 11, "name": "Potato", "category": "Pickupable", "stack": 20},
    {"id": 12, "name": "Baked Potato", "category": "Pickupable", "stack": 20, "attributes": {"MinutesToCraft": {"Int": 60}}},
    {"id": 13, "name": "Pebble", "category": "Pickupable", "stack": 20}
  ],
  "recipes": [
    {"id": 1, "name": "Baked Potato", "ingredients": [{"item": "Potato", "amount": 1}], "output": [{"item": "Baked Potato", "amount": 1}]}
  ]
})";

// A beginner cook away from a camp fire at the origin whose hint object carries the given
// components and children; the log's lines are kept.
class HintsTest : public testsupport::EngineTest {
protected:
    // The same distance as the player's position in the scene, so walking away leads back to where
    // the test began.
    static constexpr float kAway = 40.f;

    // Both texts go between square brackets that are already in the scene text. They must
    // therefore be JSON objects parted by commas, with no brackets of their own; an empty text
    // gives an empty list.
    void Make(const std::string& hintComponents, const std::string& hintChildren) {
        engine::Content::SetRoot(testsupport::ContentDir());
        engine::InputMapper::Get().Reset();
        engine::InvEventBus::Clear();
        // The items have to be known before the scene loads, because the fire's components name
        // Wood as fuel and Baked Potato as a recipe.
        engine::InvRegistry::Use(engine::InvDatabaseLoader::LoadFromText(kDatabase, "fire hints"));
        // The sink holds a pointer to this fixture and must not outlive it, so the one it replaces
        // is kept for TearDown.
        previousSink = engine::Log::SetSink([this](const engine::LogLine& line) { lines.push_back(line.text); });
        engine::Content::RegisterScene("Camp", R"({"objects": [
        {"name": "TimeManager", "components": [{"type": "GenerateGUID", "GUID": "71e71e00-0000-4000-8000-0000000000f1"},
            {"type": "TimeManager"}]},
        {"name": "Player", "tag": "Player", "position": [40, 40, 0], "components": [
            {"type": "BoxCollider2D", "size": [0.4, 0.4]},
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "InvInventory", "collections": [{"name": "Main", "purpose": "Main", "slots": 3}]},
            {"type": "PlayerInput"},
            {"type": "PlayerSittingBehaviour"},
            {"type": "InputCategories"},
            {"type": "CharacterStats", "skills": [{"skillData": "Cooking", "level": 0, "exp": 0}]},
            {"type": "Player"}]},
        {"name": "Fire", "components": [
            {"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1]}, {"type": "TriggerSensor"},
            {"type": "InvCrafter", "recipes": ["Baked Potato"]},
            {"type": "CraftingTransformerBuildableInteractable", "iconInteractable": "Fire/Icon", "fuel": "Wood",
             "fuelWorksHours": 2}],
         "children": [
            {"name": "Icon", "active": false, "components": [{"type": "SpriteRenderer"}]},
            {"name": "Hint", "components": [)" + hintComponents +
                                                   R"(], "children": [)" + hintChildren + R"(]}]}]})");
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("Camp")));
        engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("Camp"));
        TimeManager::Instance()->StopTimeFromStoryScript();
        Tick();
        player = Player::Instance();
        ASSERT_NE(player, nullptr);
        fire = engine::GameObject::Find("Fire");
        machine = fire->GetComponent<CraftingTransformerBuildableInteractable>();
        hint = fire->FindChild("Hint");
    }
    void TearDown() override {
        // Goes first, so that lines written during the rest of the teardown no longer reach this
        // fixture.
        engine::Log::SetSink(previousSink);
        // Undoes the choice of a test that switched to a mobile platform, which would otherwise
        // carry over to the next one.
        engine::Application::SetMobilePlatform(false);
        EngineTest::TearDown();
        // These follow the base teardown, so that code still running in it finds them in place.
        engine::InputMapper::Get().Reset();
        engine::InvEventBus::Clear();
        engine::InvRegistry::Reset();
    }

    // Setting the position does not by itself report entering or leaving a trigger. The three
    // frames give the physics step and the sensors time to do so before the test looks.
    void WalkTo(float x, float y) {
        player->GetComponent<engine::Rigidbody2D>()->SetPosition({x, y});
        Tick(3);
    }
    void WalkAway() { WalkTo(kAway, kAway); }
    // A reference into the player's own stats, so a test writes level and experience straight into
    // the skill.
    Skill& Cooking() const { return player->GetCharacterStats()->GetSkill(SkillName::Cooking); }
    // Puts one of the item in the bag and in the player's hand.
    void Hold(const char* name) {
        // The definition is used without a check, so the name must be one from kDatabase. If
        // several stacks carry that name, the last one found ends up in the hand.
        auto* inventory = player->GetComponent<engine::InvInventory>();
        inventory->AddItem(*engine::InvRegistry::GetItemDefinition(std::string_view(name)), 1);
        for (const engine::InvItemInfo& info : inventory->AllItemInfos())
            if (info.Item()->name() == name) player->SetSelectedInInventoryItem(info);
    }
    // Compares whole lines, so the caller must pass the full text with any prefix the log adds.
    int Count(const std::string& line) const {
        int n = 0;
        for (const std::string& each : lines) n += each == line ? 1 : 0;
        return n;
    }

    Player* player = nullptr;
    engine::GameObject* fire = nullptr;
    engine::GameObject* hint = nullptr;
    CraftingTransformerBuildableInteractable* machine = nullptr;
    // Grows from Make to the end of the test and is not cleared in between, so a count covers
    // everything since then: two uses of the fire, then a third that is not heard, still give 2.
    std::vector<std::string> lines;
    engine::Log::Sink previousSink;
};

}  // namespace hintstest
