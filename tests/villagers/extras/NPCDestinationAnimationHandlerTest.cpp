/*
 * Tests how villager handlers turn the clip at a walk's end into animator parameters and props.
 * Play gives the mover a clip and starts it; the handler on the same villager finds the clip in
 * its own list and writes that position to "eventIndex" before "eventTrigger" is set. Clearing the
 * animation through the mover must also reach the handler, which then puts its rod away.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/animation/AnimationClip.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/villagers/npc/VillagerFixture.h"
#include "villagers/extras/NPCSpecialAnimationNPCHandler_Beryozich.h"
#include "villagers/extras/NPCSpecialAnimationNPCHandler_Bulat.h"

namespace {

using namespace villagertest;
using BrindleMark::NPC::NPCSpecialAnimationNPCHandler_Beryozich;
using BrindleMark::NPC::NPCSpecialAnimationNPCHandler_Bulat;

engine::ClipRef Clip(const char* name) {
    return std::make_shared<engine::AnimationClip>(name, 1.0f, true, std::vector<engine::AnimationEvent>{});
}

class DestinationAnimationTest : public VillagerTest {
protected:
    void SetUp() override {
        VillagerTest::SetUp();
        Build(SceneName::Scene2_Town, {2, 2});
    }
    // The mover starts the destination animation of a clip, as at the end of a walk.
    void Play(const engine::ClipRef& clip) {
        // The clear ends what an earlier Play started, and the clip must be in place before
        // SetNPCEventAnimation uses it.
        movement->ClearNPCEventAnimation();
        movement->npcTargetAnimationClip = clip;
        movement->SetNPCEventAnimation();
    }
};

TEST_F(DestinationAnimationTest, TheHandlerNamesItsClipsIndexAndLeavesOtherClipsAlone) {
    auto* bulat = villagerObject->AddComponent<NPCSpecialAnimationNPCHandler_Bulat>();
    const auto floor = Clip("floor"), smithing = Clip("smithing"), table = Clip("table"), arms = Clip("arms");
    // The index is the place in this list, counted from 0, so arms gives 3 and smithing 1.
    bulat->clips = {floor, smithing, table, arms};
    Play(arms);
    EXPECT_EQ(animator->GetInteger("eventIndex"), 3);
    EXPECT_TRUE(animator->IsTriggerSet("eventTrigger")) << "the index is set before the trigger fires";
    Play(smithing);
    EXPECT_EQ(animator->GetInteger("eventIndex"), 1);
    Play(Clip("sweep"));
    EXPECT_EQ(animator->GetInteger("eventIndex"), 1) << "a clip the handler does not know changes nothing";
}

TEST_F(DestinationAnimationTest, BeryozichsRodAppearsOnTheCastAndGoesWhenTheAnimationIsCleared) {
    engine::GameObject* rodObject = engine::GameObject::Create("Rod");
    rodObject->SetParent(villagerObject);
    auto* rod = rodObject->AddComponent<engine::Animator>();
    auto* line = engine::GameObject::Create("Line")->AddComponent<engine::SpriteRenderer>();
    // The line starts with a sprite so that the null after the cast proves it was cleared.
    line->SetSprite(std::make_shared<engine::Sprite>("line", engine::Rect{0, 0, 1, 1}));
    auto* beryozich = villagerObject->AddComponent<NPCSpecialAnimationNPCHandler_Beryozich>();
    beryozich->fisingRod = rod;
    beryozich->lineSpriteRenderer = line;
    const auto fishRight = Clip("fishRight");
    beryozich->clips = {Clip("fishDown"), fishRight, Clip("sitLeft")};
    Play(fishRight);
    EXPECT_EQ(animator->GetInteger("eventIndex"), 1);
    // Clip makes clips without events, so the cast is called by hand.
    beryozich->CastRightLine();
    EXPECT_TRUE(rodObject->activeSelf());
    EXPECT_TRUE(rod->IsTriggerSet("castRight"));
    EXPECT_EQ(line->sprite(), nullptr) << "the line is drawn anew";
    movement->ClearNPCEventAnimation();
    EXPECT_FALSE(rodObject->activeSelf());
}

}  // namespace
