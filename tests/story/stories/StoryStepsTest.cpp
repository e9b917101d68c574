/*
 * Tests how a story is chosen, how its file is parsed, and how its steps are played frame by
 * frame. The run tests register an object template and a story file that names it, build a manager
 * over those stories, call CheckIfStoryEventHasMatch and advance frames with Tick. The test steps
 * write their labels into one shared list, which shows what played and in which order. Story files
 * have to be registered before MakeManager, because it loads them at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/GenerateGUID.h"
#include "core/scenes/SceneTestSupport.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "story/stories/PlayerStorySteps.h"
#include "story/stories/StoryManager.h"
#include "story/stories/StorySteps.h"
#include "story/stories/WaitStorySteps.h"
#include "world/time/TimeManager.h"

using namespace engine;
using namespace BrindleMark::Story;

namespace {

// The steps are created from templates by type name, so tests hold no pointer to them and read
// this list instead. It outlives a single test, which is why SetUp clears it.
std::vector<std::string>& Played() {
    static std::vector<std::string> played;
    return played;
}

// Notes its label when it starts; finishes at once, or after "frames" frames.
class TestStoryStep : public StoryStep {
public:
    void Configure(const ConfigNode& fields) override {
        label = fields.String("label");
        frames = fields.Int("frames");
    }
    // With zero frames the step finishes inside StartStep, so a runner may be called back before
    // StartStep has returned, and several such steps play in one frame.
    void StartStep() override {
        Played().push_back(label);
        if (frames == 0)
            CallStepFinished();
        else
            StartRoutine(Later());
    }
    Routine Later() {
        co_await WaitFrames(frames);
        // Noted before finishing, because finishing can start the next step at once: the list then
        // reads "C done", "D".
        Played().push_back(label + " done");
        CallStepFinished();
    }
    std::string label;
    int frames = 0;
};

// Ends the story early, as a step does when its work is already done.
class TestEndingStep : public StoryStep {
public:
    void StartStep() override {
        Played().push_back("end");
        ForceToFinishStory();
    }
};

HOLLOWMERE_REGISTER_COMPONENT(TestStoryStep)
HOLLOWMERE_REGISTER_COMPONENT(TestEndingStep)

std::string Step(const std::string& label, int frames = 0) {
    // Step("C", 3) gives an object named C with one TestStoryStep whose label is C and whose
    // frames is 3. The label goes into the JSON unescaped, so it may hold no quotes or
    // backslashes.
    return R"({"name": ")" + label + R"(", "components": [{"type": "TestStoryStep", "label": ")" + label +
           R"(", "frames": )" + std::to_string(frames) + "}]}";
}

std::string StoryTemplate(const std::string& name, const std::vector<std::string>& children) {
    std::string list;
    for (const std::string& c : children) list += (list.empty() ? "" : ", ") + c;
    return R"({"name": ")" + name + R"(", "components": [{"type": "StorySteps"}], "children": [)" + list + "]}";
}

// A story manager beside a scene controller, with stories read from registered files.
class StoryRunTest : public testsupport::EngineTest {
protected:
    SceneControllerManager* scenes = nullptr;
    StoryManager* manager = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Played().clear();
        // A new controller is in PrologueFlat until a scene is set, so the stories below can name
        // that scene without setting it.
        scenes = GameObject::Create("SceneControllerManager")->AddComponent<SceneControllerManager>();
    }

    // Takes the inside of a JSON object; the braces are added here. The name is also what
    // MakeManager and requireStoriesFinished use to refer to the story.
    static void Story(const std::string& name, const std::string& fields) {
        Content::RegisterResource("Data/Stories/" + name, "{" + fields + "}");
    }

    void MakeManager(const std::vector<std::string>& names) {
        GameObject* holder = GameObject::Create("StoryManager");
        holder->SetActive(false);
        holder->AddComponent<GenerateGUID>()->SetGUID("5b2e0c11-0000-4000-8000-00000000c0de");
        manager = holder->AddComponent<StoryManager>();
        manager->stories = LoadStories(names);
        holder->SetActive(true);
    }

    // The type is written out in full because plain Story means the helper function inside this
    // fixture. An unknown name throws, which fails the test instead of handing back a null.
    BrindleMark::Story::Story& Named(const std::string& name) {
        for (auto& s : manager->stories)
            if (s->name == name) return *s;
        throw std::runtime_error("no story " + name);
    }
};

}  // namespace

TEST(StoryChoiceTest, TodaysStoryBeatsAnEarlierAnyDayOneAndRequirementsBlock) {
    auto make = [](std::string name, SceneName scene, int day) {
        auto s = std::make_unique<BrindleMark::Story::Story>();
        s->name = std::move(name);
        s->startStoryRule = {scene, day};
        return s;
    };
    std::vector<std::unique_ptr<BrindleMark::Story::Story>> stories;
    stories.push_back(make("anyDay", SceneName::Scene1_Farm, -1));
    stories.push_back(make("today", SceneName::Scene1_Farm, 5));
    stories.push_back(make("later", SceneName::Scene1_Farm, -1));
    stories[2]->requireStoriesFinished.push_back(stories[0].get());

    struct Case {
        SceneName scene;
        int day;
        std::vector<bool> finished;
        const char* expected;
    };
    // On day 5 anyDay comes first in the list and fits, yet today wins because its day is exactly
    // 5. Once today is finished, anyDay is chosen on the same day; once anyDay is finished, later
    // is no longer blocked.
    const Case cases[] = {
        {SceneName::Scene1_Farm, 5, {false, false, false}, "today"},
        {SceneName::Scene1_Farm, 4, {false, false, false}, "anyDay"},
        {SceneName::Scene1_Farm, 5, {false, true, false}, "anyDay"},
        {SceneName::Scene1_Farm, 4, {true, false, false}, "later"},
        {SceneName::Scene1_Farm, 4, {true, false, true}, nullptr},
        {SceneName::Scene2_Town, 5, {false, false, false}, nullptr},
    };
    for (const Case& c : cases) {
        for (size_t i = 0; i < stories.size(); ++i) stories[i]->finished = c.finished[i];
        const auto* chosen = StoryManager::ChooseStory(stories, c.scene, c.day);
        SCOPED_TRACE(std::string(SceneNameToString(c.scene)) + " day " + std::to_string(c.day));
        if (!c.expected) {
            // The message is evaluated only when the check fails, so a null chosen is not read
            // here.
            EXPECT_FALSE(chosen) << chosen->name;
            continue;
        }
        ASSERT_TRUE(chosen) << c.expected;
        EXPECT_EQ(chosen->name, c.expected);
    }
}

TEST(StoryFileTest, ACustomRuleWithAFixedDayIsReportedAndAnEmptyIdIsLoggedAndFresh) {
    std::string error;
    std::vector<std::string> required;
    auto fixed = ParseStory("Fixed",
                            R"({"id": "f", "startStoryRule": {"sceneName": "Scene1_Farm", "day": 3},
                                "customStoryRule": {"type": "StoryRuleAtLeastDay", "dayStart": 2}})",
                            error, required);
    // The clash between a fixed day and a custom rule is no parse error; only ValidateStory
    // reports it, as text.
    ASSERT_TRUE(fixed) << error;
    EXPECT_EQ(ValidateStory(*fixed), "if you have custom rule start story day must be == -1");

    LogCapture log;
    auto nameless = ParseStory("Nameless", R"({"startStoryRule": {"sceneName": "PrologueFlat"}})", error, required);
    ASSERT_TRUE(nameless) << error;
    EXPECT_EQ(nameless->id.size(), 36u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(ValidateStory(*nameless), "");

    EXPECT_FALSE(ParseStory("Broken", R"({"startStoryRule": {"sceneName": "Nowhere"}})", error, required));
    EXPECT_FALSE(ParseStory("Broken", "[1,", error, required));
}

TEST_F(StoryRunTest, StepsPlayInOrderFrameByFrameAndTheStoryEndsWithTheLast) {
    Content::RegisterTemplate("Run", StoryTemplate("Run", {Step("A"), Step("B"), Step("C", 3), Step("D")}));
    Story("Run", R"("id": "run", "startStoryRule": {"sceneName": "PrologueFlat"}, "storyPrefab": "Run")");
    MakeManager({"Run"});
    manager->CheckIfStoryEventHasMatch();
    EXPECT_TRUE(Played().empty()) << "the runner starts in the story object's first frame";
    Tick();
    EXPECT_EQ(Played(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(manager->inStory);
    // C starts in frame 1 and waits 3 frames. Frames 2 and 3 add nothing; frame 4 notes "C done",
    // plays D, which finishes at once, and ends the story in that same frame.
    Tick(2);
    EXPECT_EQ(Played().size(), 3u);
    Tick();
    EXPECT_EQ(Played(), (std::vector<std::string>{"A", "B", "C", "C done", "D"}));
    EXPECT_FALSE(manager->inStory);
    EXPECT_TRUE(Named("Run").finished);
    EXPECT_EQ(manager->currentStoryAndInstance.story, nullptr);
}

TEST_F(StoryRunTest, AStepOnAnInactiveObjectNeverPlaysAndAForcedEndCountsAsFinished) {
    const std::string hidden =
        R"({"name": "Hidden", "active": false, "components": [{"type": "TestStoryStep", "label": "hidden"}]})";
    const std::string ending = R"({"name": "End", "components": [{"type": "TestEndingStep"}]})";
    // The inactive step is passed over without stopping the story. The forced end then leaves
    // "after" unplayed, although three frames give it time to start.
    Content::RegisterTemplate("Short", StoryTemplate("Short", {Step("A"), hidden, ending, Step("after")}));
    Story("Short", R"("id": "short", "startStoryRule": {"sceneName": "PrologueFlat"}, "storyPrefab": "Short")");
    MakeManager({"Short"});
    manager->CheckIfStoryEventHasMatch();
    Tick(3);
    EXPECT_EQ(Played(), (std::vector<std::string>{"A", "end"}));
    EXPECT_FALSE(manager->inStory);
    EXPECT_TRUE(Named("Short").finished);
}

TEST_F(StoryRunTest, ATriggerWithoutMatchEndsTheRunningStoryUnfinishedAndGivesBackItsHolds) {
    GameObject* clockHolder = GameObject::Create("TimeManager");
    clockHolder->SetActive(false);
    clockHolder->AddComponent<GenerateGUID>()->SetGUID("3d9a2e77-af3b-4ca0-92e3-7a8b9c0d1e2f");
    auto* clock = clockHolder->AddComponent<TimeManager>();
    clockHolder->SetActive(true);
    const std::string freeze = R"({"name": "Freeze", "components": [{"type": "StoryStepFreezeTimeAndAdjustTimeUI"}]})";
    Content::RegisterTemplate("Long", StoryTemplate("Long", {Step("A"), freeze, Step("C", 50), Step("D"), Step("E")}));
    Story("Long", R"("id": "long", "startStoryRule": {"sceneName": "PrologueFlat"}, "storyPrefab": "Long")");
    MakeManager({"Long"});
    manager->CheckIfStoryEventHasMatch();
    Tick(2);
    ASSERT_TRUE(manager->inStory);
    ASSERT_TRUE(clock->gameClockPausedFromStoryScript());
    const Ref<GameObject> instance = manager->currentStoryAndInstance.instance;
    ASSERT_TRUE(instance);

    scenes->SetSceneToLoad(SceneName::Scene1_Farm);
    manager->CheckIfStoryEventHasMatch();
    // 60 frames are more than the 50 that C waits, so a routine that survived the end of the story
    // would have noted "C done". The clock pause taken by the freeze step must also be gone.
    Tick(60);
    EXPECT_FALSE(instance);
    EXPECT_EQ(Played(), (std::vector<std::string>{"A", "C"}));
    EXPECT_FALSE(Named("Long").finished);
    EXPECT_FALSE(manager->inStory);
    EXPECT_FALSE(clock->gameClockPausedFromStoryScript());

    // Back in its scene it starts again from its first step.
    scenes->SetSceneToLoad(SceneName::PrologueFlat);
    manager->CheckIfStoryEventHasMatch();
    Tick();
    EXPECT_EQ(Played().back(), "C");
    EXPECT_EQ(Played().size(), 4u);
}

TEST_F(StoryRunTest, AFinishedStoryChainsTheNextOnlyWhenItAllowsIt) {
    Content::RegisterTemplate("One", StoryTemplate("One", {Step("one")}));
    Content::RegisterTemplate("Two", StoryTemplate("Two", {Step("two")}));
    for (const bool allow : {true, false}) {
        SCOPED_TRACE(allow);
        Played().clear();
        Story("First", std::string(R"("id": "1", "startStoryRule": {"sceneName": "PrologueFlat"}, "storyPrefab": "One",
                                      "allowOtherStoriesAfterThis": )") +
                           (allow ? "true" : "false"));
        Story("Second", R"("id": "2", "startStoryRule": {"sceneName": "PrologueFlat"}, "storyPrefab": "Two",
                           "requireStoriesFinished": ["First"])");
        // The second pass needs a new manager. The old one is destroyed first and given a frame to
        // go, because a manager made beside a live one is removed as a duplicate.
        if (manager) Destroy(&manager->gameObject());
        Tick();
        // Second is listed before the story it requires, so the requirement has to resolve
        // whatever the order of loading, and Second has to wait for First.
        MakeManager({"Second", "First"});
        manager->CheckIfStoryEventHasMatch();
        Tick();
        Tick();
        const std::vector<std::string> expected =
            allow ? std::vector<std::string>{"one", "two"} : std::vector<std::string>{"one"};
        EXPECT_EQ(Played(), expected);
        EXPECT_EQ(Named("Second").finished, allow);
    }
}

TEST_F(StoryRunTest, FinishedStoriesSurviveALoadAndDoNotPlayAgain) {
    Content::RegisterTemplate("One", StoryTemplate("One", {Step("one")}));
    Story("First", R"("id": "first-id", "startStoryRule": {"sceneName": "PrologueFlat"}, "storyPrefab": "One")");
    MakeManager({"First"});
    manager->CheckIfStoryEventHasMatch();
    Tick(2);
    ASSERT_TRUE(Named("First").finished);
    const auto record = manager->GetSaveData();
    ASSERT_TRUE(record);

    // Clears the finished flags, so that only the record, taken beforehand, can bring them back.
    manager->ResetStoriesState();
    manager->LoadData(*record);
    EXPECT_TRUE(Named("First").finished);
    EXPECT_EQ(scenes->CurrentScene(), SceneName::PrologueFlat);
    Played().clear();
    manager->CheckIfStoryEventHasMatch();
    Tick(2);
    EXPECT_TRUE(Played().empty());
}

TEST_F(StoryRunTest, ATemplateWithoutRunnerIsLoggedAndNotStarted) {
    Content::RegisterTemplate("Bare", R"({"name": "Bare", "components": [{"type": "TestStoryStep", "label": "x"}]})");
    Story("Bare", R"("id": "bare", "startStoryRule": {"sceneName": "PrologueFlat"}, "storyPrefab": "Bare")");
    MakeManager({"Bare"});
    // Begun after the manager is made, so the one error counted comes from trying to start the
    // story. The template has a step but no StorySteps to run it.
    LogCapture log;
    manager->CheckIfStoryEventHasMatch();
    Tick(2);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(manager->currentStoryAndInstance.story, nullptr);
    EXPECT_TRUE(Played().empty());
    EXPECT_FALSE(manager->inStory);
}

TEST_F(StoryRunTest, SkippedFramesAreCountedAndZeroGoesOnAtOnce) {
    const std::string skip3 =
        R"({"name": "Skip3", "components": [{"type": "StoryStepSkipFrames", "framesToSkip": 3}]})";
    const std::string skip0 =
        R"({"name": "Skip0", "components": [{"type": "StoryStepSkipFrames", "framesToSkip": 0}]})";
    Content::RegisterTemplate("Skips", StoryTemplate("Skips", {Step("A"), skip0, Step("B"), skip3, Step("C")}));
    Story("Skips", R"("id": "skips", "startStoryRule": {"sceneName": "PrologueFlat"}, "storyPrefab": "Skips")");
    MakeManager({"Skips"});
    manager->CheckIfStoryEventHasMatch();
    Tick();
    // A skip of 0 lets A and B share frame 1. The skip of 3 begins in that frame too, so frames 2
    // and 3 are silent and C plays in frame 4.
    EXPECT_EQ(Played(), (std::vector<std::string>{"A", "B"}));
    Tick(2);
    EXPECT_EQ(Played().size(), 2u);
    Tick();
    EXPECT_EQ(Played(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(StoryRunTest, ATimedWaitCountsOnlyPlayTime) {
    const std::string wait = R"({"name": "Wait", "components": [{"type": "StoryStepWait", "waitTime": 2}]})";
    Content::RegisterTemplate("Waits", StoryTemplate("Waits", {Step("A"), wait, Step("B")}));
    Story("Waits", R"("id": "waits", "startStoryRule": {"sceneName": "PrologueFlat"}, "storyPrefab": "Waits")");
    MakeManager({"Waits"});
    manager->CheckIfStoryEventHasMatch();
    Time::SetTimeScale(0);  // a full-screen menu is open
    // 200 frames of 0.05 seconds are 10 seconds, well past the wait of 2, yet nothing counts at
    // time scale 0. Then 38 frames make 1.9 seconds, still too short, and 4 more make 2.1; keeping
    // clear of exactly 2 avoids rounding trouble.
    Tick(200, 0.05);
    EXPECT_EQ(Played(), (std::vector<std::string>{"A"}));
    Time::SetTimeScale(1);
    Tick(38, 0.05);
    EXPECT_EQ(Played().size(), 1u);
    Tick(4, 0.05);
    EXPECT_EQ(Played(), (std::vector<std::string>{"A", "B"}));
}
