#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The kinds of hostile creature. The member name is the text form of saved enemy lines.
enum class EnemyType : int32_t {
    Slime = 0,
    Wasp = 50,
    Bug = 100,
    Nibbler = 150,
    FireElemental = 200,
    Ram = 250,
    Skeleton = 300,
    Ghost = 350,
    BossSlime = 100001,
    BossWasp = 100002,
    BossShadow = 100003,
    BossGhost = 100004,
    BossBug = 100005,
    WaspEgg = 100006,
};

// The member's name; empty for a number that names no member.
std::string_view ToString(EnemyType type);
// A member by name (letter case ignored) or by its number in decimal; none for anything else.
std::optional<EnemyType> TryParseEnemyType(std::string_view text);
