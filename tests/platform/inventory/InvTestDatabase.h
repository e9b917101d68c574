/*
 * Gives the inventory tests a common fixture: a fresh engine, a cleared event bus and a registry
 * loaded from one JSON text, with helpers that look up definitions and build items and inventories
 * by name. The registry and the bus are global, so they are set up after the engine starts and
 * cleared before it stops. Prices, stack limits and names in the text are what the tests' expected
 * numbers are worked out from, so a change there shifts results elsewhere.
 */
#pragma once

#include "platform/inventory/InventoryFramework.h"
#include "support/EngineFixture.h"

namespace invtest {

// A small database: stack limits 5 and 1, a mutable tool, a category graph, three coins.
inline constexpr const char* kDatabase = R"({
  "categories": [
    {"id": 1, "name": "Goods"},
    {"id": 2, "name": "Food", "parents": ["Goods"]},
    {"id": 3, "name": "Fodder", "parents": ["Goods"]},
    {"id": 4, "name": "Grain", "parents": ["Food", "Fodder"]},
    {"id": 5, "name": "Tools"}
  ],
  "currencies": [
    {"id": 1, "name": "Bronze"},
    {"id": 2, "name": "Silver", "parent": "Bronze", "rate": 100},
    {"id": 3, "name": "Gold", "parent": "Silver", "rate": 100}
  ],
  "items": [
    {"id": 10, "name": "Apple", "category": "Food", "stack": 5,
     "attributes": {"BuyPrice": {"CurrencyAmounts": [{"currency": "Silver", "amount": 1}, {"currency": "Bronze", "amount": 50}]},
                    "SellPrice": {"CurrencyAmounts": [{"currency": "Bronze", "amount": 40}]}}},
    {"id": 11, "name": "Wheat", "category": "Grain", "stack": 5},
    {"id": 12, "name": "Bread", "category": "Food", "stack": 5},
    {"id": 13, "name": "Hammer", "category": "Tools", "stack": 1, "mutable": true},
    {"id": 14, "name": "Key", "category": "Goods"},
    {"id": 15, "name": "Rope", "stack": 5, "mutable": true}
  ],
  "recipes": [
    {"id": 1, "name": "Bread", "ingredients": [{"item": "Wheat", "amount": 3}], "output": [{"item": "Bread", "amount": 2}]}
  ]
})";

// An engine per test with the small database installed; a player object holding an inventory.
class InvTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::InvEventBus::Clear();
        engine::InvRegistry::Use(engine::InvDatabaseLoader::LoadFromText(kDatabase, "test database"));
    }
    void TearDown() override {
        // Listeners may capture a test's local variables by reference, as a counter of errors
        // does, so they must not outlast the test.
        engine::InvEventBus::Clear();
        engine::InvRegistry::Reset();
        EngineTest::TearDown();
    }

    // Dereferences the lookup unchecked, so the name must be one of the items in kDatabase.
    static const engine::InvItemDefinition& Def(const char* name) {
        return *engine::InvRegistry::GetItemDefinition(name);
    }
    static engine::InvItemInfo Info(const char* name, int32_t amount) {
        return engine::InvRegistry::CreateItemInfo(name, amount);
    }
    // The object belongs to the engine, not to the caller. A main collection is added only when
    // the new component has none, which avoids a second one.
    static engine::InvInventory& MakeInventory(const char* objectName = "Player") {
        engine::GameObject* object = engine::GameObject::Create(objectName);
        auto* inventory = object->AddComponent<engine::InvInventory>();
        if (!inventory->MainItemCollection())
            inventory->AddItemCollection("Main", engine::InvItemCollectionPurpose::Main);
        return *inventory;
    }
    // Amounts come in the collection's own stack order, so a test can compare how a quantity was
    // split and not just its total.
    static std::vector<int32_t> StackAmounts(const engine::InvItemCollection& collection) {
        std::vector<int32_t> out;
        for (const auto& stack : collection.Stacks()) out.push_back(stack->Amount());
        return out;
    }
};

}  // namespace invtest
