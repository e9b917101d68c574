/*
 * Checks story steps that change the world: doors, objects, spawns, the follow camera, the
 * player's place and the scene. Most tests write a story as JSON text with Child, StoryOf and
 * Frames, and StoryRun registers and instantiates it. The steps run during Tick, so a test can
 * still move or disable story objects between making the run and the first frame.
 * CameraWitnessStep leaves notes in Seen, which show whether and in what order steps ran, while
 * StoryRun::ended counts stories that reached their end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scenes/SceneTeleport.h"
#include "core/scenes/SceneTestSupport.h"
#include "platform/camera/CameraRig.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "story/stories/StorySteps.h"
#include "story/stories/WorldStorySteps.h"
#include "support/PlayerScene.h"
#include "world/buildables/BuildablesFixture.h"

using namespace engine;
using namespace BrindleMark::Story;

namespace {

// Witness steps are created from template text, so a test has no object to hand them; they share
// this list instead. It lives for the whole process and has to be cleared before each use.
std::vector<std::string>& Seen() {
    static std::vector<std::string> seen;
    return seen;
}

// Notes, when it starts, what the follow camera follows; finishes at once.
class CameraWitnessStep : public StoryStep {
public:
    // A missing rig and a rig without a target are both noted as "nothing", so the step also works
    // in tests without a camera.
    void StartStep() override {
        const auto* rig = FindObjectOfType<CameraRig>();
        const GameObject* target = rig ? rig->Follow() : nullptr;
        Seen().push_back(gameObject().name() + " sees " + (target ? target->name() : "nothing"));
        CallStepFinished();
    }
};
// Registration lets the template text create the step by its type name.
HOLLOWMERE_REGISTER_COMPONENT(CameraWitnessStep)

std::string Child(const std::string& name, const std::string& components, bool active = true) {
    // The components text is pasted in unchanged: it may be empty, as for a plain marker object,
    // and must otherwise be valid JSON array content.
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") + R"(, "components": [)" +
           components + "]}";
}

// The order of the children is the order in which the runner takes the steps. The comma goes
// before every entry but the first, so A and B give "A, B" with no trailing comma.
std::string StoryOf(const std::vector<std::string>& children) {
    std::string list;
    for (const std::string& c : children) list += (list.empty() ? "" : ", ") + c;
    return R"({"name": "Story", "components": [{"type": "StorySteps"}], "children": [)" + list + "]}";
}

// Holds the story for the given number of frames, which gives a test time to look at the state
// between two other steps.
std::string Frames(const std::string& name, int frames) {
    return Child(name, R"({"type": "StoryStepSkipFrames", "framesToSkip": )" + std::to_string(frames) + "}");
}

// Starts a story object from a template and notes when its runner reaches the end.
struct StoryRun {
    // The counter is static and shared by all runs, so it is set back to zero here and only one
    // run at a time can be counted. If the template cannot be instantiated, story stays null and
    // nothing is subscribed.
    explicit StoryRun(const std::string& text) {
        Content::RegisterTemplate("Story", text);
        story = Instantiate("Story");
        if (story) story->GetComponent<StorySteps>()->StoryStepsFinished.Subscribe(&Ended);
        ended = 0;
    }
    static void Ended() { ++ended; }
    static inline int ended = 0;
    Ref<GameObject> story;
};

class WorldStepsTest : public testsupport::PlayerSceneTest {
protected:
    void SetUp() override {
        PlayerSceneTest::SetUp();
        Seen().clear();
    }
    // SceneTeleport is the component that makes this object a door for the teleport steps.
    static GameObject* Door(const std::string& name, bool active) {
        GameObject* door = GameObject::Create(name);
        door->AddComponent<SceneTeleport>();
        door->SetActive(active);
        return door;
    }
};

}  // namespace

// Lock hides the active doors and remembers them, and Unlock shows what Lock remembered. Cellar
// was inactive from the start, so it is not among the two remembered and stays hidden.
TEST_F(WorldStepsTest, DoorsHiddenForAWhileComeBackExceptThoseAlreadyInactive) {
    GameObject* front = Door("Front", true);
    GameObject* back = Door("Back", true);
    GameObject* cellar = Door("Cellar", false);
    StoryRun run(StoryOf({Child("Lock", R"({"type": "StoryStepActivateDeactivateTeleports", "activate": false})"),
                          Frames("Talk", 2),
                          Child("Unlock", R"({"type": "StoryStepActivateDeactivateTeleports", "activate": true,
                                             "teleportsFrom": "Lock"})")}));
    Tick();
    EXPECT_FALSE(front->activeSelf());
    EXPECT_FALSE(back->activeSelf());
    EXPECT_EQ(run.story->FindChild("Lock")->GetComponent<StoryStepActivateDeactivateTeleports>()->GetTeleports().size(),
              2u);
    // The first frame ran Lock and began Talk; two more let Talk run out, and Unlock and the end
    // of the story follow in the same frame.
    Tick(2);
    EXPECT_EQ(StoryRun::ended, 1);
    EXPECT_TRUE(front->activeSelf());
    EXPECT_TRUE(back->activeSelf());
    EXPECT_FALSE(cellar->activeSelf()) << "a door inactive before the story stays inactive";
}

// Lock is an inactive child and is passed over, so Unlock finds no remembered doors, and Unnamed
// names no lock at all. That makes the two warnings, and neither step may show Cellar or hold the
// story.
TEST_F(WorldStepsTest, ShowingDoorsOfALockThatNeverRanChangesNothingAndTheStoryGoesOn) {
    GameObject* front = Door("Front", true);
    GameObject* cellar = Door("Cellar", false);
    LogCapture log;
    StoryRun run(StoryOf(
        {Child("Lock", R"({"type": "StoryStepActivateDeactivateTeleports", "activate": false})", false),
         Child("Unlock",
               R"({"type": "StoryStepActivateDeactivateTeleports", "activate": true, "teleportsFrom": "Lock"})"),
         Child("Unnamed", R"({"type": "StoryStepActivateDeactivateTeleports", "activate": true})")}));
    Tick();
    EXPECT_EQ(StoryRun::ended, 1);
    EXPECT_TRUE(front->activeSelf());
    EXPECT_FALSE(cellar->activeSelf());
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST_F(WorldStepsTest, ObjectsAreShownThenHiddenSoOneInBothListsEndsHiddenAndSceneObjectsCount) {
    GameObject* sign = GameObject::Create("Sign");
    GameObject* board = GameObject::Create("Board");
    // Board is inactive itself and also below an inactive parent, so it can be found only by a
    // lookup that reaches inactive objects. It becomes active in the hierarchy only once both are
    // shown.
    board->SetParent(sign);
    sign->SetActive(false);
    board->SetActive(false);
    LogCapture log;
    StoryRun run(StoryOf({Child("Lamp", "", false), Child("Both", "", false),
                          Child("Change", R"({"type": "StoryStepActivateDeactivateGOs",
                                             "activateGOs": ["Lamp", "Both", "Sign", "Sign/Board", "Nowhere"],
                                             "deactivateGOs": ["Both"]})"),
                          Child("After", R"({"type": "CameraWitnessStep"})")}));
    Tick();
    EXPECT_TRUE(run.story->FindChild("Lamp")->activeSelf());
    // Both was shown first and hidden afterwards; the opposite order would leave it active.
    EXPECT_FALSE(run.story->FindChild("Both")->activeSelf());
    EXPECT_TRUE(sign->activeSelf());
    EXPECT_TRUE(board->activeInHierarchy());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no object 'Nowhere'"));
    EXPECT_EQ(StoryRun::ended, 1) << "a missing object does not hold the story";
}

TEST_F(WorldStepsTest, AnObjectIsPutOnItsMarkerAndItsTriggerArmed) {
    StoryRun run(StoryOf({Child("Spot", ""), Child("Crate", R"({"type": "BoxCollider2D", "isTrigger": true})"),
                          Child("Place", R"({"type": "StoryStepPlaceGameobjectAtPositionAndEnableTrigger",
                                            "transformPositionToSet": "Spot", "objectToPlace": "Crate",
                                            "enableTrigger": "Crate"})")}));
    // Moved after the story is made but before the first frame, so the step has to read the
    // marker's position when it runs.
    run.story->FindChild("Spot")->transform().SetPosition({4, -2, 0});
    auto* trigger = run.story->FindChild("Crate")->GetComponent<BoxCollider2D>();
    // Turned off by hand so that the last check can pass only if the step turned it on.
    trigger->SetEnabled(false);
    Tick();
    EXPECT_EQ(run.story->FindChild("Crate")->transform().position(), (Vector3{4, -2, 0}));
    EXPECT_TRUE(trigger->enabled());
}

// Distances from the pivot are 3 for Far and 2 for both Left and Right. Left comes earlier in the
// list and wins the tie, which is entry 1.
TEST_F(WorldStepsTest, ThePackSpawnsOnTheNearestSpotTheFirstOfEqualOnesAndNowhereWithoutSpots) {
    Content::RegisterTemplate("Pack", R"({"name": "Pack"})");
    // The spots are laid out around the pivot, not the transform position, because the tie between
    // Left and Right holds only when measured from there.
    const Vector3 pivot = player->GetCharacterPivotPosition();
    StoryRun run(StoryOf({Child("Far", ""), Child("Left", ""), Child("Right", ""),
                          Child("Spots", R"({"type": "StoryStepReferenceInfo", "referencesInfo": [
                              {"closestTransformCandidates": "Far"}, {"closestTransformCandidates": "Left"},
                              {"closestTransformCandidates": "Right"}]})"),
                          Child("NoSpots", R"({"type": "StoryStepReferenceInfo", "referencesInfo": []})"),
                          Child("Spawn", R"({"type": "StoryStepSpawnGameObjectsOnClosestToPlayerReferenceInfo",
                                            "storyStepReferenceInfo": "Spots", "packOfGameobjectsToSpawn": "Pack"})"),
                          Child("SpawnNowhere", R"({"type": "StoryStepSpawnGameObjectsOnClosestToPlayerReferenceInfo",
                                            "storyStepReferenceInfo": "NoSpots", "packOfGameobjectsToSpawn": "Pack"})")}));
    run.story->FindChild("Far")->transform().SetPosition(pivot + Vector3{0, 3, 0});
    run.story->FindChild("Left")->transform().SetPosition(pivot + Vector3{-2, 0, 0});
    run.story->FindChild("Right")->transform().SetPosition(pivot + Vector3{0, -2, 0});
    auto* spots = run.story->FindChild("Spots")->GetComponent<StoryStepReferenceInfo>();
    EXPECT_EQ(spots->FindClosestToPlayerPointAndGetReferencesForThatPoint(), &spots->referencesInfo[1]);

    LogCapture log;
    Tick();
    std::vector<GameObject*> packs;
    // An instance carries its template's name with "(Clone)" added. Collecting every such root
    // shows that one pack was spawned and that SpawnNowhere added none.
    SceneManager::ForEachRoot([&](GameObject& root) {
        if (root.name() == "Pack(Clone)") packs.push_back(&root);
    });
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0]->transform().position(), (pivot + Vector3{-2, 0, 0}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "the list without spots spawns nothing";
    EXPECT_EQ(StoryRun::ended, 1);
}

TEST_F(WorldStepsTest, TheCameraWatchesItsTargetUntilTheWatchedStepEndsThenThePlayerBeforeTheNextStep) {
    auto* rig = GameObject::Create("Camera")->AddComponent<CameraRig>();
    rig->SetFollow(&player->gameObject());
    StoryRun run(StoryOf({Child("DoorView", ""), Child("Look", R"({"type": "StoryStepChangeCameraFollowTransform",
                                           "followTransform": "DoorView", "followTillThisStoryStep": "Talk"})"),
                          Child("During", R"({"type": "CameraWitnessStep"})"), Frames("Talk", 3),
                          Child("After", R"({"type": "CameraWitnessStep"})")}));
    // One frame runs Look and During and begins Talk. Three more end Talk, and the camera must be
    // back on the player before After starts, or After would note DoorView.
    Tick();
    EXPECT_EQ(rig->Follow(), run.story->FindChild("DoorView"));
    Tick(3);
    EXPECT_EQ(Seen(), (std::vector<std::string>{"During sees DoorView", "After sees Player"}));
    EXPECT_EQ(rig->Follow(), &player->gameObject());
}

TEST_F(WorldStepsTest, AStoryCutShortGivesTheCameraBackAndAForeignTargetIsLoggedButRetargeted) {
    auto* rig = GameObject::Create("Camera")->AddComponent<CameraRig>();
    GameObject* other = GameObject::Create("OtherTarget");
    // The rig follows something other than the player, which the step reports as an error but
    // still overrides.
    rig->SetFollow(other);
    LogCapture log;
    StoryRun run(StoryOf({Child("DoorView", ""), Child("Look", R"({"type": "StoryStepChangeCameraFollowTransform",
                                           "followTransform": "DoorView", "followTillThisStoryStep": "Talk"})"),
                          Frames("Talk", 100)}));
    Tick();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "more than one follow camera"));
    EXPECT_EQ(rig->Follow(), run.story->FindChild("DoorView"));
    // Talk would last 100 frames, so the story is destroyed while the camera is still on DoorView.
    // The camera then goes to the player, not back to OtherTarget, and the end of the story is
    // never reported.
    Destroy(run.story.get());
    Tick();
    EXPECT_EQ(rig->Follow(), &player->gameObject());
    EXPECT_EQ(StoryRun::ended, 0);
}

// The authored point has two numbers and z ends at 0. The object's own position is compared here,
// not the character pivot.
TEST_F(WorldStepsTest, ThePlayerIsPutOnThePointAtOnce) {
    StoryRun run(StoryOf({Child("Jump", R"({"type": "StoryStepTeleportPlayerToPoint", "position": [7, -3]})")}));
    Tick();
    EXPECT_EQ(player->gameObject().transform().position().x, 7.0f);
    EXPECT_EQ(player->gameObject().transform().position().y, -3.0f);
    EXPECT_EQ(player->gameObject().transform().position().z, 0.0f);
}

namespace {

class HouseCheckTest : public buildablestest::BuildablesTest {};

}  // namespace

TEST_F(HouseCheckTest, ABuildingOfThePurposeEndsTheStoryFinishedElseItGoesOn) {
    EnterScene("Scene1_Farm");
    // The round without a building has to come first, because the tent is not removed between
    // rounds.
    for (const bool built : {false, true}) {
        SCOPED_TRACE(built);
        // This fixture does not derive from WorldStepsTest, so the notes are cleared here for each
        // round.
        Seen().clear();
        if (built) {
            ASSERT_NE(PlaceAt("Tent", 8, 18), nullptr);
        }
        StoryRun run(StoryOf({Child("Check", R"({"type": "StoryStepPlayerAlreadyHasHouseOnScene",
                                                "buildableItemPurpose": "Building"})"),
                              Child("Welcome", R"({"type": "CameraWitnessStep"})")}));
        Tick();
        EXPECT_EQ(StoryRun::ended, 1);
        // The story ends once in both rounds, so only the note from Welcome tells them apart: with
        // the tent Check ends the story before it, without the tent Welcome runs.
        EXPECT_EQ(Seen().size(), built ? 0u : 1u);
        Destroy(run.story.get());
        Tick();
    }
}

namespace {

class StoryTeleportTest : public scenetest::SceneFixture {};

}  // namespace

// The authored cell (10, 4) gives the centre (10.5, 4.5), half a unit added on each axis, and the
// authored depth of 7 is replaced by 0.
TEST_F(StoryTeleportTest, TheSwitchAsksForTheCentreOfTheTargetCellWithoutTheAuthoredDepth) {
    StartGame();
    GameObject* holder = GameObject::Create("Teleport");
    auto* step = holder->AddComponent<StoryStepTeleportToScene>();
    step->sceneNameGoto = SceneName::Scene2_Town;
    step->scenePositionGoto = {10, 4, 7};
    int finished = 0;
    struct Counter {
        int* count;
        void Finished() { ++*count; }
    } counter{&finished};
    step->StepFinished.Subscribe(&counter, &Counter::Finished);
    step->StartStep();
    // Checked before any frame has run, so the report must come from within StartStep itself.
    EXPECT_EQ(finished, 1) << "the step goes on without waiting for the switch";
    ASSERT_TRUE(TickUntil([] { return !Scenes().IsInTransition(); }));
    EXPECT_EQ(Scenes().CurrentScene(), SceneName::Scene2_Town);
    EXPECT_EQ(Player::Instance()->gameObject().transform().position(), (Vector3{10.5f, 4.5f, 0}));
}
