/*
 * Checks how a screen size becomes the pixel-perfect camera's reference resolution and how the
 * canvas scaler turns its own reference into a scale factor. The fixture builds a scheduler, a
 * camera and a canvas with its scaler; the resolution component is created per test and writes to
 * both camera and scaler. Frames advance only through Tick, so values derived in a frame can be
 * read only after it. The last test leaves the resolution component out and drives the scaler
 * alone.
 */
#include <gtest/gtest.h>

#include "core/scheduler/MainSchedulerManager.h"
#include "menus/services/Camera2DAutoResolution.h"
#include "menus/services/CustomCanvasScaler.h"
#include "platform/camera/CameraProjection.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/render/PixelPerfectCamera.h"
#include "platform/ui/Canvas.h"
#include "support/EngineFixture.h"

using BrindleMark::Camera::Camera2DAutoResolution;
using engine::Screen;
using engine::Vector2Int;

namespace {

class Camera2DAutoResolutionTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The rotation test needs this object: its last check reaches Run through ticking alone,
        // without a direct call.
        engine::GameObject::Create("Scheduler")->AddComponent<BrindleMark::Scheduler::MainSchedulerManager>();
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::PixelPerfectCamera>();
        engine::GameObject* ui = engine::GameObject::Create("UI");
        ui->AddComponent<engine::ui::Canvas>();
        scaler = ui->AddComponent<CustomCanvasScaler>();
    }
    // The references are assigned after AddComponent, so the first derivation has to happen in the
    // Tick, when both are set. Callers can read the derived values as soon as this returns.
    Camera2DAutoResolution* MakeResolution() {
        auto* resolution = engine::GameObject::Create("Resolution")->AddComponent<Camera2DAutoResolution>();
        resolution->pixelPerfectCamera = camera;
        resolution->canvasScaler = scaler;
        Tick();
        return resolution;
    }
    Vector2Int CameraReference() const { return {camera->refResolutionX(), camera->refResolutionY()}; }

    engine::PixelPerfectCamera* camera = nullptr;
    CustomCanvasScaler* scaler = nullptr;
};

}  // namespace

// A regular size is divided by a power of two: 1920 x 1080 by 4 gives 480 x 270, 800 x 600 by 2
// gives 400 x 300. The last three cases end at the full screen size instead.
TEST_F(Camera2DAutoResolutionTest, TheCameraWidthFallsBetween320And639UnlessTheScreenIsTooSmallOrTooNarrow) {
    const struct {
        int width, height;
        Vector2Int reference;
    } cases[] = {
        {1920, 1080, {480, 270}}, {2400, 1080, {600, 270}}, {1280, 720, {320, 180}},
        {800, 600, {400, 300}},   {900, 400, {900, 400}},  // 450 is wider than the screen is high
        {480, 320, {480, 320}},                            // halved to 240, doubled back, then wider than the height
        {479, 320, {479, 320}},                            // neither halved nor doubled
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(Camera2DAutoResolution::ReferenceFor(c.width, c.height), c.reference);
        Screen::SetResolution(c.width, c.height);
        Camera2DAutoResolution* resolution = MakeResolution();
        EXPECT_EQ(CameraReference(), c.reference);
        // The canvas reference is twice the camera's on both axes, so 480 x 270 for the camera
        // means 960 x 540 here.
        EXPECT_EQ(scaler->referenceResolution().x, 2.0f * static_cast<float>(c.reference.x));
        EXPECT_EQ(scaler->referenceResolution().y, 2.0f * static_cast<float>(c.reference.y));
        // Removes this pass's component so that it does not live on beside the next one, which
        // writes to the same camera and scaler.
        engine::Destroy(&resolution->gameObject());
    }
}

TEST_F(Camera2DAutoResolutionTest, ARotationIsPickedUpAtTheNextScheduledCheckAndOnlyAChangeDerivesAgain) {
    Camera2DAutoResolution* resolution = MakeResolution();
    EXPECT_EQ(resolution->GetFrequencyAndPhase(), (std::pair<int, int>{30, 89}));
    EXPECT_EQ(CameraReference(), (Vector2Int{480, 270}));
    Screen::SetResolution(1080, 1920);
    // 1 x 1 is a marker no derivation here produces: if it survives a check, nothing was derived.
    camera->SetReferenceResolution(1, 1);  // anything derived again overwrites this
    resolution->Run(0);
    EXPECT_EQ(CameraReference(), (Vector2Int{540, 960}));
    camera->SetReferenceResolution(1, 1);
    resolution->Run(0);
    EXPECT_EQ(CameraReference(), (Vector2Int{1, 1})) << "the same size derives nothing";
    Screen::SetResolution(1920, 1080);
    // One frame more than the 119 named below (30 + 89), so the scheduled check falls inside
    // whatever the scheduler's current frame is.
    Tick(120);
    EXPECT_EQ(CameraReference(), (Vector2Int{480, 270})) << "the scheduler runs it once in its 119 frames";
}

// Against the 960 x 540 reference, a 1920 x 540 size has a width ratio of 2 and a height ratio of
// 1. Weight 0 takes the width, 1 the height, and 0.5 gives 2^0.5 = 1.414. Expand takes the smaller
// ratio, Shrink the larger, and an unknown mode yields 0.
TEST_F(Camera2DAutoResolutionTest, TheScaleFollowsTheMatchModeAndTheCanvasCameraOrDisplaySize) {
    scaler->SetReferenceResolution({960, 540});
    const struct {
        engine::ui::CanvasScaler::ScreenMatchMode mode;
        float weight;
        engine::Vector2 size;
        float factor;
    } cases[] = {
        {engine::ui::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, {1920, 540}, 2},
        {engine::ui::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, {1920, 540}, 1},
        {engine::ui::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, {1920, 540}, 1.41421354f},
        {engine::ui::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 3, {1920, 540}, 1},  // clamped to 1
        {engine::ui::CanvasScaler::ScreenMatchMode::Expand, 0, {1920, 540}, 1},
        {engine::ui::CanvasScaler::ScreenMatchMode::Shrink, 0, {1920, 540}, 2},
        {static_cast<engine::ui::CanvasScaler::ScreenMatchMode>(7), 0, {1920, 540}, 0},
    };
    for (const auto& c : cases) {
        scaler->SetScreenMatchMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.weight);
        EXPECT_FLOAT_EQ(scaler->ScaleFactorFor(c.size), c.factor);
    }
    scaler->SetScreenMatchMode(engine::ui::CanvasScaler::ScreenMatchMode::Expand);
    Tick();
    EXPECT_EQ(scaler->MeasuredSize(), (engine::Vector2{1920, 1080})) << "without a camera: the screen";
    EXPECT_FLOAT_EQ(scaler->m_RootCanvas->scaleFactor(), 2);
    auto* view = engine::GameObject::Create("View")->AddComponent<engine::CameraProjection>();
    view->SetScreenSize({960, 540});
    scaler->m_RootCanvas->SetWorldCamera(view);
    Tick();
    EXPECT_FLOAT_EQ(scaler->m_RootCanvas->scaleFactor(), 1) << "the camera's pixel size";
    Screen::SetDisplays({{1920, 1080}, {2880, 1620}});
    // The world camera stays attached, yet the target display now decides: 2880 / 960 and 1620 /
    // 540 are both 3.
    scaler->m_RootCanvas->SetTargetDisplay(1);
    Tick();
    EXPECT_FLOAT_EQ(scaler->m_RootCanvas->scaleFactor(), 3) << "the target display's rendering size";
    // Only indices 0 and 1 exist. The result equals that of the still attached 960 x 540 view; the
    // 1920 x 1080 screen would give 2.
    scaler->m_RootCanvas->SetTargetDisplay(2);
    Tick();
    EXPECT_FLOAT_EQ(scaler->m_RootCanvas->scaleFactor(), 1) << "a display that is not there";
}
