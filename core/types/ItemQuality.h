#pragma once

#include <cstdint>

// How fine a produced item is; every product is made at standard quality.
enum class ItemQuality : int32_t { Standart = 1 };
