#pragma once

#include <charconv>
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Whole numbers print in decimal, as std::to_string prints them. bool and the character types are
// not numbers here: a char is a character, the others are refused.
template <class T>
concept ConcatNumber = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                       !std::same_as<T, signed char> && !std::same_as<T, unsigned char> && !std::same_as<T, wchar_t> &&
                       !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

template <class T>
concept ConcatPart = std::convertible_to<const T&, std::string_view> || std::same_as<T, char> || ConcatNumber<T>;

namespace detail {

// One part's text; a number's digits live in the piece, so a piece is never copied.
class ConcatPiece {
public:
    template <class T>
    requires std::convertible_to<const T&, std::string_view> ConcatPiece(const T& text) : text_(text) {}
    template <std::same_as<char> T>
    ConcatPiece(const T& c) : text_(&c, 1) {}
    template <ConcatNumber T>
    ConcatPiece(T number) {
        const auto end = std::to_chars(digits_, digits_ + sizeof digits_, number).ptr;
        text_ = std::string_view(digits_, static_cast<size_t>(end - digits_));
    }
    ConcatPiece(const ConcatPiece&) = delete;
    ConcatPiece& operator=(const ConcatPiece&) = delete;

    std::string_view Text() const { return text_; }

private:
    char digits_[24];
    std::string_view text_;
};

std::string ConcatJoin(std::initializer_list<std::string_view> parts);

}  // namespace detail

// Joins text, characters and whole numbers into one new string, sized once. It appends to one
// named string, so GCC 12 sees no "literal + temporary string" to misread as an overlapping copy
// (GCC bugs 105329 and 105651); prefer it to chains of operator+ that start with a literal.
template <ConcatPart... Parts>
std::string Concat(const Parts&... parts) {
    return detail::ConcatJoin({detail::ConcatPiece(parts).Text()...});
}

}  // namespace engine
