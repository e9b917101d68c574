/*
 * Swings at choppable things in a box ahead of the player. Validation only inspects what lies
 * under the cursor and hands nothing on; the swing makes its own search from the character's
 * pivot, ranks the hits with Score and chops down the ranking until the configured cap. Since the
 * cursor is usable even in an invalid state, a swing may well find no target, and it then only
 * plays the animation.
 */
#include "player/tools/ToolAxe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/constants/HelperMethods.h"
#include "core/constants/Layers.h"
#include "core/messages/MessagesQueue.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "player/Player.h"
#include "player/movement/MovementInfo.h"
#include "player/tools/ToolActions.h"
#include "player/tools/ToolLibrary.h"
#include "player/tools/ToolSupport.h"
#include "world/buildables/IChoppable.h"

namespace {

// The variable exists for its initialiser, which registers the kind during static initialisation;
// nothing reads the value afterwards.
[[maybe_unused]] const bool registered =
    ToolLibrary::RegisterKind("ToolAxe", [] { return std::make_shared<ToolAxe>(); });

// The defaults mark a target without a score: index -1 says skip, and the largest float sorts it
// behind the scored ones.
struct Scored {
    int index = -1;
    float score = std::numeric_limits<float>::max();
};

// The flag of the dominant axis of where the first chopped target lies.
void SetFlagTowards(MovementInfo& movementInfo, const engine::Vector3& offset) {
    // A tie goes to the vertical axis: an offset of (3, -1) sets the right flag, (2, -2) the down
    // flag.
    const engine::Vector2 v = engine::Vector2{offset.x, offset.y}.normalized();
    if (std::fabs(v.x) > std::fabs(v.y)) {
        (v.x < 0 ? movementInfo.isUsingToolLeft : movementInfo.isUsingToolRight) = true;
    } else {
        (v.y < 0 ? movementInfo.isUsingToolDown : movementInfo.isUsingToolUp) = true;
    }
}

}  // namespace

bool ToolAxe::CanCursorBeUsedInInvalidState(const engine::Vector3& /*cursorPosition*/, const Cell& /*cell*/,
                                            const engine::InvItemInfo& /*item*/) {
    return true;
}

Tool::Validity ToolAxe::Validate(const engine::Vector3& cursorPosition, const Cell& /*cell*/,
                                 const engine::InvItemInfo& /*item*/) {
    std::vector<IChoppable*> found;
    // Nothing under the cursor gives no reason, while finding choppables that all refuse gives
    // ThisPlaceHasNothingToChop.
    if (!BrindleMark::HelperMethods::GetComponentAtCursorLocation(found, cursorPosition,
                                                                  BrindleMark::Layers::ChoppableMask))
        return {false, BrindleMark::UI::CursorValidityErrorEnum::None};
    const bool any = std::any_of(found.begin(), found.end(), [](const IChoppable* c) { return c->CanBeChopped(); });
    if (any) return {true, BrindleMark::UI::CursorValidityErrorEnum::None};
    return {false, BrindleMark::UI::CursorValidityErrorEnum::ThisPlaceHasNothingToChop};
}

PartVariantType ToolAxe::GetAnimationType() const {
    return PartVariantType::Axe;
}

std::optional<float> ToolAxe::Score(const engine::Vector3& target, const engine::Vector3& pivot,
                                    const engine::Vector3Int& direction) {
    const engine::Vector2 v{target.x - pivot.x, target.y - pivot.y};
    const engine::Vector2 u = v.normalized();
    // For direction (1, 0) and a target at offset (3, 4), the unit vector is (0.6, 0.8), a is 0.6
    // and the score is 5 * 0.4 = 2. Targets exactly on the line score 0 at whatever distance, and
    // one at a right angle scores its full distance.
    const float a = engine::Vector2::Dot(u, {static_cast<float>(direction.x), static_cast<float>(direction.y)});
    if (a < 0) return std::nullopt;
    return v.magnitude() * (1 - a);
}

void ToolAxe::DoBeforeUseToolAnimation(const Cell& /*cell*/, const engine::InvItemInfo& item,
                                       const engine::Vector3Int& direction, MovementInfo& movementInfo) {
    Player* player = Player::Instance();
    if (!player) {
        engine::Log::Error("An axe was swung without a player");
        return;
    }
    const float r = ItemUseRadius(item);
    // Half the radius serves both as the forward shift and as the box's width. With radius 2,
    // pivot (5, 5) and direction (1, 0), the centre is (6, 5) and the size 2 by 1; facing up it is
    // (5, 6) and 1 by 2.
    const float h = r / 2;
    const engine::Vector3 p = player->GetCharacterPivotPosition();
    const engine::Vector3 centre{p.x + h * direction.x, p.y + h * direction.y, p.z};
    const bool horizontal = std::abs(direction.y) < std::abs(direction.x);
    const engine::Vector2 size = horizontal ? engine::Vector2{r, h} : engine::Vector2{h, r};
    const std::vector<IChoppable*> targets = BrindleMark::HelperMethods::GetComponentAtBoxLocationNonAlloc<IChoppable>(
        maxCollidersToTestPerSwing, centre, size, 0, BrindleMark::Layers::ChoppableMask);
    const int32_t damage = ItemDamage(item);

    // One slot per target; null targets and those behind the player keep the default index of -1.
    std::vector<Scored> scores(targets.size());
    for (size_t i = 0; i < targets.size(); ++i) {
        if (!targets[i]) continue;
        if (const auto score = Score(targets[i]->GetGameObject().transform().position(), p, direction))
            scores[i] = {static_cast<int>(i), *score};
    }
    // Stability keeps the search order between equal scores. Unscored slots end up last, which
    // lets the loop below stop at the first index of -1.
    std::stable_sort(scores.begin(), scores.end(), [](const Scored& a, const Scored& b) { return a.score < b.score; });

    int chopped = 0;
    for (const Scored& entry : scores) {
        if (entry.index < 0) break;
        IChoppable* target = targets[static_cast<size_t>(entry.index)];
        // A refusing target may explain itself to the player, but it does not count towards the
        // cap, so the next in rank gets its turn.
        if (!target->CanBeChopped()) {
            const std::string message = target->CantBeUsedByToolMessage();
            if (!message.empty() && player->messageQueue) player->messageQueue->Write(message);
            continue;
        }
        // Only the first chopped target turns the character, and the flag is set before Chop
        // receives movementInfo.
        if (chopped == 0) SetFlagTowards(movementInfo, target->GetClosestToPlayerPoint(p) - p);
        // Read before the chop, so the popup needs nothing from the target afterwards.
        const engine::Vector3 at = target->GetGameObject().transform().position();
        target->Chop(damage, movementInfo, player);
        ToolActions::ShowPopup(at, std::to_string(damage), ToolActions::kDamageColour);
        if (++chopped >= maxTargetComponentsTODestroyPerSwing) break;
    }
    // A swing without a hit still animates in the faced direction but costs no energy.
    if (chopped == 0) {
        tooldirection::SetUsingTool(movementInfo, direction);
        return;
    }
    // Charged once per swing, however many targets were chopped.
    ConsumeEnergyOnToolSuccessfulUse();
}

void ToolAxe::ReadSettings(const nlohmann::json& asset, const std::string& where) {
    maxCollidersToTestPerSwing = ToolActions::ReadInt(asset, "maxCollidersToTestPerSwing", 1, where);
    maxTargetComponentsTODestroyPerSwing =
        ToolActions::ReadInt(asset, "maxTargetComponentsTODestroyPerSwing", 1, where);
}
