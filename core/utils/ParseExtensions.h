#pragma once

#include <string_view>

#include "platform/engine/Math.h"

// Reads the vector texts the game writes into saved records.
class ParseExtensions {
public:
    ParseExtensions() = delete;

    // "(1.5, 2, 0)" or "1.5,2,0": parts 0 to 2 as invariant-culture floats (a point as the
    // decimal separator, blanks around allowed); further parts are ignored. Throws
    // std::invalid_argument for fewer than three parts or a part that is not a number.
    static engine::Vector3 StringToVector3(std::string_view text);
};
