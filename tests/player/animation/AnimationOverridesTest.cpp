/*
 * Checks how the animation clips of one body part are swapped for a variant and put back. Most
 * cases take the character the fixture builds, ask for a part and variant through Apply, and read
 * the outcome with ClipOf, which questions the controller about a state without having to play it.
 * Where the running pose matters, the fixture's State and Clip read what the animator is playing
 * instead. The remaining cases look at the registrations themselves: broken ones, how far the
 * game's own reach, and how their keys are spelled.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/events/EventHandler.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Log.h"
#include "player/animation/AnimationOverrides.h"
#include "player/animation/CharacterFixture.h"
#include "player/movement/MovementInfo.h"

using namespace engine;
using animationtest::CharacterTest;

namespace {

class AnimationOverridesTest : public CharacterTest {
protected:
    void Apply(CharacterPartAnimator part, PartVariantType variant) {
        overrides->ApplyCharacterCustomisationParameters({{part, variant}});
    }
    // Finds the state by name in the graph's first layer, then resolves its motion through the
    // controller, so an override shows up even when the state isn't playing. An empty result means
    // the state has no clip; an unknown state comes back as a "no state" text, so a mistyped name
    // fails with a readable message.
    static std::string ClipOf(const Animator& animator, const std::string& state) {
        const auto graph = animator.runtimeAnimatorController()->graph();
        for (const AnimatorState& s : graph->layers()[0].states)
            if (s.name == state) {
                const ClipRef clip = animator.runtimeAnimatorController()->ClipInEffect(s.motion);
                return clip ? clip->name() : "";
            }
        return "no state " + state;
    }
};

}  // namespace

TEST_F(AnimationOverridesTest, TheHoeAfterTheAxeReplacesTheAxeClipsAndNoneRestoresThePlainOnes) {
    Tick();
    Apply(CharacterPartAnimator::Tool, PartVariantType::Axe);
    EXPECT_EQ(ClipOf(*tool, "UsingToolDown"), "PlayerTool/AxeUsingToolDown");
    EXPECT_EQ(ClipOf(*tool, "WalkDown"), "PlayerTool/WalkDown") << "a name without an axe clip keeps its clip";
    EXPECT_EQ(ClipOf(*base, "UsingToolDown"), "PlayerBase/UsingToolDown") << "only the tool's part changes";

    // Applied straight over the axe, with no None in between, so an axe clip left behind would
    // show up here.
    Apply(CharacterPartAnimator::Tool, PartVariantType::Hoe);
    EXPECT_EQ(ClipOf(*tool, "UsingToolDown"), "PlayerTool/HoeUsingToolDown");
    EXPECT_EQ(ClipOf(*tool, "SwingToolLeft"), "PlayerTool/HoeSwingToolLeft");

    Apply(CharacterPartAnimator::Tool, PartVariantType::None);
    EXPECT_EQ(ClipOf(*tool, "UsingToolDown"), "PlayerTool/UsingToolDown");
}

TEST_F(AnimationOverridesTest, CarryingSwapsTheBodysWalkAndNoneGivesItBackWhileItKeepsWalking) {
    MovementInfo record;
    record.Reset();
    record.isWalking = true;
    EventHandler::CallMovementEvent(record);
    // The event only reaches the parameters; the graph needs ticks to move on to the walk. Reset
    // leaves the direction pointing down, hence WalkDown.
    Tick(2);
    ASSERT_EQ(State(*base), "WalkDown");

    Apply(CharacterPartAnimator::Base, PartVariantType::Carry);
    // No tick runs between the swap and these checks, so the new clip has to be in effect at once
    // and without leaving the state.
    EXPECT_EQ(State(*base), "WalkDown") << "a new pose keeps the step it is in";
    EXPECT_EQ(Clip(*base), "PlayerBase/CarryWalkDown");
    EXPECT_EQ(ClipOf(*base, "SowUp"), "PlayerBase/SowUp");

    Apply(CharacterPartAnimator::Base, PartVariantType::None);
    EXPECT_EQ(Clip(*base), "PlayerBase/WalkDown");
}

TEST_F(AnimationOverridesTest, AVariantAskedForBeforeTheFirstFrameStillApplies) {
    // Guards the precondition: the fixture instantiates the character but doesn't tick, so the
    // component exists without having started.
    ASSERT_FALSE(overrides->HasStarted());
    Apply(CharacterPartAnimator::Base, PartVariantType::Carry);
    EXPECT_EQ(ClipOf(*base, "IdleDown"), "PlayerBase/CarryIdleDown");
}

TEST_F(AnimationOverridesTest, AMissingPartIsLoggedAndTheOtherAttributesApply) {
    // Parts are found by child name, so renaming the child is enough to make Base go missing.
    character->FindChild("Base")->SetName("Body");
    LogCapture capture;
    // The part that fails is listed first, so the tool's clip can only change if the failure
    // doesn't end the loop over the attributes.
    overrides->ApplyCharacterCustomisationParameters(
        {{CharacterPartAnimator::Base, PartVariantType::Carry}, {CharacterPartAnimator::Tool, PartVariantType::Axe}});
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "no animator with a graph named Base"));
    EXPECT_EQ(ClipOf(*tool, "LiftToolUp"), "PlayerTool/AxeLiftToolUp");
}

TEST_F(AnimationOverridesTest, ARegistrationRepeatingAKeyOrAClipIsReportedAndTheFirstCounts) {
    // The second entry repeats the first one's key with another clip, the third repeats the second
    // one's clip under another name, the fourth names a clip that doesn't exist and the fifth an
    // animation name that doesn't parse.
    Content::RegisterResource("Data/AnimationTypes/Twice", R"([
        {"animationClip": "PlayerTool/AxeUsingToolDown", "animationName": "UsingToolDown", "characterPart": "Tool",
         "partVariantType": "Hoe"},
        {"animationClip": "PlayerTool/HoeUsingToolDown", "animationName": "UsingToolDown", "characterPart": "Tool",
         "partVariantType": "Hoe"},
        {"animationClip": "PlayerTool/HoeUsingToolDown", "animationName": "UsingToolUp", "characterPart": "Tool",
         "partVariantType": "Hoe"},
        {"animationClip": "PlayerTool/Nothing", "animationName": "UsingToolUp", "characterPart": "Tool",
         "partVariantType": "Hoe"},
        {"animationClip": "PlayerTool/HoeUsingToolUp", "animationName": "Dancing", "characterPart": "Tool",
         "partVariantType": "Hoe"}])");
    Content::RegisterTemplate("Twice", R"({"name": "Twice", "components": [
        {"type": "AnimationOverrides", "soAnimationTypeArray": ["ToolNone", "Twice"]}],
        "children": [{"name": "Tool", "components": [{"type": "Animator", "controller": "Tool"}]}]})");
    // Has to exist before Instantiate and the tick, so that complaints raised at either point are
    // caught.
    LogCapture capture;
    GameObject* twice = Instantiate("Twice");
    Tick();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "the key ToolHoeUsingToolDown is registered twice"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "'PlayerTool/HoeUsingToolDown' is registered twice"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Clip 'Nothing' not found"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "\"Dancing\""));

    twice->GetComponent<AnimationOverrides>()->ApplyCharacterCustomisationParameters(
        {{CharacterPartAnimator::Tool, PartVariantType::Hoe}});
    Animator* toolPart = twice->FindChild("Tool")->GetComponent<Animator>();
    // The first entry ties the hoe's UsingToolDown to an axe clip on purpose: seeing
    // AxeUsingToolDown proves that it won over the second entry, which has the hoe clip.
    EXPECT_EQ(ClipOf(*toolPart, "UsingToolDown"), "PlayerTool/AxeUsingToolDown");
}

TEST_F(AnimationOverridesTest, TheGamesRegistrationsCoverEveryClipOfBothGraphsUnderNone) {
    LogCapture capture;
    // Holds clip addresses, so the comparison below goes by identity: registrations and graphs
    // must hand out the same clip object, not merely one of the same name.
    std::set<const AnimationClip*> plain;
    for (const char* set : {"BaseNone", "ToolNone"})
        for (const auto& registration : SO_AnimationType::Load(set)) plain.insert(registration->animationClip.get());
    for (const char* variant : {"BaseCarry", "ToolAxe", "ToolHoe", "ToolPickaxe", "ToolWateringCan", "ToolScythe"})
        EXPECT_FALSE(SO_AnimationType::Load(variant).empty()) << variant;
    // None works by registrations like the other variants, so a graph clip missing from these sets
    // could be replaced but not restored.
    for (const char* graph : {"Base", "Tool"})
        for (const ClipRef& clip : AnimatorController::Load(graph)->GraphClips())
            EXPECT_TRUE(plain.count(clip.get())) << clip->name() << " could not come back after another variant";
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

TEST(SO_AnimationTypeTest, TheKeyRunsThePartVariantAndNameTogether) {
    struct Case {
        CharacterPartAnimator part;
        PartVariantType variant;
        AnimationName name;
        const char* key;
    };
    const Case cases[] = {
        {CharacterPartAnimator::Tool, PartVariantType::Axe, AnimationName::RunUp, "ToolAxeRunUp"},
        {CharacterPartAnimator::Base, PartVariantType::None, AnimationName::IdleDown, "BaseNoneIdleDown"},
        {CharacterPartAnimator::Base, PartVariantType::WateringCan, AnimationName::SwordSlashLeft2,
         "BaseWateringCanSwordSlashLeft2"},
        {CharacterPartAnimator::Tool, PartVariantType::Eating, AnimationName::Eating, "ToolEatingEating"},
    };
    // The three names are joined without a separator: Tool, Axe and RunUp give ToolAxeRunUp.
    // Eating is both a variant and a name, so it appears twice in a row.
    for (const Case& c : cases) EXPECT_EQ(SO_AnimationType::GetKey(c.part, c.variant, c.name), c.key);
    EXPECT_EQ(TryParseAnimationName("SowLeft"), AnimationName::SowLeft);
    // Pins the number, so adding or removing a name ahead of this one fails here.
    EXPECT_EQ(static_cast<int>(AnimationName::SwordSlashUp2), 40);
    EXPECT_FALSE(TryParseAnimationName("Count"));
    EXPECT_FALSE(TryParsePartVariantType("Count"));
}
