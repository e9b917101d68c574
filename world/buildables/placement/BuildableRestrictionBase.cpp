/*
 * Turns the restriction named on an inventory item into a yes-or-no placement answer.
 * ValidateBuildableRestriction asks ForItem, which reads the attribute and hands the asset's path
 * to Load; Load parses the JSON and picks a reader by its "type" string. A failure in either
 * yields null, and the separate named flag lets the last step tell a broken restriction from an
 * absent one.
 */
#include "world/buildables/placement/BuildableRestrictionBase.h"

#include <nlohmann/json.hpp>

#include "core/constants/Attributes.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvAttribute.h"
#include "platform/inventory/InvItem.h"
#include "world/buildables/placement/BuildableRestrictionAllowOnlyInSpecificBuildings.h"

using BrindleMark::UI::CursorValidityErrorEnum;

namespace {

std::shared_ptr<const BuildableRestrictionBase> ReadAllowOnlyInSpecificBuildings(const nlohmann::json& doc,
                                                                                 const std::string& where) {
    auto restriction = std::make_shared<BuildableRestrictionAllowOnlyInSpecificBuildings>();
    const auto list = doc.find("allowInBuildings");
    if (list == doc.end() || !list->is_array()) {
        engine::Log::Error("Buildable restriction '" + where +
                           "' needs a list \"allowInBuildings\"; it allows nowhere");
        // An empty restriction, not null, goes back here: Validate finds no match in the empty
        // list and refuses.
        return restriction;
    }
    for (const auto& entry : *list) {
        // A number becomes its decimal text, 12 giving "12", so names and numbers share one
        // parser. Other JSON values are dumped so that the error can quote them.
        const std::string text = entry.is_number_integer() ? std::to_string(entry.get<int64_t>())
                                 : entry.is_string()       ? entry.get<std::string>()
                                                           : entry.dump();
        if (const auto type = TryParseBuildableItemType(text))
            restriction->allowInBuildings.push_back(*type);
        else
            engine::Log::Error("Buildable restriction '" + where + "': \"" + text +
                               "\" names no building kind; skipped");
    }
    return restriction;
}

}  // namespace

std::shared_ptr<const BuildableRestrictionBase> BuildableRestrictionBase::Load(const std::string& resourcePath) {
    const auto text = engine::Content::LoadText(resourcePath);
    if (!text) {
        engine::Log::Error("Buildable restriction '" + resourcePath + "' not found");
        return nullptr;
    }
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object and
    // so fails the check below.
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    const auto type = doc.is_object() ? doc.find("type") : doc.end();
    // The order matters: type may be dereferenced only once doc is known to be an object that has
    // the member.
    if (!doc.is_object() || type == doc.end() || !type->is_string()) {
        engine::Log::Error("Buildable restriction '" + resourcePath + "' is not a restriction: it needs a \"type\"");
        return nullptr;
    }
    if (type->get<std::string>() == "BuildableRestrictionAllowOnlyInSpecificBuildings")
        return ReadAllowOnlyInSpecificBuildings(doc, resourcePath);
    engine::Log::Error("Buildable restriction '" + resourcePath + "' has the unknown type \"" +
                       type->get<std::string>() + "\"");
    return nullptr;
}

std::shared_ptr<const BuildableRestrictionBase> BuildableRestrictionBase::ForItem(const engine::InvItem& item,
                                                                                  bool& named) {
    const auto attribute = BrindleMark::Attributes::BuildableRestriction_BuildableRestrictionBase;
    // Set before the first return, so the caller can rely on it whatever the result is.
    named = item.HasAttribute(attribute);
    if (!named) return nullptr;
    engine::InvAssetName asset;
    if (!item.TryGetAttributeValue(attribute, asset) || asset.empty()) {
        engine::Log::Error(item.name() + ": \"BuildableRestriction\" names no restriction asset");
        return nullptr;
    }
    return Load(std::string(kResourceFolder) + asset.name);
}

BuildableRestrictionBase::Result ValidateBuildableRestriction(const engine::InvItem& item) {
    bool named = false;
    const auto restriction = BuildableRestrictionBase::ForItem(item, named);
    if (restriction) return restriction->Validate();
    // Null with named set means the attribute is there but gave no usable restriction, so the
    // placement is refused.
    if (named) return {false, CursorValidityErrorEnum::NotAllowedInThisLocation};
    return {true, CursorValidityErrorEnum::None};
}
