#pragma once

#include <memory>

#include "app/Scenario.h"

namespace app::scenarios {

// Rolls the clock over several days, logging each new date.
std::unique_ptr<Scenario> PassDays();
// Places a chest on the farm through the buildable manager, visits the town, comes back and
// saves; CheckPlacedObject, run on the continued game, finds the chest where it was.
std::unique_ptr<Scenario> PlaceObject();
// Digs, waters and plants a field cell on the farm, then sleeps through several days, watering
// each morning, and logs the crop's and the farm trees' growth.
std::unique_ptr<Scenario> FarmDays();
std::unique_ptr<Scenario> CheckPlacedObject();
// From the farm to town and back through the doors, into a house (placed when none stands), a
// chest placed inside, out again and saved.
std::unique_ptr<Scenario> WalkThroughDoors();
// After a continue: the house still stands and its interior still holds the chest.
std::unique_ptr<Scenario> ChestStaysInTheHouse();
// Money and items through the player's own services: a reward paid, the bag overfilled (what
// does not fit lies on the ground), a hotbar slot picked into the hand.
std::unique_ptr<Scenario> PlayerHub();
// Opens each full-screen menu but the inventory through the menu state machine and closes it
// again; the game logs the mode and the time scale each time.
std::unique_ptr<Scenario> Menus();
std::unique_ptr<Scenario> FarmWalk();
// On the farm with an empty hand, for a script that points at the hotbar and the ground with
// the mouse and the gamepad; the cursor logs what it shows.
std::unique_ptr<Scenario> Cursor();

}  // namespace app::scenarios
