#include <gtest/gtest.h>

#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Image.h"
#include "player/cursor/GeneralCursor.h"
#include "tests/player/cursor/CursorFixture.h"
#include "world/interactables/IItemInteractable.h"

using namespace engine;

namespace {

class Lever : public Component, public IItemInteractable {
public:
    void Interact() override {}
};

class GeneralCursorTest : public cursortest::CursorTest {
protected:
    Lever* PlaceLever(int x, int y, int layer) {
        GameObject* object = GameObject::Create("Lever");
        object->SetLayer(layer);
        object->transform().SetPosition({x + 0.5f, y + 0.5f, 0});
        object->AddComponent<BoxCollider2D>();
        return object->AddComponent<Lever>();
    }
    float GeneralAlpha() const { return Find("Canvas/General")->GetComponent<ui::Image>()->color().a; }
    float FreeAlpha() const { return Find("Canvas/FreeCursor")->GetComponent<ui::Image>()->color().a; }
};

}  // namespace

TEST_F(GeneralCursorTest, AUsableObjectUnderThePointerIsHighlightedAndFoundOnlyOnItsLayer) {
    Lever* lever = PlaceLever(6, 6, 13);
    PlaceLever(4, 4, 0);
    Tick(2);
    PointAtCell(6, 6);
    Tick();
    EXPECT_EQ(manager->GetInteractibleAtCursorPosition(), lever);
    EXPECT_TRUE(manager->GeneralCursorShown());
    EXPECT_FLOAT_EQ(GeneralAlpha(), 1);
    PointAtCell(4, 4);
    Tick();
    EXPECT_EQ(manager->GetInteractibleAtCursorPosition(), nullptr) << "not on the interactable layer";
    EXPECT_FALSE(manager->GeneralCursorShown());
    EXPECT_FLOAT_EQ(GeneralAlpha(), 0);
}

TEST_F(GeneralCursorTest, WithAGamepadTheHighlightStaysInvisibleYetStillHidesTheFreeCursor) {
    PlaceLever(5, 4, 13);
    Tick(2);
    Hold("Net");
    InputMapper::Get().SetLastActiveController(ControllerType::Joystick);
    player->movementInfo.direction = Direction::Down;
    Tick();
    EXPECT_TRUE(manager->GeneralCursorShown());
    EXPECT_FLOAT_EQ(GeneralAlpha(), 0);
    EXPECT_FLOAT_EQ(FreeAlpha(), 0);
    InputMapper::Get().SetLastActiveController(ControllerType::Mouse);
    PointAtCell(5, 4);
    Tick();
    EXPECT_FLOAT_EQ(GeneralAlpha(), 1);
    EXPECT_FLOAT_EQ(FreeAlpha(), 0) << "the highlight wins over the free cursor";
    PointAtCell(7, 7);
    Tick();
    EXPECT_FLOAT_EQ(FreeAlpha(), 1);
}

TEST_F(GeneralCursorTest, NothingIsHighlightedBeforeTheFirstSceneLoadOrOverTheInterface) {
    PlaceLever(6, 6, 13);
    Tick(2);
    manager->GeneralCursorComponent()->SetSceneLoaded(false);
    PointAtCell(6, 6);
    Tick();
    EXPECT_FALSE(manager->GeneralCursorShown());
    manager->GeneralCursorComponent()->SetSceneLoaded(true);
    InputMapper::Get().SetMousePosition({100, 100});
    Tick();
    EXPECT_FALSE(manager->GeneralCursorShown()) << "over the hotbar slot";
}
