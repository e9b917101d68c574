#include "core/utils/FormatExtensions.h"

#include <charconv>

#include "platform/engine/Concat.h"

std::string FormatExtensions::Fixed2(float value) {
    // to_chars ignores the locale and rounds the exact value, as printf's "%.2f" does.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, written.ptr);
}

std::string FormatExtensions::Vector3ToFixed2(const engine::Vector3& value) {
    return engine::Concat("(", Fixed2(value.x), ", ", Fixed2(value.y), ", ", Fixed2(value.z), ")");
}
