/*
 * Checks a menu cursor image that follows the mouse, changes its sprite by what lies under it and
 * hides the system pointer when focus returns. Element writes the JSON for one interface element,
 * SetUp joins four of them into a canvas scene and loads it, and SpriteOver moves the mouse, ticks
 * once and returns the sprite now shown.
 */
#include <gtest/gtest.h>

#include <string>

#include "menus/ui/CursorMenu.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputMapper.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

using namespace engine;
using BrindleMark::UI::CursorMenu;

namespace {

// Anchors and pivot are all at the lower left corner, so x is the left edge: an element made with
// x = 300 covers 300 to 400 across and 100 to 150 up.
std::string Element(const std::string& name, int x, const std::string& components) {
    return R"({"name": ")" + name +
           R"(", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
        "pivot": [0, 0], "anchoredPosition": [)" +
           std::to_string(x) + R"(, 100], "sizeDelta": [100, 50]}, )" + components + "]}";
}

// A menu canvas with a text label, a button and a marked image side by side, and the cursor.
class CursorMenuTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The cursor's image has raycastTarget off. It sits under the pointer itself, and would
        // otherwise be hit in place of the element below it.
        Content::RegisterScene(
            "Menu", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"},
              {"type": "RectTransform", "pivot": [0, 0], "sizeDelta": [1920, 1080]}], "children": [)" +
                        Element("Label", 100, R"({"type": "TextLabel"})") + ", " +
                        Element("Button", 300, R"({"type": "Image"}, {"type": "Button"})") + ", " +
                        Element("Marked", 500, R"({"type": "Image"}, {"type": "InteractableUIMark"})") + ", " +
                        Element("Cursor", 0, R"({"type": "Image", "raycastTarget": false},
              {"type": "CursorMenu", "cursorImage": "Canvas/Cursor", "highlightCursorSprite": "Cursors/hand",
               "standartCursorSprite": "Cursors/arrow"})") +
                        "]}]}");
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Menu")));
        cursor = GameObject::Find("Canvas/Cursor")->GetComponent<CursorMenu>();
        image = GameObject::Find("Canvas/Cursor")->GetComponent<ui::Image>();
    }
    std::string SpriteOver(float x) {
        // A height of 120 lies within the elements' 100 to 150, so x alone decides which one is
        // hit.
        InputMapper::Get().SetMousePosition({x, 120});
        Tick();
        return image->sprite();
    }

    CursorMenu* cursor = nullptr;
    ui::Image* image = nullptr;
};

TEST_F(CursorMenuTest, ControlsAndMarkedElementsShowTheHighlightAndLabelsTheStandardSprite) {
    EXPECT_EQ(SpriteOver(150), "Cursors/arrow") << "a plain text label";
    EXPECT_EQ(SpriteOver(350), "Cursors/hand") << "a button";
    EXPECT_EQ(SpriteOver(550), "Cursors/hand") << "an element carrying the marker";
    EXPECT_EQ(SpriteOver(1500), "Cursors/arrow") << "nothing";
    // The last SpriteOver call left the mouse at (1500, 120), and the cursor must stand exactly
    // there.
    const Vector3 at = GameObject::Find("Canvas/Cursor")->transform().position();
    EXPECT_FLOAT_EQ(at.x, 1500);
    EXPECT_FLOAT_EQ(at.y, 120);
    EXPECT_FLOAT_EQ(at.z, 0);
}

TEST_F(CursorMenuTest, RegainingFocusHidesTheSystemPointerOneFrameLater) {
    Application::SetCursorVisible(true);
    Engine::Get().SendApplicationFocus(false);
    Tick(2);
    EXPECT_TRUE(Application::cursorVisible()) << "losing focus does not hide it";
    // Hiding is delayed, so the pointer is still visible right after the event and gone after the
    // ticks.
    Engine::Get().SendApplicationFocus(true);
    EXPECT_TRUE(Application::cursorVisible()) << "not at once";
    Tick(2);
    EXPECT_FALSE(Application::cursorVisible());
    Application::SetCursorVisible(true);
    Engine::Get().SendApplicationFocus(true);
    // Made visible again between the focus event and the delayed hide; the hide must come later
    // and win.
    Application::SetCursorVisible(true);  // the platform shows it meanwhile
    Tick(2);
    EXPECT_FALSE(Application::cursorVisible());
}

}  // namespace
