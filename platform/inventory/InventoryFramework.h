#pragma once

// The inventory framework: items with typed named attributes, categories, inventories with
// named collections, currencies, recipes and crafters, shops, the event bus and the item-screen
// model. The rules below hold everywhere in it.
//
// Item identity and equivalence
// - Every item has a uint32 ID, unique among registered items (InvRegistry). A definition's
//   default item carries the definition's own ID, so IDs of immutable items are stable across
//   runs and can be saved. Mutable items get fresh IDs when created.
// - Immutable definitions (the default) have one item: the default item; creating an item gives
//   it, and it cannot override attributes. Mutable definitions give a new item per creation,
//   which may override attributes.
// - Two items are equivalent when they share the definition and their overridden attributes are
//   equal (same names, kinds and values). Equivalent items stack together; any other pair never
//   does. The same object is always equivalent to itself.
// - Attributes are read with inheritance: the item's overrides, then its definition, then its
//   category, then the category's parents in order (depth first). "Has" tells a present value
//   from a default; a value of another kind than asked is logged and reads as absent (an Int
//   also reads as a float).
//
// Stacking and partial adds
// - A stack holds at most its definition's stack size limit ("stack", default 99).
// - Adding n of an item to a collection first tops up existing stacks of equivalent items in
//   stack order, then opens new stacks of at most the limit each, in order, until n is placed,
//   a restriction refuses, or the collection's stack count limit is reached. So an add larger
//   than one stack splits over several stacks; what does not fit is refused, never lost: the
//   add returns the info of what was added and the rest stays with the caller.
// - The add condition of a collection answers, without changing anything, how much of an info
//   would be added: the info itself when all fits, the info with a smaller amount when part
//   fits, None when nothing does. Restrictions (InvItemRestriction) are asked in order and each
//   may lower the amount; a category restriction refuses items outside its categories.
// - Amounts never go negative: a removal takes at most what is there and returns what it took.
//
// Slot memory (InvGridIndexer)
// - A grid remembers, per stack, the slot index it was last shown in. A stack with a remembered
//   slot is drawn there; a stack without one goes to the first free slot in index order after
//   all remembered stacks are placed; when no slot is free it is not shown (it stays in the
//   collection). Forgetting a stack (removed from its collection) frees its slot. A remembered
//   slot beyond the grid's slot count is forgotten.
//
// Money, trades and crafting
// - Currencies form a chain ("Gold" = 100 "Silver", "Silver" = 100 "Bronze"); an owner keeps
//   its money canonical and pays from larger coins. Nothing goes below zero: a payment, buy,
//   sell or craft that cannot be completed whole is refused and changes nothing.
//
// Events
// - InvEventBus events run synchronously, in listen order, only for listeners of that name,
//   scope object and argument types. Callback lists on the objects themselves follow the same
//   order rules.
//
// Registration hand-back
// - InvRegistry::RegisterItem returns the object to keep using: the passed item when its ID was
//   free, the already registered item when that one is equivalent, or the passed item under a
//   fresh ID (logged) when the ID belongs to a different item. Callers keep the returned one.
//   InvItemRecord saves an item (ID, definition, overrides) and restores it through this.

#include "platform/inventory/InvAttribute.h"
#include "platform/inventory/InvCallbackList.h"
#include "platform/inventory/InvCrafter.h"
#include "platform/inventory/InvCraftingRecipe.h"
#include "platform/inventory/InvCurrency.h"
#include "platform/inventory/InvCurrencyOwner.h"
#include "platform/inventory/InvDatabase.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvDisplayPanel.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvGridIndexer.h"
#include "platform/inventory/InvHotbar.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvInventoryGrid.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemAmount.h"
#include "platform/inventory/InvItemCategory.h"
#include "platform/inventory/InvItemCollection.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvItemInfo.h"
#include "platform/inventory/InvItemObject.h"
#include "platform/inventory/InvItemPickup.h"
#include "platform/inventory/InvItemRecord.h"
#include "platform/inventory/InvItemRestriction.h"
#include "platform/inventory/InvItemSlotCollection.h"
#include "platform/inventory/InvItemSlotCollectionView.h"
#include "platform/inventory/InvItemStack.h"
#include "platform/inventory/InvLockedChest.h"
#include "platform/inventory/InvMenuOpener.h"
#include "platform/inventory/InvPanelManager.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/inventory/InvShop.h"
#include "platform/inventory/InvTextLocalizer.h"
