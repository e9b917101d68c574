#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/types/Sex.h"

// The farm animal species. Member names are written into the animals' saved records.
enum class AnimalType : int32_t { Chicken = 0, Cow = 10, Pig = 20 };

std::string_view ToString(AnimalType type);
std::string_view ToString(Sex sex);
std::optional<AnimalType> TryParseAnimalType(std::string_view text);
std::optional<Sex> TryParseSex(std::string_view text);
