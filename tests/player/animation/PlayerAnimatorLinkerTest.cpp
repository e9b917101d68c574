/*
 * Builds a small scene around a player whose body has an Animator, and checks three links: the
 * linker finds its player, the item in hand changes the body's clip, and a follower keeps its
 * distance from the player. The item database and the scene are both given as text here, while
 * controllers and clips come from the content folder. Inventory events and definitions are static
 * state, so they are set before the scene loads and emptied after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/animation/Animator.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InventoryFramework.h"
#include "player/Player.h"
#include "player/animation/PlayerAnimatorLinker.h"
#include "player/animation/PlayerFollow.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {

// One item is enough: CanBeCarriedInHand is what lets the Apple switch the body to its carrying
// clips.
constexpr const char* kDatabase = R"({
  "categories": [{"id": 1, "name": "Pickupable"}],
  "items": [{"id": 10, "name": "Apple", "category": "Pickupable", "stack": 1,
             "attributes": {"Icon": {"Sprite": "Items/apple"}, "CanBeCarriedInHand": {"Bool": true}}}]
})";

// A player with the game's character under it, and an object that follows its pivot.
class PlayerAnimationTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::SetRoot(testsupport::ContentDir());
        InvEventBus::Clear();
        InvRegistry::Use(InvDatabaseLoader::LoadFromText(kDatabase, "animation test items"));
        Content::RegisterScene("PlayerScene", R"({"objects": [
        {"name": "Player", "tag": "Player", "position": [2, 3, 0], "components": [
            {"type": "BoxCollider2D", "size": [0.5, 0.5], "offset": [0, 0.25]},
            {"type": "InvInventory", "collections": [{"name": "Main", "purpose": "Main", "stackLimit": 3},
                                                     {"name": "PlayerEquipped", "purpose": "Equipped", "slots": 6}]},
            {"type": "InvItemSlotCollectionView"},
            {"type": "Player", "equippedItemSpriteRenderer": "Player/Hand"}],
         "children": [{"name": "Hand", "components": [{"type": "SpriteRenderer"}]},
                      {"name": "Character", "components": [
                          {"type": "AnimationOverrides", "soAnimationTypeArray": ["BaseNone", "BaseCarry"]}],
                       "children": [{"name": "Base", "components": [{"type": "Animator", "controller": "Base"},
                                                                    {"type": "PlayerAnimatorLinker"}]}]}]},
        {"name": "Pivot", "components": [{"type": "PlayerFollow", "offset": [0, 1, 0]}]}]})");
        LogCapture quiet;  // the player's other parts are not what these tests look at
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("PlayerScene")));
        player = Player::Instance();
        ASSERT_NE(player, nullptr);
        base = GameObject::Find("Player/Character/Base")->GetComponent<Animator>();
    }
    void TearDown() override {
        // The engine is taken down first; the static inventory state goes after it, so no listener
        // or definition reaches the next test.
        EngineTest::TearDown();
        InvEventBus::Clear();
        InvRegistry::Reset();
    }

    // Gives the clip, not the state, because carrying swaps the clip under the same idle pose.
    // With no clip playing the result is empty, which fails a comparison instead of reading past
    // the list.
    std::string Clip() const {
        const auto clips = base->GetCurrentAnimatorClipInfo(0);
        return clips.empty() ? "" : clips.front().clip->name();
    }

    Player* player = nullptr;
    Animator* base = nullptr;
};

}  // namespace

TEST_F(PlayerAnimationTest, ThePartsReachThePlayerAndTheBodyCarriesWhatTheHandShows) {
    EXPECT_EQ(GameObject::Find("Player/Character/Base")->GetComponent<PlayerAnimatorLinker>()->GetPlayer(), player);

    Tick();
    EXPECT_EQ(Clip(), "PlayerBase/IdleDown");
    // No frame passes between taking the item and reading the clip, so the swap has to happen
    // within the call itself; the same holds for clearing the hand below.
    player->SetSelectedInInventoryItem(player->playerInventory->AddItem(*InvRegistry::GetItemDefinition("Apple"), 1));
    EXPECT_EQ(Clip(), "PlayerBase/CarryIdleDown");
    player->ClearItemInfo();
    EXPECT_EQ(Clip(), "PlayerBase/IdleDown");
}

TEST_F(PlayerAnimationTest, AFollowerStandsAtThePivotPlusItsOffset) {
    player->transform().SetPosition({5, -2, 0});
    Tick();
    // The height adds up from three parts: the player's -2, the 0.25 offset of its collider and
    // the follower's own 1 give -0.75.
    EXPECT_EQ(GameObject::Find("Pivot")->transform().position(), Vector3(5, -0.75f, 0));
}
