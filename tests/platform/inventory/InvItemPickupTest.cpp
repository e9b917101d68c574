/*
 * Checks how items lying in the world get into an inventory, first by calling the pickup directly
 * and then by moving a character onto an item. A dropped object pairs an item object, which holds
 * what lies there, with a pickup, which moves as much as fits and leaves the rest. An emptied
 * object is gone after the next tick. The walking tests add bodies and colliders, so that an
 * overlap lets the interactor notice the item and either pick it up at once or wait for Interact.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/ConfigNode.h"
#include "platform/inventory/InvInteractor.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/platform/inventory/InvTestDatabase.h"

namespace {

using namespace engine;

class InvItemPickupTest : public invtest::InvTest {
protected:
    // Builds a loose item without a collider, which is enough for calling Pickup directly; the
    // walking tests add one themselves.
    GameObject* Drop(const char* name, int32_t amount) {
        GameObject* object = GameObject::Create("Dropped");
        object->AddComponent<InvItemObject>()->SetItemInfo(Info(name, amount));
        object->AddComponent<InvItemPickup>();
        return object;
    }
};

TEST_F(InvItemPickupTest, PicksUpWhatFitsAndLeavesTheRestInTheWorld) {
    InvInventory& inventory = MakeInventory();
    inventory.MainItemCollection()->SetStackCountLimit(1);
    // A Ref turns false once its object is destroyed, so the test can ask whether the object still
    // exists without touching freed memory.
    Ref<GameObject> dropped = Drop("Apple", 8);
    auto* pickup = dropped->GetComponent<InvItemPickup>();
    int32_t picked = 0;
    pickup->OnPickup.Add([&](const InvItemInfo& info) { picked += info.Amount(); });

    // One stack of 5 is allowed, so 5 of the 8 apples go in and 3 stay on the object.
    EXPECT_EQ(pickup->Pickup(inventory).Amount(), 5);
    EXPECT_EQ(picked, 5);
    EXPECT_EQ(dropped->GetComponent<InvItemObject>()->Amount(), 3);
    // Gives a destruction the chance to take effect, so the next check proves that a partly
    // emptied object stays.
    Tick();
    EXPECT_TRUE(dropped);

    EXPECT_TRUE(pickup->Pickup(inventory).IsNone());  // full: nothing changes, no callback
    EXPECT_EQ(picked, 5);
    EXPECT_EQ(dropped->GetComponent<InvItemObject>()->Amount(), 3);

    // Lifts the limit, so the last 3 fit and the bag ends with 5 + 3 = 8.
    inventory.MainItemCollection()->SetStackCountLimit(0);
    EXPECT_EQ(pickup->Pickup(inventory).Amount(), 3);
    EXPECT_EQ(inventory.GetItemAmount(Def("Apple")), 8);
    Tick();
    EXPECT_FALSE(dropped);
}

TEST_F(InvItemPickupTest, ItemObjectHoldsOnlyItemAndAmount) {
    InvInventory& inventory = MakeInventory();
    const InvItemInfo inBag = inventory.AddItem(Info("Wheat", 2));
    auto* object = GameObject::Create("Loose")->AddComponent<InvItemObject>();
    object->SetItemInfo(inBag);
    // The info came from a bag, but the object keeps no link to that collection, as the item in
    // the world does not lie in it.
    EXPECT_EQ(object->ItemInfo().ItemCollection(), nullptr);
    EXPECT_EQ(object->GetItem(), Def("Wheat").DefaultItem());
    EXPECT_EQ(object->Amount(), 2);
    // Negative amounts are raised to 0.
    object->SetAmount(-5);
    EXPECT_EQ(object->Amount(), 0);
}

}  // namespace

namespace {

class WalkOverPickupTest : public InvItemPickupTest {
protected:
    // A character with a body and an interactor, and an apple lying 3 units east.
    void SetUp() override {
        InvItemPickupTest::SetUp();
        inventory = &MakeInventory();
        character = &inventory->gameObject();
        // Without this the character would fall away from its place during the ticks.
        character->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        character->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
        interactor = character->AddComponent<InvInteractor>();
        apple = Drop("Apple", 2);
        apple->transform().SetPosition({3, 0, 0});
        auto* trigger = apple->AddComponent<CircleCollider2D>();
        trigger->SetRadius(0.25f);
        // As a trigger the circle reports overlaps without blocking the character.
        trigger->SetIsTrigger(true);
        // Lets the components start while the two are still apart, so nothing is picked up yet.
        Tick();
    }
    void WalkOnto() {
        // Moves the body itself and not the transform, straight onto the apple; the ticks then let
        // the physics report the overlap.
        character->GetComponent<Rigidbody2D>()->SetPosition({3, 0});
        Tick(2);
    }
    InvInventory* inventory = nullptr;
    GameObject* character = nullptr;
    InvInteractor* interactor = nullptr;
    Ref<GameObject> apple;
};

}  // namespace

TEST_F(WalkOverPickupTest, WalkingOverALooseItemPicksItUp) {
    EXPECT_EQ(inventory->GetItemAmount(Def("Apple")), 0);
    WalkOnto();
    EXPECT_EQ(inventory->GetItemAmount(Def("Apple")), 2);
    Tick();
    EXPECT_FALSE(apple);
    // The item must leave the list when its object goes, or the interactor would keep something
    // that no longer exists.
    EXPECT_EQ(interactor->InteractableCount(), 0u) << "the picked-up item left the interactor's list";
}

TEST_F(WalkOverPickupTest, WithoutAutoPickupTheItemWaitsForTheInteractor) {
    InvItemPickup* pickup = apple->GetComponent<InvItemPickup>();
    nlohmann::json off = {{"autoPickup", false}};
    // Switched off before the walk, because the overlap is what triggers the automatic pickup.
    pickup->Configure(ConfigNode(&off, nullptr, "test"));
    WalkOnto();
    EXPECT_EQ(inventory->GetItemAmount(Def("Apple")), 0);
    // The overlap still registers the item with the interactor, which is what lets Interact find
    // it.
    EXPECT_EQ(interactor->InteractableCount(), 1u);
    EXPECT_TRUE(interactor->Interact());
    EXPECT_EQ(inventory->GetItemAmount(Def("Apple")), 2);
    Tick();
    // The list is checked after a tick, when the emptied object is gone, and a further Interact
    // then reports false.
    EXPECT_EQ(interactor->InteractableCount(), 0u);
    EXPECT_FALSE(interactor->Interact()) << "nothing left in reach";
}
