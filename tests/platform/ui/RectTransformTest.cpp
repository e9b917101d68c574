#include <gtest/gtest.h>

#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class RectTransformTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* canvas = GameObject::Create("Canvas");
        root = canvas->AddComponent<RectTransform>();
        root->SetSizeDelta({800, 600});
        root->SetPivot({0, 0});
        GameObject* child = GameObject::Create("Panel");
        child->SetParent(canvas);
        panel = child->AddComponent<RectTransform>();
    }
    RectTransform* root = nullptr;
    RectTransform* panel = nullptr;
};

void ExpectCorner(const Vector3& corner, float x, float y) {
    EXPECT_NEAR(corner.x, x, 1e-3f);
    EXPECT_NEAR(corner.y, y, 1e-3f);
}

}  // namespace

TEST_F(RectTransformTest, APointAnchoredRectangleKeepsItsSizeAndSitsAtTheAnchor) {
    panel->SetAnchorMin({1, 1});
    panel->SetAnchorMax({1, 1});
    panel->SetPivot({1, 1});
    panel->SetSizeDelta({200, 50});
    panel->SetAnchoredPosition({-10, -20});
    EXPECT_FLOAT_EQ(panel->width(), 200);
    EXPECT_FLOAT_EQ(panel->height(), 50);
    const auto corners = panel->GetWorldCorners();
    ExpectCorner(corners[0], 590, 530);  // bottom-left
    ExpectCorner(corners[2], 790, 580);  // top-right
}

TEST_F(RectTransformTest, AStretchedRectangleSpansItsAnchorsPlusTheSizeDelta) {
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 0.5f});
    panel->SetSizeDelta({-20, 0});
    EXPECT_FLOAT_EQ(panel->width(), 780);
    EXPECT_FLOAT_EQ(panel->height(), 300);
    const auto corners = panel->GetWorldCorners();
    ExpectCorner(corners[0], 10, 0);
    ExpectCorner(corners[2], 790, 300);
}

TEST_F(RectTransformTest, SetHeightKeepsTheAnchors) {
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 0.5f});
    panel->SetHeight(100);
    EXPECT_FLOAT_EQ(panel->height(), 100);
    EXPECT_FLOAT_EQ(panel->sizeDelta().y, -200);
}

TEST_F(RectTransformTest, WithoutAParentRectangleTheAnchoredPositionIsTheLocalPosition) {
    root->SetAnchoredPosition({5, 7});
    EXPECT_EQ(root->transform().localPosition(), Vector3(5, 7, 0));
}
