#pragma once

#include <cstdint>
#include <string_view>

namespace BrindleMark::Menu {

// Every full-screen menu the state machine can be asked for; None closes the open one.
enum class Menu : int32_t {
    Inventory = 0,
    Storage = 1,
    Crafting = 2,
    Shop = 3,
    Chest = 4,
    Upgrade = 5,
    Fishing = 6,
    Piano = 7,
    AnimalData = 8,
    Dialogue = 9,
    PlayerCustomisation = 10,
    Cooking = 11,
    Tutorial = 12,
    None = 13,
};

inline constexpr int kMenuCount = 14;

// The member's own name, "Unknown" for a value that is no member.
std::string_view MenuName(Menu menu);

}  // namespace BrindleMark::Menu
