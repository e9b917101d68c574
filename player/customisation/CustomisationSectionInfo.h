#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/Texture2D.h"
#include "player/customisation/ColorSetSwap.h"
#include "player/customisation/CustomisationSection.h"
#include "player/customisation/Variant.h"

namespace BrindleMark::Customisation {

// A body section's forms and colour sets, authored as "Data/Customisation/<name>". The cache
// builders run when the content is prepared, never in play.
class CustomisationSectionInfo {
public:
    static constexpr const char* RESOURCE_FOLDER = "Data/Customisation/";

    static constexpr int TEXTURE_SPRITE_WIDTH = 64;
    static constexpr int TEXTURE_SPRITE_HEIGHT = 64;
    static constexpr int TEXTURE_FRONT_X = 1;
    static constexpr int TEXTURE_FRONT_Y = 1255;
    static constexpr int TEXTURE_BACK_X = 529;
    static constexpr int TEXTURE_BACK_Y = 1255;
    static constexpr int TEXTURE_RIGHT_X = 1057;
    static constexpr int TEXTURE_RIGHT_Y = 1255;
    static constexpr int TEXTURE_LEFT_X = 265;
    static constexpr int TEXTURE_LEFT_Y = 1189;
    static constexpr int PREVIEW_FRAME_PIXELS = TEXTURE_SPRITE_WIDTH * TEXTURE_SPRITE_HEIGHT;
    static constexpr int PREVIEW_FRAMES = 4;
    static constexpr int PREVIEW_PIXELS = PREVIEW_FRAME_PIXELS * PREVIEW_FRAMES;

    // Frame k's origin in the sheet, in preview order: front, back, right, left.
    static engine::Vector2Int PreviewFrameOrigin(int frame);
    // The four frames of a sheet in preview order, each row by row.
    static std::vector<engine::Color> PreviewPixels(const engine::Texture2D& sheet);
    // Writes preview-ordered pixels back into the four frames of a texture.
    static void WritePreviewPixels(engine::Texture2D& texture, const std::vector<engine::Color>& preview);

    struct TextureCache {
        std::vector<int32_t> indexes;
        std::vector<int32_t> colorIndexes;
        bool operator==(const TextureCache&) const = default;
    };
    static TextureCache MakeTextureCache(const engine::Texture2D& sheet, const std::vector<engine::Color>& colors);
    static TextureCache MakeTextureCacheForPreview(const engine::Texture2D& sheet,
                                                   const std::vector<engine::Color>& colors);
    static void FindColorsAndIndexesForTexture(const std::vector<engine::Color>& colors,
                                               const std::vector<engine::Color>& pixels, std::vector<int32_t>& indexes,
                                               std::vector<int32_t>& colorIndexes, int32_t offset);
    static bool IsSameColor(const engine::Color& a, const engine::Color& b);

    // Every form's four caches anew from its sheet and the base colours.
    void RebuildCaches();

    std::string name;
    CustomisationSection type = CustomisationSection::None;
    std::vector<Variant> formVariants;
    std::optional<ColorSetSwap> colorSet;

    // Null, with a logged error, when the asset is missing or not a section. Cache entries that
    // name no pixel of their sheet or no base colour are dropped with a log line.
    static std::shared_ptr<const CustomisationSectionInfo> Load(const std::string& assetName);
    static std::shared_ptr<CustomisationSectionInfo> FromJson(const std::string& text, const std::string& where);
    // The authored form, caches included.
    std::string ToJson() const;
};

}  // namespace BrindleMark::Customisation
