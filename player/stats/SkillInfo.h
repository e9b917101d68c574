/*
 * Holds a skill's name, level and experience as plain values, compared field by field.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "core/types/SkillName.h"
#include "platform/inventory/InvTypeNames.h"

namespace engine::inv {
template <>
inline constexpr std::string_view EnumTypeName<SkillName> = "SkillName";
}  // namespace engine::inv

// The saved and shown form of one skill.
struct SkillInfo {
    static constexpr std::string_view TypeName = "SkillInfo";

    SkillName name = SkillName::Fishing;
    int32_t level = 0;
    int32_t exp = 0;

    SkillInfo() = default;
    SkillInfo(SkillName name_, int32_t level_, int32_t exp_) : name(name_), level(level_), exp(exp_) {}
    bool operator==(const SkillInfo&) const = default;

    // Hands each field to the visitor by reference under a text key, so a visitor can read or
    // overwrite it; a new field needs its own line here.
    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("level", level);
        v("exp", exp);
    }
};
