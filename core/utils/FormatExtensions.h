#pragma once

#include <string>

#include "platform/engine/Math.h"

// Writes numbers and vectors into saved records the way the readers of ParseExtensions expect:
// a point as the decimal separator, whatever the machine's locale.
class FormatExtensions {
public:
    FormatExtensions() = delete;

    // Fixed point with two decimals: 3.456 gives "3.46", -2 gives "-2.00".
    static std::string Fixed2(float value);
    // "(x, y, z)", each part as Fixed2.
    static std::string Vector3ToFixed2(const engine::Vector3& value);
};
