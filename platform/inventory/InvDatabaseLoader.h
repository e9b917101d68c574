#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/inventory/InvDatabase.h"

// The item database is one JSON resource, "Data/Inventory/ItemDatabase":
//
// {
//   "categories": [
//     {"id": 1, "name": "Buildable", "parents": [], "attributes": {...}},
//     {"id": 2, "name": "BuildableRotatable", "parents": ["Buildable"]}
//   ],
//   "currencies": [
//     {"id": 1, "name": "Bronze"},
//     {"id": 2, "name": "Silver", "parent": "Bronze", "rate": 100},
//     {"id": 3, "name": "Gold", "parent": "Silver", "rate": 100}
//   ],
//   "items": [
//     {"id": 1001, "name": "Parsnip Seeds", "category": "Seeds", "stack": 99, "mutable": false,
//      "attributes": {"GrowthStages": {"IntList": [1, 2, 2, 3]}, "Icon": {"Sprite": "Items/ParsnipSeeds"}}}
//   ],
//   "recipes": [
//     {"id": 1, "name": "Chest", "ingredients": [{"item": "Wood", "amount": 10}],
//      "output": [{"item": "Chest", "amount": 1}]}
//   ]
// }
//
// Every attribute value is an object with exactly one member: its kind and its value.
//   {"Bool": true}  {"Int": 3}  {"Float": 0.5}  {"Text": "..."}  {"IntPair": [w, h]}
//   {"IntPairList": [[0, 0], [1, 0]]}  {"IntList": [1, 2]}  {"Vector2": [x, y]}
//   {"Vector2List": [[x, y], ...]}  {"Sprite": "Sheet/Sprite"}  {"SpriteList": ["Sheet/A", ...]}
//   {"Template": "Name"}  {"TemplateList": ["A", ...]}  {"ItemDefinition": "Item name"}
//   {"ItemAmounts": [{"item": "Wood", "amount": 2}]}  {"CurrencyAmounts": [{"currency": "Silver", "amount": 5}]}
//   {"CategoryList": ["Buildable", ...]}  {"Enum": "Stone"}  {"Record": {...game record fields...}}
//   {"Asset": "ToolHoe"}
// IDs are positive and unique per kind; an item's ID is also its default item's ID, so it is
// part of saved games: never renumber an item. "stack" defaults to 99, "mutable" to false,
// "parents", "attributes", "rate" (default 1) may be left out. Names referred to (categories,
// parents, currencies, items) are resolved after the whole file is read, so order is free.
//
// A broken entry (missing or duplicate ID or name, unknown category, a malformed attribute, a
// parent cycle) is logged with its name and left out; the rest loads.
namespace engine {

class InvDatabaseLoader {
public:
    static constexpr std::string_view kResourcePath = "Data/Inventory/ItemDatabase";

    // Never null: an unreadable text gives an empty database, with the reason logged.
    static std::shared_ptr<InvDatabase> LoadFromText(std::string_view jsonText,
                                                     std::string_view sourceName = "item database");
    // The resource at the path (kResourcePath by default); a missing resource is logged.
    static std::shared_ptr<InvDatabase> LoadResource(const std::string& path = std::string(kResourcePath));

    // One attribute value in its database form: the kind's name and the value's JSON text.
    static bool ParseAttributeValue(std::string_view kind, std::string_view valueJson, InvAttributeValue& out,
                                    std::string& error);
    static std::string AttributeValueToJson(const InvAttributeValue& value);
};

}  // namespace engine
