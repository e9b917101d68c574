/*
 * Shows the piano screen, stops scene music while it is up and undoes both on closing. Open
 * changes the game mode, creates the screen, hooks its close control to a close request and hands
 * this state to the PianoUI found inside. Close works through the same references and clears them.
 * The input methods pass straight on to that PianoUI and do nothing when there is none.
 */
#include "menus/states/PianoMenuState.h"

#include "core/audio/AudioManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "world/instruments/PianoUI.h"

namespace BrindleMark::Menu {

namespace {
// Searches depth first: a child's whole subtree is tried before its next sibling, so the first
// match in that order wins when names repeat. The root's own name is not compared.
engine::GameObject* FindDescendant(engine::GameObject& root, const std::string& name) {
    for (engine::GameObject* child : root.children()) {
        if (child->name() == name) return child;
        if (engine::GameObject* deeper = FindDescendant(*child, name)) return deeper;
    }
    return nullptr;
}
}  // namespace

void PianoMenuState::Configure(const engine::ConfigNode& fields) {
    pianoMenu = fields.String("pianoMenu");
    fields.Reference("parentTransform", parentTransform);
}

PianoUI* PianoMenuState::pianoUI() const {
    return pianoUI_.get();
}

void PianoMenuState::Open() {
    // The mode changes before the screen is created, so the RestoreMode in Close has its
    // counterpart even when creation fails.
    RememberModeAndChangeTo(GameMode::MenuPiano);
    engine::GameObject* screen = engine::Instantiate(pianoMenu, {}, parentTransform.get());
    if (!screen) {
        // Without a screen there is no close control: leave again rather than strand the player.
        engine::Log::Error("Piano menu: the screen template '" + pianoMenu + "' could not be created");
        // Waits a frame so that the close request is not made from inside Open.
        StartRoutine(CloseNextFrame());
        return;
    }
    pianoMenuInstance = screen;
    if (engine::GameObject* closer = FindDescendant(*screen, kCloseControlName)) {
        if (auto* button = closer->GetComponent<engine::ui::Button>())
            button->onClick.AddListener([this] { RequestClose(); });
        else
            engine::Log::Warning("Piano menu: " + std::string(kCloseControlName) + " has no button");
    } else {
        engine::Log::Warning("Piano menu: the screen has no " + std::string(kCloseControlName));
    }
    screen->SetActive(true);
    pianoUI_ = screen->GetComponentInChildren<PianoUI>(true);
    if (PianoUI* ui = pianoUI_.get())
        ui->SetMenu(this);
    else
        engine::Log::Error("Piano menu: the screen '" + pianoMenu + "' has no PianoUI");
    if (AudioManager* audio = AudioManager::Instance()) audio->StopSceneMusic();
}

void PianoMenuState::Close() {
    RestoreMode();
    if (engine::GameObject* screen = pianoMenuInstance.get()) engine::Destroy(screen);
    pianoMenuInstance.reset();
    // Once cleared, late input calls find no PianoUI and are dropped.
    pianoUI_.reset();
    if (AudioManager* audio = AudioManager::Instance()) audio->ContinueSceneMusic();
}

engine::Routine PianoMenuState::CloseNextFrame() {
    co_await engine::NextFrame{};
    // The menu may have been closed during the wait.
    if (opened()) RequestClose();
}

void PianoMenuState::InputPlay() {
    if (PianoUI* ui = pianoUI_.get()) ui->InputPlay();
}

void PianoMenuState::InputRecord() {
    if (PianoUI* ui = pianoUI_.get()) ui->InputRecord();
}

void PianoMenuState::InputClear() {
    if (PianoUI* ui = pianoUI_.get()) ui->InputClear();
}

void PianoMenuState::JoystickSubmitDown() {
    if (PianoUI* ui = pianoUI_.get()) ui->JoystickSubmitDown();
}

void PianoMenuState::JoystickSubmitUp() {
    if (PianoUI* ui = pianoUI_.get()) ui->JoystickSubmitUp();
}

HOLLOWMERE_REGISTER_COMPONENT(PianoMenuState)

}  // namespace BrindleMark::Menu
