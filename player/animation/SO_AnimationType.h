#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "player/animation/AnimationName.h"
#include "player/animation/CharacterAttribute.h"

// One registered clip: what it shows (its animation name) for which part in which variant.
//
// Stored under "Data/AnimationTypes/": a resource holds one registration or a list of them,
//   {"animationClip": "Sheet/Clip", "animationName": "WalkDown", "characterPart": "Base",
//    "partVariantType": "Carry"}
class SO_AnimationType {
public:
    static constexpr const char* RESOURCE_FOLDER = "Data/AnimationTypes/";

    engine::ClipRef animationClip;
    AnimationName animationName = AnimationName::IdleDown;
    CharacterPartAnimator characterPart = CharacterPartAnimator::Base;
    PartVariantType partVariantType = PartVariantType::None;

    // The member names of the three, run together: (Tool, Axe, RunUp) gives "ToolAxeRunUp".
    static std::string GetKey(CharacterPartAnimator part, PartVariantType variant, AnimationName name);
    std::string GetKey() const { return GetKey(characterPart, partVariantType, animationName); }

    // The registrations of one resource, shared while the content stays the same. A missing or
    // broken resource, and an entry without a clip or with an unknown name, are logged and left out.
    static std::vector<std::shared_ptr<const SO_AnimationType>> Load(const std::string& name);
};
