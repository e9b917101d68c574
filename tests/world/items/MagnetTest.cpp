/*
 * Runs a magnet with a trigger circle, a point effector and a sensor against a bag limited to one
 * stack. The sensor reports colliders during a tick, the magnet keeps their objects in a list, and
 * UpdateMagnet moves the magnet and chooses how to pull. With room in the bag the effector does
 * the work; with a full bag it is switched off and only listed items that still fit are drawn in.
 * Init must hand over the inventory before the first update.
 */
#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "core/utils/TriggerSensor.h"
#include "platform/inventory/InvInventory.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PointEffector2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/EngineFixture.h"
#include "world/items/ItemsTestSupport.h"
#include "world/items/Magnet.h"

using namespace engine;

namespace {

class MagnetTest : public testsupport::EngineTest {
protected:
    Magnet* magnet = nullptr;
    InvInventory* inventory = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        itemstest::RegisterItemContent();
        // A bag of one stack that already holds some wood.
        Content::RegisterScene("Field", R"({"objects": [
            {"name": "Bag", "components": [{"type": "InvInventory", "fullSizeLimit": 1}]},
            {"name": "Magnet", "components": [{"type": "CircleCollider2D", "isTrigger": true, "radius": 3, "offset": [0, 0.5]},
                                              {"type": "PointEffector2D", "forceMagnitude": -20},
                                              {"type": "TriggerSensor"}, {"type": "Magnet"}]}]})");
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Field")));
        magnet = FindObjectOfType<Magnet>();
        inventory = FindObjectOfType<InvInventory>();
        ASSERT_NE(magnet, nullptr);
        ASSERT_NE(inventory, nullptr);
        magnet->Init(*inventory);
    }
    void TearDown() override {
        // The base teardown goes first, so the item registry is still in place while it runs.
        EngineTest::TearDown();
        InvRegistry::Reset();
    }

    GameObject* ItemAt(const char* item, int amount, Vector3 position) {
        GameObject* object = Instantiate("Item", position);
        // The template comes without an item, so the object holds none until this call. The name
        // has to exist in the test database.
        object->GetComponent<InvItemObject>()->SetItemInfo(InvRegistry::CreateItemInfo(item, amount));
        return object;
    }
    static Vector2 Velocity(GameObject* object) { return object->GetComponent<Rigidbody2D>()->velocity(); }
};

TEST_F(MagnetTest, AFullInventoryPullsOnlyWhatStillStacks) {
    // Wood stacks to 10, so two in the bag leave room for 8. Three more make 5 and fit, while nine
    // more would make 11. The single stack is taken, which is why the bag counts as full although
    // wood still fits.
    inventory->AddItem(*InvRegistry::GetItemDefinition("Wood"), 2);
    ASSERT_TRUE(magnet->IsFullInventory());
    GameObject* wood = ItemAt("Wood", 3, {2, 0, 0});     // tops up the wood stack
    GameObject* stone = ItemAt("Stone", 1, {-2, 0, 0});  // would need a second stack
    GameObject* lots = ItemAt("Wood", 9, {0, -2, 0});    // more than the stack has room for
    magnet->UpdateMagnet({0, 0, 0});
    // The items are new, so the magnet's list fills only once a frame has let the sensor report
    // them.
    Tick();
    // The sensor reports untagged colliders only, each object once.
    EXPECT_EQ(magnet->gameObjectsInSensor().size(), 3u);
    // Each round asks for a pull and then steps a frame, so that the pull can show up as velocity.
    for (int i = 0; i < 5; ++i) {
        magnet->UpdateMagnet({0, 0, 0});
        Tick();
    }
    // An effector acts on whatever is in its area and cannot tell items apart, so it has to stay
    // off while the bag is full.
    EXPECT_FALSE(magnet->effector()->enabled());
    // Pulled toward the area's centre (0, 0.5): leftwards and a little up.
    EXPECT_LT(Velocity(wood).x, 0);
    EXPECT_GT(Velocity(wood).y, 0);
    // The comparison is exact because a refused item must receive no pull at all, not just a
    // weaker one.
    EXPECT_EQ(Velocity(stone), Vector2(0, 0));
    EXPECT_EQ(Velocity(lots), Vector2(0, 0));
}

TEST_F(MagnetTest, WithRoomTheEffectorPullsAndTheSensorListStaysSingle) {
    ASSERT_FALSE(magnet->IsFullInventory());
    magnet->UpdateMagnet({1, 1, 0});
    EXPECT_TRUE(magnet->effector()->enabled());
    EXPECT_EQ(magnet->transform().position(), Vector3(1, 1, 0));

    GameObject* stone = ItemAt("Stone", 1, {2, 2, 0});
    GameObject* tagged = ItemAt("Stone", 1, {2, 1, 0});
    tagged->SetTag("Player");
    // The area's centre is now (1, 1.5) and both stones lie about 1.12 from it, well inside the
    // radius of 3. Only the tag can keep the second one off the list.
    Tick();
    ASSERT_EQ(magnet->gameObjectsInSensor().size(), 1u);
    EXPECT_EQ(magnet->gameObjectsInSensor()[0].get(), stone);
    // The effector pulls it in.
    Tick();
    EXPECT_LT(Velocity(stone).x, 0);
    auto& sensor = *FindObjectOfType<BrindleMark::Utils::TriggerSensor>();
    // The stone is already listed, so this repeated enter must not add it again. The single exit
    // that follows then has to leave the list empty.
    magnet->OnSensorTriggerEnter2D(sensor, *stone->GetComponent<CircleCollider2D>());
    EXPECT_EQ(magnet->gameObjectsInSensor().size(), 1u);
    magnet->OnSensorTriggerExit2D(sensor, *stone->GetComponent<CircleCollider2D>());
    EXPECT_TRUE(magnet->gameObjectsInSensor().empty());
    // Leaving the scene forgets what was inside.
    magnet->OnSensorTriggerEnter2D(sensor, *stone->GetComponent<CircleCollider2D>());
    EventHandler::CallBeforeSceneUnloadEvent();
    EXPECT_TRUE(magnet->gameObjectsInSensor().empty());

    // Forced manual mode keeps the effector off even with room.
    magnet->alwaysUseManualMagnet = true;
    // The bag is still empty, so only the flag can account for the effector being off after this
    // update.
    magnet->UpdateMagnet({1, 1, 0});
    EXPECT_FALSE(magnet->effector()->enabled());
}

}  // namespace
