#include "core/scenes/SceneName.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace {

constexpr std::array<std::pair<SceneName, std::string_view>, 24> kMembers{{
    {SceneName::Scene1_Farm, "Scene1_Farm"},
    {SceneName::Scene2_Town, "Scene2_Town"},
    {SceneName::Scene4_Dungeon, "Scene4_Dungeon"},
    {SceneName::Building_Tent, "Building_Tent"},
    {SceneName::BuildingRuntimeScene, "BuildingRuntimeScene"},
    {SceneName::Building_Coop, "Building_Coop"},
    {SceneName::Building_Cattleshed, "Building_Cattleshed"},
    {SceneName::FishermansHut, "FishermansHut"},
    {SceneName::BlacksmithHouse, "BlacksmithHouse"},
    {SceneName::VladHouse, "VladHouse"},
    {SceneName::Scene5_NorthForest, "Scene5_NorthForest"},
    {SceneName::Building_House_PlayerTier1, "Building_House_PlayerTier1"},
    {SceneName::Building_House_PlayerTier2, "Building_House_PlayerTier2"},
    {SceneName::WitchHouse, "WitchHouse"},
    {SceneName::ForesterHouse, "ForesterHouse"},
    {SceneName::SophiaHouse, "SophiaHouse"},
    {SceneName::LadaHouse, "LadaHouse"},
    {SceneName::MayorHouse, "MayorHouse"},
    {SceneName::OyaHouse, "OyaHouse"},
    {SceneName::Building_Hothouse, "Building_Hothouse"},
    {SceneName::PrologueFlat, "PrologueFlat"},
    {SceneName::PrologueOffice, "PrologueOffice"},
    {SceneName::PrologueBossOffice, "PrologueBossOffice"},
    {SceneName::DungeonRuntimeScene, "DungeonRuntimeScene"},
}};

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string_view SceneNameToString(SceneName scene) {
    for (const auto& [value, name] : kMembers)
        if (value == scene) return name;
    return {};
}

bool IsSceneNameMember(SceneName scene) {
    return !SceneNameToString(scene).empty();
}

std::optional<SceneName> TryParseSceneName(std::string_view name, bool ignoreCase) {
    for (const auto& [value, member] : kMembers)
        if (member == name) return value;
    if (ignoreCase)
        for (const auto& [value, member] : kMembers)
            if (EqualIgnoringCase(member, name)) return value;
    return std::nullopt;
}
