// The shipped content end to end: title, loading screen, persistent scene, first scene, a switch
// and a continued game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/save/SaveLoadManager.h"
#include "core/scenes/SceneControllerManager.h"
#include "core/scenes/TitleScreenMenu.h"
#include "core/scheduler/MainSchedulerManager.h"
#include "core/ui/JoysticAutoChooseUIElement.h"
#include "menus/states/AreUsureMenu.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/storage/PersistentData.h"
#include "platform/storage/PreferencesStore.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"
#include "support/WalkOut.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Plays the shipped content with a save folder of its own for each test, so a save left by one
// test cannot change what the title offers in the next.
class GameStartTest : public testsupport::EngineTest {
protected:
    fs::path folder;

    void SetUp() override {
        EngineTest::SetUp();
        Content::SetRoot(testsupport::ContentDir());
        // The process id and the test name keep parallel runs and neighbouring tests apart in the
        // shared temporary directory.
        folder = fs::temp_directory_path() / ("hollowmere-start-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        PersistentData::SetFolder(folder);
        // The store is a single instance shared by the tests of a process, so it is unloaded here
        // and again in TearDown.
        PreferencesStore::Instance().Unload();
    }
    void TearDown() override {
        EngineTest::TearDown();
        PersistentData::SetFolder({});
        // Reset here too, because a failing ASSERT leaves the test body before its own reset is
        // reached.
        PersistentData::SimulateReadOnly(false);
        SaveLoadManager::SetNewGameRequested(false);
        PreferencesStore::Instance().Unload();
        fs::remove_all(folder);
    }

    testsupport::WalkingOut walking;

    // A new game plays on from the flat to the farm as the game's runs play it.
    bool TickUntil(const std::function<bool()>& done, int maxFrames = 1500) {
        return walking.TickUntil(done, maxFrames);
    }

    // Resets the engine and loads the title, as a new launch of the game would. The save folder is
    // left alone, so a second call finds the save of the game played before. Returns null if the
    // scene does not load or holds no menu.
    static TitleScreenMenu* OpenTitle() {
        Engine::Reset();
        if (!TickUntilDone(SceneManager::LoadSceneAsync("TitleScreenScene"))) return nullptr;
        Tick();
        return FindObjectOfType<TitleScreenMenu>();
    }

    // An active scene alone is not enough: it becomes active before the fade-in, while a switch is
    // still running. The null check covers the frames before the persistent scene has brought the
    // controller.
    static bool Playable(const std::string& scene) {
        const SceneControllerManager* scenes = SceneControllerManager::Instance();
        return scenes && !scenes->IsInTransition() && SceneManager::GetActiveScene().name() == scene &&
               !SceneManager::IsLoaded("LoadingScreenScene") && !SceneManager::IsLoaded("TitleScreenScene");
    }
};

}  // namespace

TEST_F(GameStartTest, ANewGameReachesThePrologueSwitchesOnceAndIsContinuedFromItsSave) {
    TitleScreenMenu* title = OpenTitle();
    ASSERT_NE(title, nullptr);
    // No save exists yet in the fresh folder, so there is nothing to continue.
    EXPECT_FALSE(title->continueButton->gameObject().activeSelf());
    ASSERT_TRUE(title->newGameButton->Click());

    ASSERT_TRUE(TickUntil([] { return Playable("PrologueFlat"); }));
    EXPECT_FALSE(SaveLoadManager::SaveFileExists()) << "start-up writes no save";
    // The walk out through the flat's door, and the autosave after the switch.
    ASSERT_TRUE(TickUntil([] { return Playable("Scene1_Farm"); }));
    EXPECT_TRUE(SaveLoadManager::SaveFileExists());

    // The engine is reset here, so the continued game can know of the farm only from the save
    // file.
    title = OpenTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(title->continueButton->Click());
    // Saved after the prologue: the game goes on at the farm.
    ASSERT_TRUE(TickUntil([] { return Playable("Scene1_Farm"); }));
    EXPECT_EQ(SceneControllerManager::Instance()->CurrentScene(), SceneName::Scene1_Farm);
}

TEST_F(GameStartTest, ANewGameOverASaveStartsInThePrologueAgain) {
    ASSERT_NE(OpenTitle(), nullptr);
    ASSERT_TRUE(FindObjectOfType<TitleScreenMenu>()->newGameButton->Click());
    // Playing on to the farm is what creates the save, since the autosave follows that switch and
    // start-up writes none.
    ASSERT_TRUE(TickUntil([] { return Playable("Scene1_Farm"); }));

    TitleScreenMenu* title = OpenTitle();
    // With a save on disk the click leads to a confirmation dialog, whose green button goes ahead
    // with the new game.
    ASSERT_TRUE(title->newGameButton->Click());
    auto* dialog = title->ConfirmationDialog()->GetComponent<BrindleMark::Menu::AreUsureMenu>();
    ASSERT_TRUE(dialog->greenButton->Click());
    ASSERT_TRUE(TickUntil([] { return Playable("PrologueFlat"); }));
}

TEST_F(GameStartTest, ANewGameOverASaveThatCannotBeDeletedStartsInThePrologueAndKeepsTheSave) {
    ASSERT_NE(OpenTitle(), nullptr);
    ASSERT_TRUE(FindObjectOfType<TitleScreenMenu>()->newGameButton->Click());
    ASSERT_TRUE(TickUntil([] { return Playable("Scene1_Farm"); }));
    const auto saved = PersistentData::ReadAll(SaveLoadManager::FullPath());
    ASSERT_TRUE(saved);

    TitleScreenMenu* title = OpenTitle();
    ASSERT_TRUE(title->newGameButton->Click());
    auto* dialog = title->ConfirmationDialog()->GetComponent<BrindleMark::Menu::AreUsureMenu>();
    // Turned on only now, after the first game's autosave is written, so that the failure falls on
    // the confirmed new game.
    PersistentData::SimulateReadOnly(true);
    ASSERT_TRUE(dialog->greenButton->Click());
    // Kept in a variable so that read-only mode is switched off before the result is checked.
    const bool prologue = TickUntil([] { return Playable("PrologueFlat"); });
    PersistentData::SimulateReadOnly(false);
    EXPECT_TRUE(prologue) << "the old save is not continued";
    // The bytes must match: the run stopped in the flat, before the switch whose autosave would
    // replace them.
    EXPECT_EQ(PersistentData::ReadAll(SaveLoadManager::FullPath()), saved);
}

// The title's own controls run through the scheduler: the title brings one, and it stays the
// game's one scheduler once the persistent scene's copy gives way to it.
TEST_F(GameStartTest, TheTitlesSchedulerRunsItsChooserAndStaysTheGamesOnlyOne) {
    using BrindleMark::Scheduler::MainSchedulerManager;
    // Created before the title opens, so that an error logged while the chooser looks for its
    // scheduler is caught.
    LogCapture log;
    TitleScreenMenu* title = OpenTitle();
    ASSERT_NE(title, nullptr);
    MainSchedulerManager* scheduler = MainSchedulerManager::Instance();
    ASSERT_NE(scheduler, nullptr);
    // Held for its address: the chooser is gone by the last loop, where the pointer is only
    // compared and not followed.
    const BrindleMark::Scheduler::IScheduleBehaviour* chooser = FindObjectOfType<JoysticAutoChooseUIElement>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(scheduler->registeredRecords().size(), 1u) << "the title's chooser";
    EXPECT_FALSE(log.Contains(LogLevel::Error, "no MainSchedulerManager"));

    ASSERT_TRUE(title->newGameButton->Click());
    ASSERT_TRUE(TickUntil([] { return Playable("PrologueFlat"); }));
    EXPECT_EQ(MainSchedulerManager::Instance(), scheduler);
    EXPECT_EQ(FindObjectsOfType<MainSchedulerManager>().size(), 1u);
    EXPECT_EQ(FindObjectOfType<JoysticAutoChooseUIElement>(), nullptr) << "gone with the title";
    for (const auto& record : scheduler->registeredRecords())
        EXPECT_NE(record->behaviour, chooser) << "and its record with it";
}
