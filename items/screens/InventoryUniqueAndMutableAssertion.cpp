/*
 * Registers InventoryUniqueAndMutableAssertion, a component with no data or behaviour of its own.
 */
#include "items/screens/InventoryUniqueAndMutableAssertion.h"

#include "platform/engine/Content.h"

HOLLOWMERE_REGISTER_COMPONENT(InventoryUniqueAndMutableAssertion)
