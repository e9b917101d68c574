#pragma once

#include <vector>

#include "core/types/Material.h"
#include "platform/engine/Math.h"

// One colour of a tool sheet and the colour it becomes.
struct ColorSwap {
    engine::Color fromColor;
    engine::Color toColor;
};

// The colours a material gives a tool sheet.
struct MaterialColors {
    Material material = Material::Copper;
    std::vector<engine::Color> colorSwaps;
};

// How the per-material tool sheets were coloured when the content was prepared; play reads none
// of it.
struct CustomisationColorSwapInfo {
    std::vector<engine::Color> baseColors;
    std::vector<MaterialColors> materialColors;
};
