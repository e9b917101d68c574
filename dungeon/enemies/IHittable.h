#pragma once

// The interface lives beside IChoppable so that farm animals below the dungeon can be hit too.
#include "world/buildables/IHittable.h"
