/*
 * Turns a state type into its name as a view of a string literal, which stays valid for the whole
 * run.
 */
#include "dungeon/enemies/StateType.h"

namespace BrindleMark::NPC::Enemies {

std::string_view ToString(StateType type) {
    switch (type) {
        case StateType::Idle:
            return "Idle";
        case StateType::Wander:
            return "Wander";
        case StateType::Attack:
            return "Attack";
        case StateType::Death:
            return "Death";
        case StateType::Kickback:
            return "Kickback";
    }
    // Reached by a value outside the enumerators, such as a cast 7.
    return "Unknown";
}

}  // namespace BrindleMark::NPC::Enemies
