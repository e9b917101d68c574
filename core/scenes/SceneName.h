#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/inventory/InvTypeNames.h"

// The gameplay scenes. A member's name is the name its scene is loaded by and the key under
// which saveables keep that scene's data.
enum class SceneName : int32_t {
    Scene1_Farm = 0,
    Scene2_Town = 1,
    Scene4_Dungeon = 2,
    Building_Tent = 3,
    BuildingRuntimeScene = 4,
    Building_Coop = 5,
    Building_Cattleshed = 6,
    FishermansHut = 8,
    BlacksmithHouse = 9,
    VladHouse = 10,
    Scene5_NorthForest = 11,
    Building_House_PlayerTier1 = 12,
    Building_House_PlayerTier2 = 13,
    WitchHouse = 14,
    ForesterHouse = 15,
    SophiaHouse = 16,
    LadaHouse = 17,
    MayorHouse = 18,
    OyaHouse = 19,
    Building_Hothouse = 20,
    PrologueFlat = 100,
    PrologueOffice = 110,
    PrologueBossOffice = 120,
    DungeonRuntimeScene = 1000,
};

// The member's name; empty for a value that names no member.
std::string_view SceneNameToString(SceneName scene);
bool IsSceneNameMember(SceneName scene);
// The member named so, exactly or ignoring letter case.
std::optional<SceneName> TryParseSceneName(std::string_view name, bool ignoreCase = false);

template <>
inline constexpr std::string_view engine::inv::EnumTypeName<SceneName> = "SceneName";
