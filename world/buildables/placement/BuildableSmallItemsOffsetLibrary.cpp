/*
 * Loads a list of sprite offsets per host kind from JSON and looks offsets up in it. Load skips
 * malformed entries one by one and gives up only when the resource cannot be loaded or has no
 * list. GetOffsetFor then scans the entries in file order and falls back to no shift.
 */
#include "world/buildables/placement/BuildableSmallItemsOffsetLibrary.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

namespace {

std::optional<BuildableItemType> KindOf(const nlohmann::json& value) {
    // A number is passed on as its decimal text, 7 as "7", so names and numbers share one parser;
    // a fraction such as 7.5 is no kind.
    if (value.is_number_integer()) return TryParseBuildableItemType(std::to_string(value.get<int64_t>()));
    if (value.is_string()) return TryParseBuildableItemType(value.get<std::string>());
    return std::nullopt;
}

}  // namespace

engine::Vector2 BuildableSmallItemsOffsetLibrary::GetOffsetFor(BuildableItemType type) const {
    for (const OffsetInfo& info : offsets)
        if (info.buildableType == type) return info.offset;
    // A kind without a name is logged by its number, so the warning still tells which entry to
    // add.
    const auto name = BuildableItemTypeToString(type);
    engine::Log::Warning("No offset for " +
                         (name.empty() ? std::to_string(static_cast<int32_t>(type)) : std::string(name)) +
                         ", default offset will be used");
    return {0, 0};
}

std::shared_ptr<const BuildableSmallItemsOffsetLibrary> BuildableSmallItemsOffsetLibrary::Load(
    const std::string& resourcePath) {
    const auto text = engine::Content::LoadText(resourcePath);
    if (!text) {
        engine::Log::Error("Small items offset library '" + resourcePath + "' not found");
        return nullptr;
    }
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    // doc is const, and indexing a const object with an absent key is undefined, so contains must
    // come before the brackets.
    if (!doc.is_object() || !doc.contains("offsets") || !doc["offsets"].is_array()) {
        engine::Log::Error("Small items offset library '" + resourcePath +
                           "' is not a library: it needs a list \"offsets\"");
        return nullptr;
    }
    auto library = std::make_shared<BuildableSmallItemsOffsetLibrary>();
    for (const auto& entry : doc["offsets"]) {
        const auto kind =
            entry.is_object() && entry.contains("buildableType") ? KindOf(entry["buildableType"]) : std::nullopt;
        // Points into doc, which outlives the loop; null stands for an absent offset.
        const auto* offset = entry.is_object() && entry.contains("offset") ? &entry["offset"] : nullptr;
        // The size is tested before the elements are read: [0.5, 1] passes, while [1] and ["0", 1]
        // are skipped.
        if (!kind || !offset || !offset->is_array() || offset->size() != 2 || !(*offset)[0].is_number() ||
            !(*offset)[1].is_number()) {
            engine::Log::Error("Small items offset library '" + resourcePath + "': the entry " + entry.dump() +
                               " needs a known \"buildableType\" and an \"offset\" [x, y]; skipped");
            continue;
        }
        library->offsets.push_back({*kind, {(*offset)[0].get<float>(), (*offset)[1].get<float>()}});
    }
    return library;
}
