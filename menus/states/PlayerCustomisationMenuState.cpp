/*
 * Runs the character screen and decides whether the player may leave it. Open creates the screen
 * and routes its exit button to CheckIfPlayerHasUnconfirmedChanges, which either requests closing
 * or puts up one dialog through ShowDialog. The red button returns to the screen, while the green
 * one, offered only for unconfirmed changes, goes through RevertAndLeave. The dialog reference and
 * a flag held until the next frame together tell HasNosubmenusOpened whether something else may
 * open.
 */
#include "menus/states/PlayerCustomisationMenuState.h"

#include <algorithm>

#include "core/messages/MessagesQueue.h"
#include "core/text/TextCatalogManager.h"
#include "core/text/WordIDs.h"
#include "menus/states/AreUsureMenu.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "player/Player.h"
#include "player/customisation/PlayerCustomisationUI.h"

namespace BrindleMark::Menu {

namespace {

// Catalogue text may carry carriage returns; they are stripped so only the line feeds remain:
// "a\r\nb" becomes "a\nb".
std::string Text(WordIDs key) {
    std::string text = TextCatalog::Manager::GetText(key);
    std::erase(text, '\r');
    return text;
}

// Needs both a player and that player's queue; if either is absent the text goes to the log as a
// warning.
void WritePlayerMessage(const std::string& text) {
    Player* player = Player::Instance();
    if (MessagesQueue* queue = player ? player->messageQueue.get() : nullptr)
        queue->Write(text);
    else
        engine::Log::Warning("No message log for: " + text);
}

}  // namespace

void PlayerCustomisationMenuState::Configure(const engine::ConfigNode& fields) {
    fields.Reference("parentTransform", parentTransform);
    customisationMenuPrefab = fields.String("customisationMenuPrefab");
    areUsureMenuPrefab = fields.String("areUsureMenuPrefab");
}

PlayerCustomisationUI* PlayerCustomisationMenuState::playerCustomisationUI() const {
    return playerCustomisationUI_.get();
}

void PlayerCustomisationMenuState::Open() {
    // Done before the screen is created, so the failure path below, which also ends in Close, has
    // a mode to restore.
    RememberModeAndChangeTo(GameMode::MenuCustomisation);
    engine::GameObject* screen = engine::Instantiate(customisationMenuPrefab, {}, parentTransform.get());
    if (!screen) {
        // Without a screen there is no way out: leave again rather than strand the player.
        engine::Log::Error("Character menu: the screen template '" + customisationMenuPrefab +
                           "' could not be created");
        StartRoutine(CloseNextFrame());
        return;
    }
    customisationMenu_ = screen;
    playerCustomisationUI_ = screen->GetComponentInChildren<PlayerCustomisationUI>(true);
    if (PlayerCustomisationUI* ui = playerCustomisationUI_.get())
        ui->Init(this);
    else
        engine::Log::Error("Character menu: the screen '" + customisationMenuPrefab + "' has no PlayerCustomisationUI");
    engine::GameObject* top = screen->FindChild(kTopPanelName);
    engine::GameObject* exit = top ? top->FindChild(kExitButtonName) : nullptr;
    if (auto* button = exit ? exit->GetComponent<engine::ui::Button>() : nullptr) {
        // The handler holds a reference and tests it on each click, rather than relying on this
        // state still being there.
        const engine::Ref<PlayerCustomisationMenuState> self(this);
        button->onClick.AddListener([self] {
            if (self) self->CheckIfPlayerHasUnconfirmedChanges();
        });
    } else {
        engine::Log::Error("Character menu: the screen has no " + std::string(kTopPanelName) + "/" + kExitButtonName +
                           " button");
    }
    screen->SetActive(true);
}

void PlayerCustomisationMenuState::Close() {
    RestoreMode();
    if (engine::GameObject* screen = customisationMenu_.get()) engine::Destroy(screen);
    customisationMenu_.reset();
    playerCustomisationUI_.reset();
    // Only the reference is dropped here: the dialog was created with the screen as its parent.
    areUsureInstance_.reset();
}

void PlayerCustomisationMenuState::CheckIfPlayerHasUnconfirmedChanges() {
    // One dialog at a time: a repeated exit press while it is up is ignored, and so is a request
    // after the menu has closed.
    if (areUsureInstance_ || !opened()) return;
    PlayerCustomisationUI* ui = playerCustomisationUI_.get();
    if (!ui) {
        // Nothing to check against: never keep the player in a screen that cannot be left.
        RequestClose();
        return;
    }
    // Name entry is ended first, so the check below does not run in the middle of typing.
    ui->ForceEndNameInput();
    std::string error;
    // The order decides what the player is told: name, then sex, then unconfirmed changes. With a
    // rejected name and no sex chosen, only the name message appears. The first two dialogs have
    // no green button, so they only lead back to the screen.
    if (!ui->CheckPlayerNameCorrectness(error)) {
        ShowDialog(Text(WordIDs::Message_CustomisationSetPlayerName) + " " + error, Text(WordIDs::Button_Back),
                   std::nullopt);
    } else if (ui->MustSetSexBeforeExit()) {
        ShowDialog(Text(WordIDs::Message_CustomisationSetPlayerGender), Text(WordIDs::Button_Back), std::nullopt);
    } else if (!ui->HasUnconfirmedChanges()) {
        RequestClose();
    } else if (AreUsureMenu* dialog = ShowDialog(Text(WordIDs::Message_CustomisationAUsureUWantExit),
                                                 Text(WordIDs::Button_Back), Text(WordIDs::Message_YES))) {
        const engine::Ref<PlayerCustomisationMenuState> self(this);
        // The green button needs no test here: ShowDialog returns null when a green text was given
        // but the button is absent.
        dialog->greenButton->onClick.AddListener([self] {
            if (self) self->RevertAndLeave();
        });
    }
}

AreUsureMenu* PlayerCustomisationMenuState::ShowDialog(const std::string& message, const std::string& redText,
                                                       const std::optional<std::string>& greenText) {
    engine::GameObject* instance = engine::Instantiate(areUsureMenuPrefab, {}, customisationMenu_.get());
    auto* dialog = instance ? instance->GetComponent<AreUsureMenu>() : nullptr;
    // The red button is required because it is the way back; the green one matters only when it
    // has a text to show. A dialog that fails this is destroyed before its reference is stored, so
    // a later exit request can try again.
    if (!dialog || !dialog->redButton || (greenText && !dialog->greenButton)) {
        engine::Log::Error("Character menu: the dialog '" + areUsureMenuPrefab + "' could not be shown (" + message +
                           ")");
        if (instance) engine::Destroy(instance);
        return nullptr;
    }
    areUsureInstance_ = instance;
    engine::Log::Info("Character menu: " + message);
    if (dialog->text) dialog->text->SetText(message);
    if (dialog->redButtonText) dialog->redButtonText->SetText(redText);
    if (greenText) {
        if (dialog->greenButtonText) dialog->greenButtonText->SetText(*greenText);
    } else if (dialog->greenButton) {
        dialog->greenButton->gameObject().SetActive(false);
    }
    auto& events = engine::ui::EventSystem::current();
    // The selection is remembered before it moves to the red button, so that both ways of staying
    // on the screen can put it back.
    selectedBeforeDialog_ = events.currentSelectedGameObject();
    events.SetSelectedGameObject(&dialog->redButton->gameObject());
    const engine::Ref<PlayerCustomisationMenuState> self(this);
    dialog->redButton->onClick.AddListener([self] {
        if (!self) return;
        engine::ui::EventSystem::current().SetSelectedGameObject(self->selectedBeforeDialog_.get());
        self->CloseDialog();
        // CloseDialog has just cleared the dialog reference, which alone would let another menu
        // open on the same press. The routine keeps that blocked until the next frame.
        self->StartRoutine(self->BlockSpawningOtherMenusCr());
    });
    return dialog;
}

void PlayerCustomisationMenuState::CloseDialog() {
    if (engine::GameObject* dialog = areUsureInstance_.get()) engine::Destroy(dialog);
    areUsureInstance_.reset();
}

// Reverts first and checks again afterwards, because the restored values may themselves not allow
// leaving. If the earlier name is accepted but a sex still has to be set, nameAccepted and
// mustSetSex are both true: the dialog goes, a message is written and the screen stays open.
void PlayerCustomisationMenuState::RevertAndLeave() {
    PlayerCustomisationUI* ui = playerCustomisationUI_.get();
    if (ui) ui->RevertCustomisation();
    CloseDialog();
    std::string error;
    const bool nameAccepted = !ui || ui->CheckPlayerNameCorrectness(error);
    // Sex is asked about only once the name has passed, so the name problem is reported first.
    // Without a PianoUI-like helper there would be nothing to check; here a null ui counts as
    // accepted and the menu closes.
    const bool mustSetSex = ui && nameAccepted && ui->MustSetSexBeforeExit();
    if (nameAccepted && !mustSetSex) {
        RequestClose();
    } else {
        WritePlayerMessage(nameAccepted
                               ? Text(WordIDs::Message_CustomisationCantQuitWithDiscardedChangesChooseGender)
                               : Text(WordIDs::Message_CustomisationCantQuitWithDiscardedChanges) + " " + error);
        engine::ui::EventSystem::current().SetSelectedGameObject(selectedBeforeDialog_.get());
    }
    StartRoutine(BlockSpawningOtherMenusCr());
}

void PlayerCustomisationMenuState::UISubmitPressed() {
    if (PlayerCustomisationUI* ui = playerCustomisationUI_.get()) ui->UISubmitPressed();
}

void PlayerCustomisationMenuState::UImove(engine::Vector2 dir) {
    if (PlayerCustomisationUI* ui = playerCustomisationUI_.get()) ui->UImove(dir);
}

bool PlayerCustomisationMenuState::HasNosubmenusOpened() const {
    // Both parts are needed: the reference covers the time the dialog is up, the flag the moment
    // after it closes.
    return !areUsureInstance_ && !blockSpawningOtherMenus_;
}

engine::Routine PlayerCustomisationMenuState::BlockSpawningOtherMenusCr() {
    blockSpawningOtherMenus_ = true;
    co_await engine::NextFrame{};
    blockSpawningOtherMenus_ = false;
}

engine::Routine PlayerCustomisationMenuState::CloseNextFrame() {
    co_await engine::NextFrame{};
    // Skipped if something else closed the menu during the wait.
    if (opened()) RequestClose();
}

HOLLOWMERE_REGISTER_COMPONENT(PlayerCustomisationMenuState)

}  // namespace BrindleMark::Menu
