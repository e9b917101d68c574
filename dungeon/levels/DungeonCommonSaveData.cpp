/*
 * Keeps the cave's progress in one list of strings. The entry at KEY_INDEX_CAVE_DEEPEST_LEVEL
 * holds the deepest level as text, and bosses are added behind it, by name when defeated and by
 * name plus a suffix when peaceful. The methods that read the list go through CheckInit first, and
 * the add and remove methods ask the matching query before they change anything, so repeated calls
 * add no second entry.
 */
#include "dungeon/levels/DungeonCommonSaveData.h"

#include <algorithm>
#include <charconv>

namespace BrindleMark::Dungeon {

namespace {

// A kind's member name exactly as written, or its number.
std::optional<EnemyType> ReadKind(std::string_view text) {
    const std::optional<EnemyType> kind = TryParseEnemyType(text);
    if (!kind) return std::nullopt;
    const bool number = !text.empty() && (text.front() == '-' || (text.front() >= '0' && text.front() <= '9'));
    // TryParseEnemyType may take a looser spelling; comparing with the kind's own name lets only
    // the exact one through.
    if (!number && ToString(*kind) != text) return std::nullopt;
    return kind;
}

}  // namespace

void DungeonCommonSaveData::CheckInit() {
    // Only an unset list gets the starting level; a list that is set but empty stays empty, so the
    // level methods handle that case themselves.
    if (!commonDungeonKeys) commonDungeonKeys = std::vector<std::string>{"0"};
}

int32_t DungeonCommonSaveData::GetCaveDeepestLevel() {
    CheckInit();
    if (commonDungeonKeys->empty()) return 0;
    const std::string& text = (*commonDungeonKeys)[KEY_INDEX_CAVE_DEEPEST_LEVEL];
    int32_t level = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    // The whole text must be a number that fits: "12" gives 12, while "12a", an empty text or an
    // overflow gives 0.
    return error == std::errc{} && end == text.data() + text.size() ? level : 0;
}

// Stores the level as given, even when it is lower than the one held.
void DungeonCommonSaveData::SetCaveDeepestLevel(int32_t level) {
    CheckInit();
    if (commonDungeonKeys->empty())
        commonDungeonKeys->push_back(std::to_string(level));
    else
        (*commonDungeonKeys)[KEY_INDEX_CAVE_DEEPEST_LEVEL] = std::to_string(level);
}

bool DungeonCommonSaveData::IsCaveBossDefeated(EnemyType type) {
    CheckInit();
    // An entry that names no kind reads as an empty optional, which equals no type, so it is
    // passed over.
    return std::any_of(commonDungeonKeys->begin(), commonDungeonKeys->end(),
                       [type](const std::string& entry) { return ReadKind(entry) == type; });
}

void DungeonCommonSaveData::AddBossToDefeated(EnemyType type) {
    if (IsCaveBossDefeated(type)) return;
    commonDungeonKeys->emplace_back(ToString(type));
}

void DungeonCommonSaveData::RemoveBossFromDefeated(EnemyType type) {
    if (!IsCaveBossDefeated(type)) return;
    const auto found = std::find(commonDungeonKeys->begin(), commonDungeonKeys->end(), std::string(ToString(type)));
    // The query also accepts a kind written as a number, which this search by name does not find;
    // erasing end() would be undefined.
    if (found != commonDungeonKeys->end()) commonDungeonKeys->erase(found);
}

std::string DungeonCommonSaveData::GetEnemyPeacefulKey(EnemyType type) {
    return std::string(ToString(type)) + "_BossPeaceful";
}

bool DungeonCommonSaveData::IsCaveBossPeaceful(EnemyType type) {
    CheckInit();
    return std::any_of(commonDungeonKeys->begin(), commonDungeonKeys->end(), [type](const std::string& entry) {
        // "BossSlime_BossPeaceful" splits at its first underscore into "BossSlime" and
        // "BossPeaceful". A kind's name must therefore hold no underscore, and the suffix must
        // match GetEnemyPeacefulKey.
        const size_t underscore = entry.find('_');
        if (underscore == std::string::npos) return false;
        const std::string_view rest = std::string_view(entry).substr(underscore + 1);
        return rest.find('_') == std::string_view::npos && rest == "BossPeaceful" &&
               ReadKind(std::string_view(entry).substr(0, underscore)) == type;
    });
}

void DungeonCommonSaveData::AddBossPeaceful(EnemyType type) {
    if (IsCaveBossPeaceful(type)) return;
    commonDungeonKeys->push_back(GetEnemyPeacefulKey(type));
}

void DungeonCommonSaveData::RemoveBossPeaceful(EnemyType type) {
    if (!IsCaveBossPeaceful(type)) return;
    const auto found = std::find(commonDungeonKeys->begin(), commonDungeonKeys->end(), GetEnemyPeacefulKey(type));
    if (found != commonDungeonKeys->end()) commonDungeonKeys->erase(found);
}

}  // namespace BrindleMark::Dungeon
