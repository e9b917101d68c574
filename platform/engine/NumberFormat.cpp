#include "platform/engine/NumberFormat.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace engine {

namespace {

char& Separator() {
    static char separator = '.';
    return separator;
}

}  // namespace

char NumberFormat::DecimalSeparator() {
    return Separator();
}

void NumberFormat::SetDecimalSeparator(char separator) {
    Separator() = separator;
}

std::string NumberFormat::Fixed(float value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    decimals = std::clamp(decimals, 0, 9);
    double scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    // A float times a power of ten up to 1e9 is exact in a double, so a tie is a true tie.
    const double scaled = std::fabs(static_cast<double>(value)) * scale;
    if (scaled >= 1e18) {
        // Past whole numbers a 64-bit integer holds; printf rounds the exact value the same way.
        std::string text(512, '\0');
        const int n = std::snprintf(text.data(), text.size(), "%.*f", decimals, static_cast<double>(value));
        text.resize(static_cast<size_t>(std::max(n, 0)));
        std::replace(text.begin(), text.end(), '.', Separator());
        return text;
    }
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(scaled);
    std::fesetround(previous);
    const auto units = static_cast<uint64_t>(rounded);
    const auto whole = static_cast<uint64_t>(units / static_cast<uint64_t>(scale));
    std::string out = (value < 0 && units != 0) ? "-" : "";
    out += std::to_string(whole);
    if (decimals > 0) {
        std::string fraction = std::to_string(units % static_cast<uint64_t>(scale));
        out += Separator();
        out += std::string(static_cast<size_t>(decimals) - fraction.size(), '0') + fraction;
    }
    return out;
}

}  // namespace engine
