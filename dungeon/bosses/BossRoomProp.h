#pragma once

namespace BrindleMark::NPC::Enemies {

class Enemy;

// Puts the boss at the level's boss-room prop, the first found in the loaded scenes. A level
// without one leaves the boss where it stands (logged); false then.
bool MoveToBossRoomProp(Enemy& boss);

}  // namespace BrindleMark::NPC::Enemies
