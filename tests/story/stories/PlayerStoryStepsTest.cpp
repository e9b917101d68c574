/*
 * Runs single story steps that touch player input, the game clock with its screen display, and the
 * player's sprite material, and checks what each leaves behind. A test builds the objects the step
 * works on, calls StartStep itself with no story runner around it, and advances frames with Tick
 * where an effect has to last or end. The fixtures hold the shared objects: the player scene
 * supplies input and player, and the clock fixture adds a time manager and a template for screen
 * clocks.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/save/GenerateGUID.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "story/stories/PlayerStorySteps.h"
#include "support/PlayerScene.h"
#include "world/time/GameClock.h"
#include "world/time/TimeManager.h"

using namespace engine;
using namespace BrindleMark::Story;

namespace {

class CharacterMaterialTest : public testsupport::PlayerSceneTest {
protected:
    StoryStepMakeChangeCharacterMaterial* MakeStep(const char* fields) {
        auto* step = GameObject::Create("Step")->AddComponent<StoryStepMakeChangeCharacterMaterial>();
        // The parsed JSON lives only until this returns, while callers start the step afterwards,
        // so nothing that StartStep uses may still point into it.
        const nlohmann::json json = nlohmann::json::parse(fields);
        step->Configure(ConfigNode(&json, nullptr, "test"));
        return step;
    }
};

// Finishes when the test says so.
class WatchedStep : public StoryStep {
public:
    void StartStep() override {}
};

struct FinishCount {
    int count = 0;
    void Count() { ++count; }
};

class HeldMovementTest : public testsupport::PlayerSceneTest {};

// A screen clock whose back panel starts 150 wide.
constexpr const char* kClockTemplate = R"({"name": "Clock", "components": [
    {"type": "GameClock", "timeText": "Time", "dateText": "Date", "seasonText": "Season", "yearText": "Year",
     "backPanel": "Back"}],
  "children": [{"name": "Time", "components": [{"type": "TextLabel"}]},
               {"name": "Date", "components": [{"type": "TextLabel"}]},
               {"name": "Season", "components": [{"type": "TextLabel"}]},
               {"name": "Year", "components": [{"type": "TextLabel"}]},
               {"name": "Back", "components": [{"type": "RectTransform", "sizeDelta": [150, 40]}]}]})";

class ClockStepsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* holder = GameObject::Create("TimeManager");
        // Put together while inactive, so that the GUID is already set when SetActive(true) brings
        // the time manager to life.
        holder->SetActive(false);
        holder->AddComponent<GenerateGUID>()->SetGUID("3d9a2e77-af3b-4ca0-92e3-7a8b9c0d1e2f");
        clock = holder->AddComponent<TimeManager>();
        holder->SetActive(true);
        Content::RegisterTemplate("Clock", kClockTemplate);
        Tick();
    }
    // Order is time, date, season, year. Reads straight through the four text pointers, so a clock
    // missing one cannot be passed in.
    static std::vector<bool> TextsShown(const GameClock& c) {
        return {c.TimeText()->enabled(), c.DateText()->enabled(), c.SeasonText()->enabled(), c.YearText()->enabled()};
    }
    TimeManager* clock = nullptr;
};

}  // namespace

TEST_F(HeldMovementTest, InputTurnedOnByOtherCodeIsOffAgainTheNextFrameUntilTheWatchedStepEnds) {
    auto* watched = GameObject::Create("Watched")->AddComponent<WatchedStep>();
    auto* hold = GameObject::Create("Hold")->AddComponent<StoryStepDisableMovementUntilOtherStoryStepFinished>();
    hold->waitStoryStep = watched;
    FinishCount finished;
    hold->StepFinished.Subscribe(&finished, &FinishCount::Count);
    hold->StartStep();
    EXPECT_EQ(finished.count, 1) << "it finishes at once and keeps holding";
    EXPECT_TRUE(input->PlayerInputIsDisabled());

    for (int frame = 0; frame < 3; ++frame) {
        // Input is given back before each Tick, so the hold has to be renewed frame by frame;
        // switching input off once in StartStep would fail here.
        input->SetPlayerInputIsDisabled(false);  // a menu closing gives input back
        Tick();
        EXPECT_TRUE(input->PlayerInputIsDisabled()) << "frame " << frame;
    }

    watched->CallStepFinished();
    Tick();
    EXPECT_TRUE(input->PlayerInputIsDisabled()) << "left off for a later enable step";
    input->SetPlayerInputIsDisabled(false);
    // Three more frames show that no late renewal comes, and the empty subscriber list shows that
    // the step has also let go of the watched step's event.
    Tick(3);
    EXPECT_FALSE(input->PlayerInputIsDisabled()) << "no longer held";
    EXPECT_EQ(watched->StepFinished.SubscriberCount(), 0u);
}

TEST_F(ClockStepsTest, HiddenClockTextsShrinkEachShownPanelTo89AndTheUnfreezeBringsThemBackAt240) {
    auto* shown = Instantiate("Clock")->GetComponent<GameClock>();
    auto* hidden = Instantiate("Clock")->GetComponent<GameClock>();
    hidden->BackPanel()->gameObject().SetActive(false);
    const float hiddenWidth = hidden->BackPanel()->width();
    Tick();
    const auto minute = [this] { return clock->GetGameTime().count() / 60; };
    const auto before = minute();

    GameObject::Create("Freeze")->AddComponent<StoryStepFreezeTimeAndAdjustTimeUI>()->StartStep();
    EXPECT_EQ(shown->BackPanel()->width(), 89.0f);
    EXPECT_EQ(hidden->BackPanel()->width(), hiddenWidth) << "a panel whose object is off keeps its size";
    EXPECT_EQ(TextsShown(*shown), std::vector<bool>(4, false));
    // 600 frames over twelve seconds is 0.02 seconds a frame. The same 600 frames run again after
    // the unfreeze, where the minute does move, so this wait is known to be long enough.
    Tick(600);  // twelve seconds: a whole game minute would pass
    EXPECT_EQ(minute(), before);

    // A different step object undoes the freeze. The width goes to a fixed 240 and not back to the
    // 150 the template began with.
    GameObject::Create("Unfreeze")->AddComponent<StoryStepUnfreezeTimeAndAdjustTimeUI>()->StartStep();
    EXPECT_EQ(shown->BackPanel()->width(), 240.0f);
    EXPECT_EQ(TextsShown(*shown), std::vector<bool>(4, true));
    // Checked before the next Tick: unfreezing by itself does not make up for the time that stood
    // still.
    EXPECT_EQ(minute(), before);
    Tick(600);
    EXPECT_GT(minute(), before);
}

TEST_F(CharacterMaterialTest, TheBodyChildNamedBaseTakesTheNewMaterialAndAMissingOneIsLogged) {
    GameObject* base = GameObject::Create("Base");
    base->SetParent(&player->gameObject());
    auto* body = base->AddComponent<SpriteRenderer>();
    body->material().SetFloat("_Fade", 0.5f);
    // A deeper "Base" is not the body.
    GameObject* deeper = GameObject::Create("Base");
    deeper->SetParent(base);
    auto* other = deeper->AddComponent<SpriteRenderer>();

    LogCapture log;
    MakeStep(R"({"newMaterial": {"_Shadow": 1}})")->StartStep();
    EXPECT_EQ(body->material().GetFloat("_Shadow"), 1.0f);
    EXPECT_FALSE(body->material().HasFloat("_Fade")) << "the material is replaced, not merged";
    EXPECT_FALSE(other->material().HasFloat("_Shadow"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));

    // Detached, the sprite lives on but is no longer under the player. The second step asks for
    // _Shadow 0, so the value still being 1 shows that it changed nothing.
    base->SetParent(nullptr);
    MakeStep(R"({"newMaterial": {"_Shadow": 0}})")->StartStep();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "StoryStepMakeCharacterToShadow: Base gameObject not found"));
    EXPECT_EQ(body->material().GetFloat("_Shadow"), 1.0f);
}

// Tools is attached first and its Base lies three levels under the player; Character's Base lies
// two levels down. A depth-first search would meet the tool's Base first, so the step has to
// search level by level or compare depths.
TEST_F(CharacterMaterialTest, TheNearestBaseUnderThePlayerIsTheBodyAsTheShippedPlayerNestsIt) {
    // A deeper "Base" in an earlier branch must not win over the body one level down.
    GameObject* tools = GameObject::Create("Tools");
    tools->SetParent(&player->gameObject());
    GameObject* hand = GameObject::Create("Hand");
    hand->SetParent(tools);
    GameObject* toolBase = GameObject::Create("Base");
    toolBase->SetParent(hand);
    auto* tool = toolBase->AddComponent<SpriteRenderer>();
    GameObject* character = GameObject::Create("Character");
    character->SetParent(&player->gameObject());
    GameObject* base = GameObject::Create("Base");
    base->SetParent(character);
    auto* body = base->AddComponent<SpriteRenderer>();

    LogCapture log;
    MakeStep(R"({"newMaterial": {"_Shadow": 1}})")->StartStep();
    EXPECT_EQ(body->material().GetFloat("_Shadow"), 1.0f);
    EXPECT_FALSE(tool->material().HasFloat("_Shadow"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
}
