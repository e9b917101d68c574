#include "platform/animation/AnimatorControllerParameter.h"

namespace engine {

namespace {

struct Named {
    AnimatorControllerParameterType type;
    std::string_view name;
};

constexpr Named kNames[] = {
    {AnimatorControllerParameterType::Float, "Float"},
    {AnimatorControllerParameterType::Int, "Int"},
    {AnimatorControllerParameterType::Bool, "Bool"},
    {AnimatorControllerParameterType::Trigger, "Trigger"},
};

}  // namespace

bool ParseAnimatorControllerParameterType(std::string_view text, AnimatorControllerParameterType& out) {
    for (const Named& n : kNames)
        if (n.name == text) {
            out = n.type;
            return true;
        }
    return false;
}

std::string_view AnimatorControllerParameterTypeName(AnimatorControllerParameterType type) {
    for (const Named& n : kNames)
        if (n.type == type) return n.name;
    return "Unknown";
}

}  // namespace engine
