#pragma once

#include <string_view>

namespace engine {

// The device's language in the platform's language numbering (English 10, Russian 30, ...).
class DeviceLanguage {
public:
    static constexpr int kEnglish = 10;
    static constexpr int kRussian = 30;
    static constexpr int kUnknown = 42;

    // From a POSIX locale name such as "ru_RU.UTF-8" or "en"; kUnknown for "C" and the rest.
    static int FromLocale(std::string_view locale);
    // From the environment variable LANG.
    static int FromEnvironment();
};

}  // namespace engine
