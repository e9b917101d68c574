/*
 * Clears the record by assigning a fresh one, carrying the facing across.
 */
#include "player/movement/MovementInfo.h"

void MovementInfo::Reset() {
    ResetKeepingDirection();
    direction = Direction::Down;
}

void MovementInfo::ResetKeepingDirection() {
    const Direction facing = direction;
    *this = MovementInfo{};
    direction = facing;
}
