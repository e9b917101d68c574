#pragma once

enum class SkillName {
    Fishing = 0,
    Combat = 1,
    Mining = 2,
    Logging = 3,
    AnimalHusbandry = 4,
    Bartering = 5,
    Agronomy = 6,
    Cooking = 7,
    EnergyReserve = 8
};
