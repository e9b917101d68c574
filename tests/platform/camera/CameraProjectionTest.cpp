#include <gtest/gtest.h>

#include "platform/camera/CameraProjection.h"
#include "platform/engine/Log.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class CameraProjectionTest : public testsupport::EngineTest {
protected:
    CameraProjection& MakeCamera(const Vector3& position, float size, Vector2 screen) {
        GameObject* holder = GameObject::Create("Main Camera");
        holder->transform().SetPosition(position);
        auto* camera = holder->AddComponent<CameraProjection>();
        camera->SetOrthographicSize(size);
        camera->SetScreenSize(screen);
        return *camera;
    }
};

}  // namespace

TEST_F(CameraProjectionTest, WorldPointsLandWhereTheOrthographicViewPutsThem) {
    struct Case {
        Vector3 camera;
        float size;
        Vector2 screen;
        Vector3 world;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, 0, -10}, 5, {1920, 1080}, {0, 0, 0}, {960, 540, 10}},               // the centre of the view
        {{0, 0, -10}, 5, {1920, 1080}, {0, 5, 0}, {960, 1080, 10}},              // the top edge
        {{0, 0, -10}, 5, {1920, 1080}, {-1, -2.5f, 0}, {852, 270, 10}},          // 108 pixels per unit
        {{10, 4, -10}, 5, {1920, 1080}, {10, 4, 2}, {960, 540, 12}},             // the view follows the camera
        {{0, 0, 0}, 2, {800, 600}, {4, -2, 0}, {400 + 4 * 150, 0, 0}},           // a smaller screen and view
        {{3, 3, -10}, 5, {1920, 1080}, {-20, 3, 0}, {960 - 23 * 108, 540, 10}},  // off screen to the left
    };
    for (const Case& c : cases) {
        const Vector3 screen = MakeCamera(c.camera, c.size, c.screen).WorldToScreenPoint(c.world);
        EXPECT_NEAR(screen.x, c.expected.x, 1e-3) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(screen.y, c.expected.y, 1e-3) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(screen.z, c.expected.z, 1e-5) << c.world.x << "," << c.world.y;
    }
}

TEST_F(CameraProjectionTest, NonPositiveSizesAreRefusedAndLogged) {
    CameraProjection& camera = MakeCamera({}, 3, {640, 480});
    LogCapture cap;
    camera.SetOrthographicSize(0);
    camera.SetOrthographicSize(-1);
    camera.SetScreenSize({0, 480});
    camera.SetScreenSize({640, -1});
    EXPECT_EQ(cap.Count(LogLevel::Error), 4u);
    EXPECT_EQ(camera.orthographicSize(), 3);
    EXPECT_EQ(camera.screenSize(), Vector2(640, 480));
    EXPECT_NEAR(camera.WorldToScreenPoint({3, 0, 0}).x, 320 + 3 * 80, 1e-3);
}

TEST_F(CameraProjectionTest, ContentConfiguresTheView) {
    Content::RegisterScene("Cameras", R"({"objects": [
        {"name": "Configured", "position": [1, 0, -10], "components": [{"type": "CameraProjection", "orthographicSize": 2, "screenSize": [400, 200]}]},
        {"name": "Default", "components": [{"type": "CameraProjection"}]},
        {"name": "Broken", "components": [{"type": "CameraProjection", "orthographicSize": -4, "screenSize": [0, 0]}]}]})");
    LogCapture cap;
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Cameras")));
    const auto* configured = GameObject::Find("Configured")->GetComponent<CameraProjection>();
    EXPECT_EQ(configured->orthographicSize(), 2);
    EXPECT_EQ(configured->WorldToScreenPoint({2, 1, 0}), Vector3(250, 150, 10));
    const auto* fallback = GameObject::Find("Default")->GetComponent<CameraProjection>();
    EXPECT_EQ(fallback->orthographicSize(), CameraProjection::kDefaultOrthographicSize);
    EXPECT_EQ(fallback->screenSize(), CameraProjection::kDefaultScreenSize);
    const auto* broken = GameObject::Find("Broken")->GetComponent<CameraProjection>();
    EXPECT_EQ(broken->orthographicSize(), CameraProjection::kDefaultOrthographicSize)
        << "bad content keeps the defaults";
    EXPECT_EQ(cap.Count(LogLevel::Error), 2u);
}

TEST_F(CameraProjectionTest, ScreenPointsGoBackToTheWorldPointsTheyCameFrom) {
    const struct {
        Vector3 camera;
        float size;
        Vector2 screen;
        Vector3 world;
    } cases[] = {
        {{0, 0, -10}, 5, {1920, 1080}, {0, 0, 0}},
        {{0, 0, -10}, 5, {1920, 1080}, {-1, -2.5f, 0}},
        {{10, 4, -10}, 5, {1920, 1080}, {13.25f, -1, 2}},
        {{0, 0, 0}, 2, {800, 600}, {-7, 9, 0}},
    };
    for (const auto& c : cases) {
        CameraProjection& camera = MakeCamera(c.camera, c.size, c.screen);
        const Vector3 back = camera.ScreenToWorldPoint(camera.WorldToScreenPoint(c.world));
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        EXPECT_NEAR(back.z, c.world.z, 1e-4f);
    }
    // A mouse position carries the camera's distance as its depth: the point lands on the ground.
    CameraProjection& camera = MakeCamera({2, 1, -10}, 5, {1920, 1080});
    const Vector3 ground = camera.ScreenToWorldPoint({960 + 108, 540 - 216, 10});
    EXPECT_NEAR(ground.x, 3, 1e-4f);
    EXPECT_NEAR(ground.y, -1, 1e-4f);
    EXPECT_NEAR(ground.z, 0, 1e-4f);
}

TEST_F(CameraProjectionTest, ViewportPointsAreFractionsOfTheScreen) {
    CameraProjection& camera = MakeCamera({0, 0, -10}, 5, {1920, 1080});
    const Vector3 centre = camera.WorldToViewportPoint({0, 0, 0});
    EXPECT_FLOAT_EQ(centre.x, 0.5f);
    EXPECT_FLOAT_EQ(centre.y, 0.5f);
    EXPECT_FLOAT_EQ(centre.z, 10);
    const Vector3 corner = camera.WorldToViewportPoint({-960.0f / 108, 5, 0});
    EXPECT_NEAR(corner.x, 0, 1e-5f);
    EXPECT_FLOAT_EQ(corner.y, 1);
    EXPECT_GT(camera.WorldToViewportPoint({20, 0, 0}).x, 1) << "off screen to the right";
}
