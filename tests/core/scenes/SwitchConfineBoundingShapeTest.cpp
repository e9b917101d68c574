#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "core/scenes/SwitchConfineBoundingShape.h"
#include "platform/camera/CameraRig.h"
#include "platform/physics/PolygonCollider2D.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class SwitchConfineBoundingShapeTest : public testsupport::EngineTest {
protected:
    CameraRig* rig = nullptr;
    GameObject* target = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Content::RegisterScene("Walled", R"({"objects": [{"name": "Bounds", "tag": "BoundsConfiner",
            "components": [{"type": "PolygonCollider2D", "isTrigger": true, "points": [[0, 0], [20, 0], [20, 10], [0, 10]]}]}]})");
        Content::RegisterScene("Open", R"({"objects": [{"name": "Field"}]})");
        GameObject* camera = GameObject::Create("MainCamera");
        camera->transform().SetPosition({0, 0, -10});
        rig = camera->AddComponent<CameraRig>();
        camera->AddComponent<SwitchConfineBoundingShape>();
        target = GameObject::Create("Target");
        rig->SetFollow(target);
    }

    void Enter(const std::string& scene) {
        for (int i = 0; i < SceneManager::sceneCount(); ++i) {
            const Scene loaded = SceneManager::GetSceneAt(i);
            if (loaded.name() == "Walled" || loaded.name() == "Open")
                TickUntilDone(SceneManager::UnloadSceneAsync(loaded));
        }
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync(scene)));
        EventHandler::CallAfterSceneLoadEvent(scene);
    }
};

}  // namespace

TEST_F(SwitchConfineBoundingShapeTest, TheCameraIsConfinedToTheNewScenesBoundsOrToNothing) {
    Enter("Walled");
    ASSERT_NE(rig->BoundingShape(), nullptr);
    EXPECT_EQ(&rig->BoundingShape()->gameObject(), GameObject::Find("Bounds"));

    const struct {
        Vector3 target, expected;
    } cases[] = {{{5, 5, 0}, {5, 5, -10}}, {{-3, 4, 0}, {0, 4, -10}}, {{30, 15, 0}, {20, 10, -10}}};
    for (const auto& c : cases) {
        target->transform().SetPosition(c.target);
        Tick();
        EXPECT_EQ(rig->transform().position(), c.expected);
    }

    Enter("Open");
    EXPECT_EQ(rig->BoundingShape(), nullptr);
    target->transform().SetPosition({30, 15, 0});
    Tick();
    EXPECT_EQ(rig->transform().position(), Vector3(30, 15, -10));
}

TEST_F(SwitchConfineBoundingShapeTest, TheConfinersCacheIsClearedOnEverySceneLoad) {
    Enter("Walled");
    rig->Confine({1, 1});
    EXPECT_TRUE(rig->HasCachedConfiner());
    // The same shape moved: only a cleared cache sees it.
    GameObject::Find("Bounds")->transform().SetPosition({100, 0, 0});
    EXPECT_EQ(rig->Confine({0, 0}), Vector2(0, 0));
    EventHandler::CallAfterSceneLoadEvent("Walled");
    EXPECT_FALSE(rig->HasCachedConfiner());
    EXPECT_EQ(rig->Confine({0, 0}), Vector2(100, 0));
}

TEST_F(SwitchConfineBoundingShapeTest, ADisabledSwitchNoLongerListens) {
    Enter("Open");
    rig->GetComponent<SwitchConfineBoundingShape>()->SetEnabled(false);
    Enter("Walled");
    EXPECT_EQ(rig->BoundingShape(), nullptr);
}
