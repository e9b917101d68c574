#pragma once

#include <concepts>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

// A plain record describes its fields once, and every codec (JSON, the inventory framework's
// serialization record, the binary save graph) is driven from that description:
//
//     struct ClockRecord {
//         static constexpr std::string_view TypeName = "BrindleMark.Time.ClockRecord";
//         int year = 2023;
//         std::string season;
//         template <class V> void Visit(V& v) { v("year", year); v("season", season); }
//     };
//
// Visit names every field in declaration order. A derived record visits its base first
// (`Base::Visit(v);`), so base fields come before its own. A field left out of Visit is not
// serialized. TypeName is the record's full run-time type name: namespace, name, and "+" before
// a nested type's name ("BrindleMark.Story.StoryManager+SaveData").
namespace engine {

namespace detail {
// Accepts any field; only used to ask whether a type can be visited.
struct FieldProbe {
    template <class F>
    void operator()(std::string_view, F&) {}
};
}  // namespace detail

template <class T>
concept HasVisit = std::is_class_v<T> && requires(T& record, detail::FieldProbe& probe) {
    record.Visit(probe);
};

template <class T>
concept HasTypeName = requires {
    { T::TypeName } -> std::convertible_to<std::string_view>;
};

template <HasTypeName T>
constexpr std::string_view TypeNameOf() {
    return T::TypeName;
}

template <HasVisit T, class V>
void VisitFields(T& record, V& visitor) {
    record.Visit(visitor);
}

// Visit is written once, without a const overload. Codecs that only read the fields go through
// here; they never store through the references they are handed.
template <HasVisit T, class V>
void VisitFields(const T& record, V& visitor) {
    const_cast<T&>(record).Visit(visitor);
}

template <class T>
inline constexpr bool IsStdVector = false;
template <class T, class A>
inline constexpr bool IsStdVector<std::vector<T, A>> = true;

template <class T>
inline constexpr bool IsStdOptional = false;
template <class T>
inline constexpr bool IsStdOptional<std::optional<T>> = true;

// Plain characters are text, not numbers; codecs refuse them as fields.
template <class T>
inline constexpr bool IsCharacterType =
    std::is_same_v<T, char> || std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> ||
    std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>;

template <class T>
concept IntegerField = std::is_integral_v<T> && !std::is_same_v<T, bool> && !IsCharacterType<T>;

}  // namespace engine
