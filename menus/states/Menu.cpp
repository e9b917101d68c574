/*
 * Turns a Menu value into its name for log messages by using the value as an index into a fixed
 * table.
 */
#include "menus/states/Menu.h"

#include <array>

namespace BrindleMark::Menu {

std::string_view MenuName(Menu menu) {
    // The order must follow the enum's values: Cooking is 11 and names[11] is "Cooking". A new
    // member needs its name at its own index and a larger kMenuCount.
    static constexpr std::array<std::string_view, kMenuCount> names{"Inventory",
                                                                    "Storage",
                                                                    "Crafting",
                                                                    "Shop",
                                                                    "Chest",
                                                                    "Upgrade",
                                                                    "Fishing",
                                                                    "Piano",
                                                                    "AnimalData",
                                                                    "Dialogue",
                                                                    "PlayerCustomisation",
                                                                    "Cooking",
                                                                    "Tutorial",
                                                                    "None"};
    const auto index = static_cast<int32_t>(menu);
    // The signed index lets a negative value fail the first test; 13 gives "None", 14 gives
    // "Unknown".
    return index >= 0 && index < kMenuCount ? names[static_cast<size_t>(index)] : "Unknown";
}

}  // namespace BrindleMark::Menu
