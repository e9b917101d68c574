/*
 * Turns the JSON text held in an item attribute into hit points and a crop list, and works out
 * yields from that list. FromAttribute builds the object; GetCrops only reads it, asking each crop
 * for an amount on every call.
 */
#include "world/items/OreVeinInfo.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "core/constants/Attributes.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvAttribute.h"

engine::InvItemAmounts OreVeinInfo::GetCrops(int32_t skillLevel) const {
    engine::InvItemAmounts amounts;
    for (const Crop& crop : crops)
        amounts.Add(engine::InvItemAmount(crop.ItemDefenition(), crop.GetRandomAmount(skillLevel)));
    return amounts;
}

std::optional<OreVeinInfo> OreVeinInfo::FromAttribute(const engine::InvAttributeHolder& holder) {
    const std::string_view name = BrindleMark::Attributes::OreVeinInfo_OreVeinInfo;
    const engine::InvAttributeValue* value = holder.FindAttribute(name);
    if (!value) {
        engine::Log::Error("OreVeinInfo: the item has no \"OreVeinInfo\" attribute");
        return std::nullopt;
    }
    std::string text;
    if (!engine::inv::ReadRecordText(*value, name, text)) return std::nullopt;
    // With exceptions switched off, broken text gives a discarded value, which is no object
    // either, so the check below covers both bad syntax and a wrong top-level type.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        engine::Log::Error("OreVeinInfo: the \"OreVeinInfo\" attribute is no JSON object");
        return std::nullopt;
    }
    // The node is given the address of document, so it is used only while that local is alive.
    const engine::ConfigNode node(&document, nullptr, "OreVeinInfo");
    OreVeinInfo info;
    info.hitPoints = node.Int("hitPoints");
    for (const engine::ConfigNode& crop : node.List("crops"))
        info.crops.push_back(Crop::FromConfig(crop, "OreVeinInfo"));
    return info;
}
