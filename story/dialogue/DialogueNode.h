#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

class Condition;
class NPC_Data;

namespace BrindleMark::Predicates {
class IPredicateEvaluator;
}

namespace BrindleMark::NPC::Dialogue {

class DialogueAction;

// One line of a dialogue, spoken by the player or by the villager `character`. Its name (the
// asset's) identifies it inside its dialogue and ends its text key.
class DialogueNode {
public:
    explicit DialogueNode(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const engine::Rect& Rect() const { return rect; }
    void SetRect(float x, float y, float width, float height) { rect = {x, y, width, height}; }
    const std::string& Text() const { return text; }
    void SetText(const std::string& value);
    const std::shared_ptr<const NPC_Data>& Character() const { return character; }
    void SetCharacter(const std::shared_ptr<const NPC_Data>& value);
    const std::shared_ptr<::Condition>& Condition() const { return condition; }
    void SetCondition(const std::shared_ptr<::Condition>& value);
    const std::shared_ptr<const DialogueAction>& OnEnterAction() const { return onEnterAction; }
    void SetOnEnterAction(const std::shared_ptr<const DialogueAction>& value);
    const std::shared_ptr<const DialogueAction>& OnExitAction() const { return onExitAction; }
    void SetOnExitAction(const std::shared_ptr<const DialogueAction>& value);
    bool RootNode() const { return rootNode; }
    void SetRootNode(bool value) { rootNode = value; }

    const std::vector<std::string>& Children() const { return children; }
    bool IsPlayerSpeaking() const { return isPlayerSpeaking; }
    bool AllowToBreakDialogue() const { return allowToBreakDialogue; }
    bool HasCondition() const { return condition != nullptr; }
    bool HasOnEnterAction() const { return onEnterAction != nullptr; }
    bool HasOnExitAction() const { return onExitAction != nullptr; }

    // True without a condition; else the condition's check over the evaluators, in their order.
    bool CheckCondition(const std::vector<Predicates::IPredicateEvaluator*>& evaluators) const;

    // The authored fields, in their authored order.
    bool isPlayerSpeaking = false;
    // The owning dialogue's name as the authoring tool recorded it; read only by its check.
    std::string dialogueName;
    // The authoring copy of the line, in Russian; never shown.
    std::string text;
    std::vector<std::string> children;
    engine::Rect rect{0, 0, 200, 100};
    std::shared_ptr<const DialogueAction> onEnterAction;
    std::shared_ptr<const DialogueAction> onExitAction;
    std::shared_ptr<const NPC_Data> character;
    // Asked with the conversation's evaluators; a check may have effects of its own.
    std::shared_ptr<::Condition> condition;
    bool rootNode = false;
    bool allowToBreakDialogue = false;

private:
    std::string name_;
};

}  // namespace BrindleMark::NPC::Dialogue
