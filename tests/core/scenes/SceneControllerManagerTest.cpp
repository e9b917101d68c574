/*
 * Drives the scene controller through start-up and scene switches, and checks the order of events,
 * the fade, the player's position and the save file. The shared fixture writes events, stores and
 * restores to a journal, each with the scene that was active at that moment. Tests that examine a
 * switch let start-up finish and then clear the journal, so that only the switch's own entries
 * count. Extra listeners are plain functions that leave their results in file-level variables, and
 * the tests unsubscribe them again because the event hub is shared.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/scenes/SceneControllerManager.h"
#include "core/scenes/SceneTestSupport.h"
#include "core/scenes/ScreenFader.h"
#include "platform/engine/Log.h"
#include "player/Player.h"

using namespace engine;
using scenetest::Journal;
using scenetest::Journaled;

namespace {

class SceneControllerManagerTest : public scenetest::SceneFixture {};

int failingRaises = 0;
// Counts before it throws, so the test can tell that the listener was really reached.
void FailingHandler(const std::string&) {
    ++failingRaises;
    throw std::runtime_error("a listener broke");
}

// -1 is no possible alpha here, so a listener that was not called fails the checks for 1.
float alphaBeforeUnload = -1, alphaAfterLoad = -1;
void NoteAlphaBeforeUnload() {
    alphaBeforeUnload = SceneControllerManager::Instance()->screenFaderComponent()->alpha();
}
void NoteAlphaAfterLoad(const std::string&) {
    alphaAfterLoad = SceneControllerManager::Instance()->screenFaderComponent()->alpha();
}

// Asks for a switch from inside a switch event, that is, from within the controller's own routine.
void RequestAnotherSwitch() {
    SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene2_Town, {});
}

}  // namespace

TEST_F(SceneControllerManagerTest, StartUpLoadsTheFirstSceneWithoutSwitchEventsAndWritesNoSave) {
    StartGame();
    // The name after the @ is the scene active when the entry was written. There is no old scene
    // to leave at start-up, so no store and no fade-out entry appears.
    const std::vector<std::string> expected = {
        "LoadingDataStarted @LoadingScreenScene",
        "LoadingDataFinished @LoadingScreenScene",
        "AfterSceneLoadEvent PrologueFlat @PrologueFlat",
        "restore PrologueFlat @PrologueFlat",
        "AfterSceneLoadAndDataRestoredEvent @PrologueFlat",
        "AfterSceneLoadAndDataRestoredAndSceneUnloaded @PrologueFlat",
    };
    EXPECT_EQ(Journal(), expected);
    EXPECT_FALSE(SaveLoadManager::SaveFileExists());
    EXPECT_FALSE(SceneManager::IsLoaded("LoadingScreenScene"));
    EXPECT_EQ(Scenes().CurrentScene(), SceneName::PrologueFlat);
    EXPECT_FALSE(Scenes().InProcessOfSceneSwitching());
}

TEST_F(SceneControllerManagerTest, ASwitchRaisesTheHubEventsInOrderAroundStoreAndRestore) {
    StartGame();
    Journal().clear();
    SwitchTo(SceneName::Scene1_Farm, {5, 6, 0});
    // Stored while the old scene is still active, restored once the new one is.
    const std::vector<std::string> expected = {
        "BeforeSceneUnloadFadeOutEvent @PrologueFlat",
        "store PrologueFlat @PrologueFlat",
        "BeforeSceneUnloadEvent @PrologueFlat",
        "AfterSceneLoadEvent Scene1_Farm @Scene1_Farm",
        "restore Scene1_Farm @Scene1_Farm",
        "AfterSceneLoadAndDataRestoredEvent @Scene1_Farm",
        "AfterSceneLoadFadeInEvent @Scene1_Farm",
        "AfterSceneLoadAndDataRestoredAndSceneUnloaded @Scene1_Farm",
    };
    EXPECT_EQ(Journal(), expected);
    EXPECT_FALSE(SceneManager::IsLoaded("PrologueFlat"));
    EXPECT_EQ(Scenes().CurrentScene(), SceneName::Scene1_Farm);
    EXPECT_EQ(Scenes().CurrentlyPlayerInBuilding(), SceneControllerManager::kNotInBuilding);
    EXPECT_EQ(Player::Instance()->transform().position(), Vector3(5, 6, 0));
    // The autosave after the switch.
    EXPECT_TRUE(SaveLoadManager::SaveFileExists());
}

TEST_F(SceneControllerManagerTest, TheScreenIsBlackWhileTheScenesChangeAndClearAfterwards) {
    StartGame();
    // The two samples lie at the ends of the scene change. Both being 1 means that the fade-out
    // had finished before the old scene went and the fade-in had not begun when the new one
    // arrived.
    EventHandler::BeforeSceneUnloadEvent.Subscribe(&NoteAlphaBeforeUnload);
    EventHandler::AfterSceneLoadEvent.Subscribe(&NoteAlphaAfterLoad);
    SwitchTo(SceneName::Scene1_Farm);
    EventHandler::BeforeSceneUnloadEvent.Unsubscribe(&NoteAlphaBeforeUnload);
    EventHandler::AfterSceneLoadEvent.Unsubscribe(&NoteAlphaAfterLoad);
    EXPECT_FLOAT_EQ(alphaBeforeUnload, 1);
    EXPECT_FLOAT_EQ(alphaAfterLoad, 1);
    EXPECT_FLOAT_EQ(Scenes().screenFaderComponent()->alpha(), 0);
}

TEST_F(SceneControllerManagerTest, IsInTransitionFromTheRequestToTheEndOfTheFadeIn) {
    StartGame();
    Journal().clear();
    Scenes().FadeAndLoadScene(SceneName::Scene1_Farm, {});
    int frames = 0;
    // The state is checked before each tick, so it must already hold right after the request, and
    // it must be over by the tick that raises the fade-in event.
    while (!Journaled("AfterSceneLoadFadeInEvent") && frames < 600) {
        ASSERT_TRUE(Scenes().IsInTransition()) << "frame " << frames;
        Tick();
        ++frames;
    }
    EXPECT_FALSE(Scenes().IsInTransition());
    // Two fades of 0.5 s at 0.02 s a frame, and the scene operations between them.
    EXPECT_GE(frames, 50);
}

TEST_F(SceneControllerManagerTest, RequestsDuringASwitchAreIgnored) {
    StartGame();
    Journal().clear();
    EventHandler::BeforeSceneUnloadEvent.Subscribe(&RequestAnotherSwitch);
    Scenes().FadeAndLoadScene(SceneName::Scene1_Farm, {});
    // Asks for the town before every frame of the switch, on top of the listener's request. Once
    // the fade-in event is in the journal the condition returns first, since a request made then
    // would be a valid one.
    ASSERT_TRUE(TickUntil([] {
        if (Journaled("AfterSceneLoadFadeInEvent")) return true;
        SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene2_Town, {});
        return false;
    }));
    EventHandler::BeforeSceneUnloadEvent.Unsubscribe(&RequestAnotherSwitch);
    // Gives a request that had been queued instead of dropped the time to show itself.
    Tick(5);
    EXPECT_EQ(scenetest::CountJournaled("BeforeSceneUnloadFadeOutEvent"), 1);
    EXPECT_EQ(Scenes().CurrentScene(), SceneName::Scene1_Farm);
    EXPECT_FALSE(SceneManager::IsLoaded("Scene2_Town"));
}

TEST_F(SceneControllerManagerTest, AFailingListenerOrSaveableDoesNotWedgeTheSwitch) {
    StartGame();
    struct Case {
        const char* what;
        bool failStore, failRestore, failingListener;
    };
    // One fault per pass, so a switch that gets stuck points to its cause through the trace.
    const Case cases[] = {
        {"store", true, false, false},
        {"restore", false, true, false},
        {"listener", false, false, true},
    };
    SceneName target = SceneName::Scene1_Farm;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        saveable->failStore = c.failStore;
        saveable->failRestore = c.failRestore;
        if (c.failingListener) EventHandler::AfterSceneLoadEvent.Subscribe(&FailingHandler);
        // Cleared in each pass, or the closing events of the pass before would satisfy the checks
        // below.
        Journal().clear();
        LogCapture log;
        SwitchTo(target);
        if (c.failingListener) EventHandler::AfterSceneLoadEvent.Unsubscribe(&FailingHandler);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "broke"));
        EXPECT_TRUE(Journaled("AfterSceneLoadFadeInEvent"));
        EXPECT_TRUE(Journaled("AfterSceneLoadAndDataRestoredAndSceneUnloaded"));
        EXPECT_EQ(Scenes().CurrentScene(), target);
        EXPECT_EQ(scenetest::ActiveScene(), SceneNameToString(target));
        // The target alternates so that each pass really changes the scene: farm, town, then farm
        // again.
        target = target == SceneName::Scene1_Farm ? SceneName::Scene2_Town : SceneName::Scene1_Farm;
    }
    // Only the last pass subscribes the handler, and it unsubscribes right after its one switch.
    EXPECT_EQ(failingRaises, 1);
}

TEST_F(SceneControllerManagerTest, ASceneThatIsNotInTheContentIsRefusedBeforeAnythingChanges) {
    StartGame();
    Journal().clear();
    // BuildingRuntimeScene has a name but no content of its own, because interiors are built from
    // a template; asking for it directly is refused like an unknown value.
    for (SceneName missing :
         {SceneName::Scene5_NorthForest, SceneName::BuildingRuntimeScene, static_cast<SceneName>(7)}) {
        LogCapture log;
        Scenes().FadeAndLoadScene(missing, {});
        EXPECT_TRUE(log.Contains(LogLevel::Error, "FadeAndLoadScene: there is no scene"));
        // No tick lies between request and check: the refusal happens inside the call.
        EXPECT_FALSE(Scenes().IsInTransition());
    }
    Tick(3);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(scenetest::ActiveScene(), "PrologueFlat");
    // A later valid request still works.
    SwitchTo(SceneName::Scene2_Town);
    EXPECT_EQ(scenetest::ActiveScene(), "Scene2_Town");
}

TEST_F(SceneControllerManagerTest, StartPositionIsTheFirstEntryOfTheSceneElseTheOrigin) {
    StartGame();
    EXPECT_EQ(Player::Instance()->transform().position(), Vector3(3, 4, 0));
    struct Case {
        SceneName scene;
        Vector3 expected;
    };
    const Case cases[] = {
        {SceneName::Scene1_Farm, {10, 11, 0}},  // the first of two entries
        {SceneName::Scene2_Town, {0, 0, 0}},    // none
        {SceneName::PrologueFlat, {3, 4, 0}},
    };
    for (const Case& c : cases) {
        // (7, 7, 7) equals none of the expected positions, so a call that left the player where he
        // stood would fail, also for the origin.
        Player::Instance()->transform().SetPosition({7, 7, 7});
        // The scene must be set first, since the start position is looked up for the scene to
        // load.
        Scenes().SetSceneToLoad(c.scene);
        Scenes().SetStartPosition();
        EXPECT_EQ(Player::Instance()->transform().position(), c.expected) << SceneNameToString(c.scene);
    }
}

TEST_F(SceneControllerManagerTest, StartUpWaitsForTheSaveDataAndThenUsesTheSceneToLoad) {
    // Loads the persistent scene directly instead of calling StartGame, to stop at the point where
    // the controller still waits for the data.
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("PersistentScene")));
    EXPECT_TRUE(Scenes().WaitingForDataLoaded());
    // Set as the story record's load does, before the data has finished loading.
    Scenes().SetSceneToLoad(SceneName::Scene2_Town);
    ASSERT_TRUE(TickUntil([] { return Journaled("AfterSceneLoadAndDataRestoredAndSceneUnloaded"); }));
    EXPECT_FALSE(Scenes().WaitingForDataLoaded());
    // The scene set during the wait replaces PrologueFlat, which start-up loads otherwise.
    EXPECT_EQ(scenetest::ActiveScene(), "Scene2_Town");
    EXPECT_EQ(EventHandler::LoadingDataFinished.SubscriberCount(), 1u);  // only the recorder is left
}
