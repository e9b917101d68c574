#include <gtest/gtest.h>

#include "core/utils/TriggerSensor.h"
#include "platform/engine/Content.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/EngineFixture.h"

using namespace BrindleMark::Utils;
using namespace engine;

namespace {

class Listener : public ITriggerListener {
public:
    void OnSensorTriggerEnter2D(TriggerSensor&, Collider2D&) override { ++enters; }
    void OnSensorTriggerExit2D(TriggerSensor&, Collider2D&) override { ++exits; }
    int enters = 0, exits = 0;
};

class TriggerSensorTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sensor = GameObject::Create("Area")->AddComponent<TriggerSensor>();
        player = GameObject::Create("Player");
        player->SetTag("Player");
        stranger = GameObject::Create("Cow");
    }
    TriggerSensor* sensor = nullptr;
    GameObject* player = nullptr;
    GameObject* stranger = nullptr;
    Listener listener;
};

}  // namespace

TEST_F(TriggerSensorTest, OnlyContactsCarryingTheTagAreReported) {
    sensor->Init(&listener, "Player");
    EXPECT_TRUE(sensor->ReportsContactWith(*player));
    EXPECT_FALSE(sensor->ReportsContactWith(*stranger)) << "an untagged collider is not reported";
}

TEST_F(TriggerSensorTest, ASensorWithoutATagOrListenerReportsNothing) {
    sensor->Init(&listener, "");
    EXPECT_FALSE(sensor->ReportsContactWith(*player));
    sensor->Init(nullptr, "Player");
    EXPECT_FALSE(sensor->ReportsContactWith(*player));
}

TEST_F(TriggerSensorTest, AListenerNamedInContentIsFoundWhenCreated) {
    Content::RegisterScene("Area", R"({"objects": [
        {"name": "Lamp", "components": [{"type": "TiggerScriptActivator"}]},
        {"name": "Zone", "components": [{"type": "TriggerSensor", "checkTag": "Player", "listener": "Lamp"}]}]})");
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Area")));
    auto* zone = GameObject::Find("Zone")->GetComponent<TriggerSensor>();
    EXPECT_EQ(zone->checkTag(), "Player");
    EXPECT_NE(zone->listener(), nullptr);
}

TEST_F(TriggerSensorTest, RealContactsOfTaggedCollidersReachTheListenerOnEnterAndExit) {
    sensor->gameObject().AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    sensor->Init(&listener, "Player");
    auto walker = [](GameObject* o) {
        o->transform().SetPosition({5, 0, 0});
        o->AddComponent<BoxCollider2D>();
        auto* body = o->AddComponent<Rigidbody2D>();
        body->SetBodyType(RigidbodyType2D::Kinematic);
        return body;
    };
    Rigidbody2D* playerBody = walker(player);
    Rigidbody2D* cowBody = walker(stranger);
    Tick(2);
    EXPECT_EQ(sensor->GetCollider(), sensor->GetComponent<Collider2D>());
    cowBody->SetPosition({0, 0});
    Tick(2);
    EXPECT_EQ(listener.enters, 0) << "an untagged collider is not reported";
    playerBody->SetPosition({0, 0});
    Tick(2);
    EXPECT_EQ(listener.enters, 1);
    playerBody->SetPosition({5, 0});
    cowBody->SetPosition({5, 0});
    Tick(2);
    EXPECT_EQ(listener.exits, 1);
    EXPECT_EQ(listener.enters, 1);
}
