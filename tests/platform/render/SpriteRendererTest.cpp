/*
 * Checks the way from sprite sheets in content to renderers that show them. A sprite is looked up
 * as "sheet/name", and its pixel rectangle, pixels per unit and pivot give its size and bounds in
 * world units. The renderer then applies its object's placement, scale and flip. Sorting layers
 * and per-renderer material values are tested as well, both set in code and read from templates.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class SpriteRendererTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The crate's 16 by 32 pixels at 16 per unit make 1 by 2 units. Its pivot is at the bottom
        // middle, so its centre lies 1 unit above the origin. The second sprite names no pivot and
        // gets its centre.
        Content::RegisterResource("Sprites/Props", R"({"pixelsPerUnit": 16, "sprites": [
            {"name": "crate", "rect": [0, 0, 16, 32], "pivot": [0.5, 0]},
            {"name": "centred", "rect": [16, 0, 32, 16]}]})");
    }
};

}  // namespace

TEST_F(SpriteRendererTest, SheetSpritesAreSharedAndSizedInWorldUnits) {
    const SpriteRef crate = Sprites::Find("Props/crate");
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate, Sprites::Find("Props/crate"));
    EXPECT_EQ(crate->size(), Vector2(1, 2));
    EXPECT_EQ(crate->bounds().center, Vector3(0, 1, 0));
    EXPECT_EQ(Sprites::Find("Props/centred")->bounds().center, Vector3(0, 0, 0));
}

TEST_F(SpriteRendererTest, ASheetIsReadAgainOnlyWhenItsTextChanges) {
    const SpriteRef crate = Sprites::Find("Props/crate");
    Content::RegisterResource("Sprites/Other", R"({"sprites": []})");
    // Registering another sheet must not rebuild this one, or renderers holding the sprite would
    // no longer share it with later lookups.
    EXPECT_EQ(Sprites::Find("Props/crate"), crate) << "the same text keeps its sprites";

    Content::RegisterResource("Sprites/Props", R"({"pixelsPerUnit": 16, "sprites": [
        {"name": "crate", "rect": [0, 0, 32, 32]}]})");
    // The new text gives 32 by 32 pixels, so 2 by 2 units, and a new sprite object. Names absent
    // from the new text are no longer found.
    const SpriteRef redrawn = Sprites::Find("Props/crate");
    ASSERT_TRUE(redrawn);
    EXPECT_NE(redrawn, crate);
    EXPECT_EQ(redrawn->size(), Vector2(2, 2));
    EXPECT_FALSE(Sprites::Find("Props/centred"));
}

TEST_F(SpriteRendererTest, MissingOrMalformedSpritesAreLoggedAndAbsent) {
    // A sheet is read once per text, so its faults are reported once.
    Content::RegisterResource(
        "Sprites/Faulty",
        R"({"sprites": [{"name": "broken", "rect": [0, 0, -4, 16]}, {"name": "ok", "rect": [0, 0, 4, 4]}]})");
    // The capture must be open before the first lookup, since that is when the sheet is read and
    // the bad entry logged.
    LogCapture cap;
    EXPECT_FALSE(Sprites::Find("Faulty/broken"));
    // A negative width spoils only its own entry; the rest of the sheet stays usable.
    EXPECT_TRUE(Sprites::Find("Faulty/ok"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "a sprite entry needs"));
    EXPECT_FALSE(Sprites::Find("Props/nothing"));
    EXPECT_TRUE(cap.Contains("Sprite 'nothing' not found in sheet 'Props'"));
    EXPECT_FALSE(Sprites::Find("NoSheet/crate"));
    EXPECT_TRUE(cap.Contains("Sprite sheet 'NoSheet' not found"));
    // A name without a sheet part finds nothing, even though a "crate" exists in "Props".
    EXPECT_FALSE(Sprites::Find("crate"));
    EXPECT_FALSE(Sprites::Find(""));
}

TEST_F(SpriteRendererTest, BoundsFollowPlacementScaleAndPivot) {
    GameObject* o = GameObject::Create("Crate");
    o->transform().SetPosition({3, 4, 0});
    o->transform().SetLocalScale({2, 1, 1});
    auto* r = o->AddComponent<SpriteRenderer>();
    // With no sprite set, the bounds have no extent.
    EXPECT_EQ(r->bounds().extents, Vector3(0, 0, 0));
    r->SetSprite(Sprites::Find("Props/crate"));
    const Bounds b = r->bounds();
    // The pivot is at y = 4 and the sprite reaches 2 up from it, so the centre is at 5. Doubling
    // the x scale makes the width 2, hence the extent of 1.
    EXPECT_EQ(b.center, Vector3(3, 5, 0));
    EXPECT_EQ(b.extents, Vector3(1, 1, 0));
    // The flip mirrors about the pivot, not the centre, so the sprite now hangs from y = 4 and its
    // centre is at 3.
    r->SetFlipY(true);
    EXPECT_EQ(r->bounds().center, Vector3(3, 3, 0));
}

TEST_F(SpriteRendererTest, ConfiguredFromContentWithSortingLayerAndColour) {
    Content::RegisterTemplate("Crate", R"({"name": "Crate", "components": [{"type": "SpriteRenderer",
        "sprite": "Props/crate", "color": [1, 0.5, 0.25, 0.5], "sortingLayerName": "Instances", "sortingOrder": 7}]})");
    GameObject* o = Instantiate("Crate");
    ASSERT_TRUE(o);
    auto* r = o->GetComponent<SpriteRenderer>();
    EXPECT_EQ(r->sprite(), Sprites::Find("Props/crate"));
    EXPECT_EQ(r->color(), Color(1, 0.5f, 0.25f, 0.5f));
    EXPECT_EQ(r->sortingLayerName(), "Instances");
    EXPECT_EQ(r->sortingOrder(), 7);
    // Compared by layer value, which gives the drawing order; an ID only identifies a layer.
    EXPECT_GT(SortingLayer::GetLayerValueFromID(r->sortingLayerID()), SortingLayer::GetLayerValueFromName("Ground 1"));
}

TEST_F(SpriteRendererTest, UnknownSortingLayersFallBackToDefault) {
    auto* r = GameObject::Create("R")->AddComponent<SpriteRenderer>();
    LogCapture cap;
    r->SetSortingLayerName("Sky");
    EXPECT_EQ(r->sortingLayerID(), 0);
    EXPECT_EQ(r->sortingLayerName(), "Default");
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "Sorting layer 'Sky' does not exist"));
    // An unknown ID falls back to the default layer just as an unknown name does.
    r->SetSortingLayerID(12345);
    EXPECT_EQ(r->sortingLayerID(), 0);
}

TEST(SortingLayerTest, GameLayersDrawInOrderWithStableIds) {
    const char* order[] = {"Default", "Ground 1", "Ground 2", "Ground 3", "Ground Decoration 1", "Instances"};
    for (size_t i = 1; i < std::size(order); ++i) {
        // Each layer is compared with the one before it, so the values must rise strictly along
        // the list. ID 0 is kept for "Default", and each other name must survive the trip to its
        // ID and back.
        EXPECT_LT(SortingLayer::GetLayerValueFromName(order[i - 1]), SortingLayer::GetLayerValueFromName(order[i]));
        const int id = SortingLayer::NameToID(order[i]);
        EXPECT_NE(id, 0);
        EXPECT_EQ(SortingLayer::IDToName(id), order[i]);
    }
    EXPECT_EQ(SortingLayer::NameToID("Default"), 0);
    // An ID without a layer gives an empty name, not "Default".
    EXPECT_EQ(SortingLayer::IDToName(42), "");
}

TEST_F(SpriteRendererTest, EachRendererKeepsItsOwnMaterialFloatsConfiguredOrSet) {
    Content::RegisterTemplate("Circle", R"({"name": "Circle", "components": [
        {"type": "SpriteRenderer", "materialFloats": {"FillAmount": 0.25}}]})");
    GameObject* a = Instantiate("Circle", Vector3{});
    GameObject* b = Instantiate("Circle", Vector3{});
    Material& first = a->GetComponent<SpriteRenderer>()->material();
    EXPECT_FLOAT_EQ(first.GetFloat("FillAmount"), 0.25f);
    // Changing the first renderer must leave the second at 0.25, although both came from one
    // template.
    first.SetFloat("FillAmount", 0.75f);
    EXPECT_FLOAT_EQ(b->GetComponent<SpriteRenderer>()->material().GetFloat("FillAmount"), 0.25f);
    // An unset float reads as 0, so only HasFloat tells it from one set to 0.
    EXPECT_FALSE(first.HasFloat("Dissolve"));
    EXPECT_EQ(first.GetFloat("Dissolve"), 0.0f);

    LogCapture log;
    Content::RegisterTemplate("Broken", R"({"name": "Broken", "components": [
        {"type": "SpriteRenderer", "materialFloats": [1, 2]}]})");
    // materialFloats has to map names to numbers; a list is logged.
    Instantiate("Broken", Vector3{});
    EXPECT_TRUE(log.Contains("materialFloats"));
}
