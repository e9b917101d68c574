#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class AnimatorControllerParameterType : int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// "Float", "Int", "Bool", "Trigger"; false for any other text.
bool ParseAnimatorControllerParameterType(std::string_view text, AnimatorControllerParameterType& out);
std::string_view AnimatorControllerParameterTypeName(AnimatorControllerParameterType type);

// A parameter a graph declares, with the value an animator starts from.
struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

}  // namespace engine
