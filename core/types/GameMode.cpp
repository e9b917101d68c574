#include "core/types/GameMode.h"

std::string_view GetStringNameForGameMode(GameMode mode) {
    switch (mode) {
        case GameMode::Default:
            return "Default";
        case GameMode::Fishing:
            return "Fishing";
        case GameMode::MainMenu:
            return "MainMenu";
        case GameMode::MenuCustomisation:
            return "MenuCustomisation";
        case GameMode::MenuShop:
            return "MenuShop";
        case GameMode::MenuAnimalData:
            return "MenuAnimalData";
        case GameMode::MenuStorage:
            return "MenuStorage";
        case GameMode::MenuUpgrade:
            return "MenuUpgrade";
        case GameMode::MenuCrafting:
            return "MenuCrafting";
        case GameMode::MenuChest:
            return "MenuChest";
        case GameMode::MenuDialogue:
            return "MenuDialogue";
        case GameMode::MenuPiano:
            return "MenuPiano";
        case GameMode::MenuCooking:
            return "MenuCooking";
        case GameMode::MenuTutorial:
            return "MenuTutorial";
        case GameMode::PlayerSitOnChair:
            return "PlayerSitOnChair";
        case GameMode::PlayerControlledByAI:
            return "PlayerControlledByAI";
        case GameMode::RewardAdMenu:
            return "RewardAdMenu";
    }
    return {};
}

std::optional<GameMode> TryParseGameMode(std::string_view name) {
    for (GameMode mode : kAllGameModes)
        if (GetStringNameForGameMode(mode) == name) return mode;
    return std::nullopt;
}
