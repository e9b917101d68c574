#include "core/utils/FormatExtensions.h"

#include <cstdio>

#include "platform/engine/Concat.h"

std::string FormatExtensions::Fixed2(float value) {
    // The "C" locale of a program that never calls setlocale: always a point.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    return buffer;
}

std::string FormatExtensions::Vector3ToFixed2(const engine::Vector3& value) {
    return engine::Concat("(", Fixed2(value.x), ", ", Fixed2(value.y), ", ", Fixed2(value.z), ")");
}
