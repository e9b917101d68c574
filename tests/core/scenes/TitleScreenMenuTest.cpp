#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/save/SaveLoadManager.h"
#include "core/scenes/TitleScreenMenu.h"
#include "menus/states/AreUsureMenu.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/ApplicationInfo.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputMapper.h"
#include "platform/storage/PersistentData.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/ui/EventSystem.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The shipped title screen, with the save folder in a fresh temporary directory.
class TitleScreenMenuTest : public testsupport::EngineTest {
protected:
    fs::path folder;
    TitleScreenMenu* title = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Content::SetRoot(testsupport::ContentDir());
        folder = fs::temp_directory_path() / ("hollowmere-title-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        PersistentData::SetFolder(folder);
        PreferencesStore::Instance().Unload();
        ApplicationInfo::ClearQuitRequest();
    }
    void TearDown() override {
        EngineTest::TearDown();
        PersistentData::SetFolder({});
        PersistentData::SimulateReadOnly(false);
        SaveLoadManager::SetNewGameRequested(false);
        PreferencesStore::Instance().Unload();
        ApplicationInfo::ClearQuitRequest();
        AudioListener::SetVolume(1);
        fs::remove_all(folder);
    }

    static void WriteFile(const std::string& path, const std::string& text = "a saved game") {
        std::ofstream(path, std::ios::binary) << text;
    }

    void OpenTitle() {
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("TitleScreenScene")));
        Tick();
        title = FindObjectOfType<TitleScreenMenu>();
        ASSERT_NE(title, nullptr);
        ASSERT_TRUE(title->Ready());
    }

    static int LoadedCount(const std::string& name) {
        int n = 0;
        for (int i = 0; i < SceneManager::sceneCount(); ++i) n += SceneManager::GetSceneAt(i).name() == name;
        return n;
    }

    GameObject* Selected() const { return ui::EventSystem::current().currentSelectedGameObject(); }
    BrindleMark::Menu::AreUsureMenu* Dialog() const {
        GameObject* d = title->ConfirmationDialog();
        return d ? d->GetComponent<BrindleMark::Menu::AreUsureMenu>() : nullptr;
    }
};

}  // namespace

TEST_F(TitleScreenMenuTest, ContinueIsOfferedExactlyWhenTheMainSaveFileExists) {
    struct Case {
        const char* what;
        bool main, backup;
    };
    const Case cases[] = {
        {"no save", false, false}, {"main", true, false}, {"backup only", false, true}, {"both", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Reset();
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (c.main) WriteFile(SaveLoadManager::FullPath());
        if (c.backup) WriteFile(SaveLoadManager::FullPathToBackup());
        OpenTitle();
        EXPECT_EQ(title->continueButton->gameObject().activeSelf(), c.main);
        EXPECT_EQ(Selected(), c.main ? &title->continueButton->gameObject() : &title->newGameButton->gameObject());
        EXPECT_EQ(title->continueButton->Click(), c.main);
    }
}

TEST_F(TitleScreenMenuTest, TheTitleTakesTheMainMenuInputAndTheStoredVolume) {
    PreferencesStore::Instance().SetFloat("sndMaster", 0.25f);
    InputMapper::Get().AddToCategory("Dash", "Default");
    InputMapper::Get().SetCategoryEnabled("Default", true);
    OpenTitle();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f);
    EXPECT_TRUE(InputMapper::Get().IsCategoryEnabled("MainMenu"));
    EXPECT_FALSE(InputMapper::Get().IsCategoryEnabled("Default"));
    EXPECT_TRUE(title->privacyPolicyButton->gameObject().activeSelf());
    EXPECT_EQ(title->versionText->text(), ApplicationInfo::version());
}

TEST_F(TitleScreenMenuTest, NewGameWithoutASaveStartsLoadingAtOnce) {
    OpenTitle();
    ASSERT_TRUE(title->newGameButton->Click());
    EXPECT_TRUE(title->LoadingStarted());
    EXPECT_EQ(title->ConfirmationDialog(), nullptr);
    Tick(5);
    EXPECT_TRUE(SceneManager::IsLoaded("LoadingScreenScene"));
}

TEST_F(TitleScreenMenuTest, NewGameOverASaveAsksFirstAndOkDeletesOnlyTheMainFile) {
    WriteFile(SaveLoadManager::FullPath());
    WriteFile(SaveLoadManager::FullPathToBackup());
    OpenTitle();
    ASSERT_TRUE(title->newGameButton->Click());
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_FALSE(title->LoadingStarted());
    EXPECT_EQ(Selected(), &Dialog()->redButton->gameObject()) << "a stray confirm press cancels";
    EXPECT_FALSE(Dialog()->text->text().empty());
    EXPECT_FALSE(Dialog()->greenButtonText->text().empty());
    EXPECT_FALSE(Dialog()->redButtonText->text().empty());
    EXPECT_TRUE(SaveLoadManager::SaveFileExists());

    ASSERT_TRUE(Dialog()->greenButton->Click());
    EXPECT_FALSE(SaveLoadManager::SaveFileExists());
    EXPECT_TRUE(fs::exists(SaveLoadManager::FullPathToBackup()));
    EXPECT_FALSE(title->ConfirmationDialog()->activeSelf());
    EXPECT_TRUE(title->LoadingStarted());
}

TEST_F(TitleScreenMenuTest, CancelKeepsTheSaveAndTheDialogIsReusedNextTime) {
    WriteFile(SaveLoadManager::FullPath());
    OpenTitle();
    ui::EventSystem::current().SetSelectedGameObject(&title->newGameButton->gameObject());
    ASSERT_TRUE(title->newGameButton->Click());
    GameObject* dialog = title->ConfirmationDialog();
    ASSERT_TRUE(Dialog()->redButton->Click());
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_EQ(Selected(), &title->newGameButton->gameObject());
    EXPECT_TRUE(SaveLoadManager::SaveFileExists());
    EXPECT_FALSE(title->LoadingStarted());

    ui::EventSystem::current().SetSelectedGameObject(&title->continueButton->gameObject());
    ASSERT_TRUE(title->newGameButton->Click());
    EXPECT_EQ(title->ConfirmationDialog(), dialog);
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_EQ(Selected(), &Dialog()->redButton->gameObject());
    // The selection remembered the first time comes back.
    ASSERT_TRUE(Dialog()->redButton->Click());
    EXPECT_EQ(Selected(), &title->newGameButton->gameObject());
}

TEST_F(TitleScreenMenuTest, TheButtonsStartLoadingOnceOnly) {
    WriteFile(SaveLoadManager::FullPath());
    OpenTitle();
    ASSERT_TRUE(title->continueButton->Click());
    title->continueButton->Click();
    title->LoadPersistentScene();
    // New game after Continue must neither ask nor delete the save being loaded.
    title->newGameButton->Click();
    EXPECT_EQ(title->ConfirmationDialog(), nullptr);
    Tick(4);
    EXPECT_EQ(LoadedCount("LoadingScreenScene"), 1);
    EXPECT_TRUE(SaveLoadManager::SaveFileExists());
}

TEST_F(TitleScreenMenuTest, SettingsOpenWithTheFirstOptionSelectedAndCloseOnTheCloseAction) {
    OpenTitle();
    ASSERT_TRUE(title->settingsButton->Click());
    ASSERT_NE(title->SettingsInstance(), nullptr);
    GameObject* window = GameObject::Find("TitleScreen/SettingsWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->activeSelf());
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(Selected()->parent(), title->SettingsInstance()->GetChild(0)) << "the first option row's control";

    InputMapper::Get().SetButton("Menu Inventory Close", true);
    Tick();
    InputMapper::Get().SetButton("Menu Inventory Close", false);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(Selected(), &title->settingsButton->gameObject());

    // A second opening reuses the settings made the first time.
    GameObject* instance = title->SettingsInstance();
    ASSERT_TRUE(title->settingsButton->Click());
    EXPECT_EQ(title->SettingsInstance(), instance);
}

TEST_F(TitleScreenMenuTest, QuitAsksTheApplicationToQuit) {
    OpenTitle();
    ASSERT_TRUE(title->quitButton->Click());
    EXPECT_TRUE(ApplicationInfo::quitRequested());
}

TEST_F(TitleScreenMenuTest, ANewGameOverASaveThatCannotBeDeletedSaysSoAndNeverLoadsIt) {
    WriteFile(SaveLoadManager::FullPath());
    OpenTitle();
    ASSERT_TRUE(title->newGameButton->Click());
    PersistentData::SimulateReadOnly(true);
    LogCapture log;
    ASSERT_TRUE(Dialog()->greenButton->Click());
    PersistentData::SimulateReadOnly(false);
    EXPECT_TRUE(SaveLoadManager::SaveFileExists());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be deleted; the new game starts without loading it"));
    EXPECT_TRUE(SaveLoadManager::NewGameRequested());
    EXPECT_TRUE(title->LoadingStarted());
    SaveLoadManager::SetNewGameRequested(false);
}

TEST_F(TitleScreenMenuTest, ContinueLoadsTheSaveWhateverWasAskedBefore) {
    WriteFile(SaveLoadManager::FullPath());
    SaveLoadManager::SetNewGameRequested(true);  // a new game whose loading never began
    OpenTitle();
    ASSERT_TRUE(title->continueButton->Click());
    EXPECT_FALSE(SaveLoadManager::NewGameRequested());
}
