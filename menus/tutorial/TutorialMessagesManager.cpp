/*
 * Owns the tutorial messages and decides when each may appear. The first Update starts those not
 * yet shown; a trigger calls Show, whose routine waits for a free player, fills and opens the
 * screen and records the key. The list of shown keys links these steps: Init reads it to choose
 * what listens, and the routine checks it again after waiting.
 */
#include "menus/tutorial/TutorialMessagesManager.h"

#include <algorithm>

#include "core/scenes/SceneControllerManager.h"
#include "menus/states/MenuLocator.h"
#include "menus/states/MenuStateMachine.h"
#include "menus/states/TutorialMenuState.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "player/Player.h"
#include "player/input/PlayerInput.h"

namespace BrindleMark::Tutorial {

void TutorialMessagesManager::Configure(const engine::ConfigNode& fields) {
    tutorialMessages.clear();
    for (const std::string& name : fields.StringList("tutorialMessages"))
        if (auto message = TutorialMessage::Load(name)) tutorialMessages.push_back(std::move(message));
}

void TutorialMessagesManager::Update() {
    // Starts the messages once, on the first update; a build message needs the
    // BuildableItemManager to exist by then, or it does not listen.
    if (updatedOnce) return;
    updatedOnce = true;
    StopAll();
    Init();
}

void TutorialMessagesManager::OnDisable() {
    StopAllRoutines();
    StopAll();
}

void TutorialMessagesManager::OnDestroy() {
    // The messages do not unsubscribe when destroyed, so they are stopped here while they still
    // exist.
    StopAll();
    Singleton::OnDestroy();
}

void TutorialMessagesManager::Init() {
    StopAll();
    for (const auto& message : tutorialMessages)
        if (std::find(shown.begin(), shown.end(), message->UniqueKeyTutorial()) == shown.end()) message->Init();
}

void TutorialMessagesManager::SetShown(const std::vector<std::string>& keys) {
    // The new list replaces the old one: going from {a} to {b} makes a listen again and silences
    // b.
    shown = keys;
    StopAll();
    Init();
}

void TutorialMessagesManager::StopAll() {
    for (const auto& message : tutorialMessages) message->Stop();
}

void TutorialMessagesManager::Show(TutorialMessage& message) {
    StartRoutine(WaitAndShow(&message));
}

// A missing player, input, menu machine or scene manager counts as no obstacle, so with none of
// them present the answer is true.
bool TutorialMessagesManager::PlayerIsFree() {
    const Player* player = Player::Instance();
    const PlayerInput* input = player ? player->GetPlayerInput() : nullptr;
    if (input && input->PlayerInputIsDisabled()) return false;
    const Menu::MenuLocator* locator = Menu::MenuLocator::Instance();
    const Menu::MenuStateMachine* machine = locator ? locator->MenuStateMachine() : nullptr;
    if (machine && machine->menu() != Menu::Menu::None) return false;
    const SceneControllerManager* scenes = SceneControllerManager::Instance();
    return !scenes || !scenes->IsInTransition();
}

// The routine keeps a bare pointer, so the message must stay in tutorialMessages while it waits.
// The check after the wait also ends a second routine for the same message once the first has
// shown it.
engine::Routine TutorialMessagesManager::WaitAndShow(TutorialMessage* message) {
    while (!PlayerIsFree()) co_await engine::NextFrame{};
    // A load while it waited may have marked it shown already.
    if (std::find(shown.begin(), shown.end(), message->UniqueKeyTutorial()) != shown.end()) co_return;
    Menu::MenuLocator* locator = Menu::MenuLocator::Instance();
    Menu::TutorialMenuState* screen = locator ? locator->TutorialMenuState() : nullptr;
    Menu::MenuStateMachine* machine = locator ? locator->MenuStateMachine() : nullptr;
    // The key is not recorded on this path, so a later Init starts the message again.
    if (!screen || !machine) {
        engine::Log::Error("Tutorial \"" + message->UniqueKeyTutorial() + "\": no tutorial screen; it is not shown");
        co_return;
    }
    // Filled before the menu is requested, so the screen does not open with the previous message.
    screen->SetTutorial(*message);
    machine->HandleInput(Menu::Menu::Tutorial);
    engine::Log::Info("Tutorial shown: " + message->UniqueKeyTutorial());
    // Recorded when the screen is opened, not when the player closes it.
    shown.push_back(message->UniqueKeyTutorial());
    message->Stop();
}

HOLLOWMERE_REGISTER_COMPONENT(TutorialMessagesManager)

}  // namespace BrindleMark::Tutorial
