#pragma once

#include <string>

namespace engine {

// Numbers as the device writes them for the player. A headless run has no device settings and
// writes a point; a platform with its own setting sets the separator once at start.
class NumberFormat {
public:
    static char DecimalSeparator();
    static void SetDecimalSeparator(char separator);

    // Fixed-point with the given decimals (0..9), a tie going to the even digit, the device's
    // separator. Not-a-number and infinities are written as "NaN", "Infinity", "-Infinity".
    static std::string Fixed(float value, int decimals);
};

}  // namespace engine
