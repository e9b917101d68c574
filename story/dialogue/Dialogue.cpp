/*
 * Loads authored dialogues from JSON into a graph of nodes and answers questions about it. Load
 * goes through one shared cache to FromJson, which reads the nodes in order and then builds
 * nodeLookup. Searches by name rely on that lookup, so RebuildLookup has to run again after nodes
 * are added, removed or renamed. Shown text takes another path: the dialogue's and the node's
 * names form a key, the text catalogue supplies the line, and GetGenderDependentText resolves its
 * braces.
 */
#include "story/dialogue/Dialogue.h"

#include <nlohmann/json.hpp>

#include "core/constants/Constants.h"
#include "core/predicates/Condition.h"
#include "core/predicates/ConditionKinds.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "platform/engine/NamedAssets.h"
#include "story/dialogue/DialogueAction.h"
#include "story/dialogue/DialogueNode.h"
#include "villagers/npc/NPC_Data.h"

namespace BrindleMark::NPC::Dialogue {
namespace {

constexpr std::string_view kTwoValuesError = "Должно быть два значения, чтобы это соответствовало полу.";
constexpr std::string_view kNestingError = "Степерь вложенности скобок больше 1 не разрешается!";

// The cache is built on first use, and Load and ClearCache both reach it through here, so they act
// on the same instance.
engine::NamedAssets<const Dialogue>& Cache() {
    static engine::NamedAssets<const Dialogue> cache(Dialogue::RESOURCE_FOLDER, "Dialogue: no dialogue");
    return cache;
}

// Returns a view into the argument, valid only as long as the text behind it. Text of nothing but
// whitespace gives an empty view.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Yields one part more than there are commas and keeps empty ones: "a,b" and "a," both give two
// parts, and an empty text gives one empty part. The pair check in GetGenderDependentText relies
// on this count. The parts are views into the argument.
std::vector<std::string_view> SplitOnComma(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', start)) {
        parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Problems are logged under the given location and a node still comes back, so one bad field does
// not lose the line. Children stay plain names here, which lets a line refer to one that is read
// later.
std::shared_ptr<DialogueNode> ReadNode(const engine::ConfigNode& n, const std::string& where) {
    auto node = std::make_shared<DialogueNode>(n.String("name"));
    if (node->name().empty()) engine::Log::Error(where + ": the line has no name");
    node->isPlayerSpeaking = n.Bool("isPlayerSpeaking");
    node->dialogueName = n.String("dialogueName");
    node->text = n.String("text");
    node->children = n.StringList("children");
    if (n.Has("rect")) {
        const std::vector<float> r = n.FloatList("rect");
        if (r.size() == 4)
            node->SetRect(r[0], r[1], r[2], r[3]);
        else
            engine::Log::Error(where + ": \"rect\" needs x, y, width and height; the default box is kept");
    }
    node->onEnterAction = DialogueAction::FromConfig(n.Child("onEnterAction"), where + ".onEnterAction");
    node->onExitAction = DialogueAction::FromConfig(n.Child("onExitAction"), where + ".onExitAction");
    if (const std::string character = n.String("character"); !character.empty()) {
        node->character = NPC_Data::Load(character);
        if (!node->character) engine::Log::Error(where + ": no villager \"" + character + "\" speaks the line");
    }
    if (const engine::ConfigNode condition = n.Child("condition"); !condition.IsNull())
        node->condition = Predicates::ConditionKinds::Read(condition, where + ".condition");
    node->rootNode = n.Bool("rootNode");
    node->allowToBreakDialogue = n.Bool("allowToBreakDialogue");
    return node;
}

}  // namespace

// The lookup holds raw pointers to nodes owned by the list, so a node taken out of the list must
// not be searched for until this has run again. Empty slots in the list are skipped.
bool Dialogue::RebuildLookup() {
    nodeLookup.clear();
    for (const auto& node : nodes) {
        if (!node) continue;
        // When the name is already taken, emplace keeps the earlier node and reports false in
        // second.
        if (!nodeLookup.emplace(node->name(), node.get()).second) {
            engine::Log::Error("Dialogue " + name_ + ": two lines are named \"" + node->name() +
                               "\"; line names must be unique");
            return false;
        }
    }
    return true;
}

// Returned pointers, here and in the other queries, are borrowed: they are valid while the
// dialogue keeps its nodes.
std::vector<const DialogueNode*> Dialogue::GetRootNodes() const {
    std::vector<const DialogueNode*> roots;
    for (const auto& node : nodes)
        if (node && node->RootNode()) roots.push_back(node.get());
    return roots;
}

// A name listed twice among the children yields its node twice.
std::vector<const DialogueNode*> Dialogue::GetAllChildren(const DialogueNode& parentNode) const {
    std::vector<const DialogueNode*> found;
    for (const std::string& child : parentNode.Children())
        if (const DialogueNode* node = FindNode(child)) found.push_back(node);
    return found;
}

// Filters GetAllChildren by speaker. GetAIChildren takes the opposite half, so each child that was
// found lands in exactly one of the two lists, in authored order.
std::vector<const DialogueNode*> Dialogue::GetPlayerChildren(const DialogueNode& currentNode) const {
    std::vector<const DialogueNode*> found;
    for (const DialogueNode* node : GetAllChildren(currentNode))
        if (node->IsPlayerSpeaking()) found.push_back(node);
    return found;
}

std::vector<const DialogueNode*> Dialogue::GetAIChildren(const DialogueNode& currentNode) const {
    std::vector<const DialogueNode*> found;
    for (const DialogueNode* node : GetAllChildren(currentNode))
        if (!node->IsPlayerSpeaking()) found.push_back(node);
    return found;
}

// The map's transparent comparison allows a search by string_view without building a string.
const DialogueNode* Dialogue::FindNode(std::string_view nodeName) const {
    const auto found = nodeLookup.find(nodeName);
    return found == nodeLookup.end() ? nullptr : found->second;
}

std::string Dialogue::GetLocalizedText(const DialogueNode& node) const {
    return GetLocalizedText(*this, node);
}

std::string Dialogue::GetLocalizedText(Sex playerSex, const DialogueNode& node) const {
    return GetLocalizedText(playerSex, *this, node);
}

std::string Dialogue::GetLocalizedText(const Dialogue& dialogue, const DialogueNode& node) {
    return TextCatalog::Manager::GetText(
        Constants::GetDialogueNameIDForLocalisationService(dialogue.name(), node.name()));
}

// The braces are resolved after the catalogue lookup, so each translation can carry its own pairs.
// The overloads without a sex return the braces untouched.
std::string Dialogue::GetLocalizedText(Sex playerSex, const Dialogue& dialogue, const DialogueNode& node) {
    return GetGenderDependentText(GetLocalizedText(dialogue, node), playerSex);
}

// Copies characters outside braces and holds back those inside until the closing brace. In "Hi
// {sir, madam}!" the brace opens at 3 and closes at 14, so the pair is the ten characters from 4,
// "sir, madam"; Female gives "Hi madam!" and the other values "Hi sir!". Going byte by byte does
// not split UTF-8 letters, because braces and commas never occur inside a multi-byte sequence.
std::string Dialogue::GetGenderDependentText(std::string_view text, Sex playerSex) {
    std::string out;
    out.reserve(text.size());
    int depth = 0;
    std::ptrdiff_t open = -1;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{') {
            ++depth;
            open = static_cast<std::ptrdiff_t>(i);
        } else if (c == '}') {
            --depth;
            const size_t from = static_cast<size_t>(open + 1);
            const std::string_view pair = text.substr(from, i - from);
            const std::vector<std::string_view> parts = SplitOnComma(pair);
            if (parts.size() == 2) {
                out.append(Trim(playerSex == Sex::Female ? parts[1] : parts[0]));
            } else {
                engine::Log::Error(std::string(kTwoValuesError));
                // The content goes out untrimmed and without its braces, so "{friend}" reads
                // "friend".
                out.append(pair);
            }
        } else if (depth == 0) {
            out.push_back(c);
        } else if (depth >= 2) {
            engine::Log::Error(std::string(kNestingError));
        }
    }
    return out;
}

std::string Dialogue::GetTextDependingOnPlayerSex(std::string_view text, Sex playerSex) const {
    return GetGenderDependentText(text, playerSex);
}

// Changes the translation table only: this dialogue's name and the dialogueName of its nodes stay
// as they are.
void Dialogue::UpdateLocalizationIDsWithNewDialogueName(const std::string& oldDialogueName,
                                                        const std::string& newDialogueName) const {
    std::vector<std::string> names;
    for (const auto& node : nodes)
        if (node) names.push_back(node->name());
    TextCatalog::Manager::UpdateDialogueWordWithNewID(oldDialogueName, newDialogueName, names);
}

void Dialogue::CheckTextsAgainstTranslationTable() const {
    const auto& words = TextCatalog::Manager::GetAllWords();
    for (const auto& [nodeName, node] : nodeLookup) {
        // The key uses the node's own dialogueName, whereas GetLocalizedText uses the dialogue's
        // name; both point at the same entry only while the two names agree.
        const std::string key = Constants::GetDialogueNameIDForLocalisationService(node->dialogueName, nodeName);
        const auto entry = std::find_if(words.begin(), words.end(), [&](const auto& word) { return word.id == key; });
        // A line without an entry, or without a Russian translation, is passed over silently.
        if (entry == words.end()) continue;
        const auto russian = std::find_if(
            entry->translations.begin(), entry->translations.end(),
            [](const auto& translation) { return translation.first == static_cast<int>(SupportedLanguages::Russian); });
        if (russian == entry->translations.end()) continue;
        std::string translation = russian->second;
        // Carriage returns are removed from the table's side, so a text with "\r\n" line ends
        // matches an authoring copy that uses "\n".
        std::erase(translation, '\r');
        if (translation != node->text)
            engine::Log::Error(key + " and localized version don't match. Check it!!! " + translation + "  |  " +
                               node->text);
    }
}

std::shared_ptr<Dialogue> Dialogue::FromJson(const std::string& name, const std::string& text,
                                             const std::string& where) {
    // With exceptions turned off, malformed text gives a discarded value, which is no object, so
    // the check below catches both broken syntax and a wrong top-level type.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        engine::Log::Error(where + ": a dialogue must be a JSON object");
        return nullptr;
    }
    const engine::ConfigNode fields(&document, nullptr, where);
    auto dialogue = std::make_shared<Dialogue>(name);
    dialogue->newNodeXOffset = fields.Float("newNodeXOffset", 250);
    dialogue->newNodeYOffset = fields.Float("newNodeYOffset", 100);
    const auto list = fields.List("nodes");
    // The index becomes part of the location, so trouble in the third line is reported under
    // ".nodes[2]".
    for (size_t i = 0; i < list.size(); ++i)
        dialogue->nodes.push_back(ReadNode(list[i], where + ".nodes[" + std::to_string(i) + "]"));
    // Done before the dialogue is handed out, since Load shares it as const and its callers cannot
    // build the lookup themselves.
    if (!dialogue->RebuildLookup()) {
        engine::Log::Error(where + ": the dialogue is not loaded");
        return nullptr;
    }
    return dialogue;
}

std::shared_ptr<const Dialogue> Dialogue::Load(const std::string& name) {
    return Cache().Load(name, [&](const std::string& text, const std::string& path) {
        return std::shared_ptr<const Dialogue>(FromJson(name, text, path));
    });
}

// A dialogue still held through a shared pointer outlives the clearing; bare node pointers do not
// keep theirs alive.
void Dialogue::ClearCache() {
    Cache().Clear();
}

}  // namespace BrindleMark::NPC::Dialogue
