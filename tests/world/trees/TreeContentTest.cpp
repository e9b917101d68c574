/*
 * Loads the bundled tree kinds and templates through the normal content path, so that mistakes in
 * the data fail a test. The fixture points Content at the bundled directory and resets what
 * earlier tests have loaded. One test takes a plain and a fruit tree through all their stages with
 * errors captured; the other moves a trigger body behind a grown crown and watches its alpha.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"
#include "world/items/ObscuringItemFader.h"
#include "world/items/TriggerObscuringItemFader.h"
#include "world/trees/TreeBuildableItem.h"
#include "world/trees/TreeFruitBuildableItem.h"
#include "world/trees/TreeFruitInfo.h"
#include "world/trees/TreeObject.h"

using namespace engine;

namespace {

// The game's own tree kinds and templates, read from the bundled content.
class TreeContentTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::SetRoot(testsupport::ContentDir());
        // Kinds and the registry are static state, so both are reset once the root is set and
        // before a test loads from it.
        TreeInfo::ClearCache();
        InvRegistry::Reset();
    }
    void TearDown() override {
        // Keeps the kinds loaded from this root from reaching tests that use other content.
        TreeInfo::ClearCache();
        EngineTest::TearDown();
        InvRegistry::Reset();
    }
};

TEST_F(TreeContentTest, EveryTreeGrowsThroughItsStagesWithoutContentErrors) {
    struct Case {
        const char* templateName;
        const char* kind;
        bool fruit;
    };
    for (const Case c : {Case{"Tree_Beech", "Beech", false}, Case{"Tree_Apple", "Apple", true}}) {
        SCOPED_TRACE(c.templateName);
        // Opened before the kind is loaded, so errors from loading, instantiating and growing all
        // count.
        LogCapture cap;
        const auto kind = TreeInfo::Load(c.kind);
        ASSERT_TRUE(kind);
        EXPECT_EQ(dynamic_cast<const TreeFruitInfo*>(kind.get()) != nullptr, c.fruit);
        GameObject* object = Instantiate(c.templateName, {5.5f, 5.5f, 0});
        ASSERT_TRUE(object);
        auto* tree = object->GetComponent<TreeBuildableItem>();
        ASSERT_TRUE(tree);
        for (int stage = 0; stage < kind->StagesCount(); ++stage) {
            // Searches for the youngest age of the stage instead of fixing it here, so new stage
            // lengths need no change. Lengths of 3, 5 and 0 would give ages 0, 4 and 9. If a stage
            // covered no age, the search would run on into a later one and the StageIndex check
            // would fail.
            int age = 0;
            while (kind->GetTreeStageIndex(age) < stage) ++age;
            tree->SetDaysOld(age);
            tree->SetTree();
            EXPECT_EQ(tree->StageIndex(), stage);
            ASSERT_TRUE(tree->treeObjetcsReference);
            EXPECT_TRUE(tree->treeObjetcsReference->crown);
            for (const Crop& crop : kind->GetTreeStage(stage)->treeCrops) EXPECT_TRUE(crop.ItemDefenition());
        }
        if (c.fruit) {
            auto* fruit = dynamic_cast<TreeFruitBuildableItem*>(tree);
            ASSERT_TRUE(fruit);
            // The loop has left the tree in its last stage, so this asks whether that stage has
            // places for three fruits. Too few would also be logged as an error and counted below.
            fruit->currentFruits = 3;
            fruit->SetFruits(3);
            EXPECT_EQ(tree->treeObjetcsReference->instantiatedFruits.size(), 3u);
            EXPECT_TRUE(fruit->treeFruitInfo->FruitDefinition());
        }
        EXPECT_EQ(cap.Count(LogLevel::Error), 0u);
        // The count above only says how many errors there were; this adds their texts to the
        // failure.
        for (const auto& line : cap.Lines())
            if (line.level == LogLevel::Error) ADD_FAILURE() << line.text;
        Destroy(object);
        Tick();
    }
}

// The player's fader trigger as the persistent scene authors it, on a walking body.
GameObject* MakeFadingWalker() {
    const auto scene = Content::SceneDocument("PersistentScene");
    // Stays 0 if no child of the Player has the fader, which the check below reports. The mask
    // comes from the scene itself, so a wrong layer there fails the crown test.
    int mask = 0;
    for (const auto& object : (*scene)["objects"])
        if (object.value("name", "") == "Player")
            for (const auto& child : object.value("children", nlohmann::json::array()))
                for (const auto& component : child["components"])
                    if (component.value("type", "") == "TriggerObscuringItemFader")
                        mask = component["layersToFadeMask"];
    EXPECT_NE(mask, 0) << "the player carries a fader trigger";
    GameObject* walker = GameObject::Create("Walker");
    // A kinematic body is not moved by gravity and stays where SetPosition puts it.
    walker->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject* fader = GameObject::Create("Fader");
    // The trigger sits on a child, so it follows when the body is moved.
    fader->SetParent(walker, false);
    auto* box = fader->AddComponent<BoxCollider2D>();
    box->SetSize({0.5f, 0.5f});
    box->SetIsTrigger(true);
    fader->AddComponent<TriggerObscuringItemFader>()->SetLayersToFadeMask(mask);
    return walker;
}

TEST_F(TreeContentTest, AGrownTreesCrownTurnsTranslucentWhileThePlayerStandsBehindIt) {
    GameObject* object = Instantiate("Tree_Beech", {5.5f, 5.5f, 0});
    ASSERT_TRUE(object);
    auto* tree = object->GetComponent<TreeBuildableItem>();
    tree->SetDaysOld(60);
    tree->SetTree();
    Tick();
    SpriteRenderer* crown = tree->treeObjetcsReference->crown.get();
    ASSERT_TRUE(crown);
    // Without a fader on the crown the alpha could never change, so this is settled before the
    // walker is set up.
    ASSERT_NE(crown->GetComponent<ObscuringItemFader>(), nullptr);
    GameObject* walker = MakeFadingWalker();
    // Starts far from the tree, to show that the crown is opaque when nothing is behind it.
    walker->GetComponent<Rigidbody2D>()->SetPosition({20, 20});
    Tick(5);
    EXPECT_FLOAT_EQ(crown->color().a, 1.0f);

    const Vector3 behind = crown->transform().position();
    walker->GetComponent<Rigidbody2D>()->SetPosition({behind.x, behind.y});
    // The fade runs over several frames, so the test waits 30 of them before reading the alpha,
    // and again on the way back.
    Tick(30);
    EXPECT_NEAR(crown->color().a, 0.45f, 0.01f);
    walker->GetComponent<Rigidbody2D>()->SetPosition({20, 20});
    Tick(30);
    EXPECT_FLOAT_EQ(crown->color().a, 1.0f);
}

}  // namespace
