#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {
class InvMainMenu;
}
namespace BrindleMark::NPC {
class NPCRelationshipsMenu;
namespace Enemies {
class Enemy;
}
}  // namespace BrindleMark::NPC
class GameClock;

namespace app {

// Prints, as it changes, what a player reads on the screen beside the run's flow: the money, the
// bag's contents, health, the dialogue panel's lines and replies, the cell under the grid cursor,
// whether the clock panel shows the time;
// and at the end a summary of the game's state (the day, money, bag, quests, finished stories).
// On with --watch.
class PlayerView {
public:
    // Compares what is shown with the last call; called after every frame.
    void AfterFrame();
    void PrintSummary() const;

private:
    void WatchBelongings();
    void WatchDialogue();
    void WatchCursor();
    void WatchRelationships();
    void WatchEnemies();
    void WatchClock();

    uint64_t money_ = UINT64_MAX;
    std::map<std::string, int> bag_;
    bool bagSeen_ = false;
    int health_ = -1;
    std::string line_;
    std::string replies_;
    std::string cell_;
    engine::Ref<BrindleMark::NPC::NPCRelationshipsMenu> relationships_;
    engine::Ref<engine::InvMainMenu> mainMenu_;
    std::string rows_;
    std::vector<std::pair<engine::Ref<BrindleMark::NPC::Enemies::Enemy>, int>> enemies_;
    engine::Ref<GameClock> clock_;
    int clockShown_ = -1;  // unknown until a clock is found
};

}  // namespace app
