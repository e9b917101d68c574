/*
 * Drives a quit panel through its two buttons and checks what follows: a confirm dialog under a
 * parent object, a quit request, or a save file on disk. The fixture wires the panel by hand and
 * ticks once before the test body runs. Tests reach the dialog through the instance the panel
 * holds, so a null instance means that the dialog is closed. The save folder and the quit request
 * outlive a single test, so both are reset before and after each one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/save/SaveLoadManager.h"
#include "menus/states/AreUsureMenu.h"
#include "menus/states/QuitPanel.h"
#include "platform/engine/ApplicationInfo.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PersistentData.h"
#include "platform/ui/EventSystem.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

using namespace engine;
using BrindleMark::Menu::AreUsureMenu;
using BrindleMark::Menu::QuitPanel;
namespace fs = std::filesystem;

namespace {

// A quit panel with the shipped dialog template, saving into a fresh folder.
class QuitPanelTest : public testsupport::EngineTest {
protected:
    fs::path folder;
    QuitPanel* panel = nullptr;
    GameObject* parent = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Content::SetRoot(testsupport::ContentDir());
        // The process id keeps parallel runs apart and the test name keeps the tests of one run
        // apart, so no test finds another's save file.
        folder = fs::temp_directory_path() / ("hollowmere-quit-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        PersistentData::SetFolder(folder);
        ApplicationInfo::ClearQuitRequest();
        GameObject* object = GameObject::Create("QuitPanel");
        parent = GameObject::Create("DialogParent");
        panel = object->AddComponent<QuitPanel>();
        panel->quitGameButton = GameObject::Create("Quit")->AddComponent<ui::Button>();
        panel->manualSaveButton = GameObject::Create("Save")->AddComponent<ui::Button>();
        panel->areUsurePrefab = "AreUsureMenu";
        panel->areUsureQuitParent = parent;
        // All the fields are set by now, so the panel's first update already finds its buttons,
        // template name and parent.
        Tick();
    }
    void TearDown() override {
        // The engine goes first, while the folder still exists and is still set, so objects that
        // end here keep a valid place to save. Only then are the setting and the files taken away.
        EngineTest::TearDown();
        PersistentData::SetFolder({});
        ApplicationInfo::ClearQuitRequest();
        fs::remove_all(folder);
    }

    // Null when the panel holds no dialog and also when the held object lacks the component, so
    // tests assert it before they use its buttons.
    AreUsureMenu* Dialog() const {
        GameObject* d = panel->areUsureQuitInstance();
        return d ? d->GetComponent<AreUsureMenu>() : nullptr;
    }
    static GameObject* Selected() { return ui::EventSystem::current().currentSelectedGameObject(); }
    int Dialogs() const { return static_cast<int>(parent->childCount()); }
};

}  // namespace

TEST_F(QuitPanelTest, TwoPressesShowOneDialogWithCancelSelected) {
    panel->quitGameButton->Click();
    // This press comes with the dialog already open. The child count of the parent shows that it
    // adds no second one.
    panel->quitGameButton->Click();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialogs(), 1);
    EXPECT_EQ(Selected(), &Dialog()->redButton->gameObject());
    EXPECT_FALSE(ApplicationInfo::quitRequested());
}

TEST_F(QuitPanelTest, CancelClosesTheDialogAndRestoresTheSelection) {
    // Gives the test a known selection to return to, since opening the dialog moves the selection
    // to its red button.
    ui::EventSystem::current().SetSelectedGameObject(&panel->quitGameButton->gameObject());
    panel->quitGameButton->Click();
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->redButton->Click();
    EXPECT_EQ(panel->areUsureQuitInstance(), nullptr);
    EXPECT_EQ(Selected(), &panel->quitGameButton->gameObject());
    EXPECT_FALSE(ApplicationInfo::quitRequested());
    panel->quitGameButton->Click();
    EXPECT_NE(Dialog(), nullptr) << "a cancelled dialog does not block the next one";
}

TEST_F(QuitPanelTest, OkQuits) {
    panel->quitGameButton->Click();
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->greenButton->Click();
    EXPECT_TRUE(ApplicationInfo::quitRequested());
    EXPECT_EQ(panel->areUsureQuitInstance(), nullptr);
}

TEST_F(QuitPanelTest, EverySaveClickWritesTheFileAndKeepsThePanel) {
    GameObject::Create("SaveLoadManager")->AddComponent<SaveLoadManager>();
    panel->manualSaveButton->Click();
    ASSERT_TRUE(fs::exists(SaveLoadManager::FullPath()));
    // With the first file gone, a file after the second click proves a new write and not a
    // leftover.
    fs::remove(SaveLoadManager::FullPath());
    panel->manualSaveButton->Click();
    EXPECT_TRUE(fs::exists(SaveLoadManager::FullPath()));
    EXPECT_FALSE(fs::exists(SaveLoadManager::FullPathToBackup())) << "a manual save makes no backup";
    EXPECT_FALSE(ApplicationInfo::quitRequested());
}
