#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app::scenarios {

// What the dialogue panel shows now.
struct DialoguePanelView {
    bool open = false;
    // "the player" when the panel names no one.
    std::string speaker;
    std::string line;
    bool choosing = false;
    // The replies offered, joined by " | ".
    std::string replies;
};

DialoguePanelView ReadDialoguePanel();

// Prints what the dialogue panel shows as it changes: each line with its speaker, the replies
// offered and the control the gamepad is on, and the panel closing.
class DialogueWatch {
public:
    void Observe();

private:
    std::string line_;
    std::string replies_;
    std::string selected_;
};

// Prints the player's money and the amounts of the named items whenever one changes.
class BelongingsWatch {
public:
    explicit BelongingsWatch(std::vector<std::string> items) : items_(std::move(items)) {}
    void Observe();
    // Prints them all, changed or not, after the prefix.
    void Print(const std::string& prefix);

private:
    std::string Text() const;
    std::vector<std::string> items_;
    std::string shown_;
};

// Prints the quests' objectives as their counts change ("Quest <id> objective: <text> 1 of 1"),
// from the quest's giving to its finish (once).
class QuestWatch {
public:
    explicit QuestWatch(std::vector<std::string> ids) : ids_(std::move(ids)) {}
    void Observe();
    // Prints every line now, the quests not held too.
    void PrintAll();

private:
    std::vector<std::string> ids_;
    std::vector<std::string> shown_;
};

// Prints the quest's state: "Quest <id>: not held", "finished" or each objective's count of its
// need with its text.
void PrintQuest(const std::string& id);

// Whether the story of that name has been told.
bool StoryFinished(std::string_view name);

// The money as the panels write it: "0 Gold 5 Silver 30 Bronze".
std::string MoneyOfThePlayer();

}  // namespace app::scenarios
