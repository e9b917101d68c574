/*
 * Compares a price in three coins with the player's money directly, without going through the
 * evaluators.
 */
#include "story/predicates/ConditionHasMoney.h"

#include <limits>

#include "core/predicates/ConditionKinds.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "player/Player.h"

namespace BrindleMark::Predicates {

HOLLOWMERE_REGISTER_CONDITION(ConditionHasMoney)

void ConditionHasMoney::ReadFields(const engine::ConfigNode& node, const std::string&) {
    gold = node.Int("gold");
    silver = node.Int("silver");
    bronze = node.Int("bronze");
}

// Each term is widened before multiplying, so large coin counts do not overflow 32 bits. For
// example, 3 gold, 25 silver and 7 bronze give 30000 + 2500 + 7 = 32507. Check relies on the wide
// result to test the range before narrowing to int.
int64_t ConditionHasMoney::AmountInBronze() const {
    return int64_t{bronze} + int64_t{silver} * 100 + int64_t{gold} * 10000;
}

bool ConditionHasMoney::Check(std::span<IPredicateEvaluator* const>) {
    const Player* player = Player::Instance();
    if (!player) {
        engine::Log::Error("A money condition found no player");
        return false;
    }
    const int64_t amount = AmountInBronze();
    // More than the money can hold is never there.
    if (amount > std::numeric_limits<int>::max()) return false;
    return player->HasMoney(static_cast<int>(amount));
}

}  // namespace BrindleMark::Predicates
