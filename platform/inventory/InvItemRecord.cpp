/*
 * Converts items to saved records and back. FromItem stores the ID, names and overridden
 * attributes; ToItem finds the definition again and rebuilds the item from it.
 */
#include "platform/inventory/InvItemRecord.h"

#include "platform/engine/Log.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"

namespace engine {

InvItemRecord InvItemRecord::FromItem(const InvItem& item) {
    InvItemRecord record;
    record.ID = item.ID();
    record.name = item.name();
    record.definitionID = item.GetItemDefinition().ID();
    for (const auto& [name, value] : item.OverriddenAttributes().values())
        record.attributes.push_back(
            {name, std::string(InvAttributeTypeName(value.type())), InvDatabaseLoader::AttributeValueToJson(value)});
    return record;
}

std::shared_ptr<InvItem> InvItemRecord::ToItem(const InvItemRecord& record) {
    const InvItemDefinition* definition = InvRegistry::GetItemDefinition(record.definitionID);
    // The name outweighs the ID: if a record says 7 and "Sword" but definition 7 is now "Shield",
    // "Sword" is used when it exists, and "Shield" otherwise.
    if (!definition || (!record.name.empty() && definition->name() != record.name)) {
        if (const InvItemDefinition* byName = InvRegistry::GetItemDefinition(record.name)) definition = byName;
    }
    if (!definition) {
        Log::Error("Inventory: saved item " + std::to_string(record.ID) + " '" + record.name + "' has no definition");
        return nullptr;
    }
    // Immutable kinds share their default item, so the record's own ID and attributes are ignored.
    if (!definition->IsMutable()) return definition->DefaultItem();
    auto item = std::make_shared<InvItem>(record.ID, *definition);
    for (const InvItemAttributeRecord& a : record.attributes) {
        InvAttributeValue value;
        std::string error;
        // One unreadable attribute is logged and dropped; the item still loads with the others.
        if (!InvDatabaseLoader::ParseAttributeValue(a.kind, a.value, value, error)) {
            Log::Error("Inventory: saved item '" + record.name + "' attribute '" + a.name + "' skipped: " + error);
            continue;
        }
        item->OverrideAttribute(a.name, std::move(value));
    }
    // Callers get the item the registry returns, not necessarily the one built here.
    return InvRegistry::RegisterItem(std::move(item));
}

}  // namespace engine
