/*
 * Converts the stat names to and from text by exact, case-sensitive match.
 */
#include "player/stats/CharacterStatName.h"

namespace BrindleMark::Stats {

std::string_view ToString(CharacterStatName name) {
    switch (name) {
        case CharacterStatName::Health:
            return "Health";
        case CharacterStatName::Energy:
            return "Energy";
    }
    // Reached by a value outside the enumerators, such as one cast from an integer; the result is
    // an empty view.
    return {};
}

std::optional<CharacterStatName> CharacterStatNameFromString(std::string_view name) {
    if (name == "Health") return CharacterStatName::Health;
    if (name == "Energy") return CharacterStatName::Energy;
    return std::nullopt;
}

}  // namespace BrindleMark::Stats
