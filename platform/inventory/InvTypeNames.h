#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/serialization/Record.h"

// The full type names that enter the inventory framework's field hashes. They are part of the
// save format: never change one.
namespace engine::inv {

// Enumerations name themselves by specialising this.
template <class E>
inline constexpr std::string_view EnumTypeName = {};

template <class T>
std::string FullTypeName();

namespace detail {
template <class>
inline constexpr bool kNoTypeName = false;
}

template <class T>
std::string FullTypeName() {
    if constexpr (IsStdOptional<T>) {
        return FullTypeName<typename T::value_type>();
    } else if constexpr (IsStdVector<T>) {
        return FullTypeName<typename T::value_type>() + "[]";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "System.Boolean";
    } else if constexpr (std::is_same_v<T, uint8_t>) {
        return "System.Byte";
    } else if constexpr (std::is_same_v<T, int8_t>) {
        return "System.SByte";
    } else if constexpr (std::is_same_v<T, int16_t>) {
        return "System.Int16";
    } else if constexpr (std::is_same_v<T, uint16_t>) {
        return "System.UInt16";
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return "System.Int32";
    } else if constexpr (std::is_same_v<T, uint32_t>) {
        return "System.UInt32";
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return "System.Int64";
    } else if constexpr (std::is_same_v<T, uint64_t>) {
        return "System.UInt64";
    } else if constexpr (std::is_same_v<T, float>) {
        return "System.Single";
    } else if constexpr (std::is_same_v<T, double>) {
        return "System.Double";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "System.String";
    } else if constexpr (std::is_same_v<T, Vector2>) {
        return "Engine.Vector2";
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return "Engine.Vector3";
    } else if constexpr (std::is_same_v<T, Vector2Int>) {
        return "Engine.Vector2Int";
    } else if constexpr (std::is_same_v<T, Vector3Int>) {
        return "Engine.Vector3Int";
    } else if constexpr (std::is_same_v<T, Color>) {
        return "Engine.Color";
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(!EnumTypeName<T>.empty(), "specialise engine::inv::EnumTypeName for this enumeration");
        return std::string(EnumTypeName<T>);
    } else if constexpr (HasTypeName<T>) {
        return std::string(T::TypeName);
    } else {
        static_assert(detail::kNoTypeName<T>, "a field type needs a full type name");
        return {};
    }
}

}  // namespace engine::inv
