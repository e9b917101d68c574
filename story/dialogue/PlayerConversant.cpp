/*
 * Runs the player's side of a conversation: it holds the current dialogue and line, moves between
 * lines and tells listeners about each change. StartDialogue picks an opening line, Next and
 * SelectChoice advance, and Quit clears the state. Candidate lines pass through FilterOnCondition,
 * which asks the gathered evaluators. Enter and exit actions run around changes of the current
 * line, before the updated event that makes the panel redraw. The dialogue and its lines are held
 * as raw pointers, so their owner must keep them alive while the conversation runs.
 */
#include "story/dialogue/PlayerConversant.h"

#include <algorithm>

#include "core/predicates/IPredicateEvaluator.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "player/customisation/PlayerCustomisationSaver.h"
#include "story/dialogue/Dialogue.h"
#include "story/dialogue/DialogueAction.h"
#include "story/dialogue/DialogueNode.h"
#include "villagers/npc/NPC_Data.h"

namespace BrindleMark::NPC::Dialogue {
namespace {

// Callers pass lists that are already filtered, so a line found here has a condition that holds.
// It therefore takes precedence over lines that are always available.
const DialogueNode* FirstWithCondition(const std::vector<const DialogueNode*>& nodes) {
    const auto found =
        std::find_if(nodes.begin(), nodes.end(), [](const DialogueNode* n) { return n->HasCondition(); });
    return found == nodes.end() ? nullptr : *found;
}

Sex PlayerSex() {
    const PlayerCustomisationSaver* saver = PlayerCustomisationSaver::Instance();
    return saver ? saver->GetSaveCustomisation().sex : Sex::Any;
}

}  // namespace

void PlayerConversant::Configure(const engine::ConfigNode& fields) {
    fields.ReferenceList("gameobjectWithpredicateEvaluators", gameobjectWithpredicateEvaluators);
}

void PlayerConversant::Awake() {
    GatherPredicateEvaluators();
}

void PlayerConversant::GatherPredicateEvaluators() {
    // Clearing first keeps a repeated call from listing evaluators twice. The order is that of the
    // configured objects, then of the components on each, and conditions see the evaluators in
    // that order.
    predicateEvaluators.clear();
    for (const auto& object : gameobjectWithpredicateEvaluators) {
        if (!object) continue;
        for (const auto& component : object->components())
            if (dynamic_cast<Predicates::IPredicateEvaluator*>(component.get()))
                predicateEvaluators.emplace_back(component.get());
    }
}

// Built anew for each filtering, leaving out components whose reference has become empty since
// they were gathered.
std::vector<Predicates::IPredicateEvaluator*> PlayerConversant::PredicateEvaluators() const {
    std::vector<Predicates::IPredicateEvaluator*> evaluators;
    for (const auto& component : predicateEvaluators)
        if (component) evaluators.push_back(dynamic_cast<Predicates::IPredicateEvaluator*>(component.get()));
    return evaluators;
}

// Keeps the order of the remaining nodes. Each call runs the conditions again, so HasNext and
// GetChoices evaluate them too, not just the steps that move the conversation.
std::vector<const DialogueNode*> PlayerConversant::FilterOnCondition(std::vector<const DialogueNode*> nodes) const {
    const std::vector<Predicates::IPredicateEvaluator*> evaluators = PredicateEvaluators();
    std::erase_if(nodes, [&](const DialogueNode* node) { return !node->CheckCondition(evaluators); });
    return nodes;
}

void PlayerConversant::TriggerEnterAction() const {
    if (currentNode && currentNode->OnEnterAction()) currentNode->OnEnterAction()->Execute(currentNode);
}

void PlayerConversant::TriggerExitAction() const {
    if (currentNode && currentNode->OnExitAction()) currentNode->OnExitAction()->Execute(currentNode);
}

void PlayerConversant::StartDialogue(const Dialogue* newDialogue) {
    if (!newDialogue) {
        engine::Log::Error("A conversation was asked to start without a dialogue");
        return;
    }
    currentDialogue = newDialogue;
    const std::vector<const DialogueNode*> roots = FilterOnCondition(newDialogue->GetRootNodes());
    if (roots.empty()) {
        // Nothing could be shown; a conversation left open here would keep saving refused.
        engine::Log::Error("Dialogue " + newDialogue->name() +
                           " has no opening line whose condition holds; it ends at once");
        // With no current line, Quit runs no exit action, but it still raises the updated and
        // ended events.
        currentNode = nullptr;
        inDialogue_ = true;
        Quit();
        return;
    }
    const DialogueNode* withCondition = FirstWithCondition(roots);
    // If root A has no condition and a later root B has one that holds, B opens the conversation;
    // without such a root the first one does.
    currentNode = withCondition ? withCondition : roots.front();
    TriggerEnterAction();
    inDialogue_ = true;
    // Started comes before updated so that listeners can drop what is left of the previous
    // conversation before they draw the new line.
    OnConversationStarted.Raise();
    OnConversationUpdated.Raise();
}

// Player replies are tried before villager lines. Several replies open a choice, a single one is
// taken at once, and with none a villager line follows or the conversation ends.
void PlayerConversant::Next() {
    if (!currentDialogue || !currentNode) return;
    const std::vector<const DialogueNode*> replies =
        FilterOnCondition(currentDialogue->GetPlayerChildren(*currentNode));
    if (replies.size() > 1) {
        isChoosing = true;
        // The current line stays in place while the player chooses, because GetChoices reads its
        // children. Its exit action runs now, and SelectChoice does not run it again.
        TriggerExitAction();
    } else if (replies.size() == 1) {
        TriggerExitAction();
        currentNode = replies.front();
        TriggerEnterAction();
        isChoosing = false;
    } else {
        const std::vector<const DialogueNode*> lines = FilterOnCondition(currentDialogue->GetAIChildren(*currentNode));
        if (lines.empty()) {
            Quit();
        } else {
            TriggerExitAction();
            const DialogueNode* withCondition = FirstWithCondition(lines);
            // A conditional line wins; only when all the remaining lines are unconditional does
            // chance decide between them.
            currentNode = withCondition
                              ? withCondition
                              : lines[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lines.size())))];
            TriggerEnterAction();
        }
    }
    OnConversationUpdated.Raise();
}

// The chosen reply is entered and then passed at once: Next runs its exit action and moves on, so
// the panel goes straight to what follows it.
void PlayerConversant::SelectChoice(const DialogueNode* chosenNode) {
    if (!currentDialogue || !chosenNode) return;
    currentNode = chosenNode;
    TriggerEnterAction();
    // Cleared before Next, which may set it again when the chosen reply itself leads to several
    // replies.
    isChoosing = false;
    Next();
}

void PlayerConversant::Quit() {
    // A repeated call after the end does nothing, so the events are not raised twice for one
    // conversation.
    if (!inDialogue_ && !currentDialogue) return;
    // Kept aside because the ended event still has to name the dialogue after the state is
    // cleared.
    const Dialogue* ended = currentDialogue;
    currentDialogue = nullptr;
    // Must run while currentNode is still set; the action is found through it and receives it.
    TriggerExitAction();
    currentNode = nullptr;
    inDialogue_ = false;
    isChoosing = false;
    // By now the state is cleared, so a panel redrawing on this event finds no conversation and
    // hides.
    OnConversationUpdated.Raise();
    OnConversationEnded.Raise(ended);
}

bool PlayerConversant::HasNext() const {
    if (!currentDialogue || !currentNode) return false;
    return !FilterOnCondition(currentDialogue->GetAllChildren(*currentNode)).empty();
}

std::string PlayerConversant::GetText() const {
    if (!currentDialogue || !currentNode) return {};
    return Dialogue::GetGenderDependentText(Dialogue::GetLocalizedText(*currentDialogue, *currentNode), PlayerSex());
}

std::vector<const DialogueNode*> PlayerConversant::GetChoices() const {
    if (!currentDialogue || !currentNode) return {};
    std::vector<const DialogueNode*> choices = FilterOnCondition(currentDialogue->GetPlayerChildren(*currentNode));
    // Replies with a condition come first, then those with an action, then plain ones, and ties
    // keep their authored order. Authored as plain A, acting B, conditional C, plain D, they are
    // listed C, B, A, D.
    std::stable_sort(choices.begin(), choices.end(), [](const DialogueNode* a, const DialogueNode* b) {
        if (a->HasCondition() != b->HasCondition()) return a->HasCondition();
        const bool aActs = a->HasOnEnterAction() || a->HasOnExitAction();
        const bool bActs = b->HasOnEnterAction() || b->HasOnExitAction();
        return aActs && !bActs;
    });
    return choices;
}

std::string PlayerConversant::GetCurrentConversantName() const {
    // During a choice the current line may still be the villager's, so isChoosing has to be tested
    // as well for the player's name to show.
    if (isChoosing || (currentNode && currentNode->IsPlayerSpeaking())) {
        const PlayerCustomisationSaver* saver = PlayerCustomisationSaver::Instance();
        return saver ? saver->GetSaveCustomisation().name : std::string();
    }
    if (!currentNode) return {};
    if (!currentNode->Character()) {
        engine::Log::Error("A villager's line of dialogue " +
                           (currentDialogue ? currentDialogue->name() : std::string()) + " names no villager");
        return {};
    }
    return currentNode->Character()->GetCharNameLocalized();
}

// Null tells the panel that no villager portrait belongs to this moment, which covers player
// lines, choices and lines without a character.
engine::SpriteRef PlayerConversant::GetCurrentConversantPortrait() const {
    if (isChoosing || !currentNode || currentNode->IsPlayerSpeaking() || !currentNode->Character()) return nullptr;
    return currentNode->Character()->portrait;
}

bool PlayerConversant::CurrentDialogueNodeAllowToBreak() const {
    // Looks at the authored children without checking conditions. A line whose children all fail
    // their conditions is thus not breakable by itself; the panel then shows Next, which quits.
    return currentNode && (currentNode->Children().empty() || currentNode->AllowToBreakDialogue());
}

HOLLOWMERE_REGISTER_COMPONENT(PlayerConversant)

}  // namespace BrindleMark::NPC::Dialogue
