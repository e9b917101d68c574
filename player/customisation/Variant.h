#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/types/Sex.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace BrindleMark::Customisation {

// One form of a body section: its sheet in base colours (laid out as the character texture)
// and the pixels of it that take the chosen colour set, prepared with the content. The two
// arrays of each cache pair have equal lengths: a pixel index and the index of its colour.
struct Variant {
    engine::SpriteRef icon;
    std::string iconPath;
    std::shared_ptr<const engine::Texture2D> spritesheet;
    std::string spritesheetName;
    // Any fits both.
    Sex sex = Sex::Any;
    std::vector<int32_t> cachedIndexesToBeSwapped;
    std::vector<int32_t> cachedColorIndexesToBeSwapped;
    // Indexes into the four preview frames (front, back, right, left, 4,096 pixels each).
    std::vector<int32_t> cachedPreviewIndexesToBeSwapped;
    std::vector<int32_t> cachedPreviewColorIndexesToBeSwapped;

    bool FitsSex(Sex other) const { return sex == Sex::Any || sex == other; }
};

}  // namespace BrindleMark::Customisation
