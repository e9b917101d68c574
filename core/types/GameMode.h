#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The mode the player's input is in. The numbers, not the declaration order, are what code and
// data compare: MenuCooking and MenuTutorial come before PlayerSitOnChair.
enum class GameMode : int32_t {
    Default = 0,
    Fishing = 1,
    MainMenu = 2,
    MenuCustomisation = 3,
    MenuShop = 4,
    MenuAnimalData = 5,
    MenuStorage = 6,
    MenuUpgrade = 7,
    MenuCrafting = 8,
    MenuChest = 9,
    MenuDialogue = 10,
    MenuPiano = 11,
    MenuCooking = 13,
    MenuTutorial = 14,
    PlayerSitOnChair = 12,
    PlayerControlledByAI = 15,
    RewardAdMenu = 99,
};

// Every member, in declaration order.
inline constexpr std::array<GameMode, 17> kAllGameModes = {
    GameMode::Default,      GameMode::Fishing,        GameMode::MainMenu,         GameMode::MenuCustomisation,
    GameMode::MenuShop,     GameMode::MenuAnimalData, GameMode::MenuStorage,      GameMode::MenuUpgrade,
    GameMode::MenuCrafting, GameMode::MenuChest,      GameMode::MenuDialogue,     GameMode::MenuPiano,
    GameMode::MenuCooking,  GameMode::MenuTutorial,   GameMode::PlayerSitOnChair, GameMode::PlayerControlledByAI,
    GameMode::RewardAdMenu,
};

// The member's own name, which is also the name of the mode's input category; empty for a
// value that names no member.
std::string_view GetStringNameForGameMode(GameMode mode);
std::optional<GameMode> TryParseGameMode(std::string_view name);
