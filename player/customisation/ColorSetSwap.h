#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace BrindleMark::Customisation {

// One colour choice of a section: colors[j] replaces every cached pixel of colour index j.
struct ColorSet {
    engine::Color iconColor;
    std::vector<engine::Color> colors;
};

// The colours a section's sheets are drawn in, and the sets the player picks from.
struct ColorSetSwap {
    std::vector<engine::Color> baseColors;
    std::vector<ColorSet> colorVariants;
};

}  // namespace BrindleMark::Customisation
