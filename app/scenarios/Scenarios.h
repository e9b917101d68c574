#pragma once

#include <memory>

#include "app/Scenario.h"

namespace app::scenarios {

// Follows app/scripts/farm-day.txt on the farm: the row dug, watered and planted, the weed
// reaped, the house and a chest inside it built, then the nights passing while the script
// waters each morning, until the parsnip is harvested and the game saved; each cell change,
// energy, experience and the harvest are logged. FarmDaysContinue, run on the continued game
// with app/scripts/farm-day-continue.txt, finds the field, the house and the chest.
std::unique_ptr<Scenario> FarmDays();
std::unique_ptr<Scenario> FarmDaysContinue();
// From the farm to town and back through the doors, then into the house the script builds with
// the construction tool, out again and saved.
std::unique_ptr<Scenario> WalkThroughDoors();
// Money and items through the player's own services: a reward paid, the bag overfilled (what
// does not fit lies on the ground), a hotbar slot picked into the hand.
std::unique_ptr<Scenario> PlayerHub();
// The player's stats in play: the HUD's bars after digging, spending energy and a hit, the
// stats-and-skills page with its nine skill rows, then a save; PlayerStatsContinued, run on the
// continued game, finds and shows the same.
std::unique_ptr<Scenario> PlayerStats();
std::unique_ptr<Scenario> PlayerStatsContinued();
// Opens each full-screen menu but the inventory, the storage and the chest (opened by input in
// app/scripts/inventory.txt) through the menu state machine and closes it again; the game logs
// the mode and the time scale each time.
std::unique_ptr<Scenario> Menus();
// Gives the cave fauna and village needs quests and finishes the second with ten wood, for
// app/scripts/quest-diary.txt to read both in the main menu's quest diary.
std::unique_ptr<Scenario> QuestDiary();
std::unique_ptr<Scenario> FarmWalk();
// Fills the bag, the equipment and the farm's locked chest and arranges the inventory grid and
// the hotbar; once app/scripts/belongings.txt took the hoe in hand, it is paid, prints every
// belonging ("Belongings: ") and waits for the script's save from the quit panel.
std::unique_ptr<Scenario> Belongings();
// After a continue: prints the same lines.
std::unique_ptr<Scenario> BelongingsContinue();
// From the farm the player walks to town (app/scripts/villagers-day.txt) and stays; the
// villagers' passages, showing and hiding, arrivals and one walk on screen are logged.
std::unique_ptr<Scenario> VillagersDay();
// On the farm with an empty hand, for a script that points at the hotbar and the ground with
// the mouse and the gamepad; the cursor logs what it shows.
std::unique_ptr<Scenario> Cursor();
// On the farm beside the beech, for app/scripts/chop-mine-eat.txt: the tree felled, the small
// rock mined, a cell dug and levelled, bread and tea taken, the sword swung, the recipe scroll
// picked up at the start read; prints each popup, swing cost, stats change and bag change.
std::unique_ptr<Scenario> ChopMineEat();
// On the farm by the forest's door, for app/scripts/forest-slime.txt: the north forest's
// slimes, their hits, kills and loot, and the enemy lines kept for the forest are printed.
std::unique_ptr<Scenario> ForestSlime();
// On the farm beside the camp fire, for app/scripts/cook-and-craft.txt: the fire lit with wood, a
// potato baked and collected, the cheese maker's refusal, the house's soup and crafted fence, a
// save; prints each GetCookedProduct,
// the bag's changes and the machines' states. CookAndCraftContinue prints what was kept.
std::unique_ptr<Scenario> CookAndCraft();
std::unique_ptr<Scenario> CookAndCraftContinue();
// In town before the shop's counter, for app/scripts/town-shop.txt: the shop opened, seeds bought
// and a parsnip sold, the relationships page opened, a save; prints the goods and their prices,
// the money after each trade, the rows and where the villagers stand. TownShopContinue prints
// the places and the bag the continued game found on the farm.
std::unique_ptr<Scenario> TownShop();
std::unique_ptr<Scenario> TownShopContinue();
// Fills the bag and the farm's locked chest and stands the player before the farm's chests in
// turn, for app/scripts/inventory.txt to sort, drag and move items by input; prints the bag and
// the chests between the screens.
std::unique_ptr<Scenario> Inventory();
// Beside the farm's pond with a fishing rod, for app/scripts/fishing-cast.txt: the cast onto grass
// refused, the bob resting in the pond, a fish biting, the interrupted attempt back in Default.
std::unique_ptr<Scenario> FishingCast();
// The pond fished for app/scripts/fishing.txt: a fish landed and one lost, then a save;
// FishingContinue, on the continued game, finds the records and lands the same kind again.
std::unique_ptr<Scenario> Fishing();
std::unique_ptr<Scenario> FishingContinue();

// From the north forest into the cave: a rock mined, out and in again the same day, and in once
// more after a night in the farm house's bed (app/scripts/cave.txt); each visit's seed, rooms and
// resources are printed.
std::unique_ptr<Scenario> Cave();
// From the north forest into the cave and down to the slime boss's hall (app/scripts/slime-boss.txt):
// after the meeting the boss rises, is spoken to, fights and sinks; prints the level, the decision,
// every blow either way with the health left, the defeat entry; then home to bed and back the
// next day to the empty hall.
std::unique_ptr<Scenario> SlimeBoss();
// The same way into the slime boss's hall (app/scripts/boss-meeting.txt): the meeting story before
// the fight, step by step, then the boss answered with a fight.
std::unique_ptr<Scenario> BossMeeting();
// From the north forest into the cave and over the entrance room's spikes (app/scripts/spikes.txt);
// prints each entry onto the trap, each clang and each hurt with the health left.
std::unique_ptr<Scenario> CaveSpikes();
// From the north forest into the cave with the sword, for app/scripts/dungeon-fight.txt: level 1's
// slimes notice the player, strike and are fought until they die; prints their state changes,
// the blows both ways with the health left, the kills and the loot picked up.
std::unique_ptr<Scenario> DungeonFight();
// The same walk deeper, for app/scripts/cave-kinds.txt: past the slimes to the rooms where other
// kinds stand; prints their state changes and blows and the kinds that came at the player.
std::unique_ptr<Scenario> CaveKinds();
// From the north forest down the cave's stairs to level 2, for app/scripts/stairs.txt: its arena
// shuts on the player and opens after its kills, then up the stairs again; prints each level
// reached with the level label, the rooms, stairs, teleports, doors and kills.
std::unique_ptr<Scenario> Stairs();
// From the north forest into the cave for app/scripts/story-rules.txt: a copper vein mined for
// its ore, then down the stairs to level 2, where the level's story and the ore's story tell
// their captions one after the other; prints the ore in the bag and the level reached.
std::unique_ptr<Scenario> StoryRules();

// In the cave beside the bug boss on level 4, for app/scripts/bosses.txt: fought by input to
// defeat; prints its states, health, the damage taken and the defeat entry.
std::unique_ptr<Scenario> Bosses();
// In the cave for app/scripts/cave-attacks.txt: the player stood below a skeleton, a bug, a ghost and
// a wasp in turn; prints each attack that reaches the player and each hum of a strike.
std::unique_ptr<Scenario> CaveAttacks();
// On the farm before its chest, within its reach, for app/scripts/pointer-interact.txt to open it
// with the mouse; prints where the chest is drawn on screen.
std::unique_ptr<Scenario> PointerInteract();
// Before the farm's coop, for app/scripts/coop.txt: the animal door opened, hay and bread taken
// into the coop, the hay put into its trough by the storage screen (the bread refused), out
// again; prints the door, the troughs' contents and the coop's stored lists.
std::unique_ptr<Scenario> Coop();
// Before the farm's coop at 20:30 with hay, bird food and a chicken, then a cow, in hotbar slot
// 12, for app/scripts/animals.txt: both placed in the coop, fed, asleep, the chicken renamed on
// its data screen, the cow hit with the sword, out again and saved; the bodies print their
// states, the hits and drops. AnimalsContinue prints the coop's stored animals after a continue.
std::unique_ptr<Scenario> Animals();
std::unique_ptr<Scenario> AnimalsContinue();
// Watches app/scripts/town-quest.txt from a new game: the player walks to Oya, talks, takes her
// errand, gathers ten logs, brings them, is paid, takes her fire and cave errands and puts a log
// on the farm's camp fire, then saves; prints each line the dialogue panel shows with its speaker,
// the replies offered and the one selected, the logs in the bag, the money and the errands.
// TownQuestContinue prints the errands the continued game holds.
std::unique_ptr<Scenario> TownQuest();
std::unique_ptr<Scenario> TownQuestContinue();
// Watches app/scripts/prologue.txt from a new game: prints each line the dialogue panel shows
// with its speaker, until the mayor has met the player on the farm.
std::unique_ptr<Scenario> Prologue();

// The first harvest on a new game, for app/scripts/first-harvest.txt: a parsnip that ripens in
// the night, the harvest tutorial, the harvest (saved), the fisherman's remarks and the walk into
// the cave; FirstHarvestContinue finds the save's achievements and no tutorial again.
std::unique_ptr<Scenario> FirstHarvest();
std::unique_ptr<Scenario> FirstHarvestContinue();
// Beside the farm's camp fire with a potato and wood in hotbar slots 10 and 11, for
// app/scripts/fire-hints.txt: the help line of each use that does nothing, the control tip with
// the potato in hand, the fire lit and the potato baking.
std::unique_ptr<Scenario> FireHints();
// In town beside Bulat at his anvil, for app/scripts/dialogue-actions.txt: Bulat buys a loaf, sells
// a fishing rod and sends the player to Maya, who pays in seeds; prints the panel's lines, the
// replies, the money and the bread, rod and seeds before, between and after.
std::unique_ptr<Scenario> DialogueActions();
// The villagers' errands counted by the game, for app/scripts/quest-objectives*.txt: in town
// beside Maya (new game), who gives three errands, then Bulat, who is met and heard out and gives
// his; QuestObjectivesFarm continues on the farm, where a seed is planted, a chest placed and a fish
// caught; QuestObjectivesCave continues at the north forest's east edge by the cave. Each prints
// the objectives' counts as they change, the quests finishing and what the player holds.
std::unique_ptr<Scenario> QuestObjectives();
std::unique_ptr<Scenario> QuestObjectivesFarm();
std::unique_ptr<Scenario> QuestObjectivesCave();
// The menus by gamepad for app/scripts/menu-navigation.txt: stands the player before the farm
// chest, prints where the moved item stands in each player grid and on the inventory tab, then
// starts beside the camp fire for the house's crafting table.
std::unique_ptr<Scenario> MenuNavigation();

}  // namespace app::scenarios
