/*
 * Checks the highlight for usable objects under the pointer, from the collider lookup up to the
 * image on the canvas. Objects are placed on chosen layers, frames are run, and the results are
 * read through the cursor manager, the alpha of the two cursor images or the static lookup by
 * world point. The highlight competes with the free cursor for the screen, while the tool in hand
 * goes on being judged beneath it. Physics is tested too, because pointer colliders must be found
 * by the lookup without disturbing bodies or triggers.
 */
#include <gtest/gtest.h>

#include "core/constants/Layers.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Image.h"
#include "player/cursor/GeneralCursor.h"
#include "tests/player/cursor/CursorFixture.h"
#include "world/interactables/IItemInteractable.h"

using namespace engine;

namespace {

// Exists to be found through IItemInteractable; nothing happens when it is used.
class Lever : public Component, public IItemInteractable {
public:
    void Interact() override {}
};

// Counts entries without looking at the other collider, so a test must arrange the scene so that
// the total alone tells which triggers took part.
class TriggerCounter : public Component {
public:
    void OnTriggerEnter2D(Collider2D& /*other*/) override { ++entered; }
    int entered = 0;
};

class GeneralCursorTest : public cursortest::CursorTest {
protected:
    Lever* PlaceLever(int x, int y, int layer) {
        GameObject* object = GameObject::Create("Lever");
        object->SetLayer(layer);
        // The half unit puts the object in the middle of its cell: cell (6, 6) gives (6.5, 6.5).
        object->transform().SetPosition({x + 0.5f, y + 0.5f, 0});
        object->AddComponent<BoxCollider2D>();
        return object->AddComponent<Lever>();
    }
    // A solid object on the default layer whose pointer collider sits on a child.
    GameObject* PlaceChest(float x, float y, bool usable) {
        GameObject* object = GameObject::Create("Chest");
        object->transform().SetPosition({x, y, 0});
        object->AddComponent<BoxCollider2D>()->SetSize({0.9f, 0.9f});
        if (usable) object->AddComponent<Lever>();
        GameObject* target = GameObject::Create("PointerTarget");
        target->SetParent(object, false);
        target->SetLayer(BrindleMark::Layers::Interactable);
        auto* box = target->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        // The pointer box is larger than the solid one and sits higher. For a chest at (6.5, 6.2)
        // the solid box spans y 5.75 to 6.65, while the pointer box spans x 5.5 to 7.5 and y 6.2
        // to 8.2.
        box->SetOffset({0, 1});
        box->SetSize({2, 2});
        return object;
    }
    // A cursor image is hidden by setting its alpha to 0, so these two read what the player sees,
    // which can differ from what GeneralCursorShown reports.
    float GeneralAlpha() const { return Find("Canvas/General")->GetComponent<ui::Image>()->color().a; }
    float FreeAlpha() const { return Find("Canvas/FreeCursor")->GetComponent<ui::Image>()->color().a; }
};

}  // namespace

TEST_F(GeneralCursorTest, AUsableObjectUnderThePointerIsHighlightedAndFoundOnlyOnItsLayer) {
    Lever* lever = PlaceLever(6, 6, 13);
    // Same kind of object on layer 0, so the layer alone decides between the two lookups below.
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
    // Shown and visible are separate here: the manager reports the highlight, yet its image has
    // alpha 0, and the free cursor gives way all the same.
    EXPECT_TRUE(manager->GeneralCursorShown());
    EXPECT_FLOAT_EQ(GeneralAlpha(), 0);
    EXPECT_FLOAT_EQ(FreeAlpha(), 0);
    InputMapper::Get().SetLastActiveController(ControllerType::Mouse);
    // The mouse points at the lever's own cell, so the object is the same as before and the change
    // of controller is what makes the highlight visible.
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
    // The pointer rests on the lever, so only the scene flag can keep the highlight away.
    PointAtCell(6, 6);
    Tick();
    EXPECT_FALSE(manager->GeneralCursorShown());
    manager->GeneralCursorComponent()->SetSceneLoaded(true);
    InputMapper::Get().SetMousePosition({100, 100});
    Tick();
    EXPECT_FALSE(manager->GeneralCursorShown()) << "over the hotbar slot";
}

TEST_F(GeneralCursorTest, APointerColliderOnAChildFindsTheUsableObjectItBelongsTo) {
    GameObject* chest = PlaceChest(6.5f, 6.2f, true);
    PlaceChest(2.5f, 2.2f, false);
    Tick(2);
    using BrindleMark::UI::GeneralCursor;
    // y 7.7 lies inside the pointer box, which ends at 8.2, but above the solid box, which ends at
    // 6.65. The hit is therefore on the child, and the Lever is found on its parent.
    EXPECT_EQ(GeneralCursor::GetInteractableAtWorldPoint({6.5f, 7.7f}), chest->GetComponent<Lever>())
        << "the top of the drawing, above the solid box";
    EXPECT_EQ(GeneralCursor::GetInteractableAtWorldPoint({6.5f, 9.5f}), nullptr) << "above the drawing";
    // This point is inside the second chest's pointer box (y 2.2 to 4.2), so a collider is hit but
    // no usable component is found above it.
    EXPECT_EQ(GeneralCursor::GetInteractableAtWorldPoint({2.5f, 3.2f}), nullptr) << "nothing usable in its parents";
    PointAtCell(6, 7);
    Tick();
    EXPECT_EQ(manager->GetInteractibleAtCursorPosition(), chest->GetComponent<Lever>());
    EXPECT_TRUE(manager->GeneralCursorShown());
}

TEST_F(GeneralCursorTest, PointerCollidersTouchNoBodyOrTriggerOfAnyLayer) {
    Tick();
    for (int layer = 0; layer < 32; ++layer)
        EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(BrindleMark::Layers::Interactable, layer)) << layer;

    PlaceChest(6.5f, 6.2f, true);
    GameObject* walker = GameObject::Create("Walker");
    // The walker spans y 7.25 to 7.75: inside the chest's pointer box and clear of its solid box,
    // so only the pointer collider could add an entry from the chest.
    walker->transform().SetPosition({6.5f, 7.5f, 0});
    walker->AddComponent<Rigidbody2D>();
    walker->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    auto* counter = walker->AddComponent<TriggerCounter>();
    // A control at the same spot: it proves that the walker does receive trigger events. Were the
    // pointer collider counted as well, the total would be 2.
    GameObject* reach = GameObject::Create("Reach");
    reach->transform().SetPosition({6.5f, 7.5f, 0});
    reach->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    Tick(3);
    EXPECT_EQ(counter->entered, 1) << "only the default-layer trigger, never the pointer collider";
}

TEST_F(GeneralCursorTest, OverAUsableObjectAClickStillJudgesTheToolInHandWhereThePointerIs) {
    // A sword held over an animal: the hand shows, and the swing is judged there, not by where
    // the free cursor last stood (an animal's data window opener covers the animal itself).
    PlaceLever(6, 6, 13);
    Tick(2);
    Hold("Net");
    // Leaves a refusal at (3, 3) behind. If the manager kept that old answer while the highlight
    // is shown, the check at (6, 6) would fail.
    tool->verdict = {false, BrindleMark::UI::CursorValidityErrorEnum::None};
    PointAtCell(3, 3);
    Tick();
    Vector3Int direction;
    IPlayerCursor::Cell cell;
    EXPECT_FALSE(manager->IsValid(tool.get(), direction, cell));
    tool->verdict = {true, BrindleMark::UI::CursorValidityErrorEnum::None};
    PointAtCell(6, 6);
    Tick();
    EXPECT_TRUE(manager->GeneralCursorShown());
    EXPECT_FLOAT_EQ(FreeAlpha(), 0) << "the hand stands in for the free cursor";
    EXPECT_TRUE(manager->IsValid(tool.get(), direction, cell));
    tool->verdict = {false, BrindleMark::UI::CursorValidityErrorEnum::None};
    Tick();
    EXPECT_FALSE(manager->IsValid(tool.get(), direction, cell)) << "judged again every frame";
    InputMapper::Get().SetMousePosition({100, 100});
    // The tool would now agree, so the refusal below can only come from the pointer's place on the
    // screen.
    tool->verdict = {true, BrindleMark::UI::CursorValidityErrorEnum::None};
    Tick();
    EXPECT_FALSE(manager->IsValid(tool.get(), direction, cell)) << "over the hotbar nothing is judged";
}
