/*
 * Builds an amount from a definition and reads the definition back through the item.
 */
#include "platform/inventory/InvItemAmount.h"

#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"

namespace engine {

// A null definition also drops the amount: null with 5 becomes no item and 0.
InvItemAmount::InvItemAmount(const InvItemDefinition* definition, int32_t a)
    : item(definition ? InvRegistry::CreateItem(*definition) : nullptr), amount(definition ? a : 0) {}

const InvItemDefinition* InvItemAmount::Definition() const {
    return item ? &item->GetItemDefinition() : nullptr;
}

}  // namespace engine
