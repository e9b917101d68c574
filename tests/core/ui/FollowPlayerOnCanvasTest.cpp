#include <gtest/gtest.h>

#include "core/ui/FollowPlayerOnCanvas.h"
#include "platform/engine/Log.h"
#include "player/Player.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The camera shows 108 pixels per world unit on a 1920 by 1080 screen; the canvas matches it.
class FollowPlayerOnCanvasTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::RegisterScene("Follow", R"({"objects": [
            {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "CameraProjection", "orthographicSize": 5, "screenSize": [1920, 1080]}]},
            {"name": "Player", "position": [1, 1, 0], "components": [{"type": "Player"}, {"type": "BoxCollider2D", "offset": [0, 0.5]}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform", "pivot": [0, 0], "sizeDelta": [1920, 1080]}],
             "children": [{"name": "Marker", "components": [{"type": "RectTransform", "sizeDelta": [40, 40]}, {"type": "FollowPlayerOnCanvas"}]}]}]})");
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Follow")));
        camera = GameObject::Find("Camera")->GetComponent<CameraProjection>();
        player = Player::Instance();
        marker = GameObject::Find("Canvas/Marker");
        follower = marker->GetComponent<FollowPlayerOnCanvas>();
    }

    // The screen point of the player's pivot plus an offset, with the camera at (cx, cy).
    static Vector2 Expected(const Vector3& pivot, const Vector3& offset, float cx = 0, float cy = 0) {
        return {960 + (pivot.x + offset.x - cx) * 108, 540 + (pivot.y + offset.y - cy) * 108};
    }
    void ExpectMarkerAt(Vector2 expected) const {
        EXPECT_NEAR(marker->transform().position().x, expected.x, 1e-2);
        EXPECT_NEAR(marker->transform().position().y, expected.y, 1e-2);
    }

    CameraProjection* camera = nullptr;
    Player* player = nullptr;
    GameObject* marker = nullptr;
    FollowPlayerOnCanvas* follower = nullptr;
};

}  // namespace

TEST_F(FollowPlayerOnCanvasTest, ThePlayersPivotIsItsPositionPlusTheBoxColliderOffset) {
    EXPECT_EQ(player->GetCharacterPivotPosition(), Vector3(1, 1.5f, 0));
    player->transform().SetPosition({-3, 2, 0});
    EXPECT_EQ(player->GetCharacterPivotPosition(), Vector3(-3, 2.5f, 0));
}

TEST_F(FollowPlayerOnCanvasTest, InitPlacesTheElementOverThePivotAtOnce) {
    const Vector3 offset{0, -0.5f, 0};
    follower->Init(camera, offset);
    ExpectMarkerAt(Expected({1, 1.5f, 0}, offset));
}

TEST_F(FollowPlayerOnCanvasTest, TheElementKeepsUpWithThePlayerAndTheCameraEveryFrame) {
    follower->Init(camera, {});
    struct Step {
        Vector3 playerAt;
        Vector3 cameraAt;
    };
    for (const Step& s :
         {Step{{2, 0, 0}, {0, 0, -10}}, Step{{2, 0, 0}, {1, -1, -10}}, Step{{-4, 3, 0}, {-4, 3, -10}}}) {
        player->transform().SetPosition(s.playerAt);
        camera->transform().SetPosition(s.cameraAt);
        Tick();
        ExpectMarkerAt(Expected(s.playerAt + Vector3(0, 0.5f, 0), {}, s.cameraAt.x, s.cameraAt.y));
    }
}

TEST_F(FollowPlayerOnCanvasTest, WithoutACameraTheElementStaysAndTheFaultIsLogged) {
    const Vector3 before = marker->transform().position();
    LogCapture cap;
    follower->Init(nullptr, {});
    Tick(3);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "FollowPlayerOnCanvas on Marker: no camera"));
    EXPECT_EQ(marker->transform().position(), before);
}

TEST_F(FollowPlayerOnCanvasTest, WithoutAPlayerTheElementWaitsForOne) {
    follower->Init(camera, {});
    const Vector3 before = marker->transform().position();
    DestroyImmediate(&player->gameObject());
    Tick(2);
    EXPECT_EQ(marker->transform().position(), before);
}
