#include "core/types/EnemyType.h"

#include <charconv>
#include <utility>

namespace {

constexpr std::pair<EnemyType, std::string_view> kTypes[] = {
    {EnemyType::Slime, "Slime"},
    {EnemyType::Wasp, "Wasp"},
    {EnemyType::Bug, "Bug"},
    {EnemyType::Nibbler, "Nibbler"},
    {EnemyType::FireElemental, "FireElemental"},
    {EnemyType::Ram, "Ram"},
    {EnemyType::Skeleton, "Skeleton"},
    {EnemyType::Ghost, "Ghost"},
    {EnemyType::BossSlime, "BossSlime"},
    {EnemyType::BossWasp, "BossWasp"},
    {EnemyType::BossShadow, "BossShadow"},
    {EnemyType::BossGhost, "BossGhost"},
    {EnemyType::BossBug, "BossBug"},
    {EnemyType::WaspEgg, "WaspEgg"},
};

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

}  // namespace

std::string_view ToString(EnemyType type) {
    for (const auto& [value, name] : kTypes)
        if (value == type) return name;
    return {};
}

std::optional<EnemyType> TryParseEnemyType(std::string_view text) {
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (!text.empty() && error == std::errc() && end == text.data() + text.size()) {
        const auto type = static_cast<EnemyType>(number);
        if (!ToString(type).empty()) return type;
        return std::nullopt;
    }
    for (const auto& [value, name] : kTypes)
        if (SameIgnoringCase(name, text)) return value;
    return std::nullopt;
}
