/*
 * Follows the alpha of a tree's sprite as other objects enter and leave its trigger. The component
 * on the moving object takes the contact, checks the tree's layer against its mask and passes the
 * request to the fader on the tree, which moves alpha between 1 and 0.45 over time. Two such
 * objects are used because the tree may only become opaque again when nobody is left behind it.
 */
#include <gtest/gtest.h>

#include "core/constants/Layers.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "world/items/ObscuringItemFader.h"
#include "world/items/TriggerObscuringItemFader.h"

using namespace engine;

namespace {

class ObscuringItemFaderTest : public testsupport::EngineTest {
protected:
    GameObject* tree = nullptr;
    SpriteRenderer* renderer = nullptr;
    ObscuringItemFader* fader = nullptr;
    TriggerObscuringItemFader* first = nullptr;
    TriggerObscuringItemFader* second = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        tree = GameObject::Create("Tree");
        tree->SetLayer(BrindleMark::Layers::Choppable);
        renderer = tree->AddComponent<SpriteRenderer>();
        // The three channels differ and none is 1, so a fade that wrote a whole new colour instead
        // of just alpha would be noticed.
        renderer->SetColor({0.5f, 0.6f, 0.7f, 1});
        tree->AddComponent<BoxCollider2D>();
        fader = tree->AddComponent<ObscuringItemFader>();
        first = GameObject::Create("Player")->AddComponent<TriggerObscuringItemFader>();
        second = GameObject::Create("Villager")->AddComponent<TriggerObscuringItemFader>();
        first->SetLayersToFadeMask(BrindleMark::Layers::ChoppableMask);
        second->SetLayersToFadeMask(BrindleMark::Layers::ChoppableMask);
        Tick();  // contacts arrive inside a frame, with its frame time
    }
    float Alpha() const { return renderer->color().a; }
};

TEST_F(ObscuringItemFaderTest, FadesOutOverItsTimeAndStopsWhileTimeStands) {
    first->OnTriggerEnter2D(*tree->GetComponent<BoxCollider2D>());
    // The first step is applied at once; colour is kept.
    EXPECT_LT(Alpha(), 1);
    EXPECT_FLOAT_EQ(renderer->color().r, 0.5f);
    Tick(8);  // 0.16 s of the 0.35 s
    EXPECT_GT(Alpha(), 0.46f);
    Time::SetTimeScale(0);
    const float held = Alpha();
    // Thirty frames would more than finish the fade, but at time scale 0 they add no scaled time,
    // so alpha must stay where it was.
    Tick(30);
    EXPECT_FLOAT_EQ(Alpha(), held);
    Time::SetTimeScale(1);
    // Together with the 8 ticks before the pause this makes 0.40 s, past the 0.35 s fade. Alpha
    // must land on 0.45 and not run beyond it.
    Tick(12);
    EXPECT_FLOAT_EQ(Alpha(), 0.45f);
    EXPECT_FLOAT_EQ(renderer->color().b, 0.7f);
}

TEST_F(ObscuringItemFaderTest, StaysFadedUntilTheLastObscurerLeaves) {
    first->OnTriggerEnter2D(*tree->GetComponent<BoxCollider2D>());
    second->OnTriggerEnter2D(*tree->GetComponent<BoxCollider2D>());
    Tick(20);
    ASSERT_FLOAT_EQ(Alpha(), 0.45f);
    first->OnTriggerExit2D(*tree->GetComponent<BoxCollider2D>());
    // Fading back takes 0.25 s, so if one exit were enough to start it, alpha would be 1 after
    // these 0.40 s.
    Tick(20);
    EXPECT_FLOAT_EQ(Alpha(), 0.45f);
    second->OnTriggerExit2D(*tree->GetComponent<BoxCollider2D>());
    Tick(6);  // 0.12 s of the 0.25 s
    EXPECT_GT(Alpha(), 0.45f);
    EXPECT_LT(Alpha(), 1);
    // Now 14 ticks or 0.28 s have passed since the last exit, just over the 0.25 s needed.
    Tick(8);
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(ObscuringItemFaderTest, OnlyTheOneLayerOfTheMaskFadesAndAGoneObscurerReleasesTheFade) {
    // This layer is not the one in the mask, so the contact must leave the sprite opaque.
    tree->SetLayer(BrindleMark::Layers::Reapables);
    first->OnTriggerEnter2D(*tree->GetComponent<BoxCollider2D>());
    Tick(20);
    EXPECT_FLOAT_EQ(Alpha(), 1);

    tree->SetLayer(BrindleMark::Layers::Choppable);
    first->OnTriggerEnter2D(*tree->GetComponent<BoxCollider2D>());
    second->OnTriggerEnter2D(*tree->GetComponent<BoxCollider2D>());
    Tick(20);
    // The first object goes without ever sending an exit. If the fader still counted it, the
    // second one's exit would leave the tree at 0.45.
    DestroyImmediate(&first->gameObject());
    second->OnTriggerExit2D(*tree->GetComponent<BoxCollider2D>());
    Tick(20);
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

}  // namespace
