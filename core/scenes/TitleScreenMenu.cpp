#include "core/scenes/TitleScreenMenu.h"

#include "core/save/SaveLoadManager.h"
#include "core/scenes/LoadingPanel.h"
#include "core/text/TextCatalogManager.h"
#include "core/text/WordIDs.h"
#include "core/types/GameMode.h"
#include "menus/navigation/SettingsNavigationUpdaterCustomBehaviour.h"
#include "menus/navigation/TitleScreenNavigationUpdaterCustomBehaviour.h"
#include "menus/states/AreUsureMenu.h"
#include "menus/states/SettingSoundMaster.h"
#include "menus/states/SettingsUIController.h"
#include "platform/engine/Application.h"
#include "platform/engine/ApplicationInfo.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputMapper.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

using engine::GameObject;
using engine::Log;
using engine::Ref;

namespace {

void Select(GameObject* object) {
    engine::ui::EventSystem::current().SetSelectedGameObject(object);
}

template <class C>
GameObject* ObjectOf(const Ref<C>& component) {
    return component ? &component->gameObject() : nullptr;
}

}  // namespace

void TitleScreenMenu::Configure(const engine::ConfigNode& fields) {
    fields.Reference("versionText", versionText);
    fields.Reference("cursorImage", cursorImage);
    fields.Reference("continueButton", continueButton);
    fields.Reference("newGameButton", newGameButton);
    fields.Reference("settingsButton", settingsButton);
    fields.Reference("quitButton", quitButton);
    fields.Reference("privacyPolicyButton", privacyPolicyButton);
    fields.Reference("settingsBackButton", settingsBackButton);
    settingsPrefab = fields.String("settingsPrefab");
    fields.Reference("settingsParentTransform", settingsParentTransform);
    fields.Reference("settingsWindowObject", settingsWindowObject);
    areUsurePrefab = fields.String("areUsurePrefab");
    fields.Reference("areUsureYouWantNewGameParent", areUsureYouWantNewGameParent);
}

void TitleScreenMenu::Start() {
    StartRoutine(StartTitle());
}

void TitleScreenMenu::TakeMainMenuInput(engine::InputMapper& mapper) {
    mapper.SetAllCategoriesEnabled(false);
    mapper.SetCategoryEnabled(GetStringNameForGameMode(GameMode::MainMenu), true);
}

engine::Routine TitleScreenMenu::StartTitle() {
    BrindleMark::Settings::SettingSoundMaster::SetSoundVolume();
    TakeMainMenuInput(engine::InputMapper::Get());
    if (versionText) versionText->SetText(engine::ApplicationInfo::version());
    if (continueButton) continueButton->gameObject().SetActive(false);
    if (engine::Application::isMobilePlatform() && settingsBackButton)
        if (auto* rect = settingsBackButton->GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition({220, -41});
    if (privacyPolicyButton) privacyPolicyButton->gameObject().SetActive(true);
    InitializeNewAndContinueButtons(SaveLoadManager::SaveFileExists());

    const Ref<TitleScreenMenu> self(this);
    if (quitButton) quitButton->onClick.AddListener([] { engine::ApplicationInfo::Quit(); });
    if (settingsButton)
        settingsButton->onClick.AddListener([self] {
            if (self) self->OpenSettings();
        });
    if (settingsBackButton)
        settingsBackButton->onClick.AddListener([self] {
            if (self) self->CloseSettings();
        });

    player = &engine::InputMapper::Get();
    TakeMainMenuInput(*player);
    if (auto* navigation = GetComponent<BrindleMark::Navigation::TitleScreenNavigationUpdaterCustomBehaviour>())
        navigation->UpdateUINavigation(nullptr);
    ready_ = true;

    co_await engine::NextFrame{};
    if (engine::Application::isMobilePlatform() && cursorImage) cursorImage->SetColor(engine::Color::clear());
}

void TitleScreenMenu::InitializeNewAndContinueButtons(bool saveFileExists) {
    const Ref<TitleScreenMenu> self(this);
    if (continueButton) {
        continueButton->gameObject().SetActive(saveFileExists);
        continueButton->onClick.AddListener([self] {
            if (!self || self->loadingStarted_) return;
            SaveLoadManager::SetNewGameRequested(false);
            self->LoadPersistentScene();
        });
    }
    Select(saveFileExists && continueButton ? ObjectOf(continueButton) : ObjectOf(newGameButton));
    if (newGameButton)
        newGameButton->onClick.AddListener([self, saveFileExists] {
            if (self) self->OnNewGameClicked(saveFileExists);
        });
}

void TitleScreenMenu::OnNewGameClicked(bool saveFileExists) {
    if (loadingStarted_) return;
    if (saveFileExists) {
        ShowNewGameConfirmation();
    } else {
        SaveLoadManager::SetNewGameRequested(true);
        LoadPersistentScene();
    }
}

void TitleScreenMenu::ShowNewGameConfirmation() {
    if (areUsureYouWantNewGameInstance) {
        areUsureYouWantNewGameInstance->SetActive(true);
        if (auto* dialog = areUsureYouWantNewGameInstance->GetComponent<BrindleMark::Menu::AreUsureMenu>())
            Select(ObjectOf(dialog->redButton));
        return;
    }
    GameObject* instance = engine::Instantiate(areUsurePrefab, {}, areUsureYouWantNewGameParent.get());
    auto* dialog = instance ? instance->GetComponent<BrindleMark::Menu::AreUsureMenu>() : nullptr;
    if (!dialog || !dialog->greenButton || !dialog->redButton) {
        Log::Error("The new-game confirmation '" + areUsurePrefab + "' could not be shown; the save file stays");
        if (instance) engine::Destroy(instance);
        return;
    }
    instance->transform().SetLocalScale({1, 1, 1});
    areUsureYouWantNewGameInstance = instance;
    using BrindleMark::WordIDs;
    using BrindleMark::TextCatalog::Manager;
    if (dialog->greenButtonText) dialog->greenButtonText->SetText(Manager::GetText(WordIDs::Button_OK));
    if (dialog->redButtonText) dialog->redButtonText->SetText(Manager::GetText(WordIDs::Button_Cancel));
    if (dialog->text) dialog->text->SetText(Manager::GetText(WordIDs::Message_AUSureNewGame));
    selectedBeforeDialog_ = engine::ui::EventSystem::current().currentSelectedGameObject();
    Select(ObjectOf(dialog->redButton));
    const Ref<TitleScreenMenu> self(this);
    dialog->greenButton->onClick.AddListener([self] {
        if (self) self->ConfirmNewGame();
    });
    dialog->redButton->onClick.AddListener([self] {
        if (self) self->CancelNewGame();
    });
}

void TitleScreenMenu::ConfirmNewGame() {
    if (loadingStarted_) return;
    // Only the main file goes; the backup stays. A file that cannot be deleted is still never
    // loaded into the new game.
    if (!SaveLoadManager::ClearSaveData(SaveLoadManager::FullPath()))
        Log::Error("The saved game at " + SaveLoadManager::FullPath() +
                   " could not be deleted; the new game starts without loading it");
    SaveLoadManager::SetNewGameRequested(true);
    if (areUsureYouWantNewGameInstance) areUsureYouWantNewGameInstance->SetActive(false);
    LoadPersistentScene();
}

void TitleScreenMenu::CancelNewGame() {
    if (areUsureYouWantNewGameInstance) areUsureYouWantNewGameInstance->SetActive(false);
    Select(selectedBeforeDialog_.get());
}

void TitleScreenMenu::LoadPersistentScene() {
    // A second start would load "PersistentScene" twice.
    if (loadingStarted_) return;
    loadingStarted_ = true;
    StartRoutine(LoadingProcess());
}

engine::Routine TitleScreenMenu::LoadingProcess() {
    auto load = engine::SceneManager::LoadSceneAsync(kLoadingScreenScene);
    if (!load) {
        Log::Error("The title screen could not load LoadingScreenScene");
        loadingStarted_ = false;
        co_return;
    }
    const engine::WaitFor loaded(load);
    co_await loaded;
    co_await engine::NextFrame{};
    const engine::Scene loading = engine::SceneManager::GetSceneByName(kLoadingScreenScene);
    for (GameObject* root : loading.GetRootGameObjects()) {
        auto* panel = root->GetComponent<LoadingPanel>();
        if (!panel) continue;
        root->SetActive(true);
        panel->LoadScene(kTitleScreenScene, kPersistentScene);
        co_return;
    }
    Log::Error("LoadingScreenScene has no LoadingPanel at its root; the game cannot start");
}

void TitleScreenMenu::OpenSettings() {
    if (!settingsInstance && !settingsPrefab.empty()) {
        if (GameObject* instance = engine::Instantiate(settingsPrefab, {}, settingsParentTransform.get())) {
            instance->transform().SetLocalScale({1, 1, 1});
            settingsInstance = instance;
        }
    }
    if (settingsWindowObject) settingsWindowObject->SetActive(true);
    auto* controller = settingsInstance
                           ? settingsInstance->GetComponentInChildren<BrindleMark::Settings::SettingsUIController>(true)
                           : nullptr;
    if (auto* navigation = GetComponent<BrindleMark::Navigation::SettingsNavigationUpdaterCustomBehaviour>()) {
        navigation->SetSettingsUIController(controller);
        navigation->Execute();
    }
    if (controller) {
        const auto selectables = controller->GetSelectables();
        if (!selectables.empty()) Select(&selectables.front()->gameObject());
    }
}

void TitleScreenMenu::CloseSettings() {
    if (settingsWindowObject) settingsWindowObject->SetActive(false);
    Select(ObjectOf(settingsButton));
}

void TitleScreenMenu::Update() {
    if (player && settingsWindowObject && settingsWindowObject->activeInHierarchy() && settingsBackButton &&
        player->GetButtonDown(kCloseAction))
        settingsBackButton->Click();
}

HOLLOWMERE_REGISTER_COMPONENT(TitleScreenMenu)
