/*
 * Loads the tool sheet assets and answers which sheets belong to a tool. Load goes through a
 * shared cache that hands the file's text to FromJson, which drops bad entries with a logged error
 * and fails only when the document is not a JSON object. GetInfoForTool then searches a dictionary
 * built lazily from the parsed list, and GetIndexOf turns a material into a position in that
 * tool's sheets.
 */
#include "player/customisation/ToolTextureCustomisationSwapInfo.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "platform/engine/NamedAssets.h"
#include "player/tools/ToolLibrary.h"

namespace {
engine::NamedAssets<const ToolTextureCustomisationSwapInfo>& Cache() {
    static engine::NamedAssets<const ToolTextureCustomisationSwapInfo> cache(
        ToolTextureCustomisationSwapInfo::RESOURCE_FOLDER, "ToolTextureCustomisationSwapInfo: no tool sheets");
    return cache;
}

// An entry that is no array still yields a colour, opaque black, so later colours keep their
// positions. Missing or non-numeric channels keep their defaults: [1, 0.5] becomes (1, 0.5, 0, 1).
std::vector<engine::Color> Colours(const nlohmann::json& list) {
    std::vector<engine::Color> colours;
    if (!list.is_array()) return colours;
    for (const nlohmann::json& entry : list) {
        float channel[4] = {0, 0, 0, 1};
        if (entry.is_array())
            for (size_t i = 0; i < 4 && i < entry.size(); ++i)
                if (entry[i].is_number()) channel[i] = entry[i].get<float>();
        colours.emplace_back(channel[0], channel[1], channel[2], channel[3]);
    }
    return colours;
}
}  // namespace

// With a material listed twice, the first position wins.
int CustomisationTextureInfo::GetIndexOf(Material material) const {
    for (size_t i = 0; i < cachedMaterial.size(); ++i)
        if (cachedMaterial[i] == material) return static_cast<int>(i);
    return -1;
}

const std::map<const Tool*, const CustomisationTextureInfo*>& ToolTextureCustomisationSwapInfo::TextureDictionary()
    const {
    // The flag, rather than an empty map, marks the work as done, so a list without usable tools
    // is not walked again. The map points into customisationTextureInfos, so that vector must not
    // change after the first lookup.
    if (!dictionaryBuilt) {
        dictionaryBuilt = true;
        for (const CustomisationTextureInfo& info : customisationTextureInfos)
            if (info.tool) textureDictionary.emplace(info.tool.get(), &info);
    }
    return textureDictionary;
}

const CustomisationTextureInfo* ToolTextureCustomisationSwapInfo::GetInfoForTool(const Tool* tool) const {
    const auto& dictionary = TextureDictionary();
    const auto it = dictionary.find(tool);
    return it != dictionary.end() ? it->second : nullptr;
}

std::shared_ptr<ToolTextureCustomisationSwapInfo> ToolTextureCustomisationSwapInfo::FromJson(const std::string& text,
                                                                                             const std::string& where) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends in the error below.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        engine::Log::Error(where + ": tool sheets must be a JSON object");
        return nullptr;
    }
    auto asset = std::make_shared<ToolTextureCustomisationSwapInfo>();
    const engine::ConfigNode node(&document, nullptr, where);
    if (node.Has("customisationColorSwapInfo")) {
        const nlohmann::json& swap = document["customisationColorSwapInfo"];
        asset->customisationColorSwapInfo.baseColors = Colours(swap.value("baseColors", nlohmann::json()));
        for (const nlohmann::json& entry : swap.value("materialColors", nlohmann::json::array())) {
            MaterialColors colours;
            if (!entry.is_object() || !InvParseEnum(entry.value("material", std::string()), colours.material)) {
                engine::Log::Error(where + ": a material colour entry names no material; it is left out");
                continue;
            }
            colours.colorSwaps = Colours(entry.value("colorSwaps", nlohmann::json()));
            asset->customisationColorSwapInfo.materialColors.push_back(std::move(colours));
        }
    }
    for (const engine::ConfigNode& entry : node.List("customisationTextureInfos")) {
        CustomisationTextureInfo info;
        info.toolAsset = entry.String("tool");
        // An entry whose tool is not found stays in the list with a null tool, and the dictionary
        // passes over it.
        info.tool = ToolLibrary::Find(info.toolAsset);
        info.baseTexture = entry.String("baseTexture");
        info.customTexture = entry.String("customTexture");
        const std::vector<std::string> textures = entry.StringList("cachedTextures");
        const std::vector<std::string> materials = entry.StringList("cachedMaterial");
        if (textures.size() != materials.size())
            engine::Log::Error(where + ": the tool " + info.toolAsset +
                               " has sheets and materials of other counts; the unpaired ones are left out");
        // Pairs are read up to the shorter list: three sheets with two materials give two pairs,
        // and the third sheet is dropped.
        for (size_t i = 0; i < textures.size() && i < materials.size(); ++i) {
            Material material = Material::Copper;
            if (!InvParseEnum(materials[i], material)) {
                engine::Log::Error(where + ": \"" + materials[i] + "\" is no material; its sheet is left out");
                continue;
            }
            // Both lists grow together, after the material is known, so they stay parallel when a
            // pair is skipped. If the second of three materials is unknown, the third pair lands
            // at index 1 in both.
            info.cachedTextures.push_back(textures[i]);
            info.cachedMaterial.push_back(material);
        }
        asset->customisationTextureInfos.push_back(std::move(info));
    }
    return asset;
}

std::shared_ptr<const ToolTextureCustomisationSwapInfo> ToolTextureCustomisationSwapInfo::Load(
    const std::string& assetName) {
    return Cache().Load(assetName,
                        [](const std::string& text, const std::string& path) { return FromJson(text, path); });
}
