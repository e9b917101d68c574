#pragma once

#include "platform/engine/Content.h"

// A species for tests: the item "Test Hen" of the category "Animal" names the record template
// "T_HenEntry" of the species "TestHen", whose body "T_HenBody" carries an Animal.
namespace testsupport {

inline constexpr const char* kAnimalCategory = R"({"id": 90, "name": "Animal"})";
inline constexpr const char* kHenItem = R"({"id": 901, "name": "Test Hen", "category": "Animal", "attributes": {
  "AnimalEntry": {"Template": "T_HenEntry"}, "AnimalProbabilityToSpawnFemale": {"Float": 0.0}}})";

inline void RegisterTestHen() {
    engine::Content::RegisterTemplate("T_HenEntry", R"({"name": "T_HenEntry", "components": [
      {"type": "GenerateGUID"}, {"type": "AnimalEntry", "animalInfo": "TestHen"}]})");
    engine::Content::RegisterTemplate("T_HenBody", R"({"name": "T_HenBody", "components": [{"type": "Animal"}]})");
    engine::Content::RegisterResource("Data/AnimalHouses/TestCoop.json",
                                      R"({"homeScene": "Building_Coop", "exitFromInsideOfBuildingTile": [2, 1],
                                          "exitFromOutsideOfBuildingTile": [0, -1]})");
    engine::Content::RegisterResource("Data/Species/TestHen.json", R"({"type": "Chicken", "houseInfo": "TestCoop",
      "babyPrefab": "T_HenBody", "adultMale": "T_HenBody", "adultFemale": "T_HenBody", "daysToGrowUp": 2,
      "health": 3})");
}

}  // namespace testsupport
