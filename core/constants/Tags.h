#pragma once

#include <string_view>

namespace BrindleMark {

// Object tags the game finds scene objects by.
class Tags final {
public:
    Tags() = delete;

    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view BoundsConfiner = "BoundsConfiner";
    static constexpr std::string_view ItemsParentTransform = "ItemsParentTransform";
    static constexpr std::string_view AnimalsParentTransform = "AnimalsParentTransform";
    static constexpr std::string_view Animal = "Animal";
    static constexpr std::string_view BuildingsParentTransform = "BuildingsParentTransform";
    static constexpr std::string_view WaterParentTransform = "Water";
    static constexpr std::string_view GroundDecoration1 = "GroundDecoration1";
    static constexpr std::string_view GroundDecoration2 = "GroundDecoration2";
    static constexpr std::string_view BoolCanDropItem = "BoolCanDropItem";
    static constexpr std::string_view CropsParentTransform = "CropsParentTransform";
    static constexpr std::string_view Bob = "Bob";
    static constexpr std::string_view Enemy = "Enemy";
};

}  // namespace BrindleMark
