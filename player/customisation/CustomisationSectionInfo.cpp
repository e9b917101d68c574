/*
 * Reads body sections from JSON, checks them, and works out which sheet pixels carry which base
 * colour. Load goes through a cache of named assets to FromJson, which loads the sheets and drops
 * stored index pairs that do not fit them. RebuildCaches derives those pairs afresh from the
 * sheets, and ToJson writes them out in the form FromJson reads. The preview functions share one
 * frame order, so a preview index means the same pixel when it is computed, recoloured and written
 * back.
 */
#include "player/customisation/CustomisationSectionInfo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/engine/Concat.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "platform/engine/NamedAssets.h"

namespace BrindleMark::Customisation {

namespace {
// The local static is built on first use, so a load made during static initialisation elsewhere
// still finds a constructed cache.
engine::NamedAssets<const CustomisationSectionInfo>& Cache() {
    static engine::NamedAssets<const CustomisationSectionInfo> cache(CustomisationSectionInfo::RESOURCE_FOLDER,
                                                                     "CustomisationSectionInfo: no section");
    return cache;
}

using Info = CustomisationSectionInfo;
// This order defines the preview layout: frame k starts at k * PREVIEW_FRAME_PIXELS. Reordering it
// would make preview indexes already stored in assets point into the wrong frames.
constexpr std::array<engine::Vector2Int, Info::PREVIEW_FRAMES> kFrameOrigins = {{
    {Info::TEXTURE_FRONT_X, Info::TEXTURE_FRONT_Y},
    {Info::TEXTURE_BACK_X, Info::TEXTURE_BACK_Y},
    {Info::TEXTURE_RIGHT_X, Info::TEXTURE_RIGHT_Y},
    {Info::TEXTURE_LEFT_X, Info::TEXTURE_LEFT_Y},
}};

std::vector<engine::Color> Colours(const engine::ConfigNode& node, const std::string& key) {
    std::vector<engine::Color> colours;
    // A missing key and a value that is not an array both count as no colours.
    if (!node.Has(key) || !node.Raw()[key].is_array()) return colours;
    for (const nlohmann::json& entry : node.Raw()[key]) {
        // Channels that are absent or not numbers keep these defaults, so [1, 0.5] becomes (1,
        // 0.5, 0, 1). An entry that is no array still adds opaque black, which keeps the positions
        // of the colours after it.
        float channel[4] = {0, 0, 0, 1};
        if (entry.is_array())
            for (size_t i = 0; i < 4 && i < entry.size(); ++i)
                if (entry[i].is_number()) channel[i] = entry[i].get<float>();
        colours.emplace_back(channel[0], channel[1], channel[2], channel[3]);
    }
    return colours;
}

nlohmann::json ColoursJson(const std::vector<engine::Color>& colours) {
    nlohmann::json list = nlohmann::json::array();
    for (const engine::Color& c : colours) list.push_back({c.r, c.g, c.b, c.a});
    return list;
}

// Keeps the pairs whose pixel lies in [0, pixels) and whose colour names a base colour.
void KeepValidPairs(std::vector<int32_t>& indexes, std::vector<int32_t>& colorIndexes, size_t pixels, size_t colours,
                    const std::string& where) {
    if (indexes.size() != colorIndexes.size())
        engine::Log::Error(engine::Concat(where, ": a cache of ", indexes.size(), " pixels has ", colorIndexes.size(),
                                          " colour indexes; the unpaired ones are dropped"));
    const size_t paired = std::min(indexes.size(), colorIndexes.size());
    // Compacts both lists in place; kept never passes i, so no unread pair is overwritten. With 10
    // pixels and 2 colours, indexes 3, 12, 5 with colours 0, 1, 1 become 3, 5 with 0, 1.
    size_t kept = 0;
    for (size_t i = 0; i < paired; ++i) {
        if (indexes[i] < 0 || static_cast<size_t>(indexes[i]) >= pixels || colorIndexes[i] < 0 ||
            static_cast<size_t>(colorIndexes[i]) >= colours)
            continue;
        indexes[kept] = indexes[i];
        colorIndexes[kept] = colorIndexes[i];
        ++kept;
    }
    if (kept < paired)
        engine::Log::Error(engine::Concat(where, ": ", paired - kept,
                                          " cache entries name no pixel of the sheet or no base colour; dropped"));
    // Cutting both lists to the same length removes the rejected pairs and the unpaired tail
    // together.
    indexes.resize(kept);
    colorIndexes.resize(kept);
}
}  // namespace

// A frame number outside the range is clamped, so -1 gives the first frame and too large a number
// the last.
engine::Vector2Int CustomisationSectionInfo::PreviewFrameOrigin(int frame) {
    return kFrameOrigins[static_cast<size_t>(std::clamp(frame, 0, PREVIEW_FRAMES - 1))];
}

// Joins the frames end to end in the order of kFrameOrigins, the layout WritePreviewPixels takes
// apart again.
std::vector<engine::Color> CustomisationSectionInfo::PreviewPixels(const engine::Texture2D& sheet) {
    std::vector<engine::Color> preview;
    preview.reserve(PREVIEW_PIXELS);
    for (const engine::Vector2Int& origin : kFrameOrigins) {
        const std::vector<engine::Color> frame =
            sheet.GetPixels(origin.x, origin.y, TEXTURE_SPRITE_WIDTH, TEXTURE_SPRITE_HEIGHT);
        preview.insert(preview.end(), frame.begin(), frame.end());
    }
    return preview;
}

void CustomisationSectionInfo::WritePreviewPixels(engine::Texture2D& texture,
                                                  const std::vector<engine::Color>& preview) {
    // The slices below assume the exact length; subspan beyond the end of the data would be
    // undefined behaviour.
    if (preview.size() != static_cast<size_t>(PREVIEW_PIXELS)) {
        engine::Log::Error(engine::Concat("A preview of ", preview.size(), " pixels cannot be written into ",
                                          texture.name(), "; it needs ", PREVIEW_PIXELS));
        return;
    }
    // Changes only the pixel data. The caller still has to call Apply on the texture, as
    // CustomisationManager does.
    for (size_t k = 0; k < kFrameOrigins.size(); ++k)
        texture.SetPixels(
            kFrameOrigins[k].x, kFrameOrigins[k].y, TEXTURE_SPRITE_WIDTH, TEXTURE_SPRITE_HEIGHT,
            std::span<const engine::Color>(preview).subspan(k * PREVIEW_FRAME_PIXELS, PREVIEW_FRAME_PIXELS));
}

bool CustomisationSectionInfo::IsSameColor(const engine::Color& a, const engine::Color& b) {
    const auto same = [](float x, float y) {
        // The tolerance is a millionth of the larger value, so 0.5 matches 0.5000001 but 0 does
        // not match 0.000001. The tiny floor matters for two zeros: without it the test would be 0
        // < 0 and equal channels would differ.
        const float tolerance =
            std::max(0.000001f * std::max(std::abs(x), std::abs(y)), 8 * std::numeric_limits<float>::denorm_min());
        return std::abs(y - x) < tolerance;
    };
    // Alpha must agree as well, so a half-transparent pixel does not match an opaque base colour.
    return same(a.r, b.r) && same(a.g, b.g) && same(a.b, b.b) && same(a.a, b.a);
}

// Appends to the two lists without clearing them, which lets the preview gather several frames
// into one cache.
void CustomisationSectionInfo::FindColorsAndIndexesForTexture(const std::vector<engine::Color>& colors,
                                                              const std::vector<engine::Color>& pixels,
                                                              std::vector<int32_t>& indexes,
                                                              std::vector<int32_t>& colorIndexes, int32_t offset) {
    if (colors.empty()) return;
    // The search does not stop at the first match: a pixel equal to two base colours gets two
    // pairs, and the later one decides when the colours are applied.
    for (size_t i = 0; i < pixels.size(); ++i)
        for (size_t j = 0; j < colors.size(); ++j)
            if (IsSameColor(pixels[i], colors[j])) {
                // The offset turns a position within a frame into one within the joined preview:
                // pixel 5 of frame 2 is stored as 2 * PREVIEW_FRAME_PIXELS + 5.
                indexes.push_back(offset + static_cast<int32_t>(i));
                colorIndexes.push_back(static_cast<int32_t>(j));
            }
}

CustomisationSectionInfo::TextureCache CustomisationSectionInfo::MakeTextureCache(
    const engine::Texture2D& sheet, const std::vector<engine::Color>& colors) {
    TextureCache cache;
    FindColorsAndIndexesForTexture(colors, sheet.GetPixels(), cache.indexes, cache.colorIndexes, 0);
    return cache;
}

CustomisationSectionInfo::TextureCache CustomisationSectionInfo::MakeTextureCacheForPreview(
    const engine::Texture2D& sheet, const std::vector<engine::Color>& colors) {
    TextureCache cache;
    for (int frame = 0; frame < PREVIEW_FRAMES; ++frame) {
        const engine::Vector2Int origin = PreviewFrameOrigin(frame);
        FindColorsAndIndexesForTexture(colors,
                                       sheet.GetPixels(origin.x, origin.y, TEXTURE_SPRITE_WIDTH, TEXTURE_SPRITE_HEIGHT),
                                       cache.indexes, cache.colorIndexes, frame * PREVIEW_FRAME_PIXELS);
    }
    return cache;
}

// Replaces the pairs read from the asset. Without a colour set there are no base colours to find,
// so the caches of each form with a sheet end up empty.
void CustomisationSectionInfo::RebuildCaches() {
    static const std::vector<engine::Color> kNoColours;
    const std::vector<engine::Color>& colours = colorSet ? colorSet->baseColors : kNoColours;
    for (Variant& variant : formVariants) {
        // A form whose sheet did not load keeps the pairs it has.
        if (!variant.spritesheet) continue;
        TextureCache full = MakeTextureCache(*variant.spritesheet, colours);
        TextureCache preview = MakeTextureCacheForPreview(*variant.spritesheet, colours);
        variant.cachedIndexesToBeSwapped = std::move(full.indexes);
        variant.cachedColorIndexesToBeSwapped = std::move(full.colorIndexes);
        variant.cachedPreviewIndexesToBeSwapped = std::move(preview.indexes);
        variant.cachedPreviewColorIndexesToBeSwapped = std::move(preview.colorIndexes);
    }
}

std::shared_ptr<CustomisationSectionInfo> CustomisationSectionInfo::FromJson(const std::string& text,
                                                                             const std::string& where) {
    // The last argument turns parse exceptions off. Broken text gives a discarded value, which is
    // no object and so fails the test below.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        engine::Log::Error(where + ": a customisation section must be a JSON object");
        return nullptr;
    }
    const engine::ConfigNode node(&document, nullptr, where);
    const std::optional<CustomisationSection> type = TryParseCustomisationSection(node.String("type"));
    // "Count" and "None" are names the parser accepts, so the range is tested too. A section past
    // this point can index a look's arrays.
    if (!type || static_cast<int>(*type) >= SECTION_COUNT) {
        engine::Log::Error(where + ": \"" + node.String("type") + "\" is no body section");
        return nullptr;
    }
    auto info = std::make_shared<CustomisationSectionInfo>();
    // A provisional name; Load replaces it with the asset name.
    info->name = where;
    info->type = *type;
    if (node.Has("colorSet")) {
        const engine::ConfigNode set = node.Child("colorSet");
        ColorSetSwap swap;
        swap.baseColors = Colours(set, "baseColors");
        for (const engine::ConfigNode& entry : set.List("colorVariants")) {
            ColorSet colours{entry.Colour("iconColor"), Colours(entry, "colors")};
            // Each base colour needs a counterpart at the same position. With 4 base colours and a
            // set of 3, the fourth is filled with clear, so its pixels vanish instead of keeping
            // the base colour. Extra colours are kept.
            if (colours.colors.size() < swap.baseColors.size()) {
                engine::Log::Error(engine::Concat(where, ": colour set ", swap.colorVariants.size(), " has ",
                                                  colours.colors.size(), " colours for ", swap.baseColors.size(),
                                                  " base colours; the missing ones stay clear"));
                colours.colors.resize(swap.baseColors.size(), engine::Color::clear());
            }
            swap.colorVariants.push_back(std::move(colours));
        }
        info->colorSet = std::move(swap);
    }
    // Has to follow the colour set above, because the pairs are checked against its size. Without
    // a set the limit is 0 and all stored pairs are dropped.
    const size_t baseColours = info->colorSet ? info->colorSet->baseColors.size() : 0;
    for (const engine::ConfigNode& entry : node.List("formVariants")) {
        Variant variant;
        variant.iconPath = entry.String("icon");
        variant.icon = engine::Sprites::Find(variant.iconPath);
        variant.spritesheetName = entry.String("spritesheet");
        variant.spritesheet = engine::Texture2D::Load(variant.spritesheetName);
        const std::string sex = entry.String("sex", "Any");
        variant.sex = sex == "Male" ? Sex::Male : sex == "Female" ? Sex::Female : Sex::Any;
        if (sex != "Male" && sex != "Female" && sex != "Any")
            engine::Log::Error(where + ": \"" + sex + "\" is no sex; the form fits both");
        variant.cachedIndexesToBeSwapped = entry.IntList("cachedIndexesToBeSwapped");
        variant.cachedColorIndexesToBeSwapped = entry.IntList("cachedColorIndexesToBeSwapped");
        variant.cachedPreviewIndexesToBeSwapped = entry.IntList("cachedPreviewIndexesToBeSwapped");
        variant.cachedPreviewColorIndexesToBeSwapped = entry.IntList("cachedPreviewColorIndexesToBeSwapped");
        // A sheet that failed to load counts as 0 pixels, which empties both caches of the form
        // while the form itself keeps its place in the list.
        const size_t sheetPixels = variant.spritesheet ? variant.spritesheet->GetPixels().size() : 0;
        // Taken before the form is added, so the number in the log is its zero-based index.
        const std::string variantWhere = engine::Concat(where, " form ", info->formVariants.size());
        KeepValidPairs(variant.cachedIndexesToBeSwapped, variant.cachedColorIndexesToBeSwapped, sheetPixels,
                       baseColours, variantWhere);
        // Preview indexes are limited by the size of the joined frames, not by that of the sheet.
        KeepValidPairs(variant.cachedPreviewIndexesToBeSwapped, variant.cachedPreviewColorIndexesToBeSwapped,
                       sheetPixels ? PREVIEW_PIXELS : 0, baseColours, variantWhere + " preview");
        info->formVariants.push_back(std::move(variant));
    }
    return info;
}

// Writes the icon path and the sheet name, not the loaded images, and leaves out the section's own
// name, which Load takes from the asset.
std::string CustomisationSectionInfo::ToJson() const {
    nlohmann::json document;
    document["type"] = std::string(ToString(type));
    nlohmann::json forms = nlohmann::json::array();
    for (const Variant& variant : formVariants) {
        const char* sex = variant.sex == Sex::Male ? "Male" : variant.sex == Sex::Female ? "Female" : "Any";
        forms.push_back({{"icon", variant.iconPath},
                         {"spritesheet", variant.spritesheetName},
                         {"sex", sex},
                         {"cachedIndexesToBeSwapped", variant.cachedIndexesToBeSwapped},
                         {"cachedColorIndexesToBeSwapped", variant.cachedColorIndexesToBeSwapped},
                         {"cachedPreviewIndexesToBeSwapped", variant.cachedPreviewIndexesToBeSwapped},
                         {"cachedPreviewColorIndexesToBeSwapped", variant.cachedPreviewColorIndexesToBeSwapped}});
    }
    document["formVariants"] = forms;
    // The key is written only when a set exists, so reading the text back gives a section without
    // one again.
    if (colorSet) {
        nlohmann::json sets = nlohmann::json::array();
        for (const ColorSet& set : colorSet->colorVariants) {
            const engine::Color& c = set.iconColor;
            sets.push_back({{"iconColor", {c.r, c.g, c.b, c.a}}, {"colors", ColoursJson(set.colors)}});
        }
        document["colorSet"] = {{"baseColors", ColoursJson(colorSet->baseColors)}, {"colorVariants", sets}};
    }
    return document.dump();
}

std::shared_ptr<const CustomisationSectionInfo> CustomisationSectionInfo::Load(const std::string& assetName) {
    return Cache().Load(assetName, [&](const std::string& text, const std::string& path) {
        // Parsing gets the path so that log lines point to the file. A null result is handed to
        // the cache unchanged.
        std::shared_ptr<CustomisationSectionInfo> info = FromJson(text, path);
        if (info) info->name = assetName;
        return info;
    });
}

}  // namespace BrindleMark::Customisation
