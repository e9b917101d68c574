/*
 * Draws the player's conversation and turns button clicks into calls on the conversant. Init
 * subscribes to the conversant's events and wires the buttons; after that a click changes the
 * conversant, the conversant raises an event, and UpdateUI redraws from its new state. A redraw
 * shows either the line with its next control or a freshly built list of replies, then sets up
 * navigation, portrait and name. The portrait image's own sprite doubles as memory of whether a
 * villager has been shown in this conversation.
 */
#include "story/dialogue/DialogueUI.h"

#include "platform/engine/Concat.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "player/Player.h"
#include "player/customisation/PlayerCustomisationSaver.h"
#include "story/dialogue/Dialogue.h"
#include "story/dialogue/DialogueNode.h"
#include "story/dialogue/PlayerConversant.h"

namespace BrindleMark::NPC::Dialogue {
namespace {

const std::string kPlayerTag = "Player";

// Without a saver the result is Sex::Any, so text lookup still gets a value.
Sex PlayerSex() {
    const PlayerCustomisationSaver* saver = PlayerCustomisationSaver::Instance();
    return saver ? saver->GetSaveCustomisation().sex : Sex::Any;
}

// A sprite "smile" on sheet "faces" gives "faces/smile"; with an empty sheet name it gives just
// "smile", and a null sprite gives an empty path.
std::string SpritePath(const engine::SpriteRef& sprite) {
    if (!sprite) return {};
    return sprite->sheet().empty() ? sprite->name() : sprite->sheet() + "/" + sprite->name();
}

// Compares the object's own flag, not whether its parents are active, so a part can be prepared
// while the panel around it is hidden. A null object is ignored, which lets optional references
// stay unset.
void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

void SetShown(engine::Component* component, bool shown) {
    if (component) SetShown(&component->gameObject(), shown);
}

// Writes the up and down links; left and right are cleared, the mode stays as authored.
void Link(engine::ui::Selectable* control, engine::ui::Selectable* up, engine::ui::Selectable* down) {
    if (!control) return;
    engine::ui::Navigation navigation = control->navigation();
    navigation.selectOnUp = up;
    navigation.selectOnDown = down;
    navigation.selectOnLeft = nullptr;
    navigation.selectOnRight = nullptr;
    control->SetNavigation(navigation);
}

void SelectControl(engine::ui::Selectable* control) {
    if (control) engine::ui::EventSystem::current().SetSelectedGameObject(&control->gameObject());
}

}  // namespace

void DialogueUI::Configure(const engine::ConfigNode& fields) {
    fields.Reference("aiText", aiText);
    fields.Reference("conversantName", conversantName);
    fields.Reference("nextButton", nextButton);
    fields.Reference("quitButton", quitButton);
    fields.Reference("choiceRoot", choiceRoot);
    choicePrefab = fields.String("choicePrefab");
    fields.Reference("aiResponse", aiResponse);
    fields.Reference("characterPortrait", characterPortrait);
    fields.Reference("playerConversant", playerConversant);
}

// Looks the conversant up through the player when the reference is empty and keeps the result, so
// a player who appears after Init can still be found by a later call. That late find does not
// subscribe to events; only Init does.
PlayerConversant* DialogueUI::Conversant() {
    if (!playerConversant)
        if (Player* player = Player::Instance()) playerConversant = player->GetComponent<PlayerConversant>();
    return playerConversant.get();
}

void DialogueUI::Init() {
    // A second run would subscribe and add the click listeners again, making one click act twice.
    if (initialized_) return;
    initialized_ = true;
    // The configured reference wins, then the tagged object; Conversant() below adds the player
    // instance as a last resort.
    if (!playerConversant)
        if (engine::GameObject* player = engine::GameObject::FindWithTag(kPlayerTag))
            playerConversant = player->GetComponent<PlayerConversant>();
    if (PlayerConversant* conversant = Conversant()) {
        conversant->OnConversationUpdated.Subscribe(this, &DialogueUI::UpdateUI);
        conversant->OnConversationStarted.Subscribe(this, &DialogueUI::UpdateUIWhenDialogueStarted);
        // Remembered separately because playerConversant is public and may change, while OnDestroy
        // must unsubscribe from the very object subscribed to here.
        listenedTo_ = conversant;
    } else {
        engine::Log::Error("The dialogue panel found no player conversant to follow");
    }
    // The click listeners hold this reference instead of a bare pointer and test it on each click.
    // The conversant is also looked up at click time, not captured.
    const engine::Ref<DialogueUI> self(this);
    if (nextButton)
        nextButton->onClick.AddListener([self] {
            if (self && self->Conversant()) self->Conversant()->Next();
        });
    if (quitButton)
        quitButton->onClick.AddListener([self] {
            if (self && self->Conversant()) self->Conversant()->Quit();
        });
    selectableChoices.clear();
    if (characterPortrait) characterPortrait->SetSprite({});
    UpdateUI();
}

void DialogueUI::OnDestroy() {
    if (PlayerConversant* conversant = listenedTo_.get()) {
        conversant->OnConversationUpdated.Unsubscribe(this, &DialogueUI::UpdateUI);
        conversant->OnConversationStarted.Unsubscribe(this, &DialogueUI::UpdateUIWhenDialogueStarted);
    }
    listenedTo_.reset();
}

bool DialogueUI::NodeAllowsToBreak() {
    const PlayerConversant* conversant = Conversant();
    return conversant && conversant->CurrentDialogueNodeAllowToBreak();
}

// Being const, this reads the stored reference without the lookup; UpdateUI has already called
// Conversant() by the time it asks.
bool DialogueUI::NextShown() const {
    const PlayerConversant* conversant = playerConversant.get();
    return conversant && (conversant->HasNext() || !conversant->CurrentDialogueNodeAllowToBreak());
}

void DialogueUI::UpdateUIWhenDialogueStarted() {
    // StartDialogue raises the started event before the updated one, so the sprite is already
    // empty when the first redraw decides whether to hide the image.
    if (characterPortrait) characterPortrait->SetSprite({});
}

void DialogueUI::UpdateUI() {
    PlayerConversant* conversant = Conversant();
    const bool active = conversant && conversant->IsActive();
    // The panel's own object is switched here, so an ended conversation hides everything at once
    // and the parts below can keep their last state.
    SetShown(&gameObject(), active);
    if (!active) return;
    SetShown(quitButton.get(), conversant->CurrentDialogueNodeAllowToBreak());
    const bool choosing = conversant->IsChoosing();
    SetShown(aiResponse.get(), !choosing);
    SetShown(choiceRoot.get(), choosing);
    if (choosing) {
        BuildChoiceList();
    } else {
        // The line's text and the next control are left untouched while choosing, since the area
        // for the line is hidden then.
        if (aiText) aiText->SetText(conversant->GetText());
        const bool nextShown = NextShown();
        SetShown(nextButton.get(), nextShown);
        BuildNextReplyNavigation(nextShown);
    }
    const engine::SpriteRef portrait = conversant->GetCurrentConversantPortrait();
    NPCPortraitActive(portrait != nullptr, portrait);
    if (conversantName) conversantName->SetText(conversant->GetCurrentConversantName());
}

void DialogueUI::BuildChoiceList() {
    // Old replies go first, even if no new ones can be built, because their listeners hold choices
    // from an earlier line.
    if (choiceRoot)
        for (engine::GameObject* child : choiceRoot->children()) engine::Destroy(child);
    selectableChoices.clear();
    PlayerConversant* conversant = Conversant();
    const BrindleMark::NPC::Dialogue::Dialogue* dialogue = conversant ? conversant->CurrentDialogue() : nullptr;
    if (!dialogue || !choiceRoot) return;
    const std::vector<const DialogueNode*> choices = conversant->GetChoices();
    for (size_t i = 0; i < choices.size(); ++i) {
        const DialogueNode* choice = choices[i];
        // Replies are named by their place in the list, "Reply0", "Reply1" and so on. One that
        // fails to build leaves a gap in the names but not in selectableChoices.
        engine::GameObject* reply = engine::Instantiate(choicePrefab, {}, choiceRoot.get(), engine::Concat("Reply", i));
        if (!reply) {
            engine::Log::Error("The dialogue panel could not build a reply from template '" + choicePrefab + "'");
            continue;
        }
        if (auto* label = reply->GetComponentInChildren<engine::ui::TextLabel>(true))
            label->SetText(Dialogue::GetLocalizedText(PlayerSex(), *dialogue, *choice));
        auto* button = reply->GetComponentInChildren<engine::ui::Button>(true);
        if (!button) {
            engine::Log::Error("The dialogue panel's reply template '" + choicePrefab + "' holds no button");
            continue;
        }
        const engine::Ref<DialogueUI> self(this);
        // The listener captures the node itself, not its index, so a click picks the right line
        // even when earlier replies were skipped.
        button->onClick.AddListener([self, choice] {
            if (self && self->Conversant()) self->Conversant()->SelectChoice(choice);
        });
        selectableChoices.emplace_back(button);
    }
    BuildChoiceNavigation(selectableChoices);
}

// With Next shown, the two controls form a ring of two: up or down from either leads to the other.
void DialogueUI::BuildNextReplyNavigation(bool nextButtonActive) {
    engine::ui::Selectable* next = nextButton.get();
    engine::ui::Selectable* quit = quitButton.get();
    if (quit) {
        engine::ui::Selectable* down = nextButtonActive ? next : quit->navigation().selectOnDown.get();
        Link(quit, nextButtonActive ? next : nullptr, down);
    }
    if (nextButtonActive && next) {
        Link(next, quit, quit);
        SelectControl(next);
    } else {
        // When Next is hidden because NextShown said no, the line may be left, so UpdateUI has
        // already shown the quit control selected here.
        SelectControl(quit);
    }
}

void DialogueUI::BuildChoiceNavigation(const std::vector<engine::Ref<engine::ui::Selectable>>& buttons) {
    if (buttons.empty()) return;
    engine::ui::Selectable* quit = quitButton.get();
    const size_t n = buttons.size();
    // With three replies, quit goes up to b2 and down to b0, b0 goes up to quit and down to b1,
    // and b2 goes down to quit. A single reply has quit on both sides.
    Link(quit, buttons[n - 1].get(), buttons[0].get());
    for (size_t i = 0; i < n; ++i) {
        engine::ui::Selectable* up = i == 0 ? quit : buttons[i - 1].get();
        engine::ui::Selectable* down = i + 1 == n ? quit : buttons[i + 1].get();
        Link(buttons[i].get(), up, down);
    }
    SelectControl(buttons[0].get());
}

void DialogueUI::NPCPortraitActive(bool active, const engine::SpriteRef& portrait) {
    engine::ui::Image* image = characterPortrait.get();
    if (!image) return;
    if (active) {
        // Colour and scale are reset because an earlier player line may have left the image dimmed
        // and shrunk.
        image->SetColor({1, 1, 1, 1});
        image->transform().SetLocalScale({1, 1, 1});
        SetShown(image, true);
        image->SetSprite(SpritePath(portrait));
    } else if (image->sprite().empty()) {
        SetShown(image, false);
    } else {
        image->SetColor({kDimmedPortrait, kDimmedPortrait, kDimmedPortrait, kDimmedPortrait});
        image->transform().SetLocalScale({kShrunkPortrait, kShrunkPortrait, 1});
        SetShown(image, true);
    }
}

HOLLOWMERE_REGISTER_COMPONENT(DialogueUI)

}  // namespace BrindleMark::NPC::Dialogue
