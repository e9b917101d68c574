#include <gtest/gtest.h>

#include "core/ui/CanvasPlacement.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class CanvasPlacementTest : public testsupport::EngineTest {
protected:
    // A canvas of 1920 by 1080 units at the origin, pivot bottom-left, with a stretched panel.
    void SetUp() override {
        EngineTest::SetUp();
        Content::RegisterScene("Interface", R"({"objects": [
            {"name": "Canvas", "components": [{"type": "Canvas", "scaleFactor": 1}, {"type": "RectTransform", "pivot": [0, 0], "sizeDelta": [1920, 1080]}],
             "children": [{"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-200, -100]}],
                "children": [{"name": "Element", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-30, -40], "sizeDelta": [60, 20]}],
                   "children": [{"name": "Label", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}]}]}]}]},
            {"name": "Loose", "position": [5, 5, 3], "components": [{"type": "RectTransform"}]}]})");
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Interface")));
        canvas = GameObject::Find("Canvas");
        element = GameObject::Find("Canvas/Panel/Element")->GetComponent<ui::RectTransform>();
    }

    GameObject* canvas = nullptr;
    ui::RectTransform* element = nullptr;
};

}  // namespace

TEST_F(CanvasPlacementTest, AnElementLandsOnTheScreenPointWhateverItsAnchors) {
    for (const Vector3 screen :
         {Vector3(960, 540, 0), Vector3(0, 0, 0), Vector3(1900.5f, 12, 7), Vector3(-50, 2000, 0)}) {
        CanvasPlacement::PlaceAtScreenPoint(*element, screen);
        EXPECT_NEAR(element->transform().position().x, screen.x, 1e-3);
        EXPECT_NEAR(element->transform().position().y, screen.y, 1e-3);
    }
}

TEST_F(CanvasPlacementTest, ThePlacementSurvivesTheNextLayoutPass) {
    CanvasPlacement::PlaceAtScreenPoint(*element, {300, 200, 0});
    // A child's layout lays its parents out again from their anchored positions.
    GameObject::Find("Canvas/Panel/Element/Label")->GetComponent<ui::RectTransform>()->GetWorldCorners();
    EXPECT_EQ(element->transform().position(), Vector3(300, 200, 0));
}

TEST_F(CanvasPlacementTest, TheCanvasScaleAndPlaceMapPixelsToCanvasUnits) {
    canvas->GetComponent<ui::Canvas>()->SetScaleFactor(2);
    canvas->GetComponent<ui::RectTransform>()->SetAnchoredPosition({100, 50});
    CanvasPlacement::PlaceAtScreenPoint(*element, {400, 300, 0});
    EXPECT_EQ(element->transform().position(), Vector3(100 + 200, 50 + 150, 0));
}

TEST_F(CanvasPlacementTest, WithoutACanvasUnitsArePixelsAndTheDepthStays) {
    auto* loose = GameObject::Find("Loose")->GetComponent<ui::RectTransform>();
    CanvasPlacement::PlaceAtScreenPoint(*loose, {12, 34, 99});
    EXPECT_EQ(loose->transform().position(), Vector3(12, 34, 3));
}
