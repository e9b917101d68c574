#include <gtest/gtest.h>

#include "core/utils/TiggerScriptActivator.h"
#include "platform/engine/Content.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/EngineFixture.h"

using namespace BrindleMark::Utils;
using namespace engine;

namespace {

class Glow : public Component {};

class TiggerScriptActivatorTest : public testsupport::EngineTest {};

}  // namespace

TEST_F(TiggerScriptActivatorTest, WhenCreatedItSwitchesTheScriptOffAndListensForThePlayer) {
    GameObject* lamp = GameObject::Create("Lamp");
    auto* glow = lamp->AddComponent<Glow>();
    auto* sensor = lamp->AddComponent<TriggerSensor>();
    GameObject* switchObject = GameObject::Create("Switch");
    switchObject->SetActive(false);
    auto* activator = switchObject->AddComponent<TiggerScriptActivator>();
    activator->SetBehavior(glow);
    activator->SetSensor(sensor);
    switchObject->SetActive(true);
    EXPECT_FALSE(glow->enabled());
    EXPECT_EQ(sensor->checkTag(), "Player");
    EXPECT_EQ(sensor->listener(), activator);
}

TEST_F(TiggerScriptActivatorTest, ContentNamesTheScriptsObjectAndTheSensor) {
    Content::RegisterScene("Lamp", R"({"objects": [
        {"name": "Lamp", "components": [{"type": "TextLabel"}, {"type": "TriggerSensor"}]},
        {"name": "Switch", "components": [{"type": "TiggerScriptActivator", "behavior": "Lamp", "sensor": "Lamp"}]}]})");
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Lamp")));
    GameObject* lamp = GameObject::Find("Lamp");
    EXPECT_FALSE(lamp->components().front()->enabled());
    EXPECT_EQ(lamp->GetComponent<TriggerSensor>()->checkTag(), "Player");
}

TEST_F(TiggerScriptActivatorTest, ThePlayerEnteringSwitchesTheScriptOnAndLeavingSwitchesItOff) {
    GameObject* lamp = GameObject::Create("Lamp");
    auto* glow = lamp->AddComponent<Glow>();
    lamp->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* sensor = lamp->AddComponent<TriggerSensor>();
    GameObject* switchObject = GameObject::Create("Switch");
    switchObject->SetActive(false);  // wired before its creation step runs
    auto* activator = switchObject->AddComponent<TiggerScriptActivator>();
    activator->SetBehavior(glow);
    activator->SetSensor(sensor);
    switchObject->SetActive(true);
    GameObject* player = GameObject::Create("Player");
    player->SetTag("Player");
    player->transform().SetPosition({4, 0, 0});
    player->AddComponent<BoxCollider2D>();
    auto* body = player->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    Tick(2);
    ASSERT_FALSE(glow->enabled());
    body->SetPosition({0, 0});
    Tick(2);
    EXPECT_TRUE(glow->enabled());
    body->SetPosition({4, 0});
    Tick(2);
    EXPECT_FALSE(glow->enabled());
}
