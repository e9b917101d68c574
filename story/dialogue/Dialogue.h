#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/types/Sex.h"

namespace BrindleMark::NPC::Dialogue {

class DialogueNode;

// An authored dialogue: a small graph of lines linked by name. It holds no shown text: a line's
// text is the catalogue's under the key of the dialogue's and the line's names, passed through
// the gender parser.
//
// The asset "Data/Dialogues/<name>": {"newNodeXOffset": 250, "newNodeYOffset": 100, "nodes": [
//   {"name": "0910ab8c-...", "isPlayerSpeaking": false, "dialogueName": "<name>", "text": "...",
//    "children": ["..."], "rect": [x, y, width, height], "onEnterAction": {"kind": kind, ...},
//    "onExitAction": {...}, "character": villager (under "Data/Villagers/"),
//    "condition": {"kind": kind, ...}, "rootNode": true, "allowToBreakDialogue": false}]}
class Dialogue {
public:
    static constexpr const char* RESOURCE_FOLDER = "Data/Dialogues/";

    explicit Dialogue(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // In authored order; the order decides which of several qualifying roots opens.
    std::vector<std::shared_ptr<DialogueNode>> nodes;
    // Where the authoring tool places a new node; nothing at run time reads them.
    float newNodeXOffset = 250;
    float newNodeYOffset = 100;

    // Clears the lookup and adds every node in list order. False (logged) when two nodes share a
    // name; the lookup then holds the nodes before the second of them.
    bool RebuildLookup();

    const std::vector<std::shared_ptr<DialogueNode>>& GetAllNodes() const { return nodes; }
    std::vector<const DialogueNode*> GetRootNodes() const;
    // The parent's children in their authored order; names without a node are skipped.
    std::vector<const DialogueNode*> GetAllChildren(const DialogueNode& parentNode) const;
    std::vector<const DialogueNode*> GetPlayerChildren(const DialogueNode& currentNode) const;
    std::vector<const DialogueNode*> GetAIChildren(const DialogueNode& currentNode) const;
    // None for a name no node carries.
    const DialogueNode* FindNode(std::string_view nodeName) const;

    // The catalogue text of the node's line key (empty, logged there, when the key is missing).
    std::string GetLocalizedText(const DialogueNode& node) const;
    std::string GetLocalizedText(Sex playerSex, const DialogueNode& node) const;
    static std::string GetLocalizedText(const Dialogue& dialogue, const DialogueNode& node);
    static std::string GetLocalizedText(Sex playerSex, const Dialogue& dialogue, const DialogueNode& node);

    // Resolves every "{male,female}" pair by the player's sex: Female takes the second form,
    // Male and Any the first, each trimmed. Pairs are not nested; a malformed pair is logged and
    // the text is still produced.
    static std::string GetGenderDependentText(std::string_view text, Sex playerSex);
    std::string GetTextDependingOnPlayerSex(std::string_view text, Sex playerSex) const;

    // Authoring maintenance: renames the line keys of every node in the translation table.
    void UpdateLocalizationIDsWithNewDialogueName(const std::string& oldDialogueName,
                                                  const std::string& newDialogueName) const;
    // The authoring tool's check after an edit, never run by the game: logs every node whose
    // Russian text in the translation table differs from its authoring copy.
    void CheckTextsAgainstTranslationTable() const;

    // Reads an asset; null (logged) when the text is no JSON object or two nodes share a name.
    static std::shared_ptr<Dialogue> FromJson(const std::string& name, const std::string& text,
                                              const std::string& where);
    // The asset "Data/Dialogues/<name>", read once and shared; null (logged) when missing or broken.
    static std::shared_ptr<const Dialogue> Load(const std::string& name);
    static void ClearCache();

private:
    std::string name_;
    std::map<std::string, const DialogueNode*, std::less<>> nodeLookup;
};

}  // namespace BrindleMark::NPC::Dialogue
