#pragma once

#include <array>
#include <cstdint>

namespace BrindleMark {

// The languages the game ships; the numbers are the platform's device-language numbers.
enum class SupportedLanguages : std::int32_t {
    English = 10,
    Russian = 30,
};

// In ascending number order, the order languages are cycled in.
inline constexpr std::array<SupportedLanguages, 2> kSupportedLanguages = {SupportedLanguages::English,
                                                                          SupportedLanguages::Russian};

}  // namespace BrindleMark
