#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Sprite.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Selectable;
class TextLabel;
}  // namespace ui
}  // namespace engine

namespace BrindleMark::NPC::Dialogue {

class PlayerConversant;

// The dialogue panel: mirrors the player's conversation (the line, its speaker's name and
// portrait, a next control, or one button per reply while the player chooses; a quit control
// where the line may be left) and redraws on the conversation's events only. Its object is
// shown exactly while a conversation runs.
//
// Content fields: "aiText", "conversantName" (labels), "nextButton", "quitButton" (buttons),
// "choiceRoot" (the replies' container), "choicePrefab" (template of one reply: a label and a
// button somewhere inside), "aiResponse" (the line area), "characterPortrait" (image),
// "playerConversant" (else the conversant of the object tagged "Player").
class DialogueUI : public engine::Component {
public:
    static constexpr float kDimmedPortrait = 0.5f;
    static constexpr float kShrunkPortrait = 0.8f;

    void Configure(const engine::ConfigNode& fields) override;
    void OnDestroy() override;

    // Once: finds the conversant, listens to it, wires the two buttons and draws (which hides
    // the panel while no conversation runs).
    void Init();
    void UpdateUI();
    // A new conversation never shows the previous villager's face.
    void UpdateUIWhenDialogueStarted();

    // The current line may be left (the dialogue mode's close input reads it).
    bool NodeAllowsToBreak();
    PlayerConversant* Conversant();

    void BuildChoiceList();
    // Links the quit and next controls and selects the next one, else quit.
    void BuildNextReplyNavigation(bool nextButtonActive);
    // A vertical ring quit, b0 .. bn-1, quit; b0 selected. Nothing for no buttons.
    void BuildChoiceNavigation(const std::vector<engine::Ref<engine::ui::Selectable>>& buttons);
    // Shown in full for a villager who speaks; dimmed and shrunk while the player speaks after
    // one did; hidden when no villager has spoken in this conversation.
    void NPCPortraitActive(bool active, const engine::SpriteRef& portrait);

    engine::Ref<engine::ui::TextLabel> aiText;
    engine::Ref<engine::ui::TextLabel> conversantName;
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::Button> quitButton;
    engine::Ref<engine::GameObject> choiceRoot;
    std::string choicePrefab;
    engine::Ref<engine::GameObject> aiResponse;
    engine::Ref<engine::ui::Image> characterPortrait;
    engine::Ref<PlayerConversant> playerConversant;
    std::vector<engine::Ref<engine::ui::Selectable>> selectableChoices;

private:
    // Next shows where a line follows, and also where none follows but the line may not be
    // left: there Next ends the conversation, so the player is never held in it.
    bool NextShown() const;

    engine::Ref<PlayerConversant> listenedTo_;
    bool initialized_ = false;
};

}  // namespace BrindleMark::NPC::Dialogue
