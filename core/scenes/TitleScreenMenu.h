#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace engine {
class GameObject;
class InputMapper;
}  // namespace engine

// The title screen: Continue (only with a save file), New game (asking first when a save would
// be lost), Settings and Quit. Either start hands over to the loading screen, once.
class TitleScreenMenu : public engine::Component {
public:
    static constexpr const char* kTitleScreenScene = "TitleScreenScene";
    static constexpr const char* kLoadingScreenScene = "LoadingScreenScene";
    static constexpr const char* kPersistentScene = "PersistentScene";
    static constexpr const char* kCloseAction = "Menu Inventory Close";

    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void Update() override;

    void InitializeNewAndContinueButtons(bool saveFileExists);
    // Starts the hand-over to the loading screen; later calls do nothing.
    void LoadPersistentScene();
    engine::Routine LoadingProcess();

    void OpenSettings();
    void CloseSettings();

    bool LoadingStarted() const { return loadingStarted_; }
    // The buttons are wired (the screen's first step ran).
    bool Ready() const { return ready_; }
    engine::GameObject* ConfirmationDialog() const { return areUsureYouWantNewGameInstance.get(); }
    engine::GameObject* SettingsInstance() const { return settingsInstance.get(); }

    engine::Ref<engine::ui::TextLabel> versionText;
    engine::Ref<engine::ui::Image> cursorImage;
    engine::Ref<engine::ui::Button> continueButton;
    engine::Ref<engine::ui::Button> newGameButton;
    engine::Ref<engine::ui::Button> settingsButton;
    engine::Ref<engine::ui::Button> quitButton;
    engine::Ref<engine::ui::Button> privacyPolicyButton;
    engine::Ref<engine::ui::Button> settingsBackButton;
    std::string settingsPrefab;
    engine::Ref<engine::GameObject> settingsParentTransform;
    engine::Ref<engine::GameObject> settingsWindowObject;
    std::string areUsurePrefab;
    engine::Ref<engine::GameObject> areUsureYouWantNewGameParent;

private:
    engine::Routine StartTitle();
    void TakeMainMenuInput(engine::InputMapper& mapper);
    void OnNewGameClicked(bool saveFileExists);
    void ShowNewGameConfirmation();
    void ConfirmNewGame();
    void CancelNewGame();

    engine::Ref<engine::GameObject> settingsInstance;
    engine::Ref<engine::GameObject> areUsureYouWantNewGameInstance;
    engine::Ref<engine::GameObject> selectedBeforeDialog_;
    engine::InputMapper* player = nullptr;
    bool loadingStarted_ = false;
    bool ready_ = false;
};
