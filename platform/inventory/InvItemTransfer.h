#pragma once

#include "platform/inventory/InvItemInfo.h"

namespace engine {

class InvInventory;

// Moves as much of info as to can take out of from and into to; returns what moved, with the
// stack it went into (None when nothing did). Only what left from is added, and what to refused goes back, so no unit
// is made or lost on the way.
InvItemInfo InvMoveItem(InvInventory& from, const InvItemInfo& info, InvInventory& to);

}  // namespace engine
