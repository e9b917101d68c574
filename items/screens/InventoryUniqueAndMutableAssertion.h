#pragma once

#include "platform/engine/Component.h"

// Marks an inventory whose items are each unique and mutable objects.
class InventoryUniqueAndMutableAssertion : public engine::Component {};
