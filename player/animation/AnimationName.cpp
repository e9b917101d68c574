/*
 * Turns animation names into text and back through one table of pairs. Both directions walk the
 * same table, so a name that can be written can also be read, except Count, which has a text but
 * no entry. SO_AnimationType uses the parser for its resource entries and the text for its lookup
 * keys, so the spelling of the enum members is part of the data format.
 */
#include "player/animation/AnimationName.h"

#include <array>
#include <utility>

namespace {

// Takes the text from the member's own spelling, so the two cannot drift apart; renaming a member
// therefore also changes the text accepted from resources.
#define HOLLOWMERE_ANIMATION_NAME(member)                \
    std::pair {                                          \
        AnimationName::member, std::string_view(#member) \
    }

// Searched by member and not indexed by value, because the enum's values have a gap (44 to 49) and
// its order differs from them: SowUp is 36 but SwordSlashUp1 is 32. A new member needs a line
// here, or it has no text and cannot be parsed.
constexpr std::array kNames{
    HOLLOWMERE_ANIMATION_NAME(IdleDown),
    HOLLOWMERE_ANIMATION_NAME(IdleUp),
    HOLLOWMERE_ANIMATION_NAME(IdleRight),
    HOLLOWMERE_ANIMATION_NAME(IdleLeft),
    HOLLOWMERE_ANIMATION_NAME(WalkUp),
    HOLLOWMERE_ANIMATION_NAME(WalkDown),
    HOLLOWMERE_ANIMATION_NAME(WalkRight),
    HOLLOWMERE_ANIMATION_NAME(WalkLeft),
    HOLLOWMERE_ANIMATION_NAME(RunUp),
    HOLLOWMERE_ANIMATION_NAME(RunDown),
    HOLLOWMERE_ANIMATION_NAME(RunRight),
    HOLLOWMERE_ANIMATION_NAME(RunLeft),
    HOLLOWMERE_ANIMATION_NAME(UsingToolUp),
    HOLLOWMERE_ANIMATION_NAME(UsingToolDown),
    HOLLOWMERE_ANIMATION_NAME(UsingToolRight),
    HOLLOWMERE_ANIMATION_NAME(UsingToolLeft),
    HOLLOWMERE_ANIMATION_NAME(SwingToolUp),
    HOLLOWMERE_ANIMATION_NAME(SwingToolDown),
    HOLLOWMERE_ANIMATION_NAME(SwingToolRight),
    HOLLOWMERE_ANIMATION_NAME(SwingToolLeft),
    HOLLOWMERE_ANIMATION_NAME(LiftToolUp),
    HOLLOWMERE_ANIMATION_NAME(LiftToolDown),
    HOLLOWMERE_ANIMATION_NAME(LiftToolRight),
    HOLLOWMERE_ANIMATION_NAME(LiftToolLeft),
    HOLLOWMERE_ANIMATION_NAME(PickUp),
    HOLLOWMERE_ANIMATION_NAME(PickDown),
    HOLLOWMERE_ANIMATION_NAME(PickRight),
    HOLLOWMERE_ANIMATION_NAME(PickLeft),
    HOLLOWMERE_ANIMATION_NAME(BowShotUp),
    HOLLOWMERE_ANIMATION_NAME(BowShotDown),
    HOLLOWMERE_ANIMATION_NAME(BowShotRight),
    HOLLOWMERE_ANIMATION_NAME(BowShotLeft),
    HOLLOWMERE_ANIMATION_NAME(SowUp),
    HOLLOWMERE_ANIMATION_NAME(SowDown),
    HOLLOWMERE_ANIMATION_NAME(SowRight),
    HOLLOWMERE_ANIMATION_NAME(SowLeft),
    HOLLOWMERE_ANIMATION_NAME(SwordSlashUp1),
    HOLLOWMERE_ANIMATION_NAME(SwordSlashUp2),
    HOLLOWMERE_ANIMATION_NAME(SwordSlashDown1),
    HOLLOWMERE_ANIMATION_NAME(SwordSlashDown2),
    HOLLOWMERE_ANIMATION_NAME(SwordSlashRight1),
    HOLLOWMERE_ANIMATION_NAME(SwordSlashRight2),
    HOLLOWMERE_ANIMATION_NAME(SwordSlashLeft1),
    HOLLOWMERE_ANIMATION_NAME(SwordSlashLeft2),
    HOLLOWMERE_ANIMATION_NAME(Eating),
};

#undef HOLLOWMERE_ANIMATION_NAME

}  // namespace

std::string_view ToString(AnimationName name) {
    // Answered apart from the table, since an entry there would make the parser accept Count.
    if (name == AnimationName::Count) return "Count";
    for (const auto& [member, text] : kNames)
        if (member == name) return text;
    // A number without a member, such as 44, gives an empty view.
    return {};
}

// Compares exactly, case included: "WalkDown" gives the member, "walkdown" gives none. Empty text
// matches no entry either.
std::optional<AnimationName> TryParseAnimationName(std::string_view name) {
    for (const auto& [member, text] : kNames)
        if (text == name) return member;
    return std::nullopt;
}
