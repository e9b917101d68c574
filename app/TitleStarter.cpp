#include "app/TitleStarter.h"

#include "core/scenes/TitleScreenMenu.h"
#include "menus/states/AreUsureMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

namespace app {

void TitleStarter::AfterFrame() {
    if (done_) return;
    TitleScreenMenu* title = engine::FindObjectOfType<TitleScreenMenu>();
    if (!title || !title->Ready()) return;
    if (awaitingConfirmation_) {
        done_ = true;
        engine::GameObject* dialog = title->ConfirmationDialog();
        auto* menu = dialog ? dialog->GetComponent<BrindleMark::Menu::AreUsureMenu>() : nullptr;
        if (menu && menu->greenButton && menu->greenButton->IsActive()) {
            engine::Log::Info("Confirming New game: the saved game is deleted");
            menu->greenButton->Click();
        }
        return;
    }
    if (start_ == Options::Start::Continue) {
        done_ = true;
        if (title->continueButton && title->continueButton->Click()) {
            engine::Log::Info("Pressed Continue");
        } else {
            engine::Log::Error("--continue: the title screen offers no Continue (there is no saved game)");
            failed_ = true;
        }
        return;
    }
    if (!title->newGameButton || !title->newGameButton->Click()) {
        engine::Log::Error("--new-game: the title screen has no New game button to press");
        failed_ = true;
        done_ = true;
        return;
    }
    engine::Log::Info("Pressed New game");
    awaitingConfirmation_ = !title->LoadingStarted();
    done_ = !awaitingConfirmation_;
}

}  // namespace app
